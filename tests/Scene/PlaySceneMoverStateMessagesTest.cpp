// What the battle and synchronisation messages leave on the movers: another mover's skill use keeps its action
// byte, its random trap index and when it came, and plays as a layered action when the skill may start now; a
// damage frame gives a traced target the point its hit struck; a stance keeps its value; a slide keeps its target
// as the trace target; an upper-body motion is laid over a running skill once; a defence type without a time is
// fixed; and a player turns into a monster of the table and back.
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Character/MotionType.h"
#include "GameClient/Network/Records/BattleRecords.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "Platform/Engine/VisTimer.h"
#include "tests/Scene/DeliverReceived.h"
#include "tests/Scene/PlaySceneFixture.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/SpawnMotion.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace
{
using Testing::Payload;

constexpr uint32_t kLayeringUserId = 43;
constexpr uint32_t kLayeringUserRow = 79;
constexpr uint32_t kTransformingWrenId = 77;
constexpr uint32_t kTransformRow = 80;
constexpr uint32_t kTransformMonsterId = 900;
// Skills by the state they may start in: never, during an attack, standing or moving, always.
constexpr int32_t kFirstUsableSkill = 4400;

tb_Skill UsableSkill(uint8_t usableState)
{
    tb_Skill skill;
    skill.id = static_cast<uint32_t>(kFirstUsableSkill + usableState);
    skill.usableState = usableState;
    return skill;
}

class PlaySceneMoverStateMessagesTest : public Testing::PlaySceneFixture
{
protected:
    void SetUp() override
    {
        PlaySceneFixture::SetUp();
        characterTables->ReplaceTable("tb_Monster", std::vector<tb_Monster>{Testing::MonsterRow(kLayeringUserRow),
                                                                            Testing::MonsterRow(kTransformRow)});
        characterTables->ReplaceTable(
            "tb_Skill", std::vector<tb_Skill>{UsableSkill(0), UsableSkill(1), UsableSkill(2), UsableSkill(3)});
        user = objects->CreateMonster(hkvVec3(0, 0, 0), kLayeringUserId, kLayeringUserRow, "", "");
        ASSERT_NE(user, nullptr);
        Testing::EndSpawnMotion(*user);
        wren = objects->CreatePlayer(hkvVec3(0, 100, 0), "Wren", 1, kTransformingWrenId, false, 0).GetPtr();
        ASSERT_NE(wren, nullptr);
    }

    static STSkillActionBroadcast Use(int32_t skillId)
    {
        STSkillActionBroadcast use;
        use.moverId = kLayeringUserId;
        use.skillId = skillId;
        use.pos.position = {120.0f, -40.0f, 5.0f};
        use.pos.direction = 135.0f;
        use.trapIndex = 12345;
        use.tailFlag = 7;
        return use;
    }

    // One damage frame of the user on the local player with one hit of the reaction and the push.
    static Payload HitOnPlayer(uint32_t targetId, uint8_t reaction, const hkvVec3& push, float attackerYaw)
    {
        Payload payload(6, 19);
        payload.Put<uint32_t>(kLayeringUserId).Put(0.0f).Put(0.0f).Put(0.0f).Put(attackerYaw).Put<int16_t>(0);
        payload.Put<uint8_t>(0).Put<uint8_t>(0);
        payload.Put<int32_t>(kFirstUsableSkill).Put<int16_t>(0).Put<int16_t>(0).Put<uint8_t>(0).Put<uint8_t>(1);
        payload.Put<int8_t>(1);
        payload.Put<uint32_t>(targetId).Put<uint8_t>(reaction).Put<uint8_t>(0).Put<int32_t>(10).Put<int32_t>(0);
        payload.Put<int32_t>(900).Put(push.x).Put(push.y).Put(push.z).Put(0.0f).Put<uint8_t>(0).Put(0.0f);
        payload.Put<uint8_t>(0);
        return payload;
    }

    CMonster* user = nullptr;
    CPlayer* wren = nullptr;
};

TEST_F(PlaySceneMoverStateMessagesTest, ASkillUseKeepsItsActionByteItsTrapIndexAndWhenItCame)
{
    Vision::GetTimer()->Update();
    Payload(6, 16, Use(kFirstUsableSkill)).Deliver();
    EXPECT_EQ(user->CurrentAction().GetSkillUseAction(), 7);
    EXPECT_EQ(user->GetRandomTrapIndex(), 12345);
    EXPECT_FLOAT_EQ(user->CurrentAction().GetLastSkillTime(), Vision::GetTimer()->GetTime());
}

TEST_F(PlaySceneMoverStateMessagesTest, ASkillThatMayStartNowIsLaidOverTheMotionAndAnyOtherTurnsTheWholeBody)
{
    struct Case
    {
        uint8_t usableState;
        bool layered;
    };
    // The user stands and attacks nothing: state 1 wants an attack under way, 2 standing or moving, 3 anything.
    const Case cases[] = {{0, false}, {1, false}, {2, true}, {3, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.usableState));
        user->ChangeMotion(eMotion_Stand, 1, 1);
        user->TurnToYaw(0.0f, 1);
        user->MotionStop().SetHoldTime(2.0f);
        Payload(6, 16, Use(kFirstUsableSkill + c.usableState)).Deliver();
        // A layered start keeps the legs' own turn and hold; a whole-body start faces the block at once.
        EXPECT_FLOAT_EQ(user->GetYaw(), c.layered ? 0.0f : 135.0f);
        EXPECT_FLOAT_EQ(user->MotionStop().GetHoldTime(), c.layered ? 2.0f : 0.0f);
    }
}

TEST_F(PlaySceneMoverStateMessagesTest, ATracedTargetKeepsThePointItsHitStruck)
{
    player->SetPosition_ForLua(hkvVec3(10.0f, 20.0f, 0.0f));
    struct Case
    {
        uint8_t reaction;
        float attackerYaw;
        hkvVec3 hitPoint;
    };
    // Reactions 2 to 4 throw the target: its place pushed the push's ground length (50) along the attacker's
    // facing, yaw 90 facing +x and yaw 180 facing +y; the others strike at the push.
    const Case cases[] = {{0, 90.0f, hkvVec3(30.0f, 40.0f, 5.0f)},
                          {1, 90.0f, hkvVec3(30.0f, 40.0f, 5.0f)},
                          {3, 90.0f, hkvVec3(60.0f, 20.0f, 0.0f)},
                          {4, 180.0f, hkvVec3(10.0f, 70.0f, 0.0f)},
                          {5, 90.0f, hkvVec3(30.0f, 40.0f, 5.0f)}};
    player->SetTraceUser(true);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.reaction));
        HitOnPlayer(player->GetID(), c.reaction, hkvVec3(30.0f, 40.0f, 5.0f), c.attackerYaw).Deliver();
        const hkvVec3& point = player->Trace().GetHitPoint();
        EXPECT_NEAR(point.x, c.hitPoint.x, 0.01f);
        EXPECT_NEAR(point.y, c.hitPoint.y, 0.01f);
        EXPECT_NEAR(point.z, c.hitPoint.z, 0.01f);
    }
    player->SetTraceUser(false);
    player->Trace().SetHitPoint(hkvVec3(0.0f, 0.0f, 0.0f));
    HitOnPlayer(player->GetID(), 1, hkvVec3(30.0f, 40.0f, 5.0f), 90.0f).Deliver();
    EXPECT_EQ(player->Trace().GetHitPoint(), hkvVec3(0.0f, 0.0f, 0.0f)) << "only a traced target keeps it";
}

TEST_F(PlaySceneMoverStateMessagesTest, AStanceKeepsItsValue)
{
    Payload(6, 60).Put<uint32_t>(kTransformingWrenId).Put<int32_t>(1).Put<int32_t>(40).Deliver();
    EXPECT_EQ(wren->ClassStance().GetStance(), 1);
    EXPECT_EQ(wren->ClassStance().GetStanceValue(), 40);
    Payload(6, 60).Put<uint32_t>(player->GetID()).Put<int32_t>(0).Put<int32_t>(-3).Deliver();
    EXPECT_EQ(player->ClassStance().GetStanceValue(), -3) << "the local player's own";
}

TEST_F(PlaySceneMoverStateMessagesTest, ASlideKeepsItsTargetAsTheTraceTarget)
{
    Payload(6, 73).Put<uint32_t>(kLayeringUserId).Put(100.0f).Put(-20.0f).Put(7.0f).Put(0.5f).Put(270.0f).Deliver();
    EXPECT_EQ(user->Trace().GetTarget(), hkvVec3(100.0f, -20.0f, 7.0f));
}

TEST_F(PlaySceneMoverStateMessagesTest, AnUpperBodyMotionIsLaidOverARunningSkillOnce)
{
    const auto upperBody = [this](int32_t key)
    { Payload(6, 75).Put<uint32_t>(kLayeringUserId).Put<int32_t>(key).Put(90.0f).Deliver(); };
    upperBody(5);
    EXPECT_EQ(user->CurrentAction().GetUpperBodyActionCount(), 0) << "no skill runs";
    EXPECT_EQ(user->m_iUpperBodyAnim, -1);
    const tb_Skill running = UsableSkill(3);
    user->CurrentAction().SetCurAction(&running);
    upperBody(-1);
    EXPECT_EQ(user->CurrentAction().GetUpperBodyActionCount(), 0) << "key -1 plays nothing";
    upperBody(5);
    EXPECT_EQ(user->CurrentAction().GetUpperBodyActionCount(), 1);
    EXPECT_EQ(user->m_iUpperBodyAnim, 5);
    upperBody(6);
    EXPECT_EQ(user->m_iUpperBodyAnim, 5) << "the skill takes one";
    EXPECT_FLOAT_EQ(user->GetYaw(), 90.0f) << "each turns the mover at once";
    user->CurrentAction().SetCurAction(nullptr);
}

TEST_F(PlaySceneMoverStateMessagesTest, ADefenceTypeWithoutATimeIsFixed)
{
    struct Case
    {
        uint8_t type;
        float seconds;
        uint8_t fixed;
    };
    const Case cases[] = {{2, 0.0f, 2}, {1, 1.5f, 0}, {3, 0.0f, 3}, {0, 0.0f, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.type));
        Payload(6, 125).Put<uint32_t>(kLayeringUserId).Put<uint8_t>(c.type).Put(c.seconds).Deliver();
        EXPECT_EQ(user->GetDefenseType(), c.type);
        EXPECT_FLOAT_EQ(user->GetDefenseTime(), c.seconds);
        EXPECT_EQ(user->GetFixedDefenseType(), c.fixed);
    }
}

TEST_F(PlaySceneMoverStateMessagesTest, APlayerTurnsIntoAMonsterOfTheTableAndBack)
{
    const auto transform = [](uint32_t playerId, uint32_t tableId)
    {
        Payload(23, 81)
            .Put<uint32_t>(playerId)
            .Put<uint32_t>(kTransformMonsterId)
            .Put(50.0f)
            .Put(60.0f)
            .Put(0.0f)
            .Put(0.0f)
            .Put<uint32_t>(tableId)
            .Put(0.25f)
            .Put(0.5f)
            .Put<int32_t>(-1)
            .Put<uint8_t>(1)
            .Deliver();
    };
    wren->SetNation(2);
    transform(kTransformingWrenId, kTransformRow);
    CMonster* monster = objects->GetMonster(kTransformMonsterId);
    ASSERT_NE(monster, nullptr);
    EXPECT_EQ(monster->GetPosition(), hkvVec3(50.0f, 60.0f, 0.0f));
    EXPECT_EQ(monster->GetNation(), 2) << "the player's nation";
    EXPECT_TRUE(monster->IsStatus(OBJ_STATUS_RUN));
    EXPECT_FLOAT_EQ(monster->Fade().GetBodyRun().to, 1.0f) << "it fades in";
    EXPECT_FLOAT_EQ(wren->Fade().GetBodyRun().to, 0.0f) << "she fades out";
    EXPECT_FALSE(wren->IsCollisionEnabled());
    EXPECT_TRUE(wren->IsInvincibleActor());
    EXPECT_EQ(wren->GetTransformMonsterID(), kTransformMonsterId);

    transform(kTransformingWrenId, 0);
    EXPECT_EQ(objects->GetMonster(kTransformMonsterId), nullptr);
    EXPECT_FLOAT_EQ(wren->Fade().GetBodyRun().to, 1.0f);
    EXPECT_TRUE(wren->IsCollisionEnabled());
    EXPECT_FALSE(wren->IsInvincibleActor());

    Testing::LogCapture& log = CaptureLog();
    transform(kTransformingWrenId, 4242);
    EXPECT_TRUE(log.Contains("Can't create monster>> 4242."));
    EXPECT_EQ(objects->GetMonster(kTransformMonsterId), nullptr);
    transform(kTransformingWrenId + 1, 0);
    EXPECT_FALSE(wren->IsCollisionEnabled()) << "only the player the message names";
}

// A player is one monster at a time: a new transformation replaces the monster of the last, and a player who leaves
// the view takes her monster with her.
TEST_F(PlaySceneMoverStateMessagesTest, APlayerIsOneMonsterAtATimeAndTakesItAlongWhenSheLeaves)
{
    constexpr uint32_t kSecondMonsterId = kTransformMonsterId + 1;
    const auto transform = [](uint32_t monsterId)
    {
        Payload(23, 81)
            .Put<uint32_t>(kTransformingWrenId)
            .Put<uint32_t>(monsterId)
            .Put(50.0f)
            .Put(60.0f)
            .Put(0.0f)
            .Put(0.0f)
            .Put<uint32_t>(kTransformRow)
            .Put(0.25f)
            .Put(0.5f)
            .Put<int32_t>(-1)
            .Put<uint8_t>(0)
            .Deliver();
    };
    transform(kTransformMonsterId);
    ASSERT_NE(objects->GetMonster(kTransformMonsterId), nullptr);
    transform(kSecondMonsterId);
    EXPECT_EQ(objects->GetMonster(kTransformMonsterId), nullptr) << "the last transformation's monster is gone";
    ASSERT_NE(objects->GetMonster(kSecondMonsterId), nullptr);
    EXPECT_EQ(wren->GetTransformMonsterID(), kSecondMonsterId);

    ASSERT_TRUE(objects->DestroyPlayer(kTransformingWrenId));
    wren = nullptr;
    EXPECT_EQ(objects->GetMonster(kSecondMonsterId), nullptr) << "she leaves with her monster";
}
} // namespace
