/*
 * Composes tweens into trees and moves them through time. Each part holds its delay from the start
 * of its group, and Seek passes the time down, less that delay. Rounds that the time has passed
 * are completed in order, so a long jump still shows their ends and runs their callbacks.
 */
#include "platform/engine/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace romp {
namespace {

constexpr double Endless = std::numeric_limits<double>::infinity();

}  // namespace

Tween::Tween(float seconds, Ease ease, std::function<Step()> begin)
    : roundLength(std::max(seconds, 0.0f)), ease(ease), begin(std::move(begin)) {}

Tween Tween::Wait(float seconds) { return {seconds, Ease::Linear, nullptr}; }

Tween Tween::Call(std::function<void()> action) {
    Tween call;
    call.onEnd = std::move(action);
    return call;
}

Tween Tween::Sequence(std::vector<Tween> parts) {
    double elapsed = 0;
    for (Tween& part : parts) {
        // Parts of 1, 2 and 3 seconds get the delays 0, 1 and 3.
        part.delay = elapsed;
        elapsed += part.Duration();
    }
    return Together(std::move(parts));
}

Tween Tween::Together(std::vector<Tween> parts) {
    Tween group;
    group.parts = std::move(parts);
    for (const Tween& part : group.parts) group.roundLength = std::max(group.roundLength, part.delay + part.Duration());
    return group;
}

Tween Tween::Repeated(int count, Repetition how) && {
    // Endless rounds of no length would keep Seek in its loop forever.
    if (roundLength > 0) rounds = count == Forever ? Forever : std::max(count, 1);
    repetition = how;
    return std::move(*this);
}

// The sequence is a new group, so a Repeated after this repeats the action too, while one before
// it does not.
Tween Tween::Then(std::function<void()> action) && { return Sequence({std::move(*this), Call(std::move(action))}); }

double Tween::Duration() const { return rounds == Forever ? Endless : roundLength * rounds; }

void Tween::Seek(double time, const bool& stopped) {
    while (round != rounds && !stopped) {
        // The first round is a case of its own because 0 times an infinite length is not a number.
        const double intoRound = round == 0 ? time : time - round * roundLength;
        if (intoRound < roundLength) return SeekInRound(intoRound, stopped);

        // Not the round's length, which rounding could leave just short of a part's end.
        SeekInRound(Endless, stopped);
        if (++round != rounds) {
            for (Tween& part : parts) part.Rewind();
        } else if (onEnd && !stopped) {
            onEnd();
        }
    }
}

void Tween::SeekInRound(double time, const bool& stopped) {
    for (Tween& part : parts) {
        if (time >= part.delay) part.Seek(time - part.delay, stopped);
    }
    if (!begin) return;
    if (!step) step = begin();

    float fraction = std::isinf(time) ? 1 : static_cast<float>(time / roundLength);
    // Turned round before easing, so the way back retraces the same curve: a quarter into round 1
    // is read at 0.75.
    if (repetition == Repetition::BackAndForth && round % 2 == 1) fraction = 1 - fraction;
    // Halfway through round 2, a linear change from 0 to 10 gets the progress 2.5 and shows 25.
    step(Eased(ease, fraction) + (repetition == Repetition::Accumulate ? static_cast<float>(round) : 0));
}

void Tween::Rewind() {
    // `step` is kept, so later rounds start from the value that was read in the first.
    round = 0;
    for (Tween& part : parts) part.Rewind();
}

}  // namespace romp
