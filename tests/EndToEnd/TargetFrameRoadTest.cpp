// The target frame on the online maze road: the player's own blows reach a creature of the players' own nation and
// a boss. Nobody the player counts as its own side gets a frame; the boss takes the boss frame (slot 1) with its
// name, its HP and its maximum.
#include "GameClient/Network/Records/BattleRecords.h"
#include "GameClient/Network/Records/MovementRecords.h"
#include "tests/EndToEnd/OnlineMazeRoad.h"
#include "tests/EndToEnd/RoadMonster.h"
#include "tests/Support/LoginRoadServer.h"
#include "tests/Support/PeerRecord.h"
#include "tests/Support/ProtocolPeer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <string>
#include <thread>
#include <vector>

namespace
{
// The sample's marsh creature of the players' nation 0 and its marsh king, grade 4.
constexpr int32_t kFriendlyRow = 190;
constexpr int32_t kBossRow = 160;
constexpr uint32_t kFriendly = 9501;
constexpr uint32_t kBoss = 9502;
// The Warrior's whirl and the judgment of its action data.
constexpr int32_t kRowansWhirl = 5001;
constexpr int16_t kRowansWhirlJudgment = 101;
constexpr int32_t kHpLeftByTheWhirl = 70;

// Rowan's whirl with one hit on the target, which keeps the HP left.
STAttackResultInfo RowansWhirlOn(uint32_t targetId)
{
    STAttackResultInfo frame;
    frame.attackerId = Testing::LoginRoad::kCharacterId;
    frame.pos.position = {60.0f, 2.0f, 3.0f};
    frame.pos.direction = 180.0f;
    frame.skillId = kRowansWhirl;
    frame.triggerIndex = kRowansWhirlJudgment;
    frame.damageFrameFlag = 1;
    STAttackHitInfo hit;
    hit.targetId = targetId;
    hit.reactionType = 1;
    hit.damage = 30;
    hit.targetHp = kHpLeftByTheWhirl;
    hit.hitPart = 255;
    frame.hits = {hit};
    return frame;
}

bool AnyCallStarts(const std::vector<std::string>& calls, const std::string& start)
{
    for (const std::string& call : calls)
        if (call.rfind(start, 0) == 0) return true;
    return false;
}

class TargetFrameRoadTest : public Testing::OnlineMazeRoad
{
};

TEST_F(TargetFrameRoadTest, AFriendlyCreatureGetsNoFrameAndABossTakesTheBossFrame)
{
    peer.OnMessage(17, 34,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       to.Send(4, 21, Testing::PeerRecord(STMonsterInOutList{
                                          {Testing::RoadMonster(kFriendly, kFriendlyRow, 60.0f, 40.0f),
                                           Testing::RoadMonster(kBoss, kBossRow, 60.0f, -40.0f)}}));
                       // They are placed a few frames after their records arrive.
                       std::this_thread::sleep_for(std::chrono::milliseconds(1500));
                       to.Send(6, 19, Testing::PeerRecord(RowansWhirlOn(kFriendly)));
                       // Past the frame's HP throttle of 0.2 s.
                       std::this_thread::sleep_for(std::chrono::milliseconds(400));
                       to.Send(6, 19, Testing::PeerRecord(RowansWhirlOn(kBoss)));
                   });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/hud-targets.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);
    const std::string text = Testing::Console(result);
    const std::vector<std::string> types = Testing::PrintedCalls(text, "GameContainer", "SetType");
    const std::vector<std::string> hps = Testing::PrintedCalls(text, "GameContainer", "SetHp");
    EXPECT_FALSE(AnyCallStarts(types, "SetType(" + std::to_string(kFriendly) + ","))
        << "the creature of the player's own nation is refused the frame";
    EXPECT_FALSE(AnyCallStarts(hps, "SetHp(2, " + std::to_string(kFriendly) + ","));
    EXPECT_FALSE(AnyCallStarts(hps, "SetHp(0, " + std::to_string(kFriendly) + ","));
    EXPECT_TRUE(AnyCallStarts(types, "SetType(" + std::to_string(kBoss) + ", 2, 1)"));
    EXPECT_TRUE(AnyCallStarts(hps, "SetHp(1, " + std::to_string(kBoss) + ", "))
        << "the grade-4 king takes the boss frame, slot 1";
    EXPECT_FALSE(AnyCallStarts(hps, "SetHp(2, " + std::to_string(kBoss) + ","));
    EXPECT_TRUE(std::regex_search(text, std::regex("SetHp\\(1, " + std::to_string(kBoss) + ", u\"[^\"]*\", 0, " +
                                                   std::to_string(kHpLeftByTheWhirl) + ", ")))
        << "with the HP the server left it and the row's table value 0";
}
} // namespace
