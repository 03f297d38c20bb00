/*
 * Runs CQMSocket against a local peer that records what arrives and sends messages of its own.
 * Requests leave, and replies reach the recording scene, while a test pumps the main thread's
 * step, so each exchange is a send followed by a Pump with a condition. Where nothing may arrive,
 * the test pumps for a short while and then counts. The clocks can be set by hand, which makes
 * timeouts, latency and profiling exact. A few tests call the socket's handlers directly and need
 * no connection.
 */
#include "tests/Network/NetworkFixture.h"

#include "GameClient/Core/QuillmarshProfiling_cl.h"
#include "GameClient/Network/CProtocolSettings.h"
#include "Platform/Engine/VisProfiling.h"
#include "Platform/Engine/VisionApp.h"
#include "Platform/OS/Clock.h"
#include "Platform/OS/Testing.h"

#include <gmock/gmock.h>

using Testing::PeerFields;
using Testing::PeerMessage;
using Testing::PeerReader;
using Bytes = std::vector<uint8_t>;

class CQMSocketTest : public Testing::NetworkTest
{
protected:
    // The clocks are global, so a count set by one test would otherwise stay for the next. They
    // return to normal only after the base fixture has finished with its connection.
    void TearDown() override
    {
        NetworkTest::TearDown();
        OS::Testing::UseSystemClocks();
    }
};

TEST_F(CQMSocketTest, EachConnectPurposeSendsItsFirstRequest)
{
    // enterGameServerFlag is both the byte expected in the request and the value the socket must
    // report afterwards.
    struct Case
    {
        int32_t purpose;
        uint8_t main, sub;
        Bytes fields;
        int32_t enterGameServerFlag;
    };
    // Account key 0x11, server 0x0203, login id 0x0A0B, world key 0x0C, own character 0x44, connect flag on.
    const Bytes gameServerEntry = {0x11, 0, 0, 0, 0x44, 0, 0, 0, 0x0C, 0, 0, 0, 0, 0, 0, 0};
    // Numbers go out with the low byte first: server 0x0203 is 03 02, and the login id takes eight
    // bytes from 0B 0A on. Purpose 5 sends the same request as kPurposeEnterGameServer but with
    // the flag 0.
    const Case kCases[] = {
        {CQMSocket::kPurposeServerList, 2, 3, {0x11, 0, 0, 0}, 0},
        {CQMSocket::kPurposeEnterServer, 2, 19, {0x11, 0, 0, 0, 0x03, 0x02, 0x0B, 0x0A, 0, 0, 0, 0, 0, 0, 1}, 0},
        {CQMSocket::kPurposeEnterGameServer, 3, 33, {}, 1},
        {5, 3, 33, {}, 0},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.purpose);
        // A fresh server for each case, so that the count of one received message below is not
        // spoiled by the case before.
        Testing::ProtocolPeer server;
        // The keys have to be set before ConnectGame, as the first request is filled from them
        // once the connect completes.
        socket->SetAccountKey(0x11);
        socket->SetServerNumber(0x0203);
        socket->SetLoginId(0x0A0B);
        socket->SetOwnCharacterId(0x44);
        socket->SetWorldKeys(0, 0, 0x0C);
        socket->ConnectGame("127.0.0.1", server.Port(), 1, c.purpose, true);
        // The first request goes out from the main thread's step after the connect completes.
        ASSERT_TRUE(Pump([&] { return !server.Received().empty(); }));
        const auto first = server.WaitFor(c.main, c.sub);
        ASSERT_TRUE(first);
        Bytes expected = c.fields;
        // The game server request is 25 bytes: 16 common to both purposes, the flag, then the
        // login id in eight bytes. The flag differs by case, so the bytes are put together here.
        if (c.main == 3)
        {
            expected = gameServerEntry;
            expected.push_back(static_cast<uint8_t>(c.enterGameServerFlag));
            expected.insert(expected.end(), {0x0B, 0x0A, 0, 0, 0, 0, 0, 0});
        }
        EXPECT_EQ(first->Fields(), expected);
        EXPECT_EQ(server.Received().size(), 1u);
        EXPECT_EQ(socket->GetEnterGameServerFlag(), c.enterGameServerFlag);
    }
}

TEST_F(CQMSocketTest, APurposeOfNoneSendsNothing)
{
    socket->ConnectGame("127.0.0.1", peer.Port(), 1, CQMSocket::kPurposeNone, false);
    ASSERT_TRUE(Pump([&] { return socket->IsConnected(); }));
    // A request sent by mistake needs time to arrive; without this wait the check would pass too
    // early.
    PumpFor(std::chrono::milliseconds(30));
    EXPECT_TRUE(peer.Received().empty());
}

TEST_F(CQMSocketTest, KeepAliveIsAnsweredWithTheAgreedDigest)
{
    ConnectNow();
    // Plays the part of the game's handler: reads the message in its field order and hands the
    // challenge to the socket. Skipping the first eight bytes would make the reply answer the
    // wrong number.
    scene.reaction = [this](XPacket& packet, uint8_t main, uint8_t sub) {
        if (main != 1 || sub != 5) return;
        packet.ReadInt64(); // the server's own value comes before the challenge
        socket->SendKeepAliveReply(packet.ReadInt());
    };
    OS::Testing::SetTickCount(0x123456789ull);
    // The lowest 32-bit value is written as a subtraction because 2147483648 doesn't fit an int
    // before the minus is applied.
    for (const int32_t number : {12345, 7, -2147483647 - 1})
    {
        SCOPED_TRACE(number);
        // The reply is taken from the front of the list, so the one of the round before must be
        // gone.
        peer.ClearReceived();
        ASSERT_TRUE(peer.Send(1, 5, PeerFields().U64(0xABCDEF0123ull).U32(static_cast<uint32_t>(number))));
        ASSERT_TRUE(Pump([&] { return !peer.Received().empty(); }));
        const PeerMessage reply = peer.Received().front();
        ASSERT_EQ(reply.Main(), 1);
        ASSERT_EQ(reply.Sub(), 5);
        PeerReader reader = reply.Reader();
        // The reply carries the client's own tick count, not the server's value, which is
        // deliberately a different number here.
        EXPECT_EQ(reader.U64(), 0x123456789ull);
        EXPECT_EQ(static_cast<int32_t>(reader.U32()), number);
        // The peer works out the digest from the number itself, so both sides must agree on the
        // text and on the hashing.
        EXPECT_EQ(reader.Str(), peer.KeepAliveDigest(number));
        EXPECT_TRUE(reader.Ok());
    }
}

TEST_F(CQMSocketTest, KeepAliveTextPutsTheDigitsIntoTheSlots)
{
    const CProtocolSettings settings;
    // Slots 1, 3, 5, ...: "42" fills slots 1 and 3, and the zero in slot 5 ends the text.
    EXPECT_EQ(settings.BuildKeepAliveText(42), "Q4K2e");
    // Nine digits fill all nine slots, so no zero ends the text early and the last fixed letter
    // stays.
    EXPECT_EQ(settings.BuildKeepAliveText(123456789), "Q1K2e3A4i5e6P7t8e9n");
    // The number has 11 characters with its sign; "-21474836" is used and the final "48" is
    // dropped.
    EXPECT_EQ(settings.BuildKeepAliveText(-2147483647 - 1), "Q-K2e1A4i7e4P8t3e6n") << "cut to 9 characters";
}

TEST_F(CQMSocketTest, HeartbeatGoesOutOncePerSecondAndItsEchoGivesTheLatency)
{
    ConnectNow();
    OS::Testing::SetTickCount(100000);
    socket->SendHeartbeat();
    // 999 ms after the first beat the second call sends nothing. Two more make it 1001, so the
    // third call sends, and its tick of 101001 becomes the last heartbeat.
    OS::Testing::AdvanceTickCount(999);
    socket->SendHeartbeat();
    OS::Testing::AdvanceTickCount(2);
    socket->SendHeartbeat();
    ASSERT_TRUE(peer.WaitForMessages(2));
    // Leaves time for a beat too many to arrive before they are counted.
    PumpFor(std::chrono::milliseconds(20));
    const auto beats = peer.ReceivedOf(1, 6);
    ASSERT_EQ(beats.size(), 2u);
    EXPECT_EQ(beats[0].Reader().U64(), 100000u);
    EXPECT_EQ(beats[1].Reader().U64(), 101001u);
    EXPECT_EQ(socket->GetLastHeartbeat(), 101001u);

    OS::Testing::AdvanceTickCount(40);
    // The echo brings back the tick that was sent: the clock is at 101041, so the latency is
    // 101041 - 101001 = 40.
    socket->OnHeartbeatEcho(101001);
    EXPECT_EQ(socket->GetHeartbeatLatency(), 40);
    // A tick ahead of the clock would give a negative latency, which is raised to 0.
    socket->OnHeartbeatEcho(999999);
    EXPECT_EQ(socket->GetHeartbeatLatency(), 0) << "never below 0";
}

TEST_F(CQMSocketTest, PacketLockHoldsRequestsAndReleasesEachWhole)
{
    ConnectNow();
    socket->SetPacketLock(1);
    XPacket heartbeat(1, 6);
    heartbeat.WriteInt64(5);
    EXPECT_TRUE(socket->Send(heartbeat)) << "system messages pass the lock";
    XPacket move(5, 3);
    move.WriteInt(0x01020304);
    move.WriteFloat(1.0f);
    XPacket chat(7, 1);
    chat.WriteWString(u"hey");
    // False means held, not lost: the request is kept and goes out when the lock is lifted, so a
    // caller must not send it again.
    EXPECT_FALSE(socket->Send(move));
    EXPECT_FALSE(socket->Send(chat));
    // The 10 counts the two command bytes and the eight bytes of fields.
    EXPECT_TRUE(log.Contains("Packet Locked>> 5 / 3 : 10"));
    ASSERT_TRUE(peer.WaitForMessages(1));
    PumpFor(std::chrono::milliseconds(20));
    EXPECT_EQ(peer.Received().size(), 1u) << "only the heartbeat went out";

    socket->SetPacketLock(0);
    ASSERT_TRUE(peer.WaitForMessages(2));
    // All held requests travel in one message with the commands 0 / 0, in the order they were
    // sent.
    const PeerMessage batch = peer.Received()[1];
    EXPECT_EQ(batch.Main(), 0);
    EXPECT_EQ(batch.Sub(), 0);
    // Each request keeps its own five-byte header, whose length includes the header: 5 + 2 + 8 =
    // 15 for the move. The chat's text has a length of 7: three characters of two bytes and one
    // closing zero byte, so 5 + 2 + 2 + 7 = 16.
    const Bytes expected = {
        2, 0, 15, 0, 1, 5, 3, 4, 3, 2, 1, 0, 0, 0x80, 0x3F,             // the move, whole
        2, 0, 16, 0, 1, 7, 1, 7, 0, 'h', 0, 'e', 0, 'y', 0, 0,          // the chat, whole
    };
    EXPECT_EQ(batch.Fields(), expected);
    EXPECT_FALSE(socket->HasHeldRequests());

    socket->SetPacketLock(1);
    socket->SetPacketLock(0);
    PumpFor(std::chrono::milliseconds(20));
    EXPECT_EQ(peer.Received().size(), 2u) << "lifting an empty lock sends nothing";
}

TEST_F(CQMSocketTest, HeldRequestsBeyondOneMessageGoOutInSeveralBatches)
{
    ConnectNow();
    socket->SetPacketLock(1);
    // Each request is 30007 bytes with header and commands. Two fit into one batch; a third would
    // bring it to over 90000, more than the header's two-byte length can express.
    const std::vector<uint8_t> block(30000, 0x5A);
    for (int i = 0; i < 3; ++i)
    {
        XPacket request(8, static_cast<uint8_t>(i));
        request.WriteBytes(block.data(), block.size());
        socket->Send(request);
    }
    socket->SetPacketLock(0);
    ASSERT_TRUE(peer.WaitForMessages(2));
    PumpFor(std::chrono::milliseconds(20));
    const auto received = peer.Received();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].payload.size(), 2u + 2 * 30007);
    EXPECT_EQ(received[1].payload.size(), 2u + 30007);
    // Skips the batch's two command bytes, the request's five-byte header and its main command.
    EXPECT_EQ(received[1].payload[2 + 5 + 1], 2) << "the third request, by its sub command";
}

TEST_F(CQMSocketTest, PendingRepliesBlockForFiveSecondsAcrossTheTickWrap)
{
    struct Case
    {
        const char* name;
        uint64_t start;
    };
    // The second start lies 4096 ms before the 32-bit wrap, so the five seconds end 904 ms behind
    // it. Comparing cut-off tick values directly would end the wait at once or never.
    const Case kCases[] = {{"plain", 100000}, {"across the 32-bit wrap", 0xFFFFF000ull}};
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        OS::Testing::SetTickCount(c.start);
        EXPECT_FALSE(socket->IsReplyPending(39, 2));
        socket->SetPendingReply(39, 2, CQMSocket::kPendingReplySeconds);
        OS::Testing::AdvanceTickCount(4999);
        EXPECT_TRUE(socket->IsReplyPending(39, 2));
        EXPECT_FALSE(socket->IsReplyPending(39, 6)) << "entries are per (main, sub)";
        OS::Testing::AdvanceTickCount(1);
        EXPECT_FALSE(socket->IsReplyPending(39, 2));
        // Set again without moving the clock, so only ClearPendingReply can have ended the wait.
        socket->SetPendingReply(39, 2, CQMSocket::kPendingReplySeconds);
        socket->ClearPendingReply(39, 2);
        EXPECT_FALSE(socket->IsReplyPending(39, 2));
    }
}

TEST_F(CQMSocketTest, ErrorRepliesReachTheErrorSlotOfTheFirstSceneOnly)
{
    Testing::RecordingScene second;
    ConnectNow();
    // The high bit of the sub command marks an error reply to request 33, and the two bytes are
    // its error code. It goes to the error slot and never to the normal one, so `seen` stays
    // empty.
    ASSERT_TRUE(peer.Send(9, 0x80 | 33, PeerFields().U16(0x1234)));
    ASSERT_TRUE(Pump([&] { return !scene.errors.empty(); }));
    EXPECT_EQ(scene.errors, (std::vector<uint16_t>{0x1234}));
    EXPECT_TRUE(scene.seen.empty());
    EXPECT_TRUE(second.errors.empty()) << "the first scene took the message out";
    EXPECT_TRUE(second.seen.empty());
}

TEST_F(CQMSocketTest, AMessageWhoseReadsFailIsLogged)
{
    ConnectNow();
    scene.reaction = [](XPacket& packet, uint8_t, uint8_t) {
        std::u16string name;
        packet.ReadWString(name, 20);
    };
    // The text claims 200 bytes but a single one follows, so the handler's read fails. The socket
    // notices this after the handler returns, without the handler reporting it.
    ASSERT_TRUE(peer.Send(3, 7, PeerFields().U16(200).U8('x')));
    ASSERT_TRUE(Pump([&] { return !scene.seen.empty(); }));
    EXPECT_TRUE(log.Contains("CQMSocket::OnPacket>> Malformed message (3 / 7)"));
    log.Clear();
    ASSERT_TRUE(peer.Send(3, 7, PeerFields().WStr(u"Ria")));
    // The scene still holds the first message, hence two.
    ASSERT_TRUE(Pump([&] { return scene.seen.size() == 2; }));
    EXPECT_FALSE(log.Contains("CQMSocket::OnPacket>> Malformed message (3 / 7)"));
}

// The message's profiling element is stopped as its id names it once the scenes are done, also when a handler
// removed every element and set its own up again meanwhile.
TEST_F(CQMSocketTest, AMessageIsTimedUnderItsElementEvenWhenAHandlerSetsTheProfilingUpAnew)
{
    const int32_t id = ProfilingId::PacketParseElement(4);
    struct Case
    {
        const char* name;
        bool anew;
    };
    const Case kCases[] = {{"the elements kept", false}, {"the elements removed and the message's started anew", true}};
    const std::vector<uint8_t> message = {2, 0, 8, 0, 1, 4, 1, 0x42}; // header (length 8), main 4, sub 1, one byte
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        // Starts each case with no accumulated time, so the 7 below is that of one message.
        VisProfiling_cl::Reset();
        VisProfiling_cl::AddGroup("network");
        ASSERT_TRUE(VisProfiling_cl::AddElement(id, "packet parse : 04", 0));
        OS::Testing::SetMonotonicMicroseconds(1000);
        scene.reaction = [&](XPacket&, uint8_t, uint8_t) {
            if (c.anew)
            {
                // Destroys the element that the socket started. A pointer to it kept across the
                // handler would dangle, while the id finds the new element.
                VisProfiling_cl::GetRoot()->RemoveAllChildren();
                VisProfiling_cl::AddElement(id, "packet parse : 04", 0);
                VisProfiling_cl::StartElementProfiling(id);
            }
            // Comes after the restart, so the element has run for 7 microseconds in both cases.
            OS::Testing::AdvanceMonotonicMicroseconds(7);
        };
        XPacket packet;
        // Header and payload are passed apart: the first five bytes, then the three with main, sub
        // and the field. OnPacket is called directly, with no connection involved.
        packet.InitFromReceived(message.data(), message.data() + XPacket::kHeaderSize,
                                message.size() - XPacket::kHeaderSize);
        EXPECT_TRUE(socket->OnPacket(packet));
        ASSERT_EQ(scene.seen.size(), 1u);
        EXPECT_EQ(scene.seen.back(), (Testing::RecordingScene::Seen{4, 1, {0x42}}));
        scene.seen.clear();
        ASSERT_NE(VisProfiling_cl::GetElement(id), nullptr);
        EXPECT_EQ(VisProfiling_cl::GetElement(id)->GetAccumulatedMicroseconds(), 7u);
    }
    VisProfiling_cl::Reset();
}

TEST_F(CQMSocketTest, ALostConnectionWithoutAMessageBoxIsNamedOnceAndEndsTheClient)
{
    VisionApp_cl application;
    Vision::SetApplication(&application);
    ConnectNow();
    peer.DropConnection();
    ASSERT_TRUE(Pump([&] { return DisconnectNotices() > 0; }));
    // More steps after the first notice, as a second one would show up only there.
    PumpFor(std::chrono::milliseconds(20));
    EXPECT_EQ(DisconnectNotices(), 1);
    EXPECT_TRUE(application.WantsToQuit()) << "no box is there to wait for its OK";
    // The application is a local of the test, so the global pointer to it must be cleared before
    // it goes.
    Vision::SetApplication(nullptr);
    EXPECT_TRUE(log.Contains("CQMSocket::OnDisConnect() -> g_spApp->Quit()"));
}

TEST_F(CQMSocketTest, TheLostConnectionBoxQuitsOnItsOkButtonAlone)
{
    VisionApp_cl application;
    Vision::SetApplication(&application);
    // The return value doesn't say whether the client quits: 1 gives true like 0 and still leaves
    // it running.
    EXPECT_TRUE(socket->OnDisConnectQuit(1));
    EXPECT_FALSE(application.WantsToQuit());
    EXPECT_FALSE(socket->OnDisConnectQuit(2));
    EXPECT_TRUE(socket->OnDisConnectQuit(0));
    EXPECT_TRUE(application.WantsToQuit());
    Vision::SetApplication(nullptr);
    EXPECT_TRUE(log.Contains("CQMSocket::OnDisConnect() -> g_spApp->Quit()"));
}
