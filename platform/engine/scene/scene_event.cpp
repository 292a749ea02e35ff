/*
 * Turns the call texts of a scene event into functions that take the event's value. ReadSceneCalls
 * splits each text, then binds it to an object or, when a type is named, to an operation of a
 * component. Targets, operations and arguments are checked while binding, so a bad call fails the
 * reading of the scene and not the event.
 */
#include "platform/engine/scene/scene_event.h"

#include <fmt/core.h>

#include "platform/engine/engine.h"
#include "platform/engine/scene/component_registry.h"

namespace romp {
namespace {

/// "Path:Type.Operation(Argument)", of which only the operation is required.
struct CallText {
    // Views into the JSON string that was split, so they must not outlive it.
    std::string_view Path, Type, Operation;
    std::optional<Json> Argument;
};

/// Takes what comes before `mark`, and the mark, off the front of `text`.
std::string_view TakeBefore(std::string_view& text, char mark) {
    const std::size_t at = text.find(mark);
    // Without the mark `text` stays whole. That is how "Window.Close" gets an empty path, and
    // "SetActive" an empty type as well.
    if (at == std::string_view::npos) return {};
    const std::string_view taken = text.substr(0, at);
    text.remove_prefix(at + 1);
    return taken;
}

/// Makes a fault in a call's argument point at the call.
template <class Read>
auto ReadArgument(const Json& call, Read read) {
    try {
        return read();
    } catch (const JsonError& error) {
        call.Fail(fmt::format("bad argument ({})", error.what()));
    }
}

CallText Split(const Json& json) {
    CallText call;
    std::string_view head = json.AsString();
    // The argument comes off first, so that a '.' or ':' inside it is not taken for a separator.
    // "Pages:Pager.ShowPage(2)" leaves "2" to parse and "Pages:Pager.ShowPage" to split.
    if (head.ends_with(')')) {
        std::string_view argument = head.substr(0, head.size() - 1);
        head = TakeBefore(argument, '(');
        call.Argument = ReadArgument(json, [&] { return Json::Parse(argument, "argument"); });
    }
    call.Path = TakeBefore(head, ':');
    call.Type = TakeBefore(head, '.');
    call.Operation = head;
    return call;
}

detail::SceneCall BindObjectCall(const Json& json, const CallText& call, const std::optional<Json>& sample) {
    // Without a path, the call is meant for the very object that holds the event.
    const Ref<SceneObject> target =
        ReferenceScope::Resolve(json, call.Path.empty() ? "." : call.Path, "object", [](SceneObject&) { return true; });
    if (call.Operation == "Destroy" && !call.Argument) {
        return [target](const Json&) {
            if (target) target->Destroy();
        };
    }
    // The sample stands in for the value to come, so a bare SetActive is accepted only from an
    // event that passes a bool.
    const std::optional<Json>& argument = call.Argument ? call.Argument : sample;
    if (call.Operation != "SetActive" || !argument || !argument->IsBool()) {
        json.Fail("an object offers SetActive(true), SetActive(false) and Destroy; for more, name a component");
    }
    // An argument written in the scene wins over the event's value.
    return [target, fixed = call.Argument](const Json& value) {
        if (target) target->SetActive(fixed.value_or(value).AsBool());
    };
}

detail::SceneCall BindComponentCall(const Json& json, const CallText& call, const std::optional<Json>& sample) {
    const ComponentType& type = Engine::Current().Components().Get(call.Type, json);
    const auto named = type.Operations.find(call.Operation);
    if (named == type.Operations.end()) json.Fail(fmt::format("{} has no operation \"{}\"", call.Type, call.Operation));
    const ComponentOperation& operation = named->second;
    if (call.Argument && !operation.TakesArgument) json.Fail("the operation takes no argument");

    // Without a path, "*" matches every name, and FindOn narrows the search to the nearest object
    // that has the component.
    const Ref<Component> target =
        type.FindOn(ReferenceScope::Resolve(json, call.Path.empty() ? "*" : call.Path, call.Type, type.FindOn));
    const Json argument = call.Argument.value_or(sample.value_or(Json{}));
    // Bound even when the event's value will replace it: binding the sample shows now whether the
    // operation can take that kind of value.
    const ComponentOperation::Call fixed = ReadArgument(json, [&] { return operation.Bind(argument); });
    const bool passesValue = operation.TakesArgument && !call.Argument;
    // `operation` is held by reference, so the component type must outlive the call.
    return [target, fixed, passesValue, &operation](const Json& value) {
        if (target) (passesValue ? operation.Bind(value) : fixed)(*target);
    };
}

}  // namespace

std::vector<detail::SceneCall> detail::ReadSceneCalls(const Json& json, const std::optional<Json>& sample) {
    std::vector<SceneCall> calls;
    // A single string is treated as an array of one. The bound calls keep no views into `item`,
    // which may be a temporary copy.
    for (const Json& item : json.IsString() ? std::vector{json} : json.Items()) {
        const CallText call = Split(item);
        calls.push_back(call.Type.empty() ? BindObjectCall(item, call, sample) : BindComponentCall(item, call, sample));
    }
    return calls;
}

}  // namespace romp
