/*
 * Checks that preferences keep their values and survive restarts, kills, damage and a full disk.
 * What has reached the file is judged by opening a second store on the same path, since the first
 * can answer from what it has not yet written. The last test covers records kept as JSON text
 * inside a preference.
 */
#include "platform/engine/storage/preference_store.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "platform/engine/storage/json_record.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/test_engine.h"

namespace romp {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Preference : public testing::Test {
protected:
    TemporaryFolder folder;
    std::string path = folder.File("preferences.db");
    LogCapture logged;
};

TEST_F(Preference, ValuesKeepTheirTypeAcrossARestart) {
    using namespace std::string_literals;
    // Holds a quote, SQL, a zero byte and a byte that is not valid UTF-8. The s suffix keeps what
    // follows the zero, where a plain literal would be cut short.
    const std::string awkward = "'); DROP TABLE preferences;\0\xFF"s;
    {
        PreferenceStore store{path};
        store.SetInt("Coins", INT32_MIN);
        store.SetFloat("Volume", 1);
        store.SetString("Digits", "007");
        store.SetString(awkward, awkward);
        store.SetInt("Gone", 1);
        store.Save();
        // This comes after the last Save, so it must reach the file by the time the store is
        // destroyed.
        store.Delete("Gone");
    }
    const PreferenceStore store{path};
    EXPECT_EQ(store.GetInt("Coins"), INT32_MIN);
    EXPECT_EQ(store.GetFloat("Volume"), 1);
    EXPECT_EQ(store.GetString("Digits"), "007");
    // Text is not converted: asking for a number gives the default, not 7.
    EXPECT_EQ(store.GetInt("Digits", -1), -1);
    EXPECT_EQ(store.GetString(awkward), awkward);
    EXPECT_FALSE(store.Has("Gone"));
}

TEST_F(Preference, AFramesWritesReachTheDiskTogetherAtItsEnd) {
    TestEngine app{path};
    Scenes().CreateObject("Till").Add<Component>().After(0, [&] {
        Preferences().SetInt("Coins", 70);
        Preferences().Save();
        // Inside a frame, Save does not write yet. Otherwise a kill at this point would keep Coins
        // and lose Skin.
        EXPECT_FALSE(PreferenceStore{path}.Has("Coins"));
        Preferences().SetString("Skin", "Hat");
    });
    app.Step();

    const PreferenceStore onDisk{path};
    EXPECT_TRUE(onDisk.Has("Coins") && onDisk.Has("Skin"));
}

/// Buys one item in every frame, and reports each frame that has ended, until it is killed.
[[noreturn]] void ShopForever(const std::string& path, int report) {
    for (PreferenceStore store{path};;) {
        store.BeginFrame();
        // Save falls between two values that belong together, Spent and an Items text of 20
        // characters for each purchase. A store that wrote at Save could be caught with one and
        // not the other.
        const int bought = store.GetInt("Spent") + 1;
        store.SetInt("Spent", bought);
        store.Save();
        store.SetString("Items", std::string(static_cast<std::size_t>(bought) * 20, 'x'));
        store.EndFrame();
        // The report follows EndFrame, so a number that arrives in the pipe stands for a frame
        // already stored.
        if (write(report, &bought, sizeof bought) < 0) _exit(1);
    }
}

TEST_F(Preference, AKillLeavesTheStoreAsAtTheEndOfSomeFrame) {
    // The child is killed after 2, 4 and so on up to 50 reported frames. The file is kept between
    // rounds, so each child also has to go on from what the last kill left.
    for (int round = 1; round <= 25; ++round) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // Each process closes the end it does not use. If the parent kept the writing end open,
        // its read would wait forever on a dead child instead of returning 0.
        close(ends[child == 0 ? 0 : 1]);
        if (child == 0) ShopForever(path, ends[1]);

        int reported = 0;
        for (int frame = 0; frame < round * 2; ++frame) EXPECT_GT(read(ends[0], &reported, sizeof reported), 0);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        close(ends[0]);

        const PreferenceStore store{path};
        // The child may finish more frames between its last report read here and the kill, so the
        // store can be ahead but not behind.
        ASSERT_GE(store.GetInt("Spent"), reported);
        ASSERT_EQ(store.GetString("Items").size(), store.GetInt("Spent") * 20u);
    }
}

TEST_F(Preference, ADamagedStoreIsSetAsideAndANewOneWorks) {
    const std::pair<int, const char*> damages[] = {{0, ".damaged"}, {4096, ".damaged2"}};
    for (const auto& [offset, suffix] : damages) {
        // The temporary store is destroyed at the end of this line, so the file is closed before
        // it is overwritten.
        PreferenceStore{path}.SetInt("Coins", 5);
        std::fstream{path}.seekp(offset) << std::string(64, '\xEE');

        EXPECT_FALSE(PreferenceStore{path}.Has("Coins"));
        // Taking the errors out leaves the list empty for the second round. The new suffix there
        // shows that the first damaged file was not replaced.
        EXPECT_THAT(std::exchange(logged.Errors, {}), ElementsAre(HasSubstr(path + suffix)));
        EXPECT_EQ(std::ifstream{path + suffix}.seekg(offset).get(), 0xEE);
    }
    PreferenceStore{path}.SetInt("Coins", 6);
    EXPECT_EQ(PreferenceStore{path}.GetInt("Coins"), 6);
}

TEST_F(Preference, AStoreThatCannotBeOpenedWorksFromMemory) {
    PreferenceStore store{folder.File("missing/preferences.db")};
    store.SetInt("Coins", 5);
    store.Save();
    EXPECT_EQ(store.GetInt("Coins"), 5);
    EXPECT_THAT(logged.Errors, ElementsAre(HasSubstr("will not be saved")));
}

/// No file of this process can grow past 64 kB while it lives.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before);
        // Only the soft limit is lowered. The hard limit stays, because an ordinary process could
        // not raise it again.
        const rlimit tight{64 << 10, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    }

private:
    rlimit before{};
    // Runs before the constructor's body, so the signal is ignored by the time the limit applies.
    // By default SIGXFSZ would end the process; ignored, it lets the write fail with an error.
    void (*handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

TEST_F(Preference, AFullDiskIsLoggedOnceAndLosesNothing) {
    PreferenceStore store{path};
    store.SetInt("Coins", 100);
    store.Save();
    {
        const FullDisk full;
        store.SetInt("Coins", 40);
        // 200,000 bytes do not fit under the limit of 65,536, so this frame of changes cannot be
        // written. The smaller change to Coins must wait with it, and a second store still reads
        // 100.
        store.SetString("Items", std::string(200'000, 'x'));
        store.Save();
        store.Save();
        EXPECT_EQ(PreferenceStore{path}.GetInt("Coins"), 100);
    }
    EXPECT_THAT(logged.Errors, ElementsAre(HasSubstr("Cannot save")));

    // With the limit lifted, one more Save writes the changes that were kept, without setting them
    // again.
    store.Save();
    EXPECT_EQ(PreferenceStore{path}.GetInt("Coins"), 40);
}

struct Progress {
    int CheckPoint = -1;
    std::vector<std::string> Claimed;

    ROMP_FIELDS(CheckPoint, Claimed)
};

TEST(JsonRecord, IsCompactForgivingAndNeverLosesAnUnreadableText) {
    const TestEngine app;
    StoreRecord("Level", Progress{2, {"a", "b"}});
    EXPECT_EQ(Preferences().GetString("Level"), R"({"CheckPoint":2,"Claimed":["a","b"]})");

    Preferences().SetString("Level", R"({"Later":true})");
    // Unknown keys are ignored and absent ones keep the default of the struct, here -1, without a
    // warning.
    EXPECT_EQ(LoadRecord<Progress>("Level").value().CheckPoint, -1);
    EXPECT_FALSE(LoadRecord<Progress>("Missing"));
    EXPECT_THAT(app.Logged.Warnings, testing::IsEmpty());

    // Text that breaks off is different: there is no record to return, and the text is copied to a
    // second key so that a later StoreRecord cannot wipe it out.
    Preferences().SetString("Level", R"({"CheckPoint":)");
    EXPECT_FALSE(LoadRecord<Progress>("Level"));
    EXPECT_EQ(Preferences().GetString("Level.unreadable"), R"({"CheckPoint":)");
}

}  // namespace
}  // namespace romp
