#pragma once

#include <map>
#include <string>

#include "platform/sim/assets/component_prototype.h"
#include "platform/sim/frame/collections.h"
#include "platform/sim/frame/sim_model.h"
#include "platform/sim/math/fixed.h"

namespace romp {

/// The name of a blackboard entry, as a node's parameter.
struct BlackboardKey {
    uint64_t Id = 0;

    explicit operator bool() const { return Id != 0; }
    void Read(const Json& json, AssetReader& reader);
};

/// An asset that declares a blackboard's entries and their start values.
struct BlackboardInitializer {
    std::map<std::string, Fixed> Entries;

    ROMP_FIELDS(Entries)
};

/// The named values that one bot remembers between ticks.
struct BotBlackboard {
    FrameDictionary<uint64_t, Fixed> Entries;

    ROMP_FIELDS(Entries)
    ROMP_PROTOTYPE_FIELDS()

    void Initialize(SimFrame& frame, const BlackboardInitializer& initializer);

    /// These throw for a key that was not declared.
    Fixed Get(const SimFrame& frame, BlackboardKey key) const;
    void Set(SimFrame& frame, BlackboardKey key, Fixed value);

private:
    int IndexOf(const SimFrame& frame, BlackboardKey key) const;
};

}  // namespace romp
