#pragma once

#include <vector>

#include "platform/engine/render/draw_list.h"

namespace romp {

/// Gathers copies of meshes in any order, and hands them on as one batch for each mesh, level and material.
class BatchQueue {
public:
    enum class Order { NearestFirst, FarthestFirst };

    explicit BatchQueue(Order order) : order(order) {}

    /// Of `kind`, the range of instances is ignored.
    void Add(const MeshBatch& kind, const MeshInstance& instance, float distance);

    /// Replaces `batches`, adds to `instances`, and leaves the queue empty.
    void Flush(std::vector<MeshBatch>& batches, std::vector<MeshInstance>& instances);

private:
    struct Rank {
        float Key;
        int Index;
    };
    struct Group {
        MeshBatch Kind;
        std::vector<Rank> Members;
    };

    Group& GroupOf(const MeshBatch& kind);

    Order order;
    std::vector<MeshInstance> queued;
    std::vector<Group> groups;  ///< Those from `groupCount` on are only kept for their memory.
    std::size_t groupCount = 0;
};

}  // namespace romp
