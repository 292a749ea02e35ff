/*
 * Takes one step a frame towards a target chosen from the line between ball and goal. Until
 * isInPosition is set, that is a point to the side and behind the ball; afterwards it is the point
 * straight behind, or the ball itself while the bot is at that point.
 */
#include "client/match/soccer/bot_controller.h"

#include "platform/engine/scene/frame_clock.h"

namespace romp {
namespace {

constexpr float ArriveDistance = 0.5f;
constexpr float ApproachAngle = 45;

}  // namespace

void BotController::Update() {
    const Vector3 ballPosition = ball->Position();
    const Vector3 backwards = -DirectionOf(enemyGoal->Position() - ballPosition);

    if (isInPosition) {
        // With the ball at the origin and the goal at z = 10, backwards is -1 along z and this
        // point lies at z = -1.5.
        const Vector3 behind = ballPosition + backwards * offsetDistance;
        return MoveTowards(IsAt(behind) ? ballPosition : behind);
    }
    const Vector3 beside = ballPosition + FromEuler({0, ApproachAngle, 0}) * (backwards * avoidanceDistance);
    isInPosition = IsAt(beside);
    if (!isInPosition) MoveTowards(beside);
}

bool BotController::IsAt(Vector3 point) const {
    return glm::distance(GetTransform().Position(), point) < ArriveDistance;
}

void BotController::MoveTowards(Vector3 target) {
    const Vector3 position = GetTransform().Position();
    // At speed 5, a frame of 0.02 seconds moves 0.1 units, well within ArriveDistance, so the
    // arrival is not stepped over.
    GetTransform().SetPosition(position + DirectionOf(target - position) * movementSpeed * FrameTime().Delta);
}

}  // namespace romp
