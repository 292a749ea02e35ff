#pragma once

#include <string>
#include <vector>

#include "platform/base/log.h"

namespace romp {

/// Collects the warnings and errors that are logged while it lives.
class LogCapture {
public:
    std::vector<std::string> Warnings;
    std::vector<std::string> Errors;

private:
    Subscription listening = Log::OnMessage().Subscribe([this](LogLevel level, std::string_view message) {
        if (level == LogLevel::Warning) Warnings.emplace_back(message);
        if (level == LogLevel::Error) Errors.emplace_back(message);
    });
};

}  // namespace romp
