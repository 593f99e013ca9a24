/*
 * Checks the facade that passes named notifications to mediators and commands, and the bodies that
 * travel with them. Mediators note their name in a shared trace when they hear something and "~"
 * with the name when they are removed, so the order of calls, nested sends and removals can be
 * read from one string. The tests share one facade and reach it through Listen and Send. The body
 * tests at the end need no facade.
 */
#include <gmock/gmock.h>

#include "kernel/DarvekFacade.h"
#include "kernel/DarvekMediator.h"

using testing::ThrowsMessage;

namespace {

std::string sTrace;
DarvekFacade& sFacade = DarvekFacade::Ins();

// Notes its name at each notification that it listens to, and then does `also`.
class Noting : public DarvekMediator {
public:
    Noting(std::string name, std::string heard, std::function<void()> also)
        : DarvekMediator(std::move(name)), mHeard(std::move(heard)), mAlso(std::move(also)) {}

    // The name is noted before the extra action runs, so whatever that action causes stands after
    // it in the trace.
    void Hear() {
        sTrace += MediatorName();
        if (mAlso) mAlso();
    }

private:
    // Handlers have to be added in this hook, because the facade takes a mediator's list of names
    // when it is registered.
    void OnLocalRegister() override { RegNotifyHandler(mHeard, {this, &Noting::Hear}); }
    void OnRemove0() override { sTrace += "~" + MediatorName(); }

    std::string mHeard;
    std::function<void()> mAlso;
};

void Listen(const char* name, const char* heard, std::function<void()> also = {}) {
    sFacade.RegisterMediator(std::make_shared<Noting>(name, heard, std::move(also)));
}

// Clears the trace before sending, so when a handler throws, the trace still shows who was
// reached.
std::string Send(const char* name) {
    sTrace.clear();
    sFacade.SendNotification(name);
    return sTrace;
}

// "z" comes before "a", so the order is that of registration and not of the names. The inner send
// is complete, with its "i", before "a" gets the outer one.
TEST(NotificationTest, MediatorsHearInTheirOrderAndNestedSendsFinishFirst) {
    Listen("z", "outer", [] { sFacade.SendNotification("inner"); });
    Listen("a", "outer");
    Listen("i", "inner");
    EXPECT_EQ(Send("outer"), "zia");
    EXPECT_EQ(Send("unheard"), "");
}

// The first handler removes its own mediator and goes on running. "c" is gone before its turn
// comes, while "d", added during the send, is still reached by it; the event bus would keep a new
// handler for its next send.
TEST(NotificationTest, HandlersMayAddAndRemoveMediators) {
    Listen("a", "go", [] {
        sFacade.RemoveMediator("a");
        sFacade.RemoveMediator("c");
        Listen("d", "go");
    });
    Listen("b", "go");
    Listen("c", "go");
    EXPECT_EQ(Send("go"), "a~a~cbd");
    EXPECT_EQ(Send("go"), "bd");
    EXPECT_FALSE(sFacade.RemoveMediator("a"));
}

TEST(NotificationTest, FailuresReachTheCallerAndChangeNothing) {
    Listen("a", "go");
    // The refused registration must leave the first mediator in place, and heard once, not twice.
    EXPECT_THAT([] { Listen("a", "go"); },
                ThrowsMessage<std::invalid_argument>("MediatorName=a Already Register!"));
    EXPECT_EQ(Send("go"), "a");

    sFacade.RegisterProxy(std::make_shared<Proxy>("p"));
    EXPECT_THAT([] { sFacade.RegisterProxy(std::make_shared<Proxy>("p")); },
                ThrowsMessage<std::invalid_argument>("ProxyName=p Already Register!"));
    sFacade.RegisterMediator(std::make_shared<Mediator>("plain"));
    EXPECT_THROW(sFacade.RetrieveMediator<Noting>("plain"), CastError);

    Listen("b", "go", [] { throw std::runtime_error("broken"); });
    Listen("c", "go");
    // The exception passes through the send to the caller and stops it: "b" has noted its name,
    // "c" is not reached.
    EXPECT_THROW(Send("go"), std::runtime_error);
    EXPECT_EQ(sTrace, "ab");
}

// A second handler for "go" works because the mediator was registered for that name; "late" was
// not among its names, so its handler is never called.
TEST(NotificationTest, AfterItsRegistrationAMediatorHearsNoNewNames) {
    Listen("a", "go");
    const auto mediator = sFacade.RetrieveMediator<Noting>("a");
    const auto noteValue = [](const Body* body) { sTrace += body ? body->ValueString() : "-"; };
    mediator->RegNotifyHandler("go", {mediator.get(), noteValue});
    mediator->RegNotifyHandler("late", {mediator.get(), noteValue});
    EXPECT_EQ(Send("late"), "");
    EXPECT_EQ(Send("go"), "a-");

    mediator->UnregNotifyHandler("go", {mediator.get(), &Noting::Hear});
    // Sent directly, without clearing, so the 7 follows the earlier "a-".
    sFacade.SendNotification("go", Body::ValueFactory(7));
    EXPECT_EQ(sTrace, "a-7");
}

template <char Name>
struct NotingCommand : SimpleCommand {
    void Execute(const Notification&) override { sTrace += Name; }
};

// Runs its parts in the order in which they are added here.
struct BothCommands : MacroCommand {
    void InitializeMacroCommand() override {
        AddSubCommand(CommandKindOf<NotingCommand<'a'>>());
        AddSubCommand(CommandKindOf<NotingCommand<'b'>>());
    }
};

// The second registration replaces the first, so 'x' is never noted.
TEST(NotificationTest, ANameRunsOneFreshCommandOfItsLatestKind) {
    sFacade.RegisterCommand("go", CommandKindOf<NotingCommand<'x'>>());
    sFacade.RegisterCommand("go", CommandKindOf<BothCommands>());
    for (int send = 0; send < 2; ++send) EXPECT_EQ(Send("go"), "ab");
    sFacade.RemoveCommand("go");
    EXPECT_EQ(Send("go"), "");

    // One macro object runs its parts only once: two executions leave a single "ab". The second
    // send above can therefore give "ab" again only with a new object.
    BothCommands once;
    for (int run = 0; run < 2; ++run) once.Execute({});
    EXPECT_EQ(sTrace, "ab");
}

TEST(BodyTest, SingleValuesAreReadThroughTheirText) {
    // The text may have blanks around it and a plus sign.
    for (const Boxed& value : BoxedList{42, int64_t{42}, "42", " +42 "}) {
        EXPECT_EQ(Body::ValueFactory(value).ValueInt(), 42);
    }
    // Null, a fraction, trailing letters and a number beyond the range of int are refused instead
    // of being cut down to something that fits.
    for (const Boxed& value : BoxedList{nullptr, 4.5f, "42x", "9999999999"}) {
        EXPECT_THROW(Body::ValueFactory(value).ValueInt(), std::invalid_argument) << value.Text();
    }
    EXPECT_EQ(Body::ValueFactory(0.1f).ValueFloat(), 0.1f);
    EXPECT_TRUE(Body::ValueFactory("tRUE").ValueBool());
}

// No conversion takes place here: an int is not readable as int64_t. Null reads as an empty
// function but not as a number. With four parameters, index 4 is past the end, and a body made
// from a single value has no parameters to index.
TEST(BodyTest, ParametersAreReadAsExactlyTheirKind) {
    using Action = std::function<void()>;
    const Body body = Body::ValueParamsFactory({3, "text", [] { sTrace = "called"; }, nullptr});
    EXPECT_EQ(body.ValueParamsObj<int>(0), 3);
    EXPECT_EQ(body.ValueParamsObj<std::string>(1), "text");
    body.ValueParamsObj<Action>(2)();
    EXPECT_EQ(sTrace, "called");
    EXPECT_FALSE(body.ValueParamsObj<Action>(3));

    EXPECT_THROW(body.ValueParamsObj<int64_t>(0), CastError);
    EXPECT_THROW(body.ValueParamsObj<int>(3), CastError);
    EXPECT_THROW(body.ValueParamsObj<int>(4), std::out_of_range);
    EXPECT_THROW(Body::ValueFactory(3).ValueParamsObj<int>(0), CastError);
}

}  // namespace
