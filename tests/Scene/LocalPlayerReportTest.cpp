// The local player's movement reports as the protocol peer receives them, frame by frame: in a maze a run is
// reported when it starts and its stop when it ends, a standing player refreshes about once a second, others
// watching shorten the gaps, a player stuck at a wall is reported once; in a district a start and a stop follow
// 0.7 s after they happened; nothing leaves while the reports are off or the arena's matching holds the frame.
#include "tests/Scene/LocalPlayerFrameFixture.h"

#include "GameClient/GameObject/Player/LocalPlayerWorldInteractions.h"
#include "GameClient/Manager/BattleArenaMatchState.h"
#include "GameClient/Manager/WorldResourceHandler.h"

#include <gtest/gtest.h>

#include <bit>

namespace
{
using Testing::PeerMessage;

constexpr size_t kPositionXOffset = 12;
constexpr size_t kStuckFlagOffset = 45;

float FloatAt(const PeerMessage& message, size_t offset)
{
    const std::vector<uint8_t> fields = message.Fields();
    uint32_t bits = 0;
    for (size_t i = 0; i < 4; ++i)
        bits |= static_cast<uint32_t>(fields.at(offset + i)) << (8 * i);
    return std::bit_cast<float>(bits);
}

class LocalPlayerReportTest : public Testing::LocalPlayerFrameTest
{
protected:
    void TearDown() override
    {
        BattleArenaMatchState::GetInstance().Reset();
        WorldResourceHandler::GetInstance().m_mazeKind = 14;
        LocalPlayerFrameTest::TearDown();
    }
};

TEST_F(LocalPlayerReportTest, ASoloRunInAMazeIsReportedOnceAndItsStopWhenTheKeyIsReleased)
{
    EnterMaze();
    // The player enters this maze in its battle pose, where letting go of the key leaves the run's motion to end by
    // itself; out of it the release ends the run at once.
    LocalPlayer().ChangeBattlePose(0, 0);
    Frames(0.2f);
    Press(CKeyOption::kUp);
    Frames(0.9f);
    EXPECT_TRUE(LocalPlayer().IsMoving());
    EXPECT_EQ(Received(5, 1).size(), 1u) << "the target moves with the player, but nothing else changed";
    EXPECT_TRUE(Received(5, 3).empty());

    Release(CKeyOption::kUp);
    Frames(0.2f);
    EXPECT_EQ(Received(5, 1).size(), 1u);
    EXPECT_EQ(Received(5, 3).size(), 1u) << "the stop";
}

TEST_F(LocalPlayerReportTest, AStandingPlayerRefreshesItsPositionAboutOnceASecond)
{
    EnterMaze();
    Frames(3.05f);
    EXPECT_EQ(Received(5, 34).size(), 3u);
    EXPECT_TRUE(Received(5, 1).empty());
}

TEST_F(LocalPlayerReportTest, OthersWatchingShortenTheGapBetweenTheReportsOfATurningPlayer)
{
    struct Case
    {
        const char* name;
        uint8_t mazeKind;
        int32_t mode;
        size_t reports; // in 2 s of turning every frame
    };
    const Case cases[] = {
        {"solo", 14, 2, 1},           // a turn is reported after 1.0 s
        {"grouped, mode 3", 5, 3, 4}, // every 0.45 s at most
        {"grouped, mode 1", 5, 1, 6}, // every 0.3 s while idle
    };
    EnterMaze();
    CMyPlayer& player = LocalPlayer();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Peer().ClearReceived();
        WorldResourceHandler::GetInstance().m_mazeKind = c.mazeKind;
        player.SetMoveReportMode(c.mode);
        player.MoveReport().SetTimer(0.0f);
        for (int frame = 0; frame < 100; ++frame)
        {
            player.m_sMotion = eMotion_Idle;
            Turn(player.GetOrientationYaw() + 3.0f);
            Frame();
        }
        EXPECT_EQ(Received(5, 3).size(), c.reports);
    }
}

TEST_F(LocalPlayerReportTest, APlayerRunningAgainstAWallIsReportedOnceMoreWithItsOwnPositionAndTheStuckFlag)
{
    EnterMaze();
    CMyPlayer& player = LocalPlayer();
    Frames(0.2f);
    const hkvVec3 wall = player.GetPosition();
    Press(CKeyOption::kUp);
    for (int frame = 0; frame < 150; ++frame)
    {
        Frame();
        player.SetPosition_ForLua(wall); // the wall holds the player where it started
    }
    const auto moves = Received(5, 1);
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0].Fields().at(kStuckFlagOffset), 0);
    EXPECT_EQ(moves[1].Fields().at(kStuckFlagOffset), 1);
    EXPECT_EQ(FloatAt(moves[1], 28), wall.x) << "the own position as the target";
}

TEST_F(LocalPlayerReportTest, AShortRunInADistrictIsReportedAsAStartAndAStopEachSevenTenthsOfASecondLater)
{
    EnterDistrict();
    CMyPlayer& player = LocalPlayer();
    Frames(0.2f);
    const hkvVec3 start = player.GetPosition();
    Press(CKeyOption::kUp);
    Frames(0.5f);
    Release(CKeyOption::kUp);
    EXPECT_TRUE(Received(5, 1).empty()) << "nothing before the stop";
    Frames(0.14f);
    EXPECT_TRUE(Received(5, 1).empty()) << "0.64 s after the start";
    Frames(0.1f);
    const auto starts = Received(5, 1);
    ASSERT_EQ(starts.size(), 1u) << "0.74 s after the start";
    EXPECT_EQ(FloatAt(starts[0], kPositionXOffset), start.x) << "where the run began";
    Frames(0.4f);
    EXPECT_TRUE(Received(5, 3).empty()) << "0.64 s after the stop";
    Frames(0.1f);
    EXPECT_EQ(Received(5, 3).size(), 1u) << "0.74 s after the stop";
}

TEST_F(LocalPlayerReportTest, AJumpIsReportedAtOnceInAMazeAndSevenTenthsOfASecondLaterInADistrict)
{
    struct Case
    {
        const char* name;
        bool maze;
        size_t reportsAtOnce;
    };
    const Case cases[] = {{"maze", true, 1u}, {"district", false, 0u}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        if (c.maze)
            EnterMaze();
        else
            EnterDistrict();
        CMyPlayer& player = LocalPlayer();
        Frames(0.2f);
        Peer().ClearReceived();
        player.ActionJump();
        ASSERT_TRUE(IsJumpMotionType(player.m_sMotion));
        Frames(0.64f);
        EXPECT_EQ(Received(5, 5).size(), c.reportsAtOnce) << "0.64 s after the jump";
        Frames(0.1f);
        EXPECT_EQ(Received(5, 5).size(), 1u) << "0.74 s after the jump, once";
        CPacketParser::GetInstance().SetInMaze(0);
    }
}

TEST_F(LocalPlayerReportTest, NothingLeavesWhileTheReportsAreOffOrTheArenaMatchingHoldsTheFrame)
{
    EnterMaze();
    CMyPlayer& player = LocalPlayer();
    player.MoveReport().SetAllowed(false);
    Frames(1.5f);
    EXPECT_TRUE(Received(5, 34).empty()) << "reports off";

    Peer().ClearReceived();
    player.MoveReport().SetAllowed(true);
    BattleArenaMatchState::GetInstance().SetMatchingState(BattleArenaMatchState::kMatchWaitingStart);
    Frames(1.5f);
    EXPECT_TRUE(Received(5, 34).empty());
    EXPECT_TRUE(Received(1, 6).empty()) << "no heartbeat";

    BattleArenaMatchState::GetInstance().SetMatchingState(BattleArenaMatchState::kMatchStarted);
    Frames(1.5f);
    EXPECT_EQ(Received(1, 6).size(), 2u) << "at once, then a second later";
    EXPECT_EQ(Received(5, 34).size(), 1u);
}
TEST_F(LocalPlayerReportTest, AMovementKeyEndsALoopMotionThatIsNotFurnitureFromItsLoopStage)
{
    EnterDistrict();
    CMyPlayer& player = LocalPlayer();
    player.WorldInteractions().StartReportedLoopMotion("", "Loop", "", "");
    ASSERT_TRUE(player.LoopMotion().IsActive());
    Frame();
    EXPECT_TRUE(player.LoopMotion().IsActive()) << "no key held";
    Press(CKeyOption::kUp);
    Frame();
    EXPECT_FALSE(player.LoopMotion().IsActive());
}
} // namespace
