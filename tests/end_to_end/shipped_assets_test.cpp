#include <gmock/gmock.h>

#include "meta/economy/shop_item.h"
#include "platform/engine/render/animation/animation_set.h"
#include "platform/engine/render/effects/particle_effect.h"
#include "platform/engine/render/mesh/mesh.h"
#include "tests/support/test_engine.h"

namespace romp {
namespace {

/// The JSON files in and below a folder, as assets are named.
std::vector<std::string> NamesIn(std::string_view folder) {
    constexpr std::string_view Ending = ".json";
    std::vector<std::string> names;
    for (const std::string& path : ShippedAssets().List(folder)) {
        const std::string name = path.substr(folder.size() + 1);
        if (name.ends_with(Ending)) names.push_back(name.substr(0, name.size() - Ending.size()));
    }
    EXPECT_FALSE(names.empty()) << folder;
    return names;
}

template <class T>
void LoadAll(std::string_view folder = T::AssetFolder) {
    for (const std::string& name : NamesIn(folder)) Assets().Load<T>(name);
}

// A faulty asset throws, with its file and the path to the value.
TEST(ShippedAssets, LoadEvenIfNoSceneNamesThem) {
    const TestEngine app;
    LoadAll<Mesh>("models");
    LoadAll<AnimationSet>();
    LoadAll<ParticleEffect>();
    LoadAll<ShopItem>();
    EXPECT_THAT(app.Logged.Errors, testing::IsEmpty());
}

}  // namespace
}  // namespace romp
