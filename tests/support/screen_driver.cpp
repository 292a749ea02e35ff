/*
 * Finds objects by name or path, judges whether a touch at their centre would reach them, and then
 * sends that touch through the engine's input. Each lookup first makes the app's engine current
 * and lays out the canvases, because positions and hits are read from the last layout. `Obstacle`
 * is the shared test of reach: an empty string means that nothing is in the way, and other text
 * becomes part of the error. A separate pass switches language and screen size in turn to collect
 * layout faults.
 */
#include "tests/support/screen_driver.h"

#include <algorithm>
#include <map>

#include "platform/engine/scene/reference_lookup.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/canvas_system.h"
#include "platform/engine/ui/controls/button.h"
#include "platform/engine/ui/controls/scroll_list.h"
#include "platform/engine/ui/controls/slider.h"
#include "platform/engine/ui/graphics/label.h"

namespace romp {
namespace {

constexpr Vector2 TriedScreens[] = {{800, 450}, {1024, 768}, {2560, 1080}};
// On a screen 450 pixels high this asks for 40.5 pixels.
constexpr float SmallestTarget = 0.09f;  // Of the screen's height.
constexpr float Tolerance = 1;           // Pixels.
constexpr int MostSwipes = 100;

const Placement& PlacementOf(SceneObject& object) { return Widget::Of(object).Placed(); }
Vector2 CentreOf(SceneObject& object) { return PlacementOf(object).ToScreen.Origin; }
Rect WholeScreen() { return {Vector2{0}, AppDisplay().Size}; }
// The intersection equals `inner` only when no part of it lies outside, so an edge may stick out
// by up to `Tolerance`.
bool Encloses(const Rect& outer, const Rect& inner) { return outer.Grown(Tolerance).Intersection(inner) == inner; }

/// Why a tap on the object's centre would not reach it; empty when it would.
std::string Obstacle(SceneObject& object) {
    if (!WholeScreen().Contains(CentreOf(object))) return "is off the screen";
    SceneObject* hit = Canvases().Pointers.HitAt(CentreOf(object));
    if (!hit) return "takes no presses";
    const PointerHandler* handler = Canvases().Pointers.HandlerAt(CentreOf(object));
    // The press counts as reaching the object when the handler there is the one the object itself
    // would find upwards, or belongs to something inside the object, such as a button within a
    // named panel. A hit with no handler counts as covered.
    const bool reached =
        handler && (handler == object.FindAbove<PointerHandler>() || handler->Object().IsWithin(object));
    return reached ? "" : "is covered by " + hit->Path();
}

std::vector<Control*> ShownControls() {
    std::vector<Control*> controls = Scenes().FindAll<Control>();
    // One that is larger than the screen is there to catch the presses beside something else.
    std::erase_if(controls, [](const Control* control) {
        const Placement& placed = control->Placed();
        return !control->BlocksPointer() || !placed.IsVisible() || Encloses(placed.ScreenRect(), WholeScreen());
    });
    return controls;
}

void FindFaults(const std::function<void(const Component&, std::string_view)>& report) {
    const auto checkOnScreen = [&](const UiElement& element) {
        // What is in a scroll list may lie outside the screen until it is scrolled to, so it is
        // exempt.
        if (!element.Object().FindAbove<ScrollList>() && !Encloses(WholeScreen(), element.Placed().ScreenRect()))
            report(element, "sticks out of the screen");
    };
    for (Label* label : Scenes().FindAll<Label>()) {
        if (!label->IsRunning() || !label->Placed().IsVisible() || label->ShownText().empty()) continue;
        if (label->IsCutShort()) report(*label, "is cut short");
        checkOnScreen(*label);
    }

    const std::vector<Control*> controls = ShownControls();
    for (const Control* control : controls) {
        const Placement& placed = control->Placed();
        checkOnScreen(*control);
        // The area is in the widget's own units, so it is scaled to pixels before its shorter side
        // is compared with the limit.
        const Vector2 size = placed.Area.Size() * placed.PixelsPerUnit;
        if (std::min(size.x, size.y) < SmallestTarget * AppDisplay().Size.y) report(*control, "is too small to touch");

        const auto visiblePart = [](const Control* shown) {
            // Only the part inside the clip counts, so rows scrolled out of a list do not overlap
            // what lies beside it.
            return shown->Placed().ScreenRect().Intersection(shown->Placed().Clip);
        };
        for (const Control* other : controls) {
            // A control inside another overlaps it by design, and separate canvases may lie over
            // each other, so neither is reported.
            const bool related =
                control->Object().IsWithin(other->Object()) || other->Object().IsWithin(control->Object());
            if (!related && other->Object().FindAbove<Canvas>() == control->Object().FindAbove<Canvas>() &&
                visiblePart(control).Grown(-Tolerance).Overlaps(visiblePart(other)))
                report(*control, "overlaps " + other->Object().Name);
        }
    }
}

}  // namespace

std::vector<SceneObject*> ScreenDriver::AllShown(std::string_view name) {
    app.Get().MakeCurrent();
    Canvases().LayOut();
    std::vector<SceneObject*> all;
    Scenes().FirstWhere(Search::ActiveOnly, [&](SceneObject& object) {
        if (MatchesPath(object, name)) all.push_back(&object);
        // Never accepting an object makes the search go on through all the active ones.
        return false;
    });
    return all;
}

bool ScreenDriver::IsShown(std::string_view name) { return !AllShown(name).empty(); }

SceneObject& ScreenDriver::Shown(std::string_view name) {
    const std::vector<SceneObject*> all = AllShown(name);
    if (all.empty()) throw std::runtime_error(fmt::format("\"{}\" is not shown", name));
    // When all of them are covered the first is returned anyway, so that the caller can say what
    // covers it.
    const auto uncovered = std::ranges::find_if(all, [](SceneObject* object) { return Obstacle(*object).empty(); });
    return uncovered == all.end() ? *all.front() : **uncovered;
}

std::string ScreenDriver::TextOf(std::string_view name) { return Ref(Shown(name).FindBelow<Label>())->ShownText(); }

testing::AssertionResult ScreenDriver::CanPress(std::string_view name) {
    // Asked first because `Shown` throws for a missing object, while this has to return a failure.
    // An object with no control on or below it passes if a touch reaches it.
    if (!IsShown(name)) return testing::AssertionFailure() << name << " is not shown";
    SceneObject& object = Shown(name);
    if (const std::string obstacle = Obstacle(object); !obstacle.empty())
        return testing::AssertionFailure() << name << " " << obstacle;
    const Control* control = object.FindBelow<Control>();
    return control && !control->Interactable ? testing::AssertionFailure() << name << " is not interactable"
                                             : testing::AssertionSuccess();
}

void ScreenDriver::Press(std::string_view name) { Press(Shown(name)); }

void ScreenDriver::Press(SceneObject& object) {
    app.Get().MakeCurrent();
    Canvases().LayOut();
    // Scrolling comes before the check for obstacles, since an object outside its list's view
    // could not be touched yet.
    ScrollIntoView(object);
    const std::string obstacle = object.IsActiveInHierarchy() ? Obstacle(object) : "is not shown";
    if (!obstacle.empty()) throw std::runtime_error(fmt::format("{} {}", object.Path(), obstacle));
    app.Tap(CentreOf(object));
}

void ScreenDriver::ScrollIntoView(SceneObject& object) {
    const ScrollList* list = object.FindAbove<ScrollList>();
    // Runs until the object's centre is inside its clip, and not at all without a list. The limit
    // ends the loop when swiping cannot bring it into view.
    for (int swipe = 0; list && swipe < MostSwipes && !PlacementOf(object).Clip.Contains(CentreOf(object)); ++swipe) {
        const Rect view = list->Placed().ScreenRect();
        const Vector2 along = list->Horizontal ? Vector2{1, 0} : Vector2{0, 1};
        // Zero across the list's direction, and a third of the view along it, towards the object.
        // For an object below a vertical view 600 pixels high it is (0, -200): the finger goes
        // down 200 below the centre and moves to 200 above it, pulling the content up by 400.
        const Vector2 reach = glm::sign(CentreOf(object) - view.Centre()) * along * view.Size() / 3.0f;
        app.TouchDown(view.Centre() + reach);
        app.TouchMove(view.Centre() - reach);
        // Resting before letting go, so that the list is not flung on.
        app.RunFor(0.5);
        app.TouchUp(view.Centre() - reach);
    }
}

void ScreenDriver::Slide(std::string_view name, float share) {
    const Ref<Slider> slider = Shown(name).FindBelow<Slider>();
    // It is the slider's centre that must be clear, not its handle or the point it is dragged to.
    if (const std::string obstacle = Obstacle(slider->Object()); !obstacle.empty())
        throw std::runtime_error(fmt::format("{} {}", name, obstacle));
    // Turns a share into a screen point halfway up the slider's content. The drag starts at the
    // present share, where the handle is taken to be.
    const auto pointAt = [&](float at) { return slider->Placed().ToScreen(slider->Placed().Content.At({at, 0.5f})); };
    app.TouchDown(pointAt(slider->Share()));
    app.TouchMove(pointAt(share));
    app.TouchUp(pointAt(share));
}

std::vector<SceneObject*> ScreenDriver::PressableButtons() {
    app.Get().MakeCurrent();
    Canvases().LayOut();
    std::vector<SceneObject*> pressable;
    for (const Button* button : Scenes().FindAll<Button>()) {
        // Judged where each button stands now, with no scrolling.
        if (button->Interactable && Obstacle(button->Object()).empty()) pressable.push_back(&button->Object());
    }
    return pressable;
}

Vector2 ScreenDriver::PointOf(std::string_view name, Vector2 fraction) {
    const Placement& placed = PlacementOf(Shown(name));
    return placed.ToScreen(placed.Area.At(fraction));
}

std::vector<std::string> ScreenDriver::LayoutFaults() {
    app.Get().MakeCurrent();
    // The trial changes the display and the language of the running app, so both are kept, put
    // back afterwards and laid out again.
    const Vector2 screenBefore = AppDisplay().Size;
    const std::string languageBefore = Translations().CurrentLanguageName();
    std::map<std::string, std::string> firstSeen;
    for (const TextLanguage& language : TextSettings::Current().Languages) {
        Translations().SetLanguage(language.Name);
        for (const Vector2 screen : TriedScreens) {
            AppDisplay().Size = screen;
            Canvases().LayOut();
            FindFaults([&](const Component& where, std::string_view fault) {
                // `emplace` keeps the first entry for a key, so a fault found on all three screens
                // is listed once, with 800x450. The map also sorts the result by path.
                firstSeen.emplace(fmt::format("{} {}", where.Object().Path(), fault),
                                  fmt::format(" ({}, {}x{})", language.Name, screen.x, screen.y));
            });
        }
    }
    Translations().SetLanguage(languageBefore);
    AppDisplay().Size = screenBefore;
    Canvases().LayOut();

    std::vector<std::string> faults;
    for (const auto& [fault, circumstances] : firstSeen) faults.push_back(fault + circumstances);
    return faults;
}

}  // namespace romp
