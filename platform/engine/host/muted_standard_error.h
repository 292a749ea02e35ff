#pragma once

namespace romp {

/// Discards what the process writes to standard error while it lives. Sound and window libraries complain there of
/// each driver that they try, which would bury our own line on what came of it.
class MutedStandardError {
public:
    MutedStandardError();
    MutedStandardError(const MutedStandardError&) = delete;
    ~MutedStandardError();

private:
    int original;
};

}  // namespace romp
