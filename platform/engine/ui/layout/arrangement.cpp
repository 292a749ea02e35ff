/*
 * Computes the size and place of each widget in a tree. Gather flattens the tree into `nodes`,
 * parents before their children, so that a backward walk measures children first and a forward
 * walk hands room down from the parents. The widths are settled before the heights are measured,
 * because wrapped text and grids need their width to know their height. Place then derives each
 * widget's placement from its parent's. ListChildren refills one shared list, so its result holds
 * only until the next call.
 */
#include "platform/engine/ui/layout/arrangement.h"

#include <algorithm>

namespace romp {
namespace {

using Node = Arrangement::Node;

constexpr int Across = 0, Down = 1;

/// How much of the spare room lies to the left of, or above, what keeps to `anchor`.
float ShareBefore(Anchor anchor, int axis) {
    // Anchors are numbered row by row in a grid of three by three: number 5 gives 5 % 3 / 2 = 1
    // across, the right, and 5 / 3 / 2 = 0.5 down, the middle.
    return static_cast<float>(axis == Across ? ToUnderlying(anchor) % 3 : ToUnderlying(anchor) / 3) / 2;
}

bool FitsContent(const Widget& box, int axis) {
    return box.Fit == FitContent::Both || box.Fit == (axis == Across ? FitContent::Width : FitContent::Height);
}

bool Stretches(const Widget& box, int axis) { return box.Size[axis] <= 0 && !FitsContent(box, axis); }

bool RunsAlong(const Layout* layout, int axis) {
    return layout && layout->Kind == (axis == Across ? LayoutKind::Row : LayoutKind::Column);
}

bool IsGrid(const Layout* layout) { return layout && layout->Kind == LayoutKind::Grid; }

float WithMargins(const Node& node, int axis) { return node.Natural[axis] + node.Box->Margin.Total()[axis]; }
float Room(const Node& node, int axis) { return std::max(node.Size[axis] - node.Padding.Total()[axis], 0.0f); }
float Span(int count, float each, float spacing) {
    // Three of 100 with a spacing of 10 take 3 * 110 - 10 = 320. With `each` at 0 only the gaps
    // count, here 20, and a count of 0 gives 0.
    return std::max(static_cast<float>(count) * (each + spacing) - spacing, 0.0f);
}

int ColumnsOf(const Node& grid) {
    const Layout& layout = *grid.Lineup;
    if (layout.Columns > 0) return layout.Columns;
    // The spacing is added to the room because the last column has no gap after it: 330 with cells
    // of 100 and gaps of 10 gives 340 / 110, so 3 columns. It needs the node's width to be
    // settled.
    return std::max(static_cast<int>((Room(grid, Across) + layout.Spacing.x) / (layout.CellSize.x + layout.Spacing.x)),
                    1);
}

/// Puts a node in the slot that begins at `start`.
void Settle(Node& node, int axis, float start, float length, Anchor anchor) {
    const Insets& margin = node.Box->Margin;
    const float room = length - margin.Total()[axis];
    node.Size[axis] = Stretches(*node.Box, axis) ? std::max(room, 0.0f) : node.Natural[axis];
    node.Start[axis] =
        start + (axis == Across ? margin.Left : margin.Top) + (room - node.Size[axis]) * ShareBefore(anchor, axis);
}

PlaneTransform LocalTransform(const Transform& transform, Vector2 centre) {
    const Quaternion rotation = transform.LocalRotation();
    const Vector3 scale = transform.LocalScale();
    return {Vector2{rotation * WorldRight} * scale.x, Vector2{rotation * WorldUp} * scale.y,
            centre + Vector2{transform.LocalPosition()}};
}

}  // namespace

void Arrangement::Clear() {
    nodes.clear();
    elements.clear();
}

void Arrangement::Add(SceneObject& root, const Placement& screen) {
    // Several roots may be added in turn; each walk covers only the nodes of its own.
    const std::size_t first = nodes.size();
    Gather(root);
    for (const int axis : {Across, Down}) {
        for (std::size_t index = nodes.size(); index-- > first;) Measure(index, axis);
        Settle(nodes[first], axis, 0, screen.Content.Size()[axis], nodes[first].Box->Anchor);
        for (std::size_t index = first; index < nodes.size(); ++index) ShareOut(index, axis);
    }
    Place(first, screen, screen.ScreenRect());
}

void Arrangement::Gather(SceneObject& object) {
    Node node{.Box = &Widget::Of(object), .FirstElement = elements.size()};
    node.Padding = node.Box->Padding;
    for (const auto& component : object.Components()) {
        if (component.get() == node.Box || !component->IsRunning()) continue;
        if (auto* element = dynamic_cast<UiElement*>(component.get())) {
            elements.push_back(element);
        } else if (const auto* layout = dynamic_cast<const Layout*>(component.get())) {
            node.Lineup = layout;
        }
    }
    // Counted before the children add theirs, so that the elements of a node form one unbroken
    // run.
    node.ElementCount = elements.size() - node.FirstElement;
    // Measuring asks the elements for their content later, so they have to be up to date by then.
    for (UiElement* element : ElementsOf(node)) element->Prepare();
    for (const UiElement* element : ElementsOf(node)) node.Padding = node.Padding + element->ExtraPadding();

    // Kept as an index, since gathering the children may move `nodes` in memory.
    const std::size_t index = nodes.size();
    nodes.push_back(node);
    for (SceneObject* child : object.Children()) {
        if (child->IsActive() && !child->IsBeingDestroyed()) Gather(*child);
    }
    nodes[index].End = nodes.size();
}

void Arrangement::ListChildren(std::size_t parent, bool floating) {
    children.clear();
    // End leads past all descendants to the next sibling: with children at 1 (End 3) and 3 (End 5)
    // it visits 1 and 3.
    for (std::size_t index = parent + 1; index < nodes[parent].End; index = nodes[index].End) {
        if (nodes[index].Box->Floating == floating) children.push_back(&nodes[index]);
    }
}

void Arrangement::Measure(std::size_t index, int axis) {
    Node& node = nodes[index];
    node.Natural[axis] = node.Box->Size[axis];
    // A fixed size needs no look at the content. When fitting the content, the size serves as a
    // minimum instead.
    if (node.Natural[axis] > 0 && !FitsContent(*node.Box, axis)) return;

    // Floating children do not count towards the size of their parent.
    ListChildren(index, false);
    float content = MeasureChildren(node, axis);
    for (UiElement* element : ElementsOf(node))
        content =
            std::max(content, axis == Across ? element->ContentWidth() : element->ContentHeight(Room(node, Across)));
    node.Natural[axis] = std::max(node.Natural[axis], content + node.Padding.Total()[axis]);
    if (node.Box->MaxSize[axis] > 0) node.Natural[axis] = std::min(node.Natural[axis], node.Box->MaxSize[axis]);
}

float Arrangement::MeasureChildren(const Node& node, int axis) const {
    const Layout* layout = node.Lineup;
    const int count = static_cast<int>(children.size());
    if (IsGrid(layout)) {
        // The width is not settled while it is being measured, so a grid without a set number of
        // columns asks for room for all its cells in one row.
        const int columns = axis == Across && layout->Columns <= 0 ? count : ColumnsOf(node);
        // Rows are rounded up: 7 cells in 3 columns take (7 + 2) / 3 = 3.
        const int cells = axis == Across ? std::min(columns, count) : (count + columns - 1) / columns;
        return Span(cells, layout->CellSize[axis], layout->Spacing[axis]);
    }

    float sum = 0, largest = 0;
    for (const Node* child : children) {
        sum += WithMargins(*child, axis);
        largest = std::max(largest, WithMargins(*child, axis));
    }
    return RunsAlong(layout, axis) ? sum + Span(count, 0, layout->Spacing[axis]) : largest;
}

void Arrangement::ShareOut(std::size_t index, int axis) {
    const Node& node = nodes[index];
    const float room = Room(node, axis);
    ListChildren(index, true);
    // Floating children each get the whole room and take none from the others.
    for (Node* child : children) Settle(*child, axis, 0, room, child->Box->Anchor);

    ListChildren(index, false);
    if (RunsAlong(node.Lineup, axis)) return ShareAlongLine(*node.Lineup, axis, room);
    if (IsGrid(node.Lineup)) return ShareAmongCells(node, axis, room);
    for (Node* child : children) Settle(*child, axis, 0, room, node.Lineup ? node.Lineup->Align : child->Box->Anchor);
}

// Shares spare room by Grow. In a room of 410 with a gap of 10, two children of size 0 with Grow 1
// and 3 get 100 and 300.
void Arrangement::ShareAlongLine(const Layout& layout, int axis, float room) {
    float spare = room - Span(static_cast<int>(children.size()), 0, layout.Spacing[axis]);
    float growth = 0, yielding = 0;
    for (Node* child : children) {
        const Widget& box = *child->Box;
        // A growing child starts from its set size, not its content, so that content does not skew
        // the shares.
        if (box.Grow > 0) child->Natural[axis] = box.Size[axis];
        spare -= WithMargins(*child, axis);
        growth += box.Grow;
        if (Stretches(box, axis)) yielding += child->Natural[axis];
    }

    // When room is short, only stretching children shrink, in proportion and at most to nothing:
    // 100 and 200 in a room of 200 become 66.7 and 133.3. With none of them `given` is 0, which
    // also avoids dividing by zero below.
    const float given = spare >= 0 ? (growth > 0 ? spare : 0) : std::max(spare, -yielding);
    // What nobody takes up, or an overflow that nobody absorbs, is split by the alignment.
    float start = (spare - given) * ShareBefore(layout.Align, axis);
    for (Node* child : children) {
        if (given > 0) child->Natural[axis] += given * child->Box->Grow / growth;
        if (given < 0 && Stretches(*child->Box, axis)) child->Natural[axis] *= 1 + given / yielding;
        Settle(*child, axis, start, WithMargins(*child, axis), layout.Align);
        start += WithMargins(*child, axis) + layout.Spacing[axis];
    }
}

void Arrangement::ShareAmongCells(const Node& node, int axis, float room) {
    const Layout& layout = *node.Lineup;
    const int count = static_cast<int>(children.size()), columns = ColumnsOf(node);
    const float spacing = layout.Spacing[axis];
    // Without a cell width the columns divide the room: 320 with 3 columns and gaps of 10 gives
    // 330 / 3 - 10 = 100.
    const float cell =
        layout.CellSize[axis] > 0 ? layout.CellSize[axis] : (room + spacing) / static_cast<float>(columns) - spacing;
    for (int index = 0; index < count; ++index) {
        const int row = index / columns;
        // Across, a last row that is not full is aligned by itself: of 7 cells in 3 columns, the
        // seventh stands alone.
        const int cells = axis == Across ? std::min(columns, count - row * columns) : (count + columns - 1) / columns;
        const float start = (room - Span(cells, cell, spacing)) * ShareBefore(layout.Align, axis);
        const int place = axis == Across ? index % columns : row;
        Settle(*children[index], axis, start + static_cast<float>(place) * (cell + spacing), cell, Anchor::Center);
    }
}

void Arrangement::Place(std::size_t index, const Placement& parent, const Rect& screen) {
    const Node& node = nodes[index];
    // Start counts downwards from the top left while y points up here, hence the -1. Offset comes
    // last and so moves no neighbours.
    const Vector2 centre =
        parent.Content.At({0, 1}) + (node.Start + node.Size / 2.0f) * Vector2{1, -1} + node.Box->Offset;
    // The copy hands down what is not set below, such as the opacity and the clip for children.
    Placement& placement = node.Box->placement = parent;
    placement.Clip = parent.ChildClip;
    placement.Area = Rect::Around(Vector2{0}, node.Size);
    placement.Content = node.Padding.Inside(placement.Area);
    placement.ToScreen = parent.ToScreen * LocalTransform(node.Box->GetTransform(), centre);
    if (node.Box->StaysOnScreen) {
        const Rect shown = placement.ScreenRect();
        // Pushes back by what sticks out: a right edge at 1950 on a screen of 1920 moves by -30.
        // This comes before Adjust because a Mask derives its clip from ToScreen.
        placement.ToScreen.Origin += glm::max(screen.Min - shown.Min, 0.0f) + glm::min(screen.Max - shown.Max, 0.0f);
    }
    for (const UiElement* element : ElementsOf(node)) element->Adjust(placement);

    for (std::size_t child = index + 1; child < node.End; child = nodes[child].End) Place(child, placement, screen);
}

}  // namespace romp
