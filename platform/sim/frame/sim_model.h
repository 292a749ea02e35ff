#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/base/json.h"
#include "platform/sim/frame/command_factories.h"
#include "platform/sim/frame/entity_handle.h"
#include "platform/sim/frame/sim_system.h"

namespace romp {

class AssetDatabase;
class AssetReader;
class ComponentPrototype;
class FrameHeap;
class FrameReader;
class FrameWriter;

inline constexpr int MaxComponentTypes = 80;

/// A type's place in the model's list of components or of globals, set when the model is built.
template <class T>
inline int stateTypeId = -1;

/// A component declares `static constexpr bool IsSingleton = true` when a frame holds at most one.
template <class T>
concept SingletonComponent = requires { requires T::IsSingleton; };

/// A component declares `static constexpr bool PlacesEntity = true` when it says where an entity is or how far it
/// reaches, so that the frame must note every entity of which it hands one out for writing (see `EntityGrid`).
template <class T>
concept PlacingComponent = requires { requires T::PlacesEntity; };

/// What the frame needs to handle one type of component or global without knowing it; made from its field list.
struct StateType {
    std::string_view Name;
    size_t Size = 0;
    bool IsSingleton = false;
    void (*Construct)(void* value) = nullptr;
    void (*Write)(FrameWriter&, const void* value) = nullptr;
    void (*Read)(FrameReader&, void* value) = nullptr;
    Json (*Print)(const FrameHeap&, const void* value) = nullptr;
    /// Components only.
    void (*Remove)(SimFrame&, EntityHandle) = nullptr;
    /// Null unless it is a component that assets may describe.
    std::unique_ptr<ComponentPrototype> (*ReadPrototype)(const Json&, AssetReader&) = nullptr;
};

struct AssetClass {
    std::string_view Name;
    TypeKey Type = nullptr;
    std::shared_ptr<void> (*Read)(const Json&, AssetReader&) = nullptr;
};

/// Everything that a game tells the simulation engine about itself. It is built once per process with a
/// `ModelBuilder`, and all peers must run the same one.
struct SimModel {
    std::vector<StateType> Components;
    std::vector<StateType> Globals;
    std::vector<AssetClass> AssetClasses;
    std::vector<AssetClass> BotNodes;  ///< Here `Type` is the node's base class.
    CommandFactories Commands;

    /// The class of a map's "UserAsset", if maps must have one.
    TypeKey UserAssetClass = nullptr;

    /// Folds one tick's input of a slot into the frame. The bytes may be empty or garbage.
    void (*ApplyInput)(SimFrame&, int slot, ByteView input) = [](SimFrame&, int, ByteView) {};
    bool (*IsPlayerData)(ByteView) = [](ByteView) { return true; };
    /// Completes and checks a level once all of it is read; throws `JsonError`.
    void (*FinishLevel)(AssetDatabase&, const Json& level) = [](AssetDatabase&, const Json&) {};
};

}  // namespace romp
