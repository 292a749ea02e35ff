#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/scene/ref.h"
#include "platform/engine/tween/ease.h"

namespace romp {

/// What a repeated tween does after each round. A group always restarts.
enum class Repetition {
    Restart,
    BackAndForth,  ///< Every other round runs backwards.
    Accumulate,    ///< Each round goes on from where the last one ended, as far again.
};

/// A change over time, or a group of them. It is only a description until PlayTween runs it.
///
///     bob = PlayTween(*this, Tween::Together({
///         TurnTo(transform, {0, 360, 0}, 2),
///         RiseTo(transform, top, 1, Ease::InOutSine).Repeated(2, Repetition::BackAndForth),
///     }).Repeated(Tween::Forever));
class Tween {
public:
    static constexpr int Forever = -1;

    /// Shows a progress: 0 at the start and 1 at the end, beyond that where it overshoots or accumulates.
    using Step = std::function<void(float)>;

    /// `begin` runs once, when the tween's turn first comes, so it can read the value to start from.
    Tween(float seconds, Ease ease, std::function<Step()> begin);

    static Tween Wait(float seconds);
    static Tween Call(std::function<void()> action);
    static Tween Sequence(std::vector<Tween> parts);
    static Tween Together(std::vector<Tween> parts);

    /// `count` rounds in all, at least one. What takes no time is not repeated.
    [[nodiscard]] Tween Repeated(int count, Repetition how = Repetition::Restart) &&;

    /// Runs `action` after the last round; not when the tween is stopped before that.
    [[nodiscard]] Tween Then(std::function<void()> action) &&;

private:
    friend class RunningTween;

    Tween() = default;

    double Duration() const;
    /// Moves forward to `time`, and returns as soon as a callback has set `stopped`.
    void Seek(double time, const bool& stopped);
    void SeekInRound(double time, const bool& stopped);
    void Rewind();

    double delay = 0;  ///< From the start of the group that holds it.
    double roundLength = 0;
    int rounds = 1;
    Repetition repetition = Repetition::Restart;
    Ease ease = Ease::Linear;
    std::function<Step()> begin;
    std::function<void()> onEnd;
    std::vector<Tween> parts;

    Step step;
    int round = 0;
};

class RunningTween;

/// Refers to a played tween. Dropping the handle leaves it running; once it is over, all calls do nothing.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<RunningTween> tween) : tween(std::move(tween)) {}

    bool IsRunning() const;

    /// Leaves everything as it is now. Safe from inside the tween's own callbacks.
    void Stop();

    /// Jumps ahead, running the callbacks on the way.
    void Skip(float seconds);

    /// Jumps to the end. An endless tween just stops.
    void Finish();

private:
    std::weak_ptr<RunningTween> tween;
};

/// Runs `tween` in each frame's Animate phase until it ends or `owner` (an object or a component) is
/// destroyed; hiding the owner does not stop it. Of two tweens of one value, the later one wins.
TweenHandle PlayTween(const Referent& owner, Tween tween);

}  // namespace romp
