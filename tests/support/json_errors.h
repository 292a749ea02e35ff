#pragma once

#include <string>

#include "platform/base/json.h"

namespace romp {

/// The message with which `load` refuses its data, or "accepted".
template <class Load>
std::string JsonErrorOf(Load load) {
    try {
        load();
    } catch (const JsonError& error) {
        return error.what();
    }
    return "accepted";
}

}  // namespace romp
