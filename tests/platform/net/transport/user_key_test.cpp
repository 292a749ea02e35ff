/*
 * Checks that a key file is created once, readable and writable by its owner alone, and then
 * loaded again unchanged.
 */
#include "platform/net/transport/user_key.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/log_capture.h"
#include "tests/support/temporary_folder.h"

namespace romp {
namespace {

namespace fs = std::filesystem;

TEST(UserKey, IsMadeOnceKeptPrivateAndNeverOverwritten) {
    const TemporaryFolder folder;
    const std::string path = folder.File("user.key");

    const PublicKey first = UserKey::LoadOrCreate(path).Public();
    EXPECT_EQ(UserKey::LoadOrCreate(path).Public(), first);
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    const LogCapture log;
    // A file cut short yields another key and one warning, but stays as it is: its size is still 5
    // afterwards.
    fs::resize_file(path, 5);
    EXPECT_NE(UserKey::LoadOrCreate(path).Public(), first);
    EXPECT_EQ(fs::file_size(path), 5);
    EXPECT_EQ(log.Warnings.size(), 1);
}

}  // namespace
}  // namespace romp
