/*
 * Turns an effect's bursts and rates into particles in the stage's shared pool. Play emits the
 * bursts and restarts the clock, from which Update works out what the steady sprays owe each frame
 * and whether anything is left to wait for.
 */
#include "platform/engine/render/effects/particle_system.h"

#include <cmath>

#include "platform/engine/render/stage.h"

namespace romp {

void ParticleSystem::Play() {
    playing = true;
    time = 0;
    for (const ParticleSpray& spray : Effect->Sprays) CurrentStage().Particles.Emit(spray, spray.Burst, Object());
}

void ParticleSystem::Validate(const Json& json) const {
    if (!Effect) json.Fail("needs an Effect");
}

void ParticleSystem::Start() {
    if (PlayOnStart) Play();
}

void ParticleSystem::Update() {
    if (!playing) return;
    // Subtracting whole counts carries fractions across frames: at Rate 10, going from 0.25 to
    // 0.31 seconds emits 3 - 2 = 1.
    const double before = std::exchange(time, time + FrameTime().Delta);
    playing = false;
    for (const ParticleSpray& spray : Effect->Sprays) {
        const double due = std::floor(time * spray.Rate) - std::floor(before * spray.Rate);
        if (due > 0) CurrentStage().Particles.Emit(spray, static_cast<int>(due), Object());
        // One spray is enough to keep it playing: a steady one without end, a burst until its
        // longest lifetime has passed.
        playing = playing || spray.Rate > 0 || time < spray.Lifetime.y;
    }
    if (!playing && DestroyWhenDone) Object().Destroy();
}

}  // namespace romp
