/*
 * Redirects the standard error descriptor to /dev/null and restores it from a duplicate.
 */
#include "platform/engine/host/muted_standard_error.h"

#include <fcntl.h>
#include <unistd.h>

namespace romp {

MutedStandardError::MutedStandardError() : original(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    // Without a duplicate there would be no way back, so standard error is then left alone.
    const int nowhere = original < 0 ? -1 : open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0) return;
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
}

MutedStandardError::~MutedStandardError() {
    if (original < 0) return;
    dup2(original, STDERR_FILENO);
    close(original);
}

}  // namespace romp
