#include "net/http/Promise.h"

#include "engine/Time.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre, testing::IsEmpty;
using Vorn::Utilities::Promise;

namespace {

// A promise with the means to settle it from outside.
struct Pending {
    explicit Pending(Object* owner = nullptr)
        : promise([this](auto yes, auto no) { resolve = yes, reject = no; }, owner) {}

    Promise<int>::Resolver resolve;
    Promise<int>::Settle reject;
    Promise<int> promise;
};

class PromiseTest : public EngineTest {
protected:
    auto Note(const std::string& label) {
        return [this, label](const Boxed& value) { mHeard.push_back(label + value.Text()); };
    }
    std::vector<std::string> HeardWithin(int frames) {
        Step(frames);
        return std::exchange(mHeard, {});
    }

    std::vector<std::string> mHeard;
};

TEST_F(PromiseTest, SettlesOnceAndDeliversInOrderAFrameLater) {
    Pending source;
    source.promise.Then([](int value) { return value * 2; }).Then(Note("chained "));
    source.promise.Then(Note("first "), Note("rejected "));
    source.promise.Then([&] {
        mHeard.push_back("second");
        source.promise.Then(Note("late "));
    });
    source.resolve(21);
    source.resolve(5);
    source.reject("no");

    EXPECT_THAT(mHeard, IsEmpty());
    EXPECT_THAT(HeardWithin(1), ElementsAre("first 21", "second"));
    EXPECT_THAT(HeardWithin(1), ElementsAre("late 21"));
    EXPECT_THAT(HeardWithin(1), ElementsAre("chained 42"));
}

TEST_F(PromiseTest, AFailureSkipsToTheNextHandlerOrIsLogged) {
    const auto fail = []() -> int { throw std::runtime_error("broken"); };
    Promise<int>::Resolve(1).Then(fail).Then(Note("skipped ")).Catch([] { return 7; }).Then(Note("mended "));
    Promise<int>([&](auto resolve, auto) { resolve(2), fail(); }).Then(Note("kept "));
    Promise<int>::Reject("refused").Catch(Note("caught "));
    EXPECT_THAT(HeardWithin(10), ElementsAre("kept 2", "caught refused", "mended 7"));
    EXPECT_FALSE(mLog.Has("Uncaught"));

    Promise<int>([&](auto, auto) { fail(); });
    Promise<int>::Resolve(1).Catch([] { return std::string(); }).Then(Note("of the wrong kind "));
    EXPECT_THAT(HeardWithin(10), IsEmpty());
    EXPECT_EQ(mLog.Take("Uncaught rejected state in promise: broken"), 1);
    EXPECT_EQ(mLog.Take("Uncaught rejected state in promise: cannot read"), 1);
}

TEST_F(PromiseTest, FollowsAPromiseThatItIsGiven) {
    Pending good, bad, outer;
    Promise<int>::Resolve(0).Then([&] { return good.promise; }).Then(Note("value "));
    Promise<int>::Resolve(0)
        .Then([] { return Promise<int>::Terminate(); })
        .Then(Note("never "), Note("never "));
    outer.resolve(bad.promise);
    outer.resolve(9);
    outer.promise.Then(Note("never "), Note("reason "));
    EXPECT_THAT(HeardWithin(10), IsEmpty());

    good.resolve(3);
    bad.reject("no");
    EXPECT_THAT(HeardWithin(10), ElementsAre("reason no", "value 3"));
}

TEST_F(PromiseTest, AllRaceAndWait) {
    Pending a, b, c;
    Promise<BoxedList>::All({a.promise, b.promise}).Then(Note("all "));
    Promise<BoxedList>::All({a.promise, c.promise}).Then(Note("never "), Note("spoilt "));
    Promise<int>::Race({a.promise, b.promise}).Then(Note("race "));
    Promise<>::Wait(Seconds(1)).Then(Note("waited"));

    b.resolve(2);
    EXPECT_THAT(HeardWithin(5), ElementsAre("race 2"));
    c.reject("no");
    EXPECT_THAT(HeardWithin(5), ElementsAre("spoilt no"));
    a.resolve(1);
    EXPECT_THAT(HeardWithin(5), ElementsAre("all 1, 2"));
    EXPECT_THAT(HeardWithin(50), ElementsAre("waited"));
}

TEST_F(PromiseTest, EndsWithItsOwnerEvenInTheMiddleOfADelivery) {
    const Ref<Node> owner = Node::Create("Owner");
    Pending source(owner.Get());
    source.promise.Then([&] { owner->Destroy(); });
    source.promise.Then(Note("too late "));
    source.resolve(1);
    EXPECT_THAT(HeardWithin(5), IsEmpty());
    EXPECT_FALSE(owner);
}

}  // namespace
