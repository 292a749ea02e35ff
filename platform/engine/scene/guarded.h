#pragma once

#include <exception>
#include <string_view>

#include "platform/base/log.h"

namespace romp {

/// How an error in the log begins when it reports an exception.
inline constexpr std::string_view ExceptionLogPrefix = "Exception: ";

/// Runs a piece of game code. An exception ends only that piece, and is logged.
template <class Callback>
void Guarded(const Callback& callback) {
    try {
        callback();
    } catch (const std::exception& exception) {
        Log::Error("{}{}", ExceptionLogPrefix, exception.what());
    }
}

}  // namespace romp
