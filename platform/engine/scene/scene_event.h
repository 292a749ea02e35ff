#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/base/json_write.h"
#include "platform/base/observer_list.h"
#include "platform/engine/scene/geometry.h"

namespace romp {

namespace detail {
using SceneCall = std::function<void(const Json& value)>;

/// `sample` is a value of the kind that the event passes on, if it passes any.
std::vector<SceneCall> ReadSceneCalls(const Json& json, const std::optional<Json>& sample);

template <class T>
Json EventValue(const T& value) {
    if constexpr (std::is_same_v<T, Vector2>) {
        return WriteJson(std::array{value.x, value.y});
    } else {
        return WriteJson(value);
    }
}
}  // namespace detail

/// An observer list that a scene can subscribe to as well. As a field it is one call, or an array of them:
///
///     "Window.Close"                 an operation of the nearest such component
///     "Pages:Pager.ShowPage(2)"      of the one on an object (named as for a Ref), with a JSON argument
///     "Mixer.SetVolume"              with the event's own value, if the operation takes an argument
///     "Pages:SetActive(true)"        SetActive or Destroy, of an object
///
/// Every component has the operation SetEnabled. A call whose target has been destroyed is skipped.
template <class... Value>
class SceneEvent : public ObserverList<Value...> {
    static_assert(sizeof...(Value) <= 1, "a scene can pass on at most one value");

public:
    friend void FromJson(const Json& json, SceneEvent& event) {
        event.bound.clear();
        const std::optional<Json> sample{detail::EventValue(std::decay_t<Value>{})...};
        for (detail::SceneCall& call : detail::ReadSceneCalls(json, sample)) {
            event.bound.push_back(event.Subscribe(
                [call = std::move(call)](Value... value) { call(Json{detail::EventValue(value)...}); }));
        }
    }

private:
    std::vector<Subscription> bound;
};

}  // namespace romp
