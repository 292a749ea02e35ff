#pragma once

#include <memory>
#include <unordered_map>

namespace romp {

/// The GPU's copies of shared things, each kept for as long as its original lives.
template <class Original, class Copy>
class GpuCache {
public:
    /// Builds the copy from `arguments` the first time.
    template <class... Arguments>
    Copy& For(const Original& original, const Arguments&... arguments) {
        Entry& entry = entries[&original];
        // An expired entry belongs to something that once had the same address.
        if (entry.Owner.expired()) entry = {original.weak_from_this(), std::make_unique<Copy>(arguments...)};
        return *entry.Value;
    }

    void DropExpired() {
        std::erase_if(entries, [](const auto& pair) { return pair.second.Owner.expired(); });
    }

private:
    struct Entry {
        std::weak_ptr<const Original> Owner;
        std::unique_ptr<Copy> Value;
    };

    std::unordered_map<const Original*, Entry> entries;
};

}  // namespace romp
