// What the server runs of another player's skill on the online road: the missile it launches for her is made from
// her judgment, homes on the own character, sticks to her and ends; the trap it places for her is made; a chain of
// a judgment that is no chain makes nothing. Her stop, slide and upper-body turn put her where the server says.
// The own character's damage frame counts up her combo.
#include "GameClient/Network/Records/BattleRecords.h"
#include "tests/EndToEnd/OnlineMazeRoad.h"
#include "tests/Support/LoginRoadServer.h"
#include "tests/Support/PeerRecord.h"
#include "tests/Support/ProtocolPeer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <string>
#include <thread>

namespace
{
using namespace Testing::LoginRoad;

// The projectile road's missile of the sample tables and the judgments of its action: the trap and the missile.
constexpr int32_t kRoadMissileSkill = 5007;
constexpr int16_t kRoadTrapJudgment = 103;
constexpr int16_t kRoadMissileJudgment = 104;
constexpr uint32_t kRoadMissileSession = 501;
constexpr uint32_t kRoadTrapSession = 502;
constexpr uint32_t kRoadChainSession = 503;
constexpr int16_t kRoadComboAdded = 3;

STSkillPosInfo RoadSkillBlock(float x, float y, float yaw)
{
    STSkillPosInfo block;
    block.position = {x, y, 3.0f};
    block.direction = yaw;
    return block;
}

STProjectileBroadcast RoadLaunch(int16_t judgment, uint32_t session)
{
    STProjectileBroadcast launch;
    launch.moverId = kOtherPlayerId;
    launch.skillId = kRoadMissileSkill;
    launch.triggerIndex = judgment;
    launch.position = {60.0f, 2.0f, 60.0f};
    launch.direction = {0.0f, 0.0f, 1.0f};
    launch.projectileId = static_cast<int32_t>(session);
    return launch;
}

class ProjectileRoadTest : public Testing::OnlineMazeRoad
{
};

TEST_F(ProjectileRoadTest, TheServersMissileTrapAndCorrectionsOfAnotherPlayersSkillReachTheClient)
{
    peer.OnMessage(17, 34,
                   [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                   {
                       to.Send(4, 17, Testing::PeerRecord(OtherPlayer()));
                       std::this_thread::sleep_for(std::chrono::milliseconds(1500));
                       STSkillActionBroadcast use;
                       use.moverId = kOtherPlayerId;
                       use.skillId = kRoadMissileSkill;
                       use.pos = RoadSkillBlock(60.0f, 2.0f, 180.0f);
                       to.Send(6, 16, Testing::PeerRecord(use));
                       std::this_thread::sleep_for(std::chrono::milliseconds(200));
                       to.Send(6, 50, Testing::PeerRecord(RoadLaunch(kRoadMissileJudgment, kRoadMissileSession)));
                       to.Send(6, 58, Testing::PeerFields().U32(kRoadMissileSession).U32(kCharacterId));
                       to.Send(6, 53, Testing::PeerFields().U32(kRoadMissileSession).F32(0.0f).F32(0.0f).F32(100.0f)
                                          .U32(kCharacterId));
                       to.Send(6, 59, Testing::PeerFields().U32(kRoadMissileSession));
                       to.Send(6, 50, Testing::PeerRecord(RoadLaunch(kRoadTrapJudgment, kRoadTrapSession)));
                       STChainBroadcast chain;
                       chain.moverId = kOtherPlayerId;
                       chain.skillId = kRoadMissileSkill;
                       chain.triggerIndex = kRoadMissileJudgment;
                       chain.chainValue = static_cast<int32_t>(kRoadChainSession);
                       chain.targetId = kCharacterId;
                       to.Send(6, 56, Testing::PeerRecord(chain));
                       to.Send(6, 57, Testing::PeerFields().U32(kRoadChainSession).U8(1).U32(kCharacterId));
                       // A second on, the server stops Wren, slides her on and turns her for an upper-body motion.
                       std::this_thread::sleep_for(std::chrono::milliseconds(1000));
                       to.Send(6, 72, Testing::PeerFields().U32(kOtherPlayerId).F32(200.0f).F32(50.0f).F32(3.0f)
                                          .F32(90.0f));
                       to.Send(6, 83, Testing::PeerFields().U32(0).U8(1).U32(kOtherPlayerId).F32(260.0f)
                                          .F32(50.0f).F32(3.0f).F32(30.0f).F32(0.2f));
                       to.Send(6, 75, Testing::PeerFields().U32(kOtherPlayerId).U32(0xFFFFFFFFu).F32(45.0f));
                       // Rowan's own damage frame without hits adds three to her combo; her cool-times are halved.
                       std::this_thread::sleep_for(std::chrono::milliseconds(1500));
                       STAttackResultInfo frame;
                       frame.attackerId = kCharacterId;
                       frame.skillId = kRoadMissileSkill;
                       frame.triggerIndex = kRoadMissileJudgment;
                       frame.resultValue = kRoadComboAdded;
                       to.Send(6, 19, Testing::PeerRecord(frame));
                       to.Send(6, 124, Testing::PeerFields().U32(kCharacterId).F32(50.0f));
                   });
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/projectiles.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);
    const std::string missile = "ServerProjectile>> session(" + std::to_string(kRoadMissileSession) +
                                ") projectile(Missile) owner(77) target(" + std::to_string(kCharacterId) +
                                ") attached(" + std::to_string(kCharacterId) + ")";
    EXPECT_TRUE(Contains(result, missile)) << "the missile homes on Rowan and sticks to her";
    EXPECT_TRUE(std::regex_search(result.standardOutput + result.standardError,
                                  std::regex(R"(ServerProjectile>> session\(501\) [^\r\n]* ended\(1\))")))
        << "the end makes it leave on its next update";
    Testing::ExpectLog(result, {{"CreateFlareHole>> skill(5007) judgment(103)", "the trap the server placed"},
                                {"ServerProjectile>> session(503) none", "a missile's judgment makes no chain"}});
    EXPECT_FALSE(Contains(result, "CreateChainLightning is Failed")) << "and says nothing of it";
    EXPECT_FALSE(Contains(result, "Missiing ActionEvent")) << "her judgments are those of the skill she plays";
    EXPECT_TRUE(Contains(result, "OtherPlayers>> id(77) name(Wren)"));
    EXPECT_TRUE(std::regex_search(result.standardOutput + result.standardError,
                                  std::regex(R"(OtherPlayers>> id\(77\) [^\r\n]* pos\(260, 50\) yaw\(45\))")))
        << "stopped, slid to the list's target and turned by the upper-body motion";
    EXPECT_TRUE(std::regex_search(result.standardOutput + result.standardError,
                                  std::regex(R"(waited \w+: SetCombo\(3\b)")))
        << "the combo window counts Rowan's own frame";
}
} // namespace
