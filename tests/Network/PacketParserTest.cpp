/*
 * Tests the packet parser's buffer of delayed message copies and the per-frame step that releases
 * them. A copy is pushed with a delay, Update takes the elapsed seconds off, and copies that are
 * due reach the recording scene, whose list shows which came out and in what order. Further tests
 * cover the buffer's limits, the latency that spaces out the steps, and the maze and last-skill
 * state. Each test has its own parser, so nothing is carried over.
 */
#include "GameClient/Network/CPacketParser.h"

#include "tests/Network/NetworkFixture.h"

#include <gtest/gtest.h>

using Testing::RecordingScene;

class PacketParserTest : public ::testing::Test
{
protected:
    // A movement copy (5, 1) whose first field tells the copies apart.
    void PushMove(uint8_t tag, float delay)
    {
        // The tag is the only field written, so it comes back as the first recorded byte and Tags
        // can read the release order from it.
        XPacket packet(5, 1);
        packet.WriteByte(tag);
        buffer().Push(packet, 2, delay);
    }
    std::vector<uint8_t> Tags() const
    {
        std::vector<uint8_t> tags;
        for (const auto& seen : scene.seen)
            tags.push_back(seen.fields.empty() ? 0 : seen.fields[0]);
        return tags;
    }
    CMyPacketBuffer& buffer() { return parser->GetPacketBuffer(); }

    // Declared before the parser, so it is attached to the hub first and is still there when the
    // parser is destroyed.
    RecordingScene scene;
    std::unique_ptr<CPacketParser> parser = std::make_unique<CPacketParser>();
};

TEST_F(PacketParserTest, CopiesAreReleasedAfterTheirDelaysInOrder)
{
    ASSERT_TRUE(parser->IsSocketReady());
    // Pushed out of order on purpose: the buffer sorts by delay, giving 0.2, 0.3, 0.5. The steps
    // then add up to 0.25, 0.35 and 1.35 seconds, each passing one more delay.
    PushMove(5, 0.5f);
    PushMove(2, 0.2f);
    PushMove(3, 0.3f);
    ASSERT_EQ(buffer().GetCount(), 3);
    EXPECT_FLOAT_EQ(buffer().GetDelay(0), 0.2f);
    EXPECT_FLOAT_EQ(buffer().GetDelay(2), 0.5f);
    parser->Update(0.25f);
    EXPECT_EQ(Tags(), (std::vector<uint8_t>{2}));
    parser->Update(0.1f);
    EXPECT_EQ(Tags(), (std::vector<uint8_t>{2, 3}));
    parser->Update(1.0f);
    EXPECT_EQ(Tags(), (std::vector<uint8_t>{2, 3, 5}));
    EXPECT_EQ(buffer().GetCount(), 0);
    EXPECT_EQ(scene.seen[0].main, 5);
    EXPECT_EQ(scene.seen[0].sub, 1);
}

TEST_F(PacketParserTest, ACopyWithNoDelayWaitsForTheNextStep)
{
    PushMove(1, 0.0f);
    // Push only stores the copy; even with delay 0 it takes an Update to hand it out.
    EXPECT_TRUE(scene.seen.empty());
    parser->Update(0.016f);
    EXPECT_EQ(Tags(), (std::vector<uint8_t>{1}));
}

TEST_F(PacketParserTest, AFullBufferDropsTheCopyWithTheLargestDelay)
{
    // Fills the buffer with delays 1 to 100, the tag being one less than the delay. The copy
    // pushed next, with delay 0.5, goes to the front and drives out tag 99, leaving tag 98 last.
    for (int i = 0; i < CMyPacketBuffer::kMaxHeld; ++i)
        PushMove(static_cast<uint8_t>(i), 1.0f + static_cast<float>(i));
    PushMove(200, 0.5f);
    EXPECT_EQ(buffer().GetCount(), CMyPacketBuffer::kMaxHeld);
    EXPECT_FLOAT_EQ(buffer().GetDelay(0), 0.5f);
    EXPECT_FLOAT_EQ(buffer().GetDelay(CMyPacketBuffer::kMaxHeld - 1), 99.0f) << "the copy with delay 100 is lost";
    XPacket late(5, 1);
    EXPECT_FALSE(buffer().Push(late, 2, 500.0f)) << "a new copy with the largest delay is itself the one lost";
    // Longer than any delay held, so a single step releases the whole buffer.
    parser->Update(1000.0f);
    ASSERT_EQ(scene.seen.size(), static_cast<size_t>(CMyPacketBuffer::kMaxHeld));
    EXPECT_EQ(Tags().front(), 200);
    EXPECT_EQ(Tags().back(), 98);
}

TEST_F(PacketParserTest, AMessageTooLongForACopyIsRefused)
{
    XPacket big(5, 1);
    const std::vector<uint8_t> block(5000, 1);
    big.WriteBytes(block.data(), block.size());
    EXPECT_FALSE(buffer().Push(big, 2, 0.0f));
    EXPECT_EQ(buffer().GetCount(), 0);
}

TEST_F(PacketParserTest, TheLatencyGatesTheNetworkStep)
{
    parser->SetLatencyMilliseconds(50);
    PushMove(1, 0.0f);
    // The frames add up to 16, 32 and 48 ms, all below the latency of 50, so even a copy without
    // delay has to wait.
    for (int frame = 1; frame <= 3; ++frame)
    {
        parser->Update(0.016f);
        EXPECT_TRUE(scene.seen.empty()) << "frame " << frame;
    }
    parser->Update(0.016f);
    EXPECT_EQ(Tags(), (std::vector<uint8_t>{1})) << "the fourth frame (64 ms) runs the step";
    PushMove(2, 0.0f);
    parser->Update(0.016f);
    EXPECT_EQ(scene.seen.size(), 1u) << "the accumulator started again from 0";
}

TEST_F(PacketParserTest, DelayedCopiesAreDispatchedWhileNetworkDispatchIsOff)
{
    // The switch does not stop copies already in the buffer; they still reach the scene.
    parser->SetNetworkDispatchEnabled(false);
    PushMove(1, 0.0f);
    parser->Update(0.016f);
    EXPECT_EQ(Tags(), (std::vector<uint8_t>{1}));
}

TEST_F(PacketParserTest, InMazeFollowsTheLoadedWorld)
{
    EXPECT_FALSE(parser->IsInMaze());
    parser->SetInMaze(1);
    parser->SetCurrentMazeKind(3);
    EXPECT_TRUE(parser->IsInMaze());
    // The open world kind overrides the flag, which is still 1 here.
    parser->SetCurrentMazeKind(CPacketParser::kMazeKindOpenWorld);
    EXPECT_FALSE(parser->IsInMaze());
    parser->SetInMaze(0);
    // Leaving the maze keeps the record of having been in one; only Clear resets it, together with
    // the last skill.
    EXPECT_EQ(parser->GetWasInMaze(), 1);
    parser->SetLastSkillSent(77);
    parser->Clear();
    EXPECT_EQ(parser->GetLastSkillSent(), 0);
    EXPECT_EQ(parser->GetWasInMaze(), 0);
}
