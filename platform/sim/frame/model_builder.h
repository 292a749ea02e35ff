#pragma once

#include <new>

#include "platform/sim/assets/prototype.h"
#include "platform/sim/frame/frame_serializer.h"
#include "platform/sim/frame/sim_frame.h"
#include "platform/sim/frame/sim_model.h"

namespace romp {

/// Fills a `SimModel` from lists of types. It generates all per-type code, so include it only where a model is built.
class ModelBuilder {
public:
    /// Starts with the simulation engine's own components, globals and asset classes.
    ModelBuilder();

    template <class... Components>
    ModelBuilder& AddComponents(TypeList<Components...> = {}) {
        (Register(Model.Components, DescribeComponent<Components>(), stateTypeId<Components>), ...);
        return *this;
    }

    /// A global is one record per frame that belongs to no entity.
    template <class... Globals>
    ModelBuilder& AddGlobals() {
        (Register(Model.Globals, Describe<Globals>(), stateTypeId<Globals>), ...);
        return *this;
    }

    template <class... Assets>
    ModelBuilder& AddAssetClasses(TypeList<Assets...> = {}) {
        (Model.AssetClasses.push_back({TypeName<Assets>(), KeyOfType<Assets>, &ReadAsset<Assets>}), ...);
        return *this;
    }

    SimModel Model;

private:
    static void Register(std::vector<StateType>& types, const StateType& type, int& id);

    template <class T>
    static StateType Describe() {
        static_assert(std::is_trivially_copyable_v<T> && alignof(T) <= 8, "Frames are copied as bytes");
        return {
            .Name = TypeName<T>(),
            .Size = sizeof(T),
            .IsSingleton = SingletonComponent<T>,
            .Construct = [](void* value) { new (value) T{}; },
            .Write = [](FrameWriter& writer, const void* value) { writer.Write(*static_cast<const T*>(value)); },
            .Read = [](FrameReader& reader, void* value) { reader.Read(*new (value) T{}); },
            .Print = [](const FrameHeap& heap,
                        const void* value) { return PrintState(heap, *static_cast<const T*>(value)); },
        };
    }

    template <class T>
    static StateType DescribeComponent() {
        StateType type = Describe<T>();
        type.Remove = [](SimFrame& frame, EntityHandle entity) { frame.Remove<T>(entity); };
        if constexpr (HasPrototype<T>) type.ReadPrototype = &Prototype<T>::Read;
        return type;
    }

    template <class Asset>
    static std::shared_ptr<void> ReadAsset(const Json& json, AssetReader& reader) {
        auto asset = std::make_shared<Asset>();
        ReadJson(json, *asset, reader);
        return asset;
    }
};

}  // namespace romp
