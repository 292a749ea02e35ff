#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace romp {

/// Keeps one observer in its list. Resetting or destroying it ends the subscription; it may outlive the list.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<bool> active) : active(std::move(active)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            active = std::move(other.active);
        }
        return *this;
    }
    ~Subscription() { Reset(); }

    void Reset() {
        if (active) *active = false;
        active.reset();
    }

    explicit operator bool() const { return active != nullptr; }

private:
    std::shared_ptr<bool> active;
};

/// Callbacks that run in the order they subscribed. An observer may subscribe, unsubscribe, raise the list again or
/// destroy it: one that was removed is not called again, and one that was added waits for the next raise.
template <class... Arguments>
class ObserverList {
public:
    ObserverList() = default;
    ObserverList(ObserverList&&) noexcept = default;
    ObserverList& operator=(ObserverList&&) noexcept = default;

    Subscription Subscribe(std::function<void(Arguments...)> callback) {
        // A raise in progress keeps walking the list it started with, so changes go into a new one.
        auto changed = std::make_shared<Observers>();
        if (observers) {
            for (const auto& observer : *observers) {
                if (observer->Active) changed->push_back(observer);
            }
        }
        auto added = std::make_shared<Observer>(Observer{std::move(callback)});
        changed->push_back(added);
        observers = std::move(changed);
        return Subscription{std::shared_ptr<bool>{added, &added->Active}};
    }

    /// The method takes either the list's arguments or none.
    template <class Listener, class Method>
    Subscription Subscribe(Listener* listener, Method method) {
        return Subscribe([listener, method]([[maybe_unused]] Arguments... arguments) {
            if constexpr (std::is_invocable_v<Method, Listener*, Arguments...>) {
                (listener->*method)(arguments...);
            } else {
                (listener->*method)();
            }
        });
    }

    void Raise(Arguments... arguments) const {
        const auto current = observers;
        if (!current) return;
        for (const auto& observer : *current) {
            if (observer->Active) observer->Callback(arguments...);
        }
    }

private:
    struct Observer {
        std::function<void(Arguments...)> Callback;
        bool Active = true;
    };
    using Observers = std::vector<std::shared_ptr<Observer>>;

    std::shared_ptr<const Observers> observers;
};

}  // namespace romp
