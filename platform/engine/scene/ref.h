#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <string_view>

#include "platform/base/fields.h"

namespace romp {

/// Base of what a Ref can point to: objects, their transforms and their components.
class Referent {
public:
    Referent(const Referent&) = delete;
    Referent& operator=(const Referent&) = delete;

protected:
    Referent() = default;
    ~Referent() { Expire(); }

    /// Makes every Ref to this read as none.
    void Expire() { *alive = false; }

private:
    template <class>
    friend class Ref;

    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

namespace detail {
[[noreturn]] void ThrowMissingReference(std::string_view type);
}

/// A pointer to an object, transform or component that reads as none once that is destroyed.
/// Reaching through none throws, which ends the running callback and is logged.
///
/// As a field in a scene it is the name of an object, looked for among the owner's descendants first
/// and then ever further outwards, so a template works however often it is used:
///
///     "Title"         the nearest object of that name that has a T
///     "Header/Title"  the same, among those somewhere below a "Header"
///     "."             the owner's own object
///     "*"             the nearest T, whatever its name
///     null            none
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target(target), alive(target ? static_cast<const Referent*>(target)->alive : nullptr) {}
    Ref(T& target) : Ref(&target) {}

    template <class Derived>
        requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
    Ref(const Ref<Derived>& other) : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return alive && *alive ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!Get()) detail::ThrowMissingReference(TypeName<T>());
        return *target;
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* target = nullptr;
    std::shared_ptr<const bool> alive;
};

}  // namespace romp
