/*
 * Checks the camera's distance at a fixed interval and switches the effect only when the answer
 * has changed.
 */
#include "client/match/pickups/particle_optimizer.h"

#include "platform/engine/render/camera/camera.h"

namespace romp {

void ParticleOptimizer::Start() {
    // With the default interval the effect can lag behind the camera by about a second.
    Every(checkInterval, [this] { CheckDistance(); });
}

void ParticleOptimizer::CheckDistance() {
    const Camera* sceneCamera = Camera::Main();
    if (!sceneCamera) return;
    const bool isNear = glm::distance(sceneCamera->GetTransform().Position(), GetTransform().Position()) <= maxDistance;
    if (isNear == lightningSystem->IsPlaying()) return;
    isNear ? lightningSystem->Play() : lightningSystem->Stop();
}

}  // namespace romp
