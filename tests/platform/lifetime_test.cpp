/*
 * Exercises the order in which behaviours wake, run and end, and what happens to routines, event
 * handlers and services when their owner goes away. Probes write short notes into a journal shared
 * by the fixture, and the tests compare that text after stepping the app by hand. Taking the
 * journal also empties it, so each check sees only what happened since the last one. Scene loads
 * and object destruction are requests that take effect during a later step, which many of the
 * expectations depend on.
 */
#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/instances.h"
#include "support/platform/test_app.h"

namespace Vyrmane::Testing {
namespace {

using Journal = std::string;

// Its routines note how far they got, so a missing note shows where a routine was ended. Being a
// Single as well, it lets tests ask which probes are still alive.
class Probe : public Behaviour, public Single<Probe> {
public:
    Probe(Journal& journal, std::string name) : journal(journal), name(std::move(name)) {}

    void Note(const std::string& what) { journal += name + "." + what + " "; }

    Task<int> Answer(double seconds) {
        co_await Seconds(seconds);
        Note("answered");
        co_return 42;
    }

    // The shared pointer is taken by value and so lives in the routine's frame. Tests read its use
    // count to see whether that frame has been freed.
    Task<> Ask(Probe* other, std::shared_ptr<int> held) {
        *held = co_await other->Answer(1);
        Note("heard");
    }

    /// Asks for a scene change while another routine waits for the answer.
    Task<int> LeaveThenAnswer() {
        co_await Seconds(1);
        Scenes::Get().Load("B");
        co_await NextFrame();
        Note("answered");
        co_return 42;
    }

    Task<> AskAcrossTheChange(Probe* other, std::shared_ptr<int> held) {
        *held = co_await other->LeaveThenAnswer();
        Note("heard");
    }

    // Load only asks for the change, so "leaving" is still noted. The routine ends at its next
    // wait, and "too late" must not appear.
    Task<> LeaveAfter(Task<int> first) {
        co_await first;
        Scenes::Get().Load("B");
        Note("leaving");
        co_await NextFrame();
        Note("too late");
    }

    Task<> StopSelf() {
        co_await NextFrame();
        // Stopping does not cut off the running routine at once: it goes on to its next co_await
        // and ends there.
        StopAllRoutines();
        Note("stopping");
        co_await NextFrame();
        Note("too late");
    }

    // Off by default, so that tests about routines and events are not flooded with lifecycle
    // notes.
    bool steps = false;

private:
    void Step(const std::string& what) {
        if (steps)
            Note(what);
    }

    void Awake() override { Step("awake"); }
    void OnEnable() override { Step("enable"); }
    void Start() override { Step("start"); }
    void Update() override { Step("update"); }
    void LateUpdate() override { Step("late"); }
    void OnDisable() override { Step("disable"); }
    void OnDestroy() override { Step("destroy"); }
    void OnApplicationQuit() override { Step("quit"); }

    Journal& journal;
    std::string name;
};

class Lifetime : public testing::Test {
protected:
    Lifetime() {
        Scenes::Get().Register("B", [] {});
    }

    Probe& Make(const std::string& name, SceneObject* parent = nullptr) {
        return SceneObject::Create(name, parent).Add<Probe>(journal, name);
    }

    Journal Take() { return std::exchange(journal, {}); }

    // Declared before the app so that it is destroyed after it: probes hold a reference to the
    // journal and may still write to it while the app shuts down.
    Journal journal;
    TestApp app;
};

TEST_F(Lifetime, StepsComeInOrderAndFollowActivity) {
    Handle<Probe> a;
    Handle<Probe> b;
    // The steps flag is set last, yet the awake notes are recorded, so behaviours wake only once
    // the builder returns. The inactive b is woken but not enabled.
    Scenes::Get().Build([&] {
        a = &Make("a");
        b = &Make("b", &a->GetObject());
        b->GetObject().SetActive(false);
        a->steps = b->steps = true;
    });
    EXPECT_EQ(Take(), "a.awake a.enable b.awake ");
    app.Step();
    EXPECT_EQ(Take(), "a.start a.update a.late ");

    // Enabling and disabling act at once, whereas start waits for the next step and comes just
    // before the first update.
    b->GetObject().SetActive(true);
    a->SetEnabled(false);
    app.Step();
    EXPECT_EQ(Take(), "b.enable a.disable b.start b.update b.late ");

    b->GetObject().Destroy();
    a->GetObject().Destroy();
    // Destruction is put off to the end of the step: the handles still hold, and b gets one more
    // update. No "a.disable" follows, because a was disabled earlier.
    EXPECT_TRUE(a && b);
    app.Step();
    EXPECT_EQ(Take(), "b.update b.late b.disable b.destroy a.destroy ");
    EXPECT_FALSE(a || b || Probe::Get());
}

TEST_F(Lifetime, KeptObjectsSurviveASceneChangeAndHearTheQuit) {
    Make("scene");
    Probe& kept = Make("kept");
    kept.GetObject().KeepAcrossScenes();

    EXPECT_FALSE(Scenes::Get().Load("Nowhere"));
    Scenes::Get().Load("B");
    app.Step();
    EXPECT_EQ(Scenes::Get().GetCurrent(), "B");
    EXPECT_EQ(Probe::GetAll(), std::vector{&kept});
    EXPECT_EQ(Scenes::Get().FindBehaviour<Probe>(), &kept);

    kept.steps = true;
    app.Restart();
    EXPECT_EQ(Take(), "kept.quit kept.disable kept.destroy ");
}

TEST_F(Lifetime, AnAwaitedResultArrivesOnTime) {
    const auto held = std::make_shared<int>();
    Make("a").Ask(&Make("b"), held);
    // The answer is due after 1 second, so nothing may be noted at 0.98. The next step must
    // deliver it and also resume the waiter in that same step.
    app.Advance(0.98);
    EXPECT_EQ(Take(), "");
    app.Step();
    EXPECT_EQ(Take(), "b.answered a.heard ");
    EXPECT_EQ(*held, 42);
}

// Without its asker the request still runs and notes its answer. Without the answerer no result
// can come, so the waiting routine ends as well and nothing is noted.
TEST_F(Lifetime, ARequestOutlivesItsAskerButNotTheOtherWayRound) {
    for (const bool destroy_asker : {true, false}) {
        const auto held = std::make_shared<int>();
        Probe& asker = Make("a");
        Probe& answerer = Make("b");
        const Task<> task = asker.Ask(&answerer, held);

        (destroy_asker ? asker : answerer).GetObject().Destroy();
        app.Step();
        EXPECT_FALSE(task.IsPending());
        EXPECT_EQ(held.use_count(), 1) << "the routine's frame is freed at once";
        app.Advance(2);
        EXPECT_EQ(Take(), destroy_asker ? "b.answered " : "");
    }
}

TEST_F(Lifetime, ARoutineMayChangeTheSceneOrStopItself) {
    Probe& probe = Make("a");
    probe.StopSelf();
    app.Step(3);
    EXPECT_EQ(Take(), "a.stopping ");

    probe.LeaveAfter(probe.Answer(0.1));
    // This would note an answer after 5 seconds. Advancing by 6 without seeing it shows that the
    // scene change ended the routine too.
    probe.Answer(5);
    app.Advance(6);
    EXPECT_EQ(Take(), "a.answered a.leaving ");
    EXPECT_EQ(Scenes::Get().GetCurrent(), "B");
}

TEST_F(Lifetime, ASceneChangeAskedForByAnAwaitedTaskEndsOnlyItsWaiters) {
    Probe& kept = Make("kept");
    kept.GetObject().KeepAcrossScenes();
    const auto held = std::make_shared<int>();
    // The answering routine belongs to a kept object and runs on through the change, while the
    // waiter goes with its scene, so only "kept.answered" is noted.
    Make("a").AskAcrossTheChange(&kept, held);

    app.Advance(3);
    EXPECT_EQ(Scenes::Get().GetCurrent(), "B");
    EXPECT_EQ(Take(), "kept.answered ");
    EXPECT_EQ(held.use_count(), 1) << "the waiter's frame ended with its scene";
    EXPECT_EQ(Probe::GetAll(), std::vector{&kept});
}

TEST_F(Lifetime, ASubscriptionEndsWithItsOwner) {
    Event<const std::string&> event;
    Probe& probe = Make("a");
    // The load is carried out in the step after the raise, so the second handler still hears
    // "first". By "second" the probe is gone, and its handlers with it.
    event.Add(&probe, [] { Scenes::Get().Load("B"); });
    event.Add(&probe, &Probe::Note);

    event.Raise("first");
    app.Step();
    event.Raise("second");
    EXPECT_EQ(Take(), "a.first ");
}

TEST_F(Lifetime, AnEventMayChangeOrEndDuringItsRaise) {
    auto event = std::make_unique<Event<int>>();
    Scope first;
    Scope second;
    // In round 1 the removed handler must not run, nor the one added in its place, since additions
    // wait for the next raise. In round 2 the event is destroyed mid-raise, so that new handler
    // does not run either and the journal stays empty.
    event->Add(&first, [&](int round) {
        if (round == 2) {
            event = nullptr;
            return;
        }
        event->Remove(&second);
        event->Add(&second, [&] { journal += "added "; });
    });
    event->Add(&second, [&] { journal += "removed "; });

    event->Raise(1);
    event->Raise(2);
    EXPECT_EQ(Take(), "");
}

TEST_F(Lifetime, ADestructorMayDestroyWhatEndsWithIt) {
    struct Tidy : Behaviour {
        // The child is already being destroyed along with its parent when this asks for it again;
        // the repeated request must do no harm.
        ~Tidy() override { GetObject().Destroy(); }
    };
    SceneObject& parent = SceneObject::Create("parent");
    SceneObject::Create("child", &parent).Add<Tidy>();
    parent.Destroy();
    app.Step(2);
    EXPECT_TRUE(Scenes::Get().GetRoots().empty());
}

TEST_F(Lifetime, AStallMovesGameTimeOnlyALittle) {
    const UnixMillis before = Clock::UtcNow();
    // A 10-second stall moves game time by no more than kMaxDeltaSeconds, while the UTC clock
    // advances the full 10,000 ms.
    App::Get().Step(10);
    EXPECT_NEAR(Clock::Time(), Clock::kMaxDeltaSeconds, 1e-6);
    EXPECT_EQ(Clock::UtcNow() - before, 10'000);
}

TEST_F(Lifetime, EachAppHasItsOwnServices) {
    Service<std::vector<int>>().push_back(1);
    EXPECT_EQ(Service<std::vector<int>>().size(), 1U);
    app.Restart();
    EXPECT_TRUE(Service<std::vector<int>>().empty());
}

}  // namespace
}  // namespace Vyrmane::Testing
