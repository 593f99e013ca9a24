/*
 * Feeds packets to a PacketDispatcherHandler and reads from a string which handlers ran and in
 * what order. Dispatch queues the packets, empties the queue through the handler table, and
 * returns and clears the calls, so each expectation starts afresh while the table keeps its
 * registrations.
 */
#include <gmock/gmock.h>

#include "net/tcp/PacketDispatcherHandler.h"
#include "support/LogWatch.h"

using namespace Qv::Kernal;

namespace {

class DispatchTest : public testing::Test, public engine::Object {
public:
    void A() { mCalls += 'a'; }
    void B() { mCalls += 'b'; }

protected:
    // The calls that packets of main command 1 and these sub commands cause.
    std::string Dispatch(std::initializer_list<int> subs) {
        for (const int sub : subs) mQueue.Add(Packet{.nCmdMain = 1, .nCmdSub = sub});
        mQueue.Dispatcher();
        return std::exchange(mCalls, {});
    }

    LogWatch mLog;
    NetMsgMgr mTable;
    PacketDispatcherHandler mQueue{mTable};
    const NetMsgHandler mA{this, &DispatchTest::A}, mB{this, &DispatchTest::B};
    std::string mCalls;
};

TEST_F(DispatchTest, KeepsTheOrderOfPacketsAndOfHandlers) {
    for (const auto& handler : {mA, mB, mA}) mTable.RegNetMsgHandler(1, 1, handler);
    mTable.RegNetMsgHandler(1, 2, mB);
    // Packet 2 gives b, packet 3 has no handler and gives nothing, and packet 1 gives aba.
    EXPECT_EQ(Dispatch({2, 3, 1}), "baba");

    // One call removes one registration, the first match: aba becomes ba. Without a command, as
    // below, the handler goes from every command.
    mTable.UnregNetMsgHandler(1, 1, mA);
    EXPECT_EQ(Dispatch({1}), "ba");
    mTable.UnregNetMsgHandler(mB);
    EXPECT_EQ(Dispatch({1, 2}), "a");
}

TEST_F(DispatchTest, AHandlerMayChangeTheTableAndEmptyTheQueue) {
    mTable.RegNetMsgHandler(1, 1, {this, [this] {
                                       mTable.UnregNetMsgHandler(1, 1);
                                       mTable.RegNetMsgHandler(1, 1, mB);
                                       mCalls += '!';
                                   }});
    mTable.RegNetMsgHandler(1, 1, mA);
    // The removed mA is skipped at once, while the newly added mB waits for the next packet.
    EXPECT_EQ(Dispatch({1, 1}), "!b");

    mTable.RegNetMsgHandler(1, 2, {this, [this] { mQueue.ClearAllPacket(); }});
    mTable.RegNetMsgHandler(1, 2, mA);
    // Clearing drops the waiting packet 1, but the current packet still reaches its remaining
    // handler.
    EXPECT_EQ(Dispatch({2, 1}), "a");
}

TEST_F(DispatchTest, AHandlerThatThrowsCostsOnlyTheRestOfItsPacket) {
    mTable.RegNetMsgHandler(1, 2, {this, [] { throw std::runtime_error("jammed"); }});
    mTable.RegNetMsgHandler(1, 2, mA);
    mTable.RegNetMsgHandler(1, 1, mB);
    // mA, behind the throwing handler, is skipped; the next packet runs as usual.
    EXPECT_EQ(Dispatch({2, 1}), "b");
    EXPECT_EQ(mLog.Take("解析协议出错主命令:1子命令:2"), 1);
    EXPECT_EQ(mLog.Take("PacketDispatcherHandler:jammed"), 1);
}

}  // namespace
