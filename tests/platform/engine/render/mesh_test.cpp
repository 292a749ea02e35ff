/*
 * Builds meshes from JSON recipes and checks them by measurement instead of comparing vertices:
 * enclosed volume, bone names, triangle counts and ray distances. Build goes through the same JSON
 * reader that has to throw on a faulty recipe. The last test asks a ShapeLibrary for a mesh
 * together with a stretch, and the two have to be used together to get the size asked for.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/engine/render/mesh/shape_library.h"
#include "tests/support/test_engine.h"

namespace romp {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

Mesh Build(std::string_view recipe) { return ReadJsonAs<Mesh>(Json::Parse(recipe, "recipe.json")); }

/// Right only for a surface that is closed and faces outwards everywhere.
float Volume(const Geometry& geometry) {
    float volume = 0;
    for (std::size_t first = 0; first < geometry.Indices.size(); first += 3) {
        const auto corner = [&](int index) {
            // The shift leaves the volume of a closed surface unchanged. Without it, a face in a
            // plane through the origin would add nothing, and its absence or wrong facing would go
            // unnoticed.
            return geometry.Vertices[geometry.Indices[first + index]].Position + 3.f;
        };
        // The signed volume of the tetrahedron between the origin and one triangle. Those facing
        // away from the origin add and those facing it subtract, which leaves the volume enclosed.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST(Mesh, EveryPrimitiveIsClosedAndFacesOutwards) {
    // Rounding 5 is cut down to half the box, which makes a ball of radius 1. A Taper of 0 makes a
    // cone, 3 * Pi / 3. The capsule is a cylinder of height 2 and two half balls, 2 Pi + 4 Pi / 3.
    // The tolerance of a fortieth allows for flat facets on round shapes.
    const std::pair<const char*, float> cases[] = {
        {R"({"Shape": "Box", "Size": [1, 2, 3], "Rounding": 0})", 6},
        {R"({"Shape": "Box", "Size": [2, 2, 2], "Rounding": 5})", 4 * Pi / 3},
        {R"({"Shape": "Sphere", "Size": [2, 4, 2]})", 8 * Pi / 3},
        {R"({"Shape": "Dome", "Size": [2, 1, 2]})", 2 * Pi / 3},
        {R"({"Shape": "Cylinder", "Size": [2, 3, 2], "Rounding": 0, "Taper": 0})", Pi},
        {R"({"Shape": "Capsule", "Size": [2, 4, 2]})", 10 * Pi / 3},
        {R"({"Shape": "Torus", "Size": [5, 1, 5]})", Pi * Pi},
        {R"({"Shape": "Tube", "Points": [[0, 0, 0], [2, 0, 0]], "Thickness": 2})", 10 * Pi / 3},
        {R"({"Shape": "Plate", "Points": [[0, 0, 0], [2, 0, 0], [2, 2, 0], [0, 2, 0]], "Thickness": 1})", 3.25f},
        {R"({"Shape": "Box", "Rounding": 0, "Position": [2, 0, 0], "Mirror": true})", 2},
    };
    for (const auto& [recipe, volume] : cases)
        EXPECT_NEAR(Volume(Build(recipe).Levels[0]), volume, volume / 40) << recipe;
}

TEST(Mesh, AMirroredPartIsBoundToTheOtherSidesBone) {
    const Mesh mesh =
        Build(R"({"Bone": "ArmRight", "Parts": [{"Shape": "Sphere", "Position": [2, 0, 0], "Mirror": true}]})");

    // The sphere stands at x 2 and its mirror image at -2, so the sign of x tells which bone a
    // vertex should have.
    for (const MeshVertex& vertex : mesh.Levels[0].Vertices) {
        ASSERT_EQ(mesh.Bones[vertex.Bone], vertex.Position.x > 0 ? "ArmRight" : "ArmLeft");
    }
}

TEST(Mesh, ABuriedPartIsLeftOutUnlessItCanMoveIntoView) {
    const auto triangles = [](std::string inner) {
        return Build(R"({"Shape": "Box", "Size": [3, 3, 3], "Parts": [)" + inner + "]}").Levels[0].TriangleCount();
    };

    // The plain sphere lies wholly inside the box and adds no triangles. One bound to another bone
    // could move out, and one centred at 1.2 pokes through the top at 1.5, so both are kept.
    EXPECT_EQ(triangles(R"({"Shape": "Sphere"})"), triangles(""));
    EXPECT_GT(triangles(R"({"Shape": "Sphere", "Bone": "Head"})"), triangles(""));
    EXPECT_GT(triangles(R"({"Shape": "Sphere", "Position": [0, 1.2, 0]})"), triangles(""));
}

TEST(Mesh, FaultyRecipesAreRefused) {
    for (const char* recipe : {R"({})", R"({"Shape": "Box", "Size": [1, 0, 1]})", R"({"Shape": "Box", "Tolerance": 0})",
                               R"({"Parts": [{"Shape": "Tube", "Points": [[0, 0, 0]]}]})", R"({"Shape": "Plate"})",
                               R"({"Shape": "Box", "Repeat": {"Count": 100000}})"}) {
        EXPECT_THROW(Build(recipe), JsonError) << recipe;
    }
}

TEST(ShapeLibrary, AStretchedShapeHasItsSurfacesWhereItsSizeSays) {
    ShapeLibrary library;
    for (const Primitive shape : {Primitive::Box, Primitive::Cylinder}) {
        for (const Vector3 size : {Vector3{7, 0.5f, 7}, Vector3{0.6f, 12, 0.6f}}) {
            const auto [mesh, stretch] = library.Get(shape, size, 0.2f);
            for (const Vector3 axis : {WorldRight, WorldUp, -WorldUp, -WorldForward}) {
                // The ray starts 20 from the centre and points at it, so what is left of the 20 is
                // half the size along that axis. For a height of 0.5 the hit is at 19.75, leaving
                // 0.25.
                const auto hit = mesh->Cast({axis * 20.f, -axis}, 20, stretch);
                ASSERT_TRUE(hit);
                EXPECT_NEAR(20 - hit->Distance, std::abs(glm::dot(size, axis)) / 2, 0.04f);
            }
        }
    }
}

}  // namespace
}  // namespace romp
