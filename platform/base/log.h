#pragma once

#include <fmt/core.h>

#include <string_view>

#include "platform/base/observer_list.h"

namespace romp {

enum class LogLevel { Info, Warning, Error };

/// The process's log, written to standard error. A message is always one line, whatever its arguments hold.
class Log {
public:
    template <class... Arguments>
    static void Info(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
        Write(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(arguments...)));
    }

    template <class... Arguments>
    static void Warning(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
        Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(arguments...)));
    }

    template <class... Arguments>
    static void Error(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
        Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(arguments...)));
    }

    static void Write(LogLevel level, std::string_view message);

    /// Hears the messages of the calling thread, except those that its own observers write.
    static ObserverList<LogLevel, std::string_view>& OnMessage();

    /// Stops writing to standard error, for fuzzers and benchmarks. `OnMessage` is still raised.
    static void Mute();
};

}  // namespace romp
