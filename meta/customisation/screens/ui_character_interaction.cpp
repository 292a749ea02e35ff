/*
 * Turns presses into rotation or jumps, and tracks whether the character is on the ground. A press
 * begins in OnPointerDown, becomes a drag once it passes dragThreshold, and ends in OnPointerUp as
 * a jump if it never did. Update feeds these three methods from touches and the mouse when
 * enableMoveByCollider is set; otherwise they rely on outside callers.
 */
#include "meta/customisation/screens/ui_character_interaction.h"

#include "platform/engine/render/physics/box_volume.h"
#include "platform/engine/ui/canvas_system.h"

namespace romp {

void UICharacterInteraction::OnPointerDown(Vector2 position) {
    if (yieldsToScreens && Canvases().Pointers.HitAt(position)) return;
    if (enableMoveByCollider && !IsUnder(position)) return;
    isDragging = true;
    thresholdExceeded = false;
    touchStartPosition = position;
}

void UICharacterInteraction::OnDrag(Vector2 position) {
    if (!isDragging) return;
    // Once set, the flag stays set until the release, so a drag that returns to its start is not
    // taken for a tap. Until then touchStartPosition stays put and small moves add up: two moves
    // of 12 pixels the same way make 24, which passes a threshold of 20.
    thresholdExceeded |= glm::distance(touchStartPosition, position) > dragThreshold;
    if (!thresholdExceeded) return;
    // At 0.5 degrees per pixel, going from x = 100 to x = 70 turns by 0.5 * 30 = 15 degrees.
    GetTransform().Turn(WorldUp, rotationSpeed * (touchStartPosition.x - position.x));
    touchStartPosition = position;
}

void UICharacterInteraction::OnPointerUp() {
    if (isDragging && !thresholdExceeded) Jump();
    isDragging = false;
    thresholdExceeded = false;
}

void UICharacterInteraction::Start() {
    animator = Object().Find<Animator>();
    body = Object().Find<FallingBody>();
}

void UICharacterInteraction::Update() {
    if (enableMoveByCollider) {
        if (const auto touches = UserInput().Touches(); !touches.empty()) HandleTouch(touches.front());
        HandleMouse();
    }

    isJumping = !CastAtVolumes({GetTransform().Position(), -WorldUp}, rayDistance, groundLayer);
    // The ray still reaches the ground as a jump sets off, which must not give that jump back.
    if (!isJumping && body->Velocity.y <= 0) jumpCount = 1;
    if (animator) animator->SetFlag(JUMP_PARAMETER, isJumping);
}

void UICharacterInteraction::HandleTouch(const Touch& touch) {
    if (touch.Phase == TouchPhase::Began) OnPointerDown(touch.Position);
    if (touch.Phase == TouchPhase::Moved) OnDrag(touch.Position);
    if (touch.IsOver()) OnPointerUp();
}

void UICharacterInteraction::HandleMouse() {
    const InputState& input = UserInput();
    if (input.WasPressed(Key::MouseLeft)) {
        OnPointerDown(input.MousePosition());
    } else if (input.IsHeld(Key::MouseLeft)) {
        OnDrag(input.MousePosition());
    } else if (input.WasReleased(Key::MouseLeft)) {
        OnPointerUp();
    }
}

bool UICharacterInteraction::IsUnder(Vector2 position) const {
    const auto hit = CastAtVolumes(roomCamera->RayThrough(position), roomCamera->Far, roomCamera->Layers);
    return hit && &hit->Volume->Object() == &Object();
}

void UICharacterInteraction::Jump() {
    if (jumpCount >= maxJumps) return;
    // The velocity is replaced, not added to, so a jump made while falling rises as fast as one
    // from the ground.
    body->Velocity = WorldUp * jumpForce;
    ++jumpCount;
    // isJumping dates from the last Update, so a jump off the ground skips this call.
    if (isJumping && animationProvider) animationProvider->PlayJumpAnimation();
}

}  // namespace romp
