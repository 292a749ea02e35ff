/*
 * Checks the order in which components get their callbacks, first with exact scripts and then with
 * random havoc. Probe logs its callbacks and runs a reaction that the test has set for one of
 * them, so a test can destroy or throw from inside a callback and compare the log. Vandal instead
 * tracks its own state and strikes at random objects, which checks that no callback comes out of
 * order whatever happens. Both record into data that is kept apart for each app or each seed.
 */
#include <gmock/gmock.h>

#include <map>

#include "platform/engine/scene/random_source.h"
#include "tests/support/test_engine.h"

namespace romp {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// PerEngine gives the value that belongs to the current app, so which app is current decides which
// log is read.
PerEngine<std::vector<std::string>> calls;
PerEngine<std::map<std::string, std::function<void()>>> reactions;

/// Records its callbacks as "Object.Callback", and then does whatever the test has set for that.
struct Probe : Component {
    void Note(const std::string& callback) {
        const std::string call = Object().Name + "." + callback;
        calls().push_back(call);
        // The reaction is taken out of the map before it runs, so it happens once even if the same
        // callback comes again, and may itself change the map. The call is logged first, so it
        // shows even when the reaction throws.
        if (const auto reaction = reactions().extract(call)) reaction.mapped()();
    }

    void OnCreate() override { Note("Create"); }
    void OnEnable() override { Note("Enable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("Late"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }
    void OnPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
};

std::vector<std::string> TakeCalls() { return std::exchange(calls(), {}); }

class LifeCycleOrder : public testing::Test {
protected:
    LifeCycleOrder() { app.Register<Probe>(); }

    void OpenPair() {
        app.Open(R"([{"Name": "A", "Probe": {}}, {"Name": "B", "Probe": {}}])");
        // Drops the calls made while opening, so that tests see just what they cause themselves.
        TakeCalls();
    }

    TestEngine app;
};

TEST_F(LifeCycleOrder, AllAreCreatedThenEnabledThenStartedAndTheHiddenWaitToBeShown) {
    app.Open(R"([{"Name": "A", "Probe": {}, "Children": [{"Name": "B", "Probe": {}}]},
                 {"Name": "Hidden", "Active": false, "Probe": {}}, {"Name": "Off", "Probe": {"Enabled": false}}])");
    // The phases run over all objects in turn, parents before children. "Off" is created although
    // its component is disabled, but "Hidden" waits for its object to become active.
    EXPECT_THAT(TakeCalls(), ElementsAre("A.Create", "B.Create", "Off.Create", "A.Enable", "B.Enable", "A.Start",
                                         "B.Start", "A.Update", "B.Update", "A.Late", "B.Late"));

    app.Object("A").SetActive(false);
    app.Object("Hidden").SetActive(true);
    app.Get().SetPaused(true);
    app.Get().SetPaused(false);
    app.Step();
    // Switching on creates and enables at once, while Start waits for the next step and so comes
    // after the pause. The objects under A, now inactive, hear nothing of the pause.
    EXPECT_THAT(TakeCalls(), ElementsAre("A.Disable", "B.Disable", "Hidden.Create", "Hidden.Enable", "Hidden.Pause",
                                         "Hidden.Resume", "Hidden.Start", "Hidden.Update", "Hidden.Late"));
}

TEST_F(LifeCycleOrder, DestructionTakesEffectAtTheEndOfTheFrame) {
    OpenPair();
    const Ref<Probe> probe = app.Object("B").Find<Probe>();
    const Ref<Transform> transform = app.Object("B").GetTransform();
    // B is doomed before its turn, so it gets no Update, yet it can still be reached in A.Late.
    // The reaction to B.Destroy asks for another destruction while the frame is being cleaned up,
    // and that one must be carried out in the same frame.
    reactions()["A.Update"] = [&] { probe->Object().Destroy(); };
    reactions()["A.Late"] = [&] { EXPECT_TRUE(probe && transform); };
    reactions()["B.Destroy"] = [&] { app.Object("A").Find<Probe>()->Destroy(); };

    app.Step();

    EXPECT_THAT(TakeCalls(), ElementsAre("A.Update", "A.Late", "B.Disable", "B.Destroy", "A.Disable", "A.Destroy"));
    EXPECT_FALSE(probe || transform);
    EXPECT_THAT(app.Object("A").Components(), IsEmpty());
}

TEST_F(LifeCycleOrder, OneThatDestroysItselfOnCreationTakesNoFurtherPart) {
    reactions()["A.Create"] = [&] { app.Object("A").Destroy(); };
    app.Open(R"([{"Name": "A", "Probe": {}, "Children": [{"Name": "B", "Probe": {}}]}])");
    // A was created and so is destroyed, but it was not enabled and gets no Disable. Its child B
    // is not even created.
    EXPECT_THAT(TakeCalls(), ElementsAre("A.Create", "A.Destroy"));
}

TEST_F(LifeCycleOrder, AnExceptionEndsOnlyItsCallback) {
    OpenPair();
    app.ExpectsExceptions = true;
    // An empty Ref throws when it is followed. A still gets its LateUpdate, so the exception
    // doesn't switch the component off.
    reactions()["A.Update"] = [] { Ref<Probe>()->Note("Unreachable"); };

    app.Step();

    EXPECT_THAT(TakeCalls(), ElementsAre("A.Update", "B.Update", "A.Late", "B.Late"));
    EXPECT_THAT(app.Logged.Errors, ElementsAre(testing::HasSubstr("Probe is not set")));
}

TEST_F(LifeCycleOrder, SubscriptionsEndWithTheirOwner) {
    OpenPair();
    ObserverList<std::string> bell;
    Probe& probe = *app.Object("A").Find<Probe>();
    probe.Listen(bell, &Probe::Note);
    // Listen lasts until the component is destroyed and ListenWhileEnabled pauses while it is
    // disabled, so "Two" reaches just the first of them.
    probe.ListenWhileEnabled(bell, [&](const std::string&) { probe.Note("Awake"); });

    bell.Raise("One");
    probe.SetEnabled(false);
    bell.Raise("Two");
    EXPECT_THAT(TakeCalls(), ElementsAre("A.One", "A.Awake", "A.Disable", "A.Two"));

    probe.Destroy();
    app.Step();
    TakeCalls();
    bell.Raise("Three");
    EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(LifeCycleOrder, TwoAppsInOneProcessShareNothing) {
    OpenPair();
    {
        TestEngine other;
        other.Register<Probe>();
        other.Open(R"([{"Name": "C", "Probe": {}}])");
        TakeCalls();
        // Each app's Step makes that app current, so the calls of A and B go to their own log even
        // though the other app was opened last.
        app.Step();
        other.Step();
        EXPECT_THAT(TakeCalls(), ElementsAre("C.Update", "C.Late"));
    }
    // The other app is gone by now, so the first has to be made current again before its log can
    // be read.
    app.Get().MakeCurrent();
    EXPECT_THAT(TakeCalls(), ElementsAre("A.Update", "B.Update", "A.Late", "B.Late"));
}

/// Does something drastic to a random object in each of its callbacks, and checks that they come in a legal order.
struct Vandal : Component {
    struct Census {
        int Alive = 0;
        int Budget = 0;
        ObserverList<> Alarm;
    };
    // Shared by all vandals of a run, and set before the app is opened, since OnCreate already
    // uses it.
    static inline Census* census = nullptr;

    enum class State { New, Off, On, Gone } state = State::New;

    void Pass(State from, State to) {
        // The state changes before the strike, because the strike may bring about another callback
        // on this same object, which must find the new state.
        EXPECT_EQ(std::exchange(state, to), from);
        Strike();
    }

    void OnCreate() override {
        ++census->Alive;
        // Subscribed before the first strike in Pass, which may already turn against this object.
        // The alarm and the timer make strikes come from outside the life cycle as well.
        Listen(census->Alarm, &Vandal::Strike);
        Every(0.03, [this] { Strike(); });
        Pass(State::New, State::Off);
    }
    void OnEnable() override { Pass(State::Off, State::On); }
    void Start() override { Pass(State::On, State::On); }
    void PhysicsStep() override { Pass(State::On, State::On); }
    void Update() override { Pass(State::On, State::On); }
    void OnFocus(bool) override { Pass(State::On, State::On); }
    void OnDisable() override { Pass(State::On, State::Off); }
    void OnDestroy() override {
        --census->Alive;
        Pass(State::Off, State::Gone);
    }

    void Strike() {
        RandomSource& random = RandomNumbers();
        // About three in ten calls act. The budget ends chains of strikes, as a new vandal strikes
        // on creation and the alarm makes others strike in turn.
        if (random.Fraction() < 0.7f || --census->Budget < 0) return;
        std::vector<Vandal*> victims = Scenes().FindAll<Vandal>(Search::IncludeInactive);
        // Adding itself keeps the list from being empty, even when the search no longer finds this
        // one.
        victims.push_back(this);
        Vandal& victim = *victims[random.Integer(0, static_cast<int>(victims.size()))];
        SceneObject& target = victim.Object();

        switch (random.Integer(0, 13)) {
            case 0: return target.Destroy();
            case 1: return victim.Destroy();
            case 2: return target.SetActive(!target.IsActive());
            case 3: return victim.SetEnabled(!victim.IsEnabled());
            // An object can't be moved under its own descendant, so in that case it goes to the
            // top level instead. The next case does the same the other way round.
            case 4: return Object().SetParent(target.IsWithin(Object()) ? nullptr : &target);
            case 5: return target.SetParent(Object().IsWithin(target) ? nullptr : &Object());
            case 6: return Scenes().KeepAcrossScenes(target);
            case 7: return census->Alarm.Raise();
            case 8: return Scenes().Unload("Riot");
            case 9: Scenes().Load("Riot", random.Fraction() < 0.5f ? LoadMode::Single : LoadMode::Additive); return;
            case 10: Object().Add<Vandal>(); return;
            case 11: Object().AddChild("Child").Add<Vandal>(); return;
            default: Scenes().CreateObject("Newcomer").Add<Vandal>(); return;
        }
    }
};

TEST(LifeCycle, SurvivesCallbacksThatDestroySwitchMoveAndLoadAnything) {
    for (std::uint64_t seed = 0; seed < 60; ++seed) {
        // Declared outside the block of the app, so that it is still there for the callbacks that
        // run while the app is destroyed.
        Vandal::Census census{.Budget = 30};
        Vandal::census = &census;
        {
            // The seed fixes the random numbers, so a failure can be repeated from the seed in its
            // message.
            TestEngine app{{}, seed};
            app.Register<Vandal>();
            app.Open(R"([{"Vandal": {}, "Children": [{"Vandal": {}, "Children": [{"Vandal": {}}]}]}, {"Vandal": {}}])",
                     "Riot");
            for (int frame = 0; frame < 40; ++frame) {
                census.Budget = 30;
                app.Step();
                app.Get().SetFocused(frame % 2 == 0);
            }
            // Refilled once more so that vandals can also strike, and create others, while the app
            // shuts down.
            census.Budget = 30;
        }
        // OnCreate counts up and OnDestroy down, so zero means that each one created was also
        // destroyed, including those made during the shutdown.
        ASSERT_EQ(census.Alive, 0) << "seed " << seed;
    }
}

}  // namespace
}  // namespace romp
