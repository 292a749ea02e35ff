#pragma once

#include <vector>

#include "platform/engine/scene/engine_service.h"
#include "platform/engine/ui/layout/arrangement.h"
#include "platform/engine/ui/pointer_router.h"

namespace romp {

class Canvas;
class UiDrawList;

/// Lays out the shown canvases at the end of each frame, and hands them the next frame's presses.
class CanvasSystem final : public EngineService {
public:
    /// The share of the display's height, along the bottom, that canvases leave free for the ad banner.
    float ReservedStrip = 0;

    PointerRouter Pointers;

    /// Brings every Placement up to date now, for code that needs to measure what it has just changed.
    void LayOut();

    /// Replaces the list's content with the frame that has just been run.
    void Paint(UiDrawList& list) const;

    void Run(FramePhase phase) override;

private:
    friend class Canvas;

    void Show(Canvas& canvas);
    Placement ScreenFor(const Canvas& canvas) const;

    std::vector<Ref<Canvas>> canvases;
    Arrangement arrangement;
    std::vector<const Arrangement::Node*> backToFront;
};

/// The current engine's canvases.
CanvasSystem& Canvases();

}  // namespace romp
