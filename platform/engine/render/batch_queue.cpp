/*
 * Sorts mesh copies into batches that can each be drawn at once. Add files every copy under its
 * kind with a sort key, and Flush orders the copies within each group, then the groups, and writes
 * them out as consecutive ranges of instances. Groups and their buffers are reused after a Flush.
 */
#include "platform/engine/render/batch_queue.h"

#include <algorithm>
#include <span>

namespace romp {

void BatchQueue::Add(const MeshBatch& kind, const MeshInstance& instance, float distance) {
    // Negating the distance lets one ascending sort serve both orders: 5 and 9 become -5 and -9,
    // so the farther comes first. The index is taken before the instance is queued, and so points
    // at it.
    GroupOf(kind).Members.push_back(
        {order == Order::NearestFirst ? distance : -distance, static_cast<int>(queued.size())});
    queued.push_back(instance);
}

void BatchQueue::Flush(std::vector<MeshBatch>& batches, std::vector<MeshInstance>& instances) {
    const std::span used{groups.data(), groupCount};
    for (Group& group : used) std::ranges::sort(group.Members, {}, &Rank::Key);
    // Needs the members sorted already, as a group ranks by its first one. Groups stay whole, so
    // copies of different kinds are not interleaved by distance.
    std::ranges::sort(used, {}, [](const Group& group) { return group.Members.front().Key; });

    batches.clear();
    for (Group& group : used) {
        MeshBatch& batch = batches.emplace_back(group.Kind);
        // The list may already hold instances from elsewhere, so the range starts at its present
        // end.
        batch.FirstInstance = static_cast<int>(instances.size());
        batch.InstanceCount = static_cast<int>(group.Members.size());
        for (const Rank& member : group.Members) instances.push_back(queued[member.Index]);
        group.Members.clear();
    }
    queued.clear();
    groupCount = 0;
}

BatchQueue::Group& BatchQueue::GroupOf(const MeshBatch& kind) {
    // Newest first, since neighbours in a scene tend to be alike.
    for (std::size_t index = groupCount; index-- > 0;) {
        const MeshBatch& known = groups[index].Kind;
        if (known.Shape == kind.Shape && known.Level == kind.Level && known.Look == kind.Look &&
            known.FirstBone == kind.FirstBone) {
            return groups[index];
        }
    }
    if (groupCount == groups.size()) groups.emplace_back();
    // A reused group has no members left, since Flush cleared them; only its kind is replaced.
    groups[groupCount].Kind = kind;
    return groups[groupCount++];
}

}  // namespace romp
