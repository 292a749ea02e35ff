/*
 * Finds the scene object that a textual reference in JSON means, searching outward from the object
 * whose component is being read. A ReferenceScope on the stack sets the start and the outer limit.
 * Scopes nest, and each puts back the one before it, so they must end in reverse order of
 * creation.
 */
#include "platform/engine/scene/reference_lookup.h"

#include <fmt/core.h>

namespace romp {
namespace {

PerEngine<const ReferenceScope*> innermostScope;

/// Searches `top` and what is below it level by level, leaving out the branch `searched`.
SceneObject* Shallowest(SceneObject& top, const SceneObject* searched, const std::function<bool(SceneObject&)>& test) {
    std::vector<SceneObject*> queue{&top};
    // An index, not an iterator, as the queue grows while it is walked.
    for (std::size_t index = 0; index < queue.size(); ++index) {
        SceneObject& object = *queue[index];
        if (&object == searched) continue;
        if (test(object)) return &object;
        queue.insert(queue.end(), object.Children().begin(), object.Children().end());
    }
    return nullptr;
}

}  // namespace

bool MatchesPath(const SceneObject& object, std::string_view path) {
    const std::size_t slash = path.rfind('/');
    // Without a slash, npos + 1 wraps to 0 and the whole path is the name.
    const std::string_view name = path.substr(slash + 1);
    if (name != "*" && name != object.Name) return false;
    if (slash == std::string_view::npos) return true;

    // Names may skip levels: "A/C" matches a C whose parent is B and whose grandparent is A.
    for (const SceneObject* above = object.Parent(); above; above = above->Parent()) {
        if (MatchesPath(*above, path.substr(0, slash))) return true;
    }
    return false;
}

ReferenceScope::ReferenceScope(SceneObject& owner, SceneObject& limit)
    : owner(owner), limit(limit), outer(std::exchange(innermostScope(), this)) {}

ReferenceScope::~ReferenceScope() { innermostScope() = outer; }

SceneObject& ReferenceScope::Resolve(const Json& json, std::string_view path, std::string_view wanted,
                                     const std::function<bool(SceneObject&)>& accepts) {
    const ReferenceScope* scope = innermostScope();
    if (!scope) json.Fail("only a component can refer to an object");

    SceneObject& root = scope->owner.SceneRoot();
    const auto test = [&](SceneObject& object) {
        return (path == "." ? &object == &scope->owner : &object != &root && MatchesPath(object, path)) &&
               accepts(object);
    };
    const SceneObject* searched = nullptr;
    // Each round leaves out the branch just searched. From C in A/B/C with limit A, the tops are
    // C, B and A. `limit` must be the owner or lie above it, since reaching it is what ends a
    // fruitless search.
    for (SceneObject* top = &scope->owner; searched != &scope->limit; top = top->Parent() ? top->Parent() : &root) {
        if (SceneObject* found = Shallowest(*top, searched, test)) return *found;
        searched = top;
    }
    json.Fail(fmt::format("no {} at \"{}\", looking from {}", wanted, path, scope->owner.Path()));
}

}  // namespace romp
