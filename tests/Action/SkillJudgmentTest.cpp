// Attack judgment, hit results, traps, projectiles and quick rows of the skill list, with monsters filed in an
// object manager on a flat floor, skill rows as table files and the local simulation switched as each case says.
#include "GameClient/Action/CMySkillList.h"

#include "GameClient/Action/AttackJudgmentTrigger.h"
#include "GameClient/GameObject/CMonster.h"
#include "GameClient/GameObject/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/CPlayer.h"
#include "GameClient/System/CGeneral.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/UI/Character/QuickSlotDialog_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/AttackTargets.h"
#include "Platform/GamePlugin/tagATTACK_AREA.h"
#include "Platform/OS/Random.h"
#include "tests/Support/CharacterTables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace
{
constexpr uint32_t kSkill = 4001;
constexpr uint32_t kAltSkill = 4002;
constexpr uint32_t kMonsterRow = 100;

tb_Skill SkillRow(uint8_t maxTarget)
{
    tb_Skill row{};
    row.id = kSkill;
    row.f58 = maxTarget;
    return row;
}

tb_Skill AltRow()
{
    tb_Skill row = SkillRow(1);
    row.id = kAltSkill;
    row.f71_72[0] = 1;
    return row;
}

class SkillJudgmentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CGeneral::GetInstance()->m_iTestClient = 1;
        objects.CreateStandAlonePlayer(hkvVec3(0.0f, 0.0f, 0.0f), "Tester");
        player = objects.GetMyPlayer();
        trigger.m_nTargetKind = 4;
        trigger.m_fScopeAngle = 360.0f;
        trigger.m_fScopeRange = 1000.0f;
        trigger.m_fScopeHeight = 500.0f;
        trigger.m_vScopeOffset = hkvVec3(0.0f, 0.0f, -100.0f);
        CMySkillList::ClearAttackTargetArrays();
    }
    void TearDown() override
    {
        objects.DeleteAll();
        Vision::Game.FreeRemovedEntities();
        CGeneral::GetInstance()->m_iTestClient = 0;
    }
    CMonster* Monster(uint32_t id, const hkvVec3& position)
    {
        CMonster* monster = objects.CreateMonster(position, id, kMonsterRow, nullptr, nullptr);
        if (monster) monster->SetupPhysicsAndBound(20.0f, 100.0f, 0.0f);
        return monster;
    }
    const tb_Skill& Row() { return *GameTableManager::GetInstance()->FindSkill(kSkill); }

    Testing::CharacterTables tables{
        {.monsters = {Testing::MonsterRow(kMonsterRow)}, .skills = {SkillRow(2), AltRow()}}};
    CObjectMng objects;
    CPlayer* player = nullptr;
    // Pending work holds a reference on its trigger, as on those of an action file.
    VSmartPtr<AttackJudgmentTrigger> spTrigger{new AttackJudgmentTrigger};
    AttackJudgmentTrigger& trigger = *spTrigger;
    CMySkillList skills;
};

TEST_F(SkillJudgmentTest, TheNearestTargetsStayWhenMoreStandInTheArea)
{
    // Squared distances 9, 1, 16 and 4 (distances 3, 1, 4 and 2) in gathering order.
    Monster(11, hkvVec3(3.0f, 0.0f, 0.0f));
    Monster(12, hkvVec3(1.0f, 0.0f, 0.0f));
    Monster(13, hkvVec3(4.0f, 0.0f, 0.0f));
    Monster(14, hkvVec3(2.0f, 0.0f, 0.0f));
    const tagATTACK_AREA area = CMySkillList::CalcAttackOffset(*player, player->GetPosition(), 0.0f, trigger);
    uint8_t count = 0;
    skills.CollectAreaTargets(*player, area, trigger, count, Row());
    ASSERT_EQ(count, 2);
    EXPECT_EQ((std::set<uint32_t>{g_dwAttackTarget[0], g_dwAttackTarget[1]}), (std::set<uint32_t>{12, 14}));
}

TEST_F(SkillJudgmentTest, NeverMoreTargetsThanTheArraysHoldWhateverTheTableAsks)
{
    tb_Skill many = SkillRow(250);
    for (uint32_t id = 0; id < 120; ++id)
        Monster(100 + id, hkvVec3(static_cast<float>(id % 11), 0.0f, 0.0f));
    const tagATTACK_AREA area = CMySkillList::CalcAttackOffset(*player, player->GetPosition(), 0.0f, trigger);
    uint8_t count = 0;
    skills.CollectAreaTargets(*player, area, trigger, count, many);
    EXPECT_EQ(count, 100);
    EXPECT_FALSE(CMySkillList::SetAttackTarget(100, 1, 0, 0));
}

TEST_F(SkillJudgmentTest, TypeSevenSkipsUnblockableDefenceAndTypeZeroHitsIt)
{
    Monster(21, hkvVec3(5.0f, 0.0f, 0.0f))->SetDefenseType(3);
    const tagATTACK_AREA area = CMySkillList::CalcAttackOffset(*player, player->GetPosition(), 0.0f, trigger);
    for (const int16_t type : {int16_t{7}, int16_t{0}})
    {
        trigger.m_nJudgmentType = type;
        uint8_t count = 0;
        skills.CollectAreaTargets(*player, area, trigger, count, Row());
        EXPECT_EQ(count, type == 7 ? 0 : 1) << type;
    }
}

TEST_F(SkillJudgmentTest, TargetKindOneHitsOnlyTheAttacker)
{
    trigger.m_nTargetKind = 1;
    uint8_t count = 0;
    skills.CollectAreaTargets(*player, tagATTACK_AREA{}, trigger, count, Row());
    ASSERT_EQ(count, 1);
    EXPECT_EQ(g_dwAttackTarget[0], player->GetID());
    EXPECT_EQ(g_byAttackTargetHitPart[0], kNoHitPart);
}

TEST_F(SkillJudgmentTest, ADelayedProjectileParksAndLaterFiresFromWhereItWasParked)
{
    trigger.m_nJudgmentType = 1;
    trigger.m_fScopeAngle = 5.0f;
    trigger.m_fProjectileDelay = 0.5f;
    Vision::GetTimer()->SetTime(10.0f);
    uint8_t count = 0;
    EXPECT_EQ(skills.ProcessAttackJudgment(*player, hkvVec3(7.0f, 8.0f, 9.0f), trigger, &Row(), count), -1);
    EXPECT_EQ(player->GetDelayedProjectileCount(), 1u);
    skills.m_bDelayedProjectile = 0;
    Vision::GetTimer()->SetTime(10.6f);
    EXPECT_EQ(skills.ProcessAttackJudgment(*player, hkvVec3(0.0f, 0.0f, 0.0f), trigger, &Row(), count), 0);
    EXPECT_EQ(player->GetDelayedProjectileCount(), 0u);
}

TEST_F(SkillJudgmentTest, ASpreadOfFiveStaysWithinMinusFiveToFour)
{
    std::set<int16_t> seen;
    for (int32_t draw = 0; draw < 2000; ++draw)
        seen.insert(CMySkillList::DrawSpread(5));
    EXPECT_EQ(*seen.begin(), -5);
    EXPECT_EQ(*seen.rbegin(), 4);
    EXPECT_EQ(CMySkillList::DrawSpread(0), 0);
}

TEST_F(SkillJudgmentTest, AMissingTriggerIsReportedAndAFollowUpJudgmentWaits)
{
    uint8_t count = 0;
    EXPECT_EQ(skills.ProcessSkillTargets(*player, nullptr, &Row(), count), 56011);
    trigger.m_nJudgmentType = 4;
    EXPECT_EQ(skills.ProcessAttackJudgment(*player, hkvVec3(), trigger, &Row(), count), -1);
}

TEST_F(SkillJudgmentTest, BuffChanceAgainstResistanceLandsBelowTheDifference)
{
    EXPECT_TRUE(CMySkillList::IsBuffLanding(3000, 1000.0f, 1999));
    EXPECT_FALSE(CMySkillList::IsBuffLanding(3000, 1000.0f, 2000));
    EXPECT_TRUE(CMySkillList::IsBuffLanding(0, 5000.0f, 9999));
}

TEST_F(SkillJudgmentTest, WeightRankDifferenceScalesThePush)
{
    struct Case
    {
        int32_t difference;
        float scale;
    };
    for (const Case c :
         {Case{2, 1.35f}, Case{1, 1.0f}, Case{-1, 1.0f}, Case{-2, 0.65f}, Case{-3, 0.65f}, Case{-4, 0.0f}})
        EXPECT_FLOAT_EQ(CMySkillList::WeightPushScale(c.difference), c.scale) << c.difference;
    CMonster* heavy = Monster(31, hkvVec3(50.0f, 0.0f, 0.0f));
    heavy->SetDefenseType(2);
    float yaw = 0.0f;
    trigger.m_fDamageRate = 1.0f;
    trigger.m_fPushDistance = 100.0f;
    const hkvVec3 push = CMySkillList::CalcPushVector(*player, *heavy, trigger, hkvVec3(), yaw);
    EXPECT_EQ(push.getLength(), 0.0f);
}

TEST_F(SkillJudgmentTest, RandomTrapsTakeTheirPlaceFromTheSharedNumbers)
{
    trigger.m_fTrapMinDist = 100.0f;
    trigger.m_fTrapMaxDist = 300.0f;
    trigger.m_fTrapAngleRange = 30.0f;
    const CMySkillList::RandomTrapPlace place = CMySkillList::CalcRandomTrapPlace(trigger, 450, 47, 6);
    EXPECT_EQ(place.distance, 148);
    EXPECT_EQ(place.angle, -16);
    trigger.m_fTrapAngleRange = 0.0f;
    EXPECT_EQ(CMySkillList::CalcRandomTrapPlace(trigger, 450, 47, 7).angle, 0);
    // A band below one unit (maximum under minimum) still divides by one.
    trigger.m_fTrapMaxDist = 50.0f;
    EXPECT_EQ(CMySkillList::CalcRandomTrapPlace(trigger, 450, 47, 7).distance, 100);
}

TEST_F(SkillJudgmentTest, ALineOfTrapsPlacesAllAtOnceWithoutIntervalOrOneAndQueuesTheRest)
{
    trigger.m_nJudgmentType = 2;
    trigger.m_nRepeatType = 2;
    trigger.m_nRepeatCount = 4;
    trigger.m_vTrapOffset = hkvVec3(0.0f, -50.0f, 0.0f);
    EXPECT_EQ(skills.PlaceTraps(*player, player->GetPosition(), trigger, &Row()), 4);
    EXPECT_TRUE(skills.m_vecPendingTrap.empty());
    trigger.m_fRepeatInterval = 0.5f;
    EXPECT_EQ(skills.PlaceTraps(*player, player->GetPosition(), trigger, &Row()), 1);
    ASSERT_EQ(skills.m_vecPendingTrap.size(), 1u);
    EXPECT_EQ(skills.m_vecPendingTrap[0]->nRemaining, 3);
    for (int32_t frame = 0; frame < 3; ++frame)
        skills.Update(0.5f);
    EXPECT_TRUE(skills.m_vecPendingTrap.empty());
}

TEST_F(SkillJudgmentTest, ProjectileKindsAndLaunchDirections)
{
    trigger.m_fScopeAngle = 1.0f;
    EXPECT_STREQ(CMySkillList::ProjectileClassName(trigger), "Bullet");
    trigger.m_fScopeAngle = 1.01f;
    EXPECT_STREQ(CMySkillList::ProjectileClassName(trigger), "Missile");
    trigger.m_bCurveMissile = 1;
    trigger.m_bGuided = 1;
    EXPECT_STREQ(CMySkillList::ProjectileClassName(trigger), "GuidedMissile");
    const hkvVec3 ahead = CMySkillList::CalcLaunchDirection(hkvVec3(0.0f, 0.0f, 0.0f), 90.0f, 0.0f, 0, 0);
    EXPECT_NEAR(ahead.x, 1.0f, 1e-5f);
    const hkvVec3 wrapped = CMySkillList::CalcLaunchDirection(hkvVec3(400.0f, 0.0f, 0.0f), 100.0f, 0.0f, 0, 0);
    EXPECT_NEAR(wrapped.x, std::cos(50.0f * 0.017453292f), 1e-5f);
}

TEST_F(SkillJudgmentTest, AnInstantBulletHitsTheMonsterOnItsLine)
{
    Monster(41, hkvVec3(0.0f, -300.0f, 0.0f));
    trigger.m_nJudgmentType = 1;
    trigger.m_fScopeAngle = 1.0f;
    trigger.m_fScopeRange = 1000.0f;
    uint8_t count = 0;
    skills.ShootProjectiles(*player, trigger, &Row(), player->GetPosition(), hkvVec3(0.0f, -1.0f, 0.0f), 0.0f, 0.0f,
                            count);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(g_dwAttackTarget[0], 41u);
}

TEST_F(SkillJudgmentTest, ChainIdsRiseByOne)
{
    trigger.m_nJudgmentType = 5;
    const int32_t first = CMover::m_sCreateChainID;
    uint8_t count = 0;
    skills.CreateChainAttack(*player, tagATTACK_AREA{}, trigger, count, Row());
    skills.CreateChainAttack(*player, tagATTACK_AREA{}, trigger, count, Row());
    EXPECT_EQ(CMover::m_sCreateChainID, first + 2);
    EXPECT_NE(objects.GetChain(static_cast<uint32_t>(first + 1)), nullptr);
}

TEST_F(SkillJudgmentTest, FollowUpNumbersStartAtTheirActionsFirstJudgment)
{
    EXPECT_EQ(CMySkillList::FirstJudgmentNumberOfAction(1), 1);
    EXPECT_EQ(CMySkillList::FirstJudgmentNumberOfAction(50), 1);
    EXPECT_EQ(CMySkillList::FirstJudgmentNumberOfAction(51), 51);
    EXPECT_EQ(CMySkillList::FirstJudgmentNumberOfAction(73), 51);
}

TEST_F(SkillJudgmentTest, ARowCompactsAndAsksForOneRefreshOnlyWhenSomethingMoved)
{
    InGamePanel_cl panel("GameContainer");
    panel.Initialize();
    skills.SetInGamePanel(&panel);
    skills.QuickRow(0) = {5, 0, 7, 0};
    skills.CompactSkillSlot(0);
    EXPECT_EQ(skills.QuickRow(0), (std::array<int32_t, 4>{5, 7, 0, 0}));
    skills.CompactSkillSlot(0);
    EXPECT_EQ(skills.GetQuickSlotDialog()->GetRefreshCount(0), 1);
    skills.QuickRow(1) = {0, 0, 9, 8};
    EXPECT_EQ(skills.GetQuickSkill(13), 9);
    EXPECT_EQ(skills.GetQuickSkill(25), 8);
    skills.SetInGamePanel(nullptr);
}

TEST_F(SkillJudgmentTest, AlternativeRowsHoldTwentyFourSkillsAndAFreeCardMayHoldANegativeId)
{
    for (int32_t i = 0; i < CMySkillList::kTreeSlotCount; ++i)
    {
        skills.m_aSkillTreeSlot[static_cast<size_t>(i)].m_nSkillId = static_cast<int32_t>(kAltSkill);
        skills.m_aSkillTreeSlot[static_cast<size_t>(i)].m_nLevel = 1;
    }
    skills.QuickRow(3) = {static_cast<int32_t>(kSkill), static_cast<int32_t>(kAltSkill), 0, 0};
    // Forty qualifying skills: the first 24 fill the six rows of four, the rest have no place.
    skills.BuildQuickAltRows();
    for (const auto& alt : skills.m_aQuickSkillAlt)
        for (const int32_t id : alt)
            EXPECT_EQ(id, static_cast<int32_t>(kAltSkill));
    EXPECT_EQ(skills.QuickRow(3), (std::array<int32_t, 4>{static_cast<int32_t>(kSkill), 0, 0, 0}));
    skills.m_aQuickCard = {{{3, 0}, {-1, 0}, {0, 0}, {4, 0}, {5, 0}}};
    EXPECT_EQ(skills.FindFreeQuickCard(), 1);
    skills.m_vecKind9Skill = {kSkill};
    EXPECT_EQ(skills.GetKind9Skill(1), 0);
    EXPECT_TRUE(skills.IsKind9Skill(kSkill));
}
} // namespace

namespace
{
TEST_F(SkillJudgmentTest, ASummonScattersByAtLeastOneUnitEvenWithAReachBelowZero)
{
    trigger.m_nJudgmentType = 3;
    trigger.m_nTargetValue = static_cast<int32_t>(kMonsterRow);
    trigger.m_vScopeOffset = hkvVec3(0.0f, 0.0f, 0.0f);
    // Reach 0 scatters by rand() mod 2 - 1; a reach of -5 (which would divide by zero) the same.
    for (const float reach : {0.0f, -5.0f})
    {
        trigger.m_fScopeRange = reach;
        const auto id = static_cast<uint32_t>(CMover::m_sCreateMonsterID);
        uint8_t count = 0;
        EXPECT_EQ(skills.ProcessAttackJudgment(*player, hkvVec3(), trigger, &Row(), count), 0);
        const CMonster* summoned = objects.GetMonster(id);
        ASSERT_NE(summoned, nullptr) << reach;
        EXPECT_GE(summoned->GetPosition().x, -1.0f);
        EXPECT_LE(summoned->GetPosition().x, 0.0f);
        EXPECT_EQ(summoned->m_uSummonOwnerID, player->GetID());
    }
}

TEST_F(SkillJudgmentTest, TrapHitsAreHandedOnOnceAndAJudgmentWithoutFollowUpsPlacesNothing)
{
    skills.QueueTrapHit(*player, hkvVec3(), static_cast<int32_t>(kSkill), trigger, nullptr);
    ASSERT_EQ(skills.m_vecPendingTrapHit.size(), 1u);
    skills.Update(0.1f);
    EXPECT_TRUE(skills.m_vecPendingTrapHit.empty());
    EXPECT_TRUE(skills.m_vecPendingTrap.empty());
}
} // namespace
