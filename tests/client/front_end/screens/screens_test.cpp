/*
 * Checks the common screen behaviour, the message dialog and the dropdown inside one engine, with
 * no server or match. Hooks and dialog actions write into one list, and WhatHappened hands that
 * list over and empties it, so each expectation covers what came since the last one. Screens are
 * addressed through static calls that find the present instance, which exists only after a scene
 * or template with it has been opened.
 */
#include <gmock/gmock.h>

#include "client/front_end/screens/screen_components.h"
#include "client/front_end/screens/ui_dialog.h"
#include "meta/services/sound/audio_system.h"
#include "platform/engine/audio/sound_source.h"
#include "platform/engine/scene/object_template.h"
#include "tests/support/screen_driver.h"

namespace romp {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Kept per engine, as each test builds an engine of its own and should start with an empty list.
PerEngine<std::vector<std::string>> happened;

std::vector<std::string> WhatHappened() { return std::exchange(happened(), {}); }
// The returned action owns a copy of the text, so it can run long after this call.
std::function<void()> Note(std::string what) {
    return [what] { happened().push_back(what); };
}

// A bare screen that records its hooks. The flag tells apart two calls made for the same change:
// the hook runs with true and then with false.
class Lobby final : public UIScreen<Lobby> {
public:
    void OnShowScreen(bool first) override { happened().push_back(first ? "first show" : "show"); }
    void OnHideScreen(bool first) override { happened().push_back(first ? "first hide" : "hide"); }
    void OnScreenDestroy() override { happened().push_back("destroy"); }
};

class MenuScreens : public testing::Test {
protected:
    MenuScreens() {
        RegisterScreenComponents(app.Get().Components());
        Lobby::Register(app.Get().Components());
        app.Files.Add("text/en/test.json",
                      R"({"test.bought": "Bought {ITEM}", "test.lacking": "Too poor for {ITEM}"})");
        // Panel names the child, so whether "Page" is shown tells whether the screen is.
        app.Files.Add("templates/Lobby.json", R"({"Lobby": {"Panel": "Page"}, "Children": [{"Name": "Page"}]})");
    }

    void OpenDialogScene() { app.Open(R"([{"Template": "ui/Dialog"}])"); }

    // Must stay above the driver, which is built from it.
    TestEngine app;
    ScreenDriver screen{app};
};

TEST_F(MenuScreens, HooksRunOnEveryShowAndHideButNotWhenAskedForWhatAlreadyIs) {
    app.Open(R"([{"Template": "Lobby"}])");
    // The screen starts out visible, so this hides it and brings both hook calls. HideScreen then
    // finds it hidden and adds nothing.
    Lobby::ShowScreen(false);
    Lobby::HideScreen();
    EXPECT_THAT(WhatHappened(), ElementsAre("first hide", "hide"));

    Lobby::ToggleScreen();
    Lobby::ShowScreen(true);
    Lobby::ShowScreen();
    EXPECT_THAT(WhatHappened(), ElementsAre("first show", "show"));
    EXPECT_TRUE(screen.IsShown("Page"));

    // Destruction brings its own hook and no hide. A later ShowScreen finds no instance and
    // quietly does nothing.
    Lobby::DestroyScreen();
    Lobby::ShowScreen();
    EXPECT_THAT(WhatHappened(), ElementsAre("destroy"));
    EXPECT_FALSE(Lobby::IsScreenVisible());
}

TEST_F(MenuScreens, ANewerScreenReplacesTheOlderAndAResetReachesThoseBelow) {
    app.Open(R"([{"Template": "Lobby"}])");
    // A Ref turns false once its object is gone, which makes it possible to ask about the replaced
    // screen without touching it.
    const Ref<Lobby> older = Lobby::Instance();
    app.Files.Add("templates/Nested.json", R"({"Template": "Lobby", "Children": [{"Template": "ui/Dialog"}]})");
    Assets().Load<ObjectTemplate>("Nested")->Instantiate();
    app.Step();
    EXPECT_FALSE(older);

    UIDialog::Show("Error", "Lost");
    // With false, only the screen itself is reset and the dialog nested below stays open; with
    // true, the reset reaches that dialog too.
    Lobby::Instance()->ResetScreenToStartState(false);
    EXPECT_TRUE(UIDialog::IsScreenVisible());
    Lobby::Instance()->ResetScreenToStartState(true);
    EXPECT_FALSE(UIDialog::IsScreenVisible());
}

TEST_F(MenuScreens, AnOpenDialogKeepsItsMessageAndRunsItsActionOnce) {
    OpenDialogScene();
    UIDialog::Show("Error", "<size=400%>First\n\nmessage", Note("first"));
    // Dropped whole, message and action alike, because the first message has not been answered
    // yet.
    UIDialog::Show("Error", "Second", Note("second"));
    // The tag is made harmless by doubling "<", while line breaks stay, unlike in player names.
    EXPECT_EQ(screen.TextOf("Message"), "<<size=400%>First\n\nmessage");

    screen.Press("OkButton");
    // The button has already closed the dialog, so this must not run the action a second time.
    UIDialog::HideScreen();
    EXPECT_THAT(WhatHappened(), ElementsAre("first"));
}

TEST_F(MenuScreens, ADialogOpenedByTheLastOnesActionKeepsItsOwn) {
    OpenDialogScene();
    // Show is called from within the closing action. The dialog must count as closed by then, or
    // "Second" would be dropped, and it must not clear its action afterwards, or "second" would
    // never be noted.
    UIDialog::Show("Error", "First", [] { UIDialog::Show("Error", "Second", Note("second")); });
    screen.Press("CloseButton");
    screen.Press("CloseButton");
    EXPECT_THAT(WhatHappened(), ElementsAre("second"));
}

TEST_F(MenuScreens, ALocalizedMessageReplacesOnlyWhatItNames) {
    OpenDialogScene();
    MessageDialog::ShowLocalized({{"common.free"}, {"test.bought"}, {}, {{"ITEM", "a hat"}}}, Note("bought"));
    // Unlike Show, this changes a dialog that is already open. It gives just a text and an action,
    // so the title "Free" and the value of ITEM remain from the first call, which yields "Too poor
    // for a hat".
    UIDialog::ShowLocalized({.Text = {"test.lacking"}}, Note("lacking"));
    EXPECT_EQ(screen.TextOf("Title"), "Free");
    EXPECT_EQ(screen.TextOf("Message"), "Too poor for a hat");

    app.Step();
    app.Press(Key::Escape);
    EXPECT_THAT(WhatHappened(), ElementsAre("lacking"));
}

TEST_F(MenuScreens, OnlyAPlainMessageThatIsShownChimes) {
    AudioSystem::Initialize();
    OpenDialogScene();
    const Subscription listening =
        Mixer().OnPlay.Subscribe([](const SoundSource& source) { happened().push_back(source.Clip.Name()); });
    // Localized messages are silent, and the plain one after it is dropped because the dialog is
    // open. Only the message shown after closing may sound.
    UIDialog::ShowLocalized({.Header = {"common.free"}});
    UIDialog::Show("Dropped", "The dialog is open");
    EXPECT_THAT(WhatHappened(), IsEmpty());

    UIDialog::HideScreen();
    UIDialog::Show("Shown", "The dialog was closed");
    EXPECT_THAT(WhatHappened(), ElementsAre("Notification"));
}

TEST_F(MenuScreens, WithNoDialogAMessageIsLoggedAndItsActionRuns) {
    // No dialog scene was opened. The action still runs, at once, so that whatever waits for the
    // answer can go on.
    UIDialog::Show("Error", "Lost", Note("plain"));
    UIDialog::ShowLocalized({{"common.free"}, {"test.bought"}, {}, {{"ITEM", "a hat"}}}, Note("localized"));
    EXPECT_THAT(app.Logged.Warnings, ElementsAre("Error: Lost", "Free: Bought a hat"));
    EXPECT_THAT(WhatHappened(), ElementsAre("plain", "localized"));
}

TEST_F(MenuScreens, TheDialogCanBeClosedHoweverLongItsMessage) {
    OpenDialogScene();
    std::string message;
    // Twelve times 40 characters make 480, which still has to fit without any fault.
    for (int sentence = 0; sentence < 12; ++sentence) message += "The room could not be joined this time. ";
    UIDialog::Show("Joining Room Failed", message);
    app.RunFor(1);
    EXPECT_THAT(screen.LayoutFaults(), IsEmpty());

    UIDialog::HideScreen();
    // Far more lines than a screen can hold, and a long title too. Here only the buttons must stay
    // within reach.
    UIDialog::Show(message, std::string(5000, '\n') + message);
    app.RunFor(1);
    EXPECT_TRUE(screen.CanPress("OkButton"));
    EXPECT_TRUE(screen.CanPress("CloseButton"));
}

TEST_F(MenuScreens, ADisabledOptionCannotBeChosenAndTheChosenOneStandsOut) {
    app.Open(
        R"([{"Canvas": {}, "Children": [{"Name": "Players", "Template": "ui/MenuDropdown", "With": {"Options": ["1", "2", "3"]},
                  "Dropdown": {"Value": 2}, "UIDropdownToggle": {"DisabledIndices": [0]}}]}])");
    screen.Press("Players");
    EXPECT_EQ(screen.Shown("Option2").FindBelow<Label>()->Tint, ThemeColor::Named("Primary"));
    EXPECT_EQ(screen.Shown("Option1").FindBelow<Label>()->Tint, ThemeColor::Named("White"));

    // The refused option leaves both the value and the list as they were, which is why Option1 can
    // be pressed without opening the dropdown again.
    screen.Press("Option0");
    EXPECT_EQ(screen.TextOf("Players"), "3");
    screen.Press("Option1");
    EXPECT_EQ(screen.TextOf("Players"), "2");
}

TEST_F(MenuScreens, EveryScreenTemplateLoadsWithItsDefaults) {
    constexpr std::string_view Folder = "templates/", Ending = ".json";
    for (const std::string& path : app.Files.List("templates/ui")) {
        // Strips folder and ending: "templates/ui/Dialog.json" has 24 characters, and taking 9
        // from position 10 gives "ui/Dialog".
        const std::string name = path.substr(Folder.size(), path.size() - Folder.size() - Ending.size());
        // A template that fails is reported by name, and the loop goes on to the rest.
        EXPECT_NO_THROW(Assets().Load<ObjectTemplate>(name)) << name;
    }
}

}  // namespace
}  // namespace romp
