/*
 * Checks the two ways of passing messages by handler: the event bus, which calls its handlers
 * during the send, and the local message bus, which can also queue a post until a frame drains it.
 * The handlers append to one shared trace, so a single string shows who was called, in which order
 * and with what value. Handlers are registered together with an owner, which is part of their
 * identity on the event bus and decides how long they live.
 */
#include <thread>

#include "kernel/EventMsgMgr.h"
#include "kernel/LocalMsgMgrBehaviour.h"
#include "support/EngineTest.h"

namespace {

std::string sTrace;
EventMsgMgr& sBus = EventMsgMgr::Ins();

// An owner with handlers of each accepted shape: without arguments, with an event's values, and
// with a message's ID and body.
struct Ear : engine::Object {
    explicit Ear(std::string name) : name(std::move(name)) {}

    void Hear() { sTrace += name; }
    void Other() { sTrace += name + "'"; }
    void HearNumber(const BoxedList& objs) { sTrace += std::to_string(objs.at(0).As<int>()); }
    void HearLocal(int, const Boxed& body) { sTrace += body.Text(); }

    std::string name;
};

// "unheard" tells an event without handlers from one whose handlers left no trace.
std::string Send() {
    sTrace.clear();
    return sBus.SendEvent("go", {7}) ? sTrace : "unheard";
}

TEST(EventBusTest, AHandlerIsKnownByItsOwnerAndItsFunction) {
    Ear a("a");
    {
        Ear b("b");
        for (int show = 0; show < 2; ++show) {
            // Registering the same pair of owner and function again does not double it but moves
            // it to the end; the lambda too is recognised in the second round. The extra
            // registration of a's Hear below therefore puts it last, giving "ba'7.a".
            sBus.RegisterEvent("go", {&a, &Ear::Hear});
            sBus.RegisterEvent("go", {&b, &Ear::Hear});
            sBus.RegisterEvent("go", {&a, &Ear::Other});
            sBus.RegisterEvent("go", {&b, &Ear::HearNumber});
            sBus.RegisterEvent("go", {&b, [] { sTrace += "."; }});
        }
        sBus.RegisterEvent("go", {&a, &Ear::Hear});
        EXPECT_EQ(Send(), "ba'7.a");

        sBus.RemoveEvent("go", {&a, &Ear::Other});
        sBus.RemoveEvent("go", {&a, &Ear::Hear});
        EXPECT_EQ(Send(), "b7.");
    }
    // Both of a's handlers were removed, and b's went with their owner at the end of the block.
    EXPECT_EQ(Send(), "unheard");
}

TEST(EventBusTest, ChangesDuringASendCountFromTheNextButADeadOwnerIsNeverCalled) {
    Ear changer(""), removed("r"), added("a");
    auto dying = std::make_unique<Ear>("d");
    const auto change = [&] {
        sBus.RemoveEvent("go", {&removed, &Ear::Hear});
        sBus.RegisterEvent("go", {&added, &Ear::Hear});
        dying.reset();
    };
    // Registered first, so its changes happen before the send reaches the others. The removed
    // handler is still called in this send and the added one is not, but the destroyed owner is
    // skipped at once.
    sBus.RegisterEvent("go", {&changer, change});
    sBus.RegisterEvent("go", {&removed, &Ear::Hear});
    sBus.RegisterEvent("go", {dying.get(), &Ear::Hear});
    EXPECT_EQ(Send(), "r");
    EXPECT_EQ(Send(), "a");
}

class LocalMsgTest : public EngineTest {
protected:
    LocalMsgTest() { mBus->RegLocalMsgHandler(1, {&mEar, &Ear::HearLocal}); }

    Ear mEar{""};
    engine::Ref<LocalMsgMgrBehaviour> mBus = engine::Node::Create("bus")->Add<LocalMsgMgrBehaviour>();
};

// The synchronous message runs inside its call, hence the leading "s". The handler of message 2
// posts "r" while the queue is being drained; it lines up behind "a" and is still delivered in the
// same step.
TEST_F(LocalMsgTest, PostsWaitForTheDrainWhichAFailureOnlyInterrupts) {
    mBus->RegLocalMsgHandler(2, {&mEar, [] { LocalMsgMgrBehaviour::SendAsynLocalMsg(1, "r"); }});
    mBus->RegLocalMsgHandler(3, {&mEar, [] { throw std::runtime_error("broken"); }});
    mBus->SendAsynLocalMsg(2);
    mBus->SendAsynLocalMsg(1, "a");
    mBus->SendSyncLocalMsg(1, "s");
    Step();
    EXPECT_EQ(sTrace, "sar");

    // The exception is logged and ends that drain, but "b" stays queued and arrives with a later
    // one.
    mBus->SendAsynLocalMsg(3);
    mBus->SendAsynLocalMsg(1, "b");
    Step(2);
    EXPECT_EQ(sTrace, "sarb");
    EXPECT_EQ(mLog.Take("broken"), 1);
}

// Unlike the event bus, this one keeps duplicates. Naming the handler removes one of the two
// entries, while giving just the ID removes whatever is left.
TEST_F(LocalMsgTest, AHandlerMayStandTwice) {
    mBus->RegLocalMsgHandler(1, {&mEar, &Ear::HearLocal});
    mBus->SendSyncLocalMsg(1, "a");
    mBus->UnregLocalMsgHandler(1, {&mEar, &Ear::HearLocal});
    mBus->SendSyncLocalMsg(1, "b");
    mBus->UnregLocalMsgHandler(1);
    mBus->SendSyncLocalMsg(1, "c");
    EXPECT_EQ(sTrace, "aab");
}

// Workers only queue their posts; the handler that writes the trace runs in the drain. Exactly
// 2000 characters means that no post was lost or doubled.
TEST_F(LocalMsgTest, WorkersMayPostAtAnyTime) {
    const auto post = [] {
        for (int i = 0; i < 1000; ++i) LocalMsgMgrBehaviour::SendAsynLocalMsg(1, ".");
    };
    const std::jthread first(post), second(post);
    EXPECT_TRUE(AwaitWorkers([] { return sTrace.size() == 2000; }));

    // Keeps posting while the bus goes away, and is joined when the test ends.
    const std::jthread duringShutdown(post);
    mBus->Destroy();
    EXPECT_FALSE(LocalMsgMgrBehaviour::Ins());
}

}  // namespace
