#pragma once

#include <memory>

namespace romp {

namespace detail {
/// The current engine's value for `key`, made by `make` on first use.
void* EngineSlot(const void* key, std::shared_ptr<void> (*make)());
}  // namespace detail

/// A static variable of which every engine has its own copy, so that an app leaves nothing behind
/// and two can run in one process. Calling it gives the current engine's value.
///
///     static inline PerEngine<Ref<Jukebox>> Instance;
///     Instance() = this;
///     if (Jukebox::Instance()) Jukebox::Instance()->Play();
template <class T>
class PerEngine {
public:
    constexpr PerEngine() = default;
    PerEngine(const PerEngine&) = delete;

    T& operator()() const {
        return *static_cast<T*>(
            detail::EngineSlot(this, []() -> std::shared_ptr<void> { return std::make_shared<T>(); }));
    }
};

}  // namespace romp
