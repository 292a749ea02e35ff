/*
 * Plays tweens frame by frame. The player shares ownership of each running tween and hands out
 * weak handles, which expire once it drops the tween. Frames, Skip and Finish all go through
 * Advance, so they treat callbacks, failures and the end alike.
 */
#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"
#include "platform/engine/scene/frame_clock.h"
#include "platform/engine/scene/guarded.h"
#include "platform/engine/tween/tween.h"

namespace romp {

/// A tween and how far it has come.
class RunningTween {
public:
    RunningTween(const Referent& owner, Tween tween) : owner(owner), tween(std::move(tween)) {}

    bool IsRunning() const { return !stopped && owner; }
    void Stop() { stopped = true; }

    void Advance(double seconds) {
        if (!IsRunning()) return;
        time += seconds;
        bool failed = true;
        Guarded([&] {
            // `stopped` goes in by reference, so a Stop from a callback ends the seek at once.
            tween.Seek(time, stopped);
            failed = false;
        });
        // `failed` is cleared only when Seek returns, so a callback that throws ends its tween.
        if (failed || time >= tween.Duration()) Stop();
    }

    void Finish() {
        // From 3 of 10 seconds this goes to 13, past the end wherever the tween stands. An endless
        // one has no last round to seek.
        if (std::isfinite(tween.Duration())) Advance(tween.Duration());
        Stop();
    }

private:
    Ref<const Referent> owner;
    Tween tween;
    double time = 0;
    bool stopped = false;
};

namespace {

class TweenPlayer final : public EngineService {
public:
    TweenHandle Play(const Referent& owner, Tween tween) {
        // New tweens go last and so set a shared value after the older ones.
        return TweenHandle{tweens.emplace_back(std::make_shared<RunningTween>(owner, std::move(tween)))};
    }

    void Run(FramePhase phase) override {
        if (phase != FramePhase::Animate) return;
        // Those that a callback adds wait for the next frame.
        for (std::size_t index = 0, count = tweens.size(); index < count; ++index)
            tweens[index]->Advance(FrameTime().Delta);
        // Erased only after the loop, which relies on the indices staying put.
        std::erase_if(tweens, [](const auto& tween) { return !tween->IsRunning(); });
    }

private:
    // Pointers, so that a callback that makes the list grow does not move the tween being
    // advanced.
    std::vector<std::shared_ptr<RunningTween>> tweens;
};

}  // namespace

bool TweenHandle::IsRunning() const {
    const auto running = tween.lock();
    return running && running->IsRunning();
}

void TweenHandle::Stop() {
    if (const auto running = tween.lock()) running->Stop();
}

void TweenHandle::Skip(float seconds) {
    if (const auto running = tween.lock()) running->Advance(seconds);
}

void TweenHandle::Finish() {
    if (const auto running = tween.lock()) running->Finish();
}

TweenHandle PlayTween(const Referent& owner, Tween tween) {
    return Engine::Current().Service<TweenPlayer>().Play(owner, std::move(tween));
}

}  // namespace romp
