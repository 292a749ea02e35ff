/*
 * Scatters clouds round the viewer and keeps the list of enabled atmospheres on the current stage.
 * Each cloud's place is worked out afresh from its index, the time and the eye, in one of two
 * ways: on a ring that travels with the eye, or in a layer fixed in the world that wraps round it.
 */
#include "platform/engine/render/atmosphere.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/render/stage.h"
#include "platform/engine/scene/random_source.h"

namespace romp {
namespace {

/// Where one cloud of a bank is now. Every frame draws the same random numbers, so clouds need no state.
Matrix4 PlaceCloud(const CloudBank& bank, int index, Vector3 eye, RandomSource& random) {
    const float drifted = bank.Drift * static_cast<float>(FrameTime().Now);
    // The random part stays below 0.7 of a slot, so neighbours keep their order and a gap: with a
    // Count of 12, cloud 3 lies between 3 / 12 and 3.7 / 12.
    const float share = (static_cast<float>(index) + random.Fraction() * 0.7f) / static_cast<float>(bank.Count);
    float scale = random.Between(bank.Scale.x, bank.Scale.y);
    float yaw = random.Between(-25, 25) + (index % 2 == 0 ? 0.f : 180.f);
    Vector3 offset;
    if (bank.OnHorizon) {
        // Drift is a length along the ring, and length over radius is an angle in radians: 200
        // units at a Distance of 200 turn it by about 57 degrees.
        const float bearing = 360 * share + glm::degrees(drifted / bank.Distance);
        offset = AroundAxis(WorldUp, bearing) * WorldForward * bank.Distance * random.Between(0.8f, 1);
        yaw += bearing;
    } else {
        // The layer repeats without end. Golden-ratio steps spread it evenly, and clouds shrink away at its rim.
        const float span = 2 * bank.Distance;
        const Vector3 home{share * span + drifted, 0, static_cast<float>(index) * 0.618034f * span};
        // Wraps to between -Distance and Distance of the eye. With a Distance of 200 and a home x
        // of 50, an eye at 300 gives -50 and an eye at 320 gives -70: both are x 250, so the cloud
        // stands still as the eye moves.
        offset = Flattened(glm::mod(home - eye, span) - bank.Distance);
        // Full size up to three quarters of Distance and nothing from Distance on, which hides the
        // jump from one side to the other.
        scale *= glm::smoothstep(0.f, bank.Distance / 4, bank.Distance - glm::length(offset));
    }
    const Vector3 position = Flattened(eye) + offset + WorldUp * random.Between(bank.Height.x, bank.Height.y);
    return glm::scale(glm::translate(Matrix4{1}, position) * glm::mat4_cast(AroundAxis(WorldUp, yaw)), Vector3{scale});
}

}  // namespace

void CloudBank::Validate(const Json& json) const {
    if (!Mesh || Distance <= 0) json.Fail("needs a Mesh, and a Distance above zero");
}

void Atmosphere::SubmitClouds(PassBuilder& pass) const {
    // The order of draws matters. PlaceCloud takes its numbers before the size test below, so a
    // skipped cloud does not shift the rest, but changing one bank's Count scatters the later
    // banks anew.
    RandomSource random{1};
    for (const CloudBank& bank : Clouds) {
        for (int index = 0; index < bank.Count; ++index) {
            const PlacedMesh cloud{*bank.Mesh, PlaceCloud(bank, index, pass.Eye(), random)};
            if (cloud.Scale > 0.01f) pass.AddMesh(cloud, bank.Material.Get(), bank.Paint);
        }
    }
}

void Atmosphere::OnEnable() { CurrentStage().Atmospheres.push_back(this); }

void Atmosphere::OnDisable() { std::erase(CurrentStage().Atmospheres, this); }

}  // namespace romp
