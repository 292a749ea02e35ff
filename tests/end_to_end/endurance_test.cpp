/*
 * Lets two players do random things to their games and checks that balances stay at zero or above,
 * that no skin is lost and that the menu can still be reached. Each CarelessPlayer launches its
 * game again and again over one data folder of its own, while both share the server. The test
 * gives them turns, checks their belongings after each action and sends them to the menu every
 * eightieth round. The choices come from seeded sources, so the seed decides them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "meta/customisation/owned_skins.h"
#include "meta/economy/currency_manager.h"
#include "platform/engine/scene/random_source.h"
#include "platform/engine/storage/preference_store.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/test_game.h"
#include "tests/support/test_server.h"

namespace romp {
namespace {

// Text that is not a number counts as 0, and with 0 minutes the loop ends before its first round.
int SettingOr(const char* name, int usual) {
    const char* text = std::getenv(name);
    return text ? std::atoi(text) : usual;
}

/// Someone who presses anything, on a phone that is paused, turned, unplugged and switched off at any moment.
class CarelessPlayer {
public:
    // The launch comes first because the preferences belong to the game that it creates. The coins
    // and gems give the player something to spend from the start.
    CarelessPlayer(TestServer& server, int seed) : server(server), random(seed) {
        Launch();
        Preferences().SetInt(CurrencyManager::CoinsKey, 3000);
        Preferences().SetInt(CurrencyManager::GemsKey, 300);
    }

    void DoSomething() {
        // The upper bound is excluded, so the number lies between 0 and 199 and each limit closes
        // a range. A button is pressed for 0 to 89, which is 45 times in 100, 162 types the text,
        // and 198 and 199 fall through to a new launch. A new action has to take its share from
        // the others.
        const int choice = random.Integer(0, 200);
        if (choice < 90) return PressAnyButton();
        if (choice < 110) return game->Tap(AnyPoint());
        if (choice < 120) return game->Swipe(AnyPoint(), AnyPoint());
        // Half of these events press a key and half release one, with no link between them, so a
        // key can stay down through many later actions.
        if (choice < 160) return game->Send(KeyEvent{AnyKey(), random.Integer(0, 2) == 0});
        if (choice < 165) return game->Type("<size=900%>é\n");
        if (choice < 180) return RunAndJump();
        if (choice < 185) return PutAway();
        if (choice < 190) return Resize();
        if (choice < 193) return LoseTheNetwork();
        if (choice < 198) return game->RunFor(random.Between(2, 12));
        Launch();
    }

    void CheckBelongings() {
        game->Get().MakeCurrent();
        EXPECT_GE(Preferences().GetInt(CurrencyManager::CoinsKey), 0);
        EXPECT_GE(Preferences().GetInt(CurrencyManager::GemsKey), 0);
        std::set<std::string> owned;
        for (const PurchasedItem& item : OwnedSkins::GetPurchasedItemsData().Items) owned.insert(item.MeshName);
        // `includes` needs sorted ranges, which sets are. After {a} the set {a, b} passes, but a
        // later {b} fails. The first check compares with an empty set. The new set is stored only
        // after the comparison.
        EXPECT_TRUE(std::ranges::includes(owned, skins)) << "a skin was lost";
        skins = std::move(owned);
    }

    /// With nothing but the buttons on the screen.
    testing::AssertionResult FindsTheWayToTheMenu() {
        for (int attempt = 0; attempt < 400; ++attempt) {
            if (game->Screen.CanPress("PlayButton")) return testing::AssertionSuccess();
            // No button may mean that a level is still loading, so time passes before the next
            // try. If there is still none, PressAnyButton just lets some frames go by.
            if (game->Screen.PressableButtons().empty()) game->RunFor(0.5);
            PressAnyButton();
        }
        auto failure = testing::AssertionFailure() << "stuck in " << Scenes().ActiveSceneName() << " with:";
        for (SceneObject* button : game->Screen.PressableButtons()) failure << " " << button->Path();
        return failure;
    }

private:
    void Launch() {
        // The old game's clock is read before that game is destroyed. The new date lies between 2
        // hours earlier and 29 hours later, so days can pass and the clock can also go back. The
        // first launch has no game to ask and takes the calendar's default.
        const LocalTime later =
            game ? game->Date.Now + std::chrono::hours{random.Integer(-2, 30)} : ManualCalendar{}.Now;
        game.reset();
        game.emplace(TestGameOptions{
            .Server = &server, .Data = &data, .RandomSeed = static_cast<uint64_t>(random.Integer(1, 1000))});
        game->Date.Now = later;
        game->Launch();
    }

    Vector2 AnyPoint() {
        game->Get().MakeCurrent();
        return Vector2{AppDisplay().Size} * Vector2{random.Fraction(), random.Fraction()};
    }

    Key AnyKey() { return static_cast<Key>(random.Integer(0, static_cast<int>(Key::Count))); }

    void PressAnyButton() {
        const std::vector<SceneObject*> buttons = game->Screen.PressableButtons();
        if (!buttons.empty()) game->Screen.Press(*buttons[random.Integer(0, static_cast<int>(buttons.size()))]);
        // Between 0 and 24 frames pass, so the next action can also come with no frame in between.
        game->Step(random.Integer(0, 25));
    }

    void RunAndJump() {
        game->Hold(Key::W);
        for (int jumps = random.Integer(1, 8); jumps > 0; --jumps) {
            game->Press(Key::Space);
            game->RunFor(0.5);
        }
        game->Release(Key::W);
    }

    void PutAway() {
        // Focus is lost before the pause and returns after it, and the frames in between run while
        // the game is paused.
        game->Get().SetFocused(false);
        game->Get().SetPaused(true);
        game->Step(random.Integer(1, 200));
        game->Get().SetPaused(false);
        game->Get().SetFocused(true);
    }

    void Resize() {
        const Vector2 sizes[] = {{800, 450}, {1024, 768}, {1280, 720}, {2560, 1080}, {3840, 2160}};
        game->Get().MakeCurrent();
        AppDisplay().Size = sizes[random.Integer(0, std::size(sizes))];
        game->Step();
    }

    void LoseTheNetwork() {
        game->Net.Unplugged = true;
        game->RunFor(random.Between(1, 10));
        game->Net.Unplugged = false;
    }

    TestServer& server;
    RandomSource random;
    TemporaryFolder data;
    // Declared after the folder, so the game is destroyed first, while its data still exists.
    std::optional<TestGame> game;
    std::set<std::string> skins;
};

// For a longer run, set ROMP_ENDURANCE_MINUTES (of virtual time) and ROMP_ENDURANCE_SEED.
TEST(Endurance, TwoCarelessPlayersBreakNothingLoseNothingAndAreNeverStuck) {
    const int minutes = SettingOr("ROMP_ENDURANCE_MINUTES", 3);
    const int seed = SettingOr("ROMP_ENDURANCE_SEED", 1);
    TestServer server;
    int frames = 0;
    // Time is measured in the server's frames, 60 to a second, so 3 minutes are 3 * 60 * 60 =
    // 10800 frames.
    const Subscription counting = server.OnFrame.Subscribe([&] { ++frames; });
    // Seed 1 gives the players 2 and 3, and seed 2 gives them 4 and 5, so runs with different
    // seeds share no player.
    CarelessPlayer players[] = {{server, 2 * seed}, {server, 2 * seed + 1}};

    for (int round = 1; frames < minutes * 60 * 60 && !HasFailure(); ++round) {
        for (CarelessPlayer& player : players) {
            player.DoSomething();
            player.CheckBelongings();
            if (round % 80 != 0) continue;
            ASSERT_TRUE(player.FindsTheWayToTheMenu());
        }
    }
}

}  // namespace
}  // namespace romp
