/*
 * Escapes a message, writes it to standard error and then raises the same escaped line to the
 * calling thread's observers. The logger is shared by the process; the observers and the recursion
 * flag belong to each thread.
 */
#include "platform/base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <string>

namespace romp {
namespace {

spdlog::logger& Logger() {
    static spdlog::logger logger = [] {
        spdlog::logger made{"romp", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
        made.set_pattern("%Y-%m-%d %T.%e %^%l%$: %v");
        return made;
    }();
    return logger;
}

spdlog::level::level_enum ToLibraryLevel(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return spdlog::level::info;
        case LogLevel::Warning: return spdlog::level::warn;
        case LogLevel::Error: break;
    }
    return spdlog::level::err;
}

// Peers choose some of the texts that are logged; they must not forge a line or steer the terminal.
std::string EscapeControlCharacters(std::string_view message) {
    std::string line;
    for (const char character : message) {
        // Where char is signed, UTF-8 bytes from 0x80 up would be negative and count as below
        // 0x20. A line feed becomes the four characters \x0a.
        const auto code = static_cast<unsigned char>(character);
        if (code < 0x20 || code == 0x7F) {
            line += fmt::format("\\x{:02x}", code);
        } else {
            line += character;
        }
    }
    return line;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    const std::string line = EscapeControlCharacters(message);
    Logger().log(ToLibraryLevel(level), spdlog::string_view_t{line});

    // A message logged by an observer is written but not raised, which would otherwise recurse
    // without end. The guard clears the flag even when an observer throws.
    thread_local bool raising = false;
    if (raising) return;
    struct Guard {
        Guard() { raising = true; }
        ~Guard() { raising = false; }
    } guard;
    OnMessage().Raise(level, line);
}

ObserverList<LogLevel, std::string_view>& Log::OnMessage() {
    thread_local ObserverList<LogLevel, std::string_view> observers;
    return observers;
}

void Log::Mute() { Logger().set_level(spdlog::level::off); }

}  // namespace romp
