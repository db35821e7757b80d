/*
 * Checks what may end while it is still in use: components, routines, event handlers, loads and
 * widgets. A tracing component and three small routines write into a list of strings, and the
 * tests compare that list with the exact order expected. Many tests destroy something from inside
 * its own callback and then go on using it, so that memory released too early has a chance to
 * show. Each trace is a local of its test, so whatever writes into it must be gone before the test
 * returns.
 */
#include "engine/Async.h"
#include "engine/MainThread.h"
#include "engine/Singleton.h"
#include "engine/widgets/Widgets.h"
#include "tests/support/EngineTest.h"

namespace Skarn {
namespace {

using Trace = std::vector<std::string>;
using Lifetime = EngineTest;

class Tracer final : public Component, public Singleton<Tracer> {
public:
    explicit Tracer(Trace& trace)
        : m_trace(trace)
    {
    }

    void Hear() { m_trace.push_back("heard"); }

    std::function<void()> duringUpdate = [] {};

private:
    // Awake leaves no trace entry, so the lists in the tests begin with "enable".
    void Awake() override { RegisterInstance(); }
    void OnEnable() override { m_trace.push_back("enable"); }
    void Start() override { m_trace.push_back("start"); }
    void FixedUpdate() override { m_trace.push_back("fixed"); }
    void LateUpdate() override { m_trace.push_back("late"); }
    void OnDisable() override { m_trace.push_back("disable"); }
    void OnDestroy() override { m_trace.push_back("destroy"); }
    void Update() override
    {
        // The hook runs before the entry is written. When it destroys this object, the members
        // must still be usable for the line after it.
        duringUpdate();
        m_trace.push_back("update");
    }

    Trace& m_trace;
};

// The note is taken by value, since a routine outlives the call that made it and a reference to a
// temporary string would dangle after the first wait.
Routine NoteAfter(Wait wait, Trace* trace, std::string note)
{
    co_await wait;
    trace->push_back(note);
}

Routine ActThenWait(std::function<void()> act, Trace* trace)
{
    // Long enough to need memory of its own. Reading it after `act` shows that the routine's frame
    // lives on until the next wait, even when `act` has ended the routine.
    const std::string local(100, 'x');
    // Waiting first lets the caller store the handle from Start before `act` uses it.
    co_await NextFrame();
    act();
    trace->push_back(local.substr(0, 1));
    co_await NextFrame();
    trace->push_back("resumed");
}

Routine Outer(std::function<void()> act, Trace* trace)
{
    co_await ActThenWait(act, trace);
    trace->push_back("outer");
}

TEST_F(Lifetime, AFrameRunsItsPhasesInOrder)
{
    Trace trace;
    auto& tracer = Spawn<Tracer>(trace);
    tracer.StartRoutine(NoteAfter(EndOfFrame(), &trace, "end"));
    tracer.StartRoutine(NoteAfter(NextFrame(), &trace, "routine"));
    MainThread::Post([&] {
        trace.push_back("posted");
        // Posted while the queue is being run, this waits for the next frame and so must be
        // missing from the trace.
        MainThread::Post([&] { trace.push_back("next frame"); });
    });

    engine.Step(0.025f);

    EXPECT_EQ(trace, (Trace{"enable", "posted", "start", "fixed", "update", "routine", "late", "end"}));
    // The tracer writes "disable" and "destroy" into `trace`, so it has to go while that list
    // still exists.
    engine.DestroyAll();
}

TEST_F(Lifetime, AnObjectDestroyedInItsOwnCallbackLeavesItsInstanceAtOnce)
{
    Trace trace;
    GameObject& parent = GameObject::Create("Parent");
    auto& tracer = GameObject::Create("Child", &parent).AddComponent<Tracer>(trace);
    parent.SetActive(false);
    // The child is inactive during these frames, so its start is put off until the parent is
    // active again.
    StepFrames();
    parent.SetActive(true);
    tracer.duringUpdate = [&] {
        parent.Destroy();
        EXPECT_EQ(Tracer::Instance(), nullptr);
    };

    engine.Step(0.001f);

    // "disable" and "destroy" come before "update" because destroying the parent runs the child's
    // hooks at once, inside the child's own Update. No "late" follows.
    EXPECT_EQ(trace, (Trace{"enable", "disable", "enable", "start", "disable", "destroy", "update"}));
}

TEST_F(Lifetime, ARoutineMayEndItselfInAnyWay)
{
    auto scope = std::make_unique<RoutineScope>();
    RoutineHandle handle;
    const std::vector<std::pair<std::function<void()>, Trace>> cases = {
        {[] {}, {"x", "resumed", "outer"}},
        {[&] { handle.Stop(); }, {"x"}},
        {[&] { scope->StopAll(); }, {"x"}},
        {[] { throw std::runtime_error("failed"); }, {}},
        {[&] { scope.reset(); }, {"x"}},
    };
    for (const auto& [act, expected] : cases) {
        Trace trace;
        handle = scope->Start(Outer(act, &trace));
        StepFrames(3);
        EXPECT_EQ(trace, expected);
        EXPECT_FALSE(handle.IsRunning());
    }
    EXPECT_EQ(loggedErrors.size(), 1u);
}

TEST_F(Lifetime, ARoutineEndsWhenItDestroysOrDeactivatesItsOwner)
{
    for (const bool destroys : {true, false}) {
        // The component's hooks get a list of their own, so that `trace` holds only what the
        // routine wrote.
        Trace hooks;
        Trace trace;
        auto& owner = Spawn<Tracer>(hooks);
        owner.StartRoutine(
            Outer([&] { destroys ? owner.Object().Destroy() : owner.Object().SetActive(false); }, &trace));
        StepFrames(3);
        EXPECT_EQ(trace, Trace{"x"});
        // The deactivated owner still exists here and refers to `hooks`, which ends with this pass
        // of the loop.
        engine.DestroyAll();
    }
}

TEST_F(Lifetime, HandlersMayChangeAndDestroyTheEventThatCallsThem)
{
    Trace trace;
    auto event = std::make_unique<Event<>>();
    Subscription second;
    Subscription late;
    Subscription first = event->Subscribe([&] {
        first.Reset();
        // The second handler was subscribed when the event was raised, yet it must not be called
        // once it is reset. The handler added next is not called before the following raise.
        second.Reset();
        late = event->Subscribe([&] {
            // The event is destroyed while it calls this handler, and the captured `trace` is read
            // afterwards, so the handler itself must outlive the event for that long.
            event.reset();
            trace.push_back("late");
        });
        trace.push_back("first");
    });
    second = event->Subscribe([&] { trace.push_back("second"); });

    event->Raise();
    EXPECT_EQ(trace, Trace{"first"});
    event->Raise();
    EXPECT_EQ(trace, (Trace{"first", "late"}));
}

TEST_F(Lifetime, AMemberHandlerIsAddedOnceAndEndsWithItsOwner)
{
    Trace trace;
    Event<> event;
    auto& tracer = Spawn<Tracer>(trace);
    event.Add(&tracer, &Tracer::Hear);
    event.Add(&tracer, &Tracer::Hear);
    event.Raise();
    event.Remove(&tracer, &Tracer::Hear);
    event.Raise();
    event.Add(&tracer, &Tracer::Hear);
    tracer.Destroy();
    event.Raise();

    // Three raises give one entry: the double add counts once, the second raise comes after
    // Remove, and the third after the owner's end.
    EXPECT_EQ(std::ranges::count(trace, "heard"), 1);
}

TEST_F(Lifetime, ALoadThatEndsAfterItsRequesterIsDropped)
{
    Trace trace;
    const Async<int> load;
    Widget stays;
    auto gone = std::make_unique<Widget>();
    load.Then(gone.get(), [&](const Async<int>&) { trace.push_back("callback"); });
    gone->StartRoutine(NoteAfter(load.operator co_await(), &trace, "routine"));
    const auto guarded = gone->Guard([&] { trace.push_back("guarded"); });
    // The only requester that is still alive when the load ends, and so the only one to be told.
    load.Then(&stays, [&](const Async<int>& done) { trace.push_back(std::to_string(done.Result())); });

    gone.reset();
    load.Resolve(7);
    // A load ends once. This later failure changes neither the result nor the success.
    load.Fail("too late");
    guarded();
    StepFrames(2);

    EXPECT_EQ(trace, Trace{"7"});
    EXPECT_TRUE(load.Succeeded());
}

TEST_F(Lifetime, AListItemMayBeRemovedByItsOwnClick)
{
    List<Button> list;
    Button& tile = list.Add();
    const Weak<Button> weak = &tile;
    // The list owns the handler, not the tile that the handler removes.
    tile.OnClick.Add(&list, [&] {
        list.Clear();
        // Touches the tile after its removal: it must stay alive until its click is over, and be
        // gone right after.
        tile.SetAlpha(0);
    });

    tile.click();

    EXPECT_FALSE(weak);
    EXPECT_TRUE(list.IsEmpty());
}

} // namespace
} // namespace Skarn
