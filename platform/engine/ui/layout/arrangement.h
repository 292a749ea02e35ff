#pragma once

#include <span>
#include <vector>

#include "platform/engine/ui/layout/layout.h"
#include "platform/engine/ui/ui_element.h"

namespace romp {

/// Works out the Placement of every widget of a canvas: first all widths, then all heights, since wrapped text
/// and grids need the one to know the other. Each axis is measured from the leaves up and shared out from the root
/// down.
class Arrangement {
public:
    /// One shown object. Its pointers hold until objects are next destroyed.
    struct Node {
        Widget* Box = nullptr;
        const Layout* Lineup = nullptr;
        std::size_t FirstElement = 0, ElementCount = 0;
        std::size_t End = 0;  ///< The index after its last descendant.
        Insets Padding;
        Vector2 Natural{0};  ///< The size it asks for.
        Vector2 Size{0};
        Vector2 Start{0};  ///< Rightwards and downwards from the top left of the parent's content.
    };

    void Clear();

    /// Adds `root` and the active objects below it, as the only child of `screen`.
    void Add(SceneObject& root, const Placement& screen);

    /// Parents first.
    std::span<const Node> Nodes() const { return nodes; }
    std::span<UiElement* const> ElementsOf(const Node& node) const {
        return std::span{elements}.subspan(node.FirstElement, node.ElementCount);
    }

private:
    void Gather(SceneObject& object);
    /// Fills `children` with those of a node that are, or are not, floating.
    void ListChildren(std::size_t parent, bool floating);
    void Measure(std::size_t index, int axis);
    float MeasureChildren(const Node& node, int axis) const;
    void ShareOut(std::size_t index, int axis);
    void ShareAlongLine(const Layout& layout, int axis, float room);
    void ShareAmongCells(const Node& node, int axis, float room);
    void Place(std::size_t index, const Placement& parent, const Rect& screen);

    std::vector<Node> nodes;
    std::vector<UiElement*> elements;
    std::vector<Node*> children;
};

}  // namespace romp
