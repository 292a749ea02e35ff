#pragma once

namespace romp {

/// The points of a frame at which services run, in order. Components that were enabled in one phase
/// are started before the next.
enum class FramePhase {
    Input,         ///< The frame's input has been read: deliver presses.
    Physics,       ///< After each round of Component::PhysicsStep; none to several times a frame.
    BeforeUpdate,  ///< Networking and the simulation. Component::Update and the routines follow.
    Animate,       ///< Tweens, animators, timelines. Component::LateUpdate follows.
    Follow,        ///< Cameras and whatever else trails the final poses. Destruction follows.
    Layout,        ///< The scene is as it will be seen. No game code runs from here on.
    Draw,          ///< The world.
    DrawOverlay,   ///< The screens over it.
    Sound,
};

/// A module that lives as long as its engine and takes part in each frame; see Engine::Service.
/// Within a phase services run in the order in which they were added. They outlive every component,
/// and are destroyed newest first.
class EngineService {
public:
    virtual ~EngineService() = default;

    virtual void Run(FramePhase /*phase*/) {}
    virtual void OnPause(bool /*paused*/) {}
};

}  // namespace romp
