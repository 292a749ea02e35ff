/*
 * Builds and throws the error for reaching through a Ref that reads as none.
 */
#include "platform/engine/scene/ref.h"

#include <stdexcept>
#include <string>

namespace romp {

void detail::ThrowMissingReference(std::string_view type) {
    throw std::logic_error("a reference to a " + std::string{type} + " is not set, or its target was destroyed");
}

}  // namespace romp
