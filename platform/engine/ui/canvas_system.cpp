/*
 * Lays out the canvases, then derives the paint order and the pointer targets from the same
 * arrangement. Paint and pointer delivery use what the last layout left, so a change shows and can
 * be hit only after the next one.
 */
#include "platform/engine/ui/canvas_system.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/draw/painter.h"
#include "platform/engine/ui/theme.h"

namespace romp {
namespace {

constexpr float PaintReach = 32;  // Units beyond its widget that a shadow or an outline may lie.

}  // namespace

void CanvasSystem::Run(FramePhase phase) {
    if (phase == FramePhase::Input) Pointers.Deliver();
    if (phase == FramePhase::Layout) LayOut();
}

void CanvasSystem::Show(Canvas& canvas) {
    // Removes the canvas's earlier entry along with those of destroyed canvases, so it appears
    // once and at the end.
    std::erase_if(canvases, [&](const Ref<Canvas>& other) { return !other || other == &canvas; });
    canvases.push_back(canvas);
}

void CanvasSystem::LayOut() {
    arrangement.Clear();
    for (std::size_t index = 0; index < canvases.size(); ++index) {
        const Canvas* canvas = canvases[index].Get();
        // An inner canvas gets no screen of its own, as it keeps its place in the outer one.
        if (canvas && canvas->IsRunning() && canvas->IsOutermost())
            arrangement.Add(canvas->Object(), ScreenFor(*canvas));
    }

    backToFront.clear();
    for (const Arrangement::Node& node : arrangement.Nodes()) {
        // These pointers lead into the arrangement and must be rebuilt whenever it is cleared.
        if (node.ElementCount > 0) backToFront.push_back(&node);
    }
    std::ranges::sort(backToFront, {}, [](const auto* node) { return std::pair{node->Box->Placed().SortOrder, node}; });

    Pointers.ClearTargets();
    for (const Arrangement::Node* node : backToFront) {
        if (std::ranges::any_of(arrangement.ElementsOf(*node), &UiElement::BlocksPointer))
            Pointers.AddTarget(*node->Box);
    }
}

Placement CanvasSystem::ScreenFor(const Canvas& canvas) const {
    // At least one pixel each way, so an empty display does not lead to a division by a scale of
    // zero.
    const Vector2 display = glm::max(AppDisplay().Size, 1.0f);
    const Rect pixels{{0, canvas.CoversStrip ? 0 : std::round(display.y * ReservedStrip)}, display};
    const Vector2 scales = pixels.Size() / Theme::Current().ReferenceSize;
    // The smaller ratio keeps both sides at the reference size or above. With ratios of 2 and 1.5
    // the scale is 1.5: the height matches the reference and the width is a third larger.
    const float scale = std::min(scales.x, scales.y);
    const Rect area = Rect::Around(Vector2{0}, pixels.Size() / scale);
    return {
        .Area = area, .Content = area, .ToScreen = {{scale, 0}, {0, scale}, pixels.Centre()}, .PixelsPerUnit = scale};
}

void CanvasSystem::Paint(UiDrawList& list) const {
    list.Clear();
    Painter painter{list};
    for (const Arrangement::Node* node : backToFront) {
        const Placement& placement = node->Box->Placed();
        // The area is grown in units before it is turned into pixels, so the margin scales with
        // the canvas.
        if (!placement.IsVisible() ||
            !placement.ToScreen.Bounds(placement.Area.Grown(PaintReach)).Overlaps(placement.Clip))
            continue;
        painter.Begin(placement);
        for (UiElement* element : arrangement.ElementsOf(*node)) element->Paint(painter, placement);
    }
}

CanvasSystem& Canvases() { return Engine::Current().Service<CanvasSystem>(); }

}  // namespace romp
