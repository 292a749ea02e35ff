#pragma once

#include "meta/customisation/animation_provider.h"
#include "platform/engine/input/input_state.h"
#include "platform/engine/render/animation/animator.h"
#include "platform/engine/render/camera/camera.h"
#include "platform/engine/render/physics/falling_body.h"
#include "platform/engine/ui/pointer_handler.h"

namespace romp {

/// Lets the player turn a character of the menu by dragging, and make it jump with a tap. Its object also has a
/// FallingBody, and a BoxVolume to be pressed. Positions are screen pixels.
class UICharacterInteraction final : public Component {
public:
    static constexpr std::string_view JUMP_PARAMETER = "Jump";

    void OnPointerDown(Vector2 position);
    void OnDrag(Vector2 position);
    void OnPointerUp();

    ROMP_FIELDS(rotationSpeed, dragThreshold, roomCamera, yieldsToScreens, enableMoveByCollider, jumpForce, rayDistance,
                groundLayer, maxJumps, animationProvider)

private:
    void Start() override;
    void Update() override;
    void OnDisable() override { isDragging = false; }

    void HandleTouch(const Touch& touch);
    void HandleMouse();
    bool IsUnder(Vector2 position) const;
    void Jump();

    float rotationSpeed = 0.5f;  ///< Degrees per pixel.
    float dragThreshold = 20;
    Ref<Camera> roomCamera;
    /// Whether a press on a widget is left to that widget.
    bool yieldsToScreens = true;
    /// Whether it watches touches and the mouse itself. If not, it takes whatever a CharacterPressArea passes on.
    bool enableMoveByCollider = true;
    float jumpForce = 4;  ///< Units per second.
    float rayDistance = 0.5f;
    Layer groundLayer = Layer::None;
    int maxJumps = 2;  ///< Standing counts as the first.
    Ref<AnimationProvider> animationProvider;

    Ref<Animator> animator;
    Ref<FallingBody> body;
    Vector2 touchStartPosition{0};
    bool isDragging = false;
    bool thresholdExceeded = false;
    bool isJumping = false;
    int jumpCount = 1;
};

/// Passes the presses on a picture of a character on to that character.
class CharacterPressArea final : public PointerHandler {
public:
    void OnPointerDown(const PointerEvent& event) override { character->OnPointerDown(event.Position); }
    void OnDrag(const PointerEvent& event) override { character->OnDrag(event.Position); }
    void OnPointerUp(const PointerEvent&) override { character->OnPointerUp(); }
    bool WantsDrag(Vector2) const override { return true; }

    ROMP_FIELDS(character)

private:
    Ref<UICharacterInteraction> character;
};

}  // namespace romp
