#pragma once

#include <utility>

#include "platform/sim/assets/asset_reader.h"
#include "platform/sim/assets/component_prototype.h"
#include "platform/sim/frame/sim_frame.h"
#include "platform/sim/math/fixed_quaternion.h"

namespace romp {

/// The created entity for a prototype's reference. None, with an error, when it names no entity of the map.
EntityHandle ResolveMapEntity(EntityHandle reference, MaterializationContext context);

/// The prototype of any component, made from its field lists.
template <class T>
class Prototype final : public ComponentPrototype {
public:
    static std::unique_ptr<ComponentPrototype> Read(const Json& json, AssetReader& reader) {
        auto prototype = std::make_unique<Prototype>();
        // Assets give rotations as Euler angles, and angles that are left out are zero.
        prototype->VisitDesignerFields([]<class Field>(std::string_view, Field& field) {
            if constexpr (std::is_same_v<Field, FixedQuaternion>) field = FixedQuaternion::Identity();
        });

        FrameHeap* outerHeap = std::exchange(reader.Heap, &prototype->heap);
        ReadJsonFields(json, reader, [&](auto visit) { prototype->VisitDesignerFields(visit); });
        reader.Heap = outerHeap;

        prototype->VisitDesignerFields([&]<class Field>(std::string_view name, Field& field) {
            if constexpr (IsInstanceOf<Field, AssetRef>) {
                if (!field) json.At(name).Fail("must name an asset");
            }
        });
        if constexpr (requires { prototype->values.Validate(json); }) prototype->values.Validate(json);
        return prototype;
    }

    int Kind() const override { return stateTypeId<T>; }
    const void* Values() const override { return &values; }

    bool AddToEntity(SimFrame& frame, EntityHandle entity, MaterializationContext context) const override {
        T component = values;
        Materialize(frame, component, context);
        if (T* replaced = frame.TryGet<T>(entity)) FreeCollections(frame.Heap(), *replaced);
        return frame.Set(entity, component);
    }

private:
    template <class Visitor>
    void VisitDesignerFields(Visitor visit) {
        if constexpr (requires { values.VisitPrototypeFields(IgnoreFields{}); }) {
            values.VisitPrototypeFields(visit);
        } else {
            values.VisitFields(visit);
        }
    }

    /// Turns a copy of what was read into frame state: references become entities, collections move to the frame.
    template <class Value>
    void Materialize(SimFrame& frame, Value& value, MaterializationContext context) const {
        if constexpr (std::is_same_v<Value, EntityHandle>) {
            value = ResolveMapEntity(value, context);
        } else if constexpr (FrameCollection<Value>) {
            const Value source = std::exchange(value, {});
            const auto elements = ViewOf(heap, source);
            if (elements.IsEmpty()) return;
            frame.Resolve(value).Allocate(elements.Count());
            for (auto element : elements) {
                Materialize(frame, element, context);
                frame.Resolve(value).Add(element);
            }
        } else if constexpr (HasFields<Value>) {
            ForEachField(value, [&](std::string_view, auto& field) { Materialize(frame, field, context); });
        }
    }

    T values{};
    FrameHeap heap;  ///< Holds the collections of `values`.
};

}  // namespace romp
