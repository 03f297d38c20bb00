#pragma once
// A request sender as a row of a table test: how to call it, the (main, sub) and field bytes the protocol peer
// must receive, and the line it must log. SenderTableTest connects a socket to the peer, primes the state that
// senders read, and drives a table of such rows.
#include "tests/Network/NetworkFixture.h"

#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/Testing.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

namespace Testing
{
struct SenderCase
{
    const char* name;
    std::function<bool(CQMSocket&)> send;
    uint8_t main;
    uint8_t sub;
    PeerFields fields;
    std::string logLine; // empty: the sender logs nothing
};

// The name that leads a row's log lines: a row names its command ("SERVER_LIST_REQ"), or the whole name of a
// sender that is not named after its command ("SendWorldMoveReq").
inline std::string OwnName(const char* name)
{
    const std::string text(name);
    return text.rfind("Send", 0) == 0 ? text : "send_eSUB_CMD_" + text;
}

// The tables of the senders that need no mover, each in the source of its test: the account, character, chat,
// party, friend, league, event and room requests (SendersTest.cpp); items, shops, trade, the market and the
// room's items (ItemShopSendersTest.cpp); worlds and quests (WorldSendersTest.cpp).
std::vector<SenderCase> AccountAndSocialSenderCases();
std::vector<SenderCase> ItemAndShopSenderCases();
std::vector<SenderCase> WorldAndQuestSenderCases();

inline bool AnyLineStartsWith(const std::vector<std::string>& lines, const std::string& prefix)
{
    for (const std::string& line : lines)
        if (line.rfind(prefix, 0) == 0) return true;
    return false;
}

class SenderTableTest : public NetworkTest
{
protected:
    void SetUp() override
    {
        NetworkTest::SetUp();
        ConnectNow();
        PrimeSocket(*socket);
    }
    void TearDown() override
    {
        CDebugLog::GetInstance()->SetNormalLogLv(2);
        NetworkTest::TearDown();
        OS::Testing::UseSystemClocks();
    }

    // The socket's state that the senders read: account key, login id, server number, own character, world key.
    static void PrimeSocket(CQMSocket& socket)
    {
        socket.SetAccountKey(0x11223344);
        socket.SetLoginId(0x0102030405060708);
        socket.SetServerNumber(3);
        socket.SetOwnCharacterId(0x55);
        socket.SetWorldKeys(0, 0, 0x0A0B);
        socket.SetLoginFlag(7);
    }

    // Each row's request reaches the peer with its pair and field bytes, and its line (or none) is logged.
    void ExpectEachSends(const std::vector<SenderCase>& cases)
    {
        // A send's buffer goes back to the pool when a worker thread takes its completion, which on a loaded
        // machine can trail the peer's receipt: each case waits for it, so that the cases never run the test's
        // small pool dry between them.
        const size_t idleBuffers = socket->GetIoBuffersInUse();
        for (const SenderCase& c : cases)
        {
            SCOPED_TRACE(c.name);
            peer.ClearReceived();
            log.Clear();
            ASSERT_TRUE(c.send(*socket));
            const auto received = peer.WaitFor(c.main, c.sub);
            ASSERT_TRUE(received);
            ASSERT_TRUE(Pump([&] { return socket->GetIoBuffersInUse() <= idleBuffers; }));
            EXPECT_EQ(received->Fields(), c.fields.Data());
            const std::string ownName = OwnName(c.name);
            if (c.logLine.empty())
                EXPECT_FALSE(AnyLineStartsWith(log.Lines(), ownName));
            else
                EXPECT_THAT(log.Lines(), ::testing::Contains(c.logLine));
        }
        PumpFor(std::chrono::milliseconds(20));
        EXPECT_EQ(peer.ProtocolErrors(), 0u);
    }
};
} // namespace Testing
