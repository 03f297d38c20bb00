// Attack judgment, hit results, traps, projectiles and quick rows of the skill list, with monsters filed in an
// object manager on a flat floor, skill rows as table files and the local simulation switched as each case says.
#include "GameClient/Action/CMySkillList.h"

#include "GameClient/Action/ActionTriggerKinds.h"
#include "GameClient/Action/AttackJudgmentTrigger.h"
#include "GameClient/Action/VActionResourceManager.h"
#include "GameClient/Action/VAnimationInfo.h"
#include "GameClient/Camera/CutSceneManager_cl.h"
#include "GameClient/Core/CGeneral.h"
#include "GameClient/Core/GeneralServices.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/GameObject/ObjectIdentity.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/System/GameSkillWorldView.h"
#include "GameClient/System/ProcessObjects.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/UI/Character/QuickSlotDialog_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/Engine/VChunkFile.h"
#include "Platform/Engine/VDynamicMesh.h"
#include "Platform/Engine/hkvMat3.h"
#include "Platform/Engine/VisAnimSequenceSetManager_cl.h"
#include "Platform/Engine/VisContextCamera.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Engine/VisInput.h"
#include "Platform/Engine/VisRenderContext.h"
#include "Platform/Engine/VisResourceSystem_cl.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/AnimationTriggerDetectorComponent.h"
#include "Platform/GamePlugin/AttackTargets.h"
#include "Platform/GamePlugin/ChainLightning.h"
#include "Platform/GamePlugin/FlareHole_cl.h"
#include "Platform/GamePlugin/GameProjectile.h"
#include "Platform/GamePlugin/ScopeHitReport.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/GamePlugin/VMonsterSpawnBox.h"
#include "Platform/GamePlugin/VScopeVisualizer.h"
#include "Platform/GamePlugin/tagATTACK_AREA.h"
#include "Platform/OS/Random.h"
#include "Platform/Sound/VFmodEvent.h"
#include "Platform/Physics/VisCollisionToolkit.h"
#include "Platform/Physics/vHavokPhysicsModule.h"
#include "Platform/Engine/VisStaticMeshInstance_cl.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/TableFiles.h"
#include "tests/Support/VectorExpect.h"
#include "tools/ActionData/ActionDataFileWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <set>

namespace
{
// The three skill rows share one base and differ in the columns a case is about, so a difference
// in the outcome can be traced to that column.
constexpr uint32_t kJudgedSkill = 4001;
constexpr uint32_t kAltSkill = 4002;
constexpr uint32_t kFromStartSkill = 4003;
constexpr uint32_t kJudgedMonsterRow = 100;

// The argument is the number of targets one judgment may take. The fixture uses 2, so that a third
// monster in the area already forces a choice.
tb_Skill JudgedSkillRow(uint8_t maxTarget)
{
    tb_Skill row{};
    row.id = kJudgedSkill;
    row.maxTarget = maxTarget;
    // Its hits take 30 off a super-armour gauge.
    row.superArmorValue = 30.0f;
    return row;
}

// Copies at most N - 1 characters and fills the rest of that range with zeros, so a shorter name
// leaves nothing of a longer one before it. The last character is not written and has to be zero
// already. A name that is too long is cut.
template <size_t N> void SetText(TriggerText<N>& text, const char* value)
{
    std::strncpy(text.sz, value, N - 1);
}

// Gathers the entities of a type, derived types included, in the order of the engine's list. The
// pointers are collected before the caller acts, so removing entities does not disturb the walk.
// They hold no reference: keep a smart pointer to use an entity after the removed ones are freed.
template <class Entity> std::vector<Entity*> EntitiesOf()
{
    std::vector<Entity*> found;
    for (int index = 0; index < Vision::Game.GetEntityCount(); ++index)
        if (auto* entity = dynamic_cast<Entity*>(Vision::Game.GetEntity(index))) found.push_back(entity);
    return found;
}

// Advances both the frame length and the absolute time before the think functions run, because
// entities may read either one. It does not call Update on a skill list, so queued work stays
// where it is.
void RunFrame(float dt)
{
    Vision::GetTimer()->SetTimeDifference(dt);
    Vision::GetTimer()->SetTime(Vision::GetTimer()->GetTime() + dt);
    Vision::Game.RunThinkFunctions();
}

// Marked for the alternative quick rows, which BuildQuickAltRows fills from the learned skills.
tb_Skill AltRow()
{
    tb_Skill row = JudgedSkillRow(1);
    row.id = kAltSkill;
    row.altRowSkill = 1;
    return row;
}

// Its areas are judged from where the local player stood when it started.
tb_Skill FromStartRow()
{
    tb_Skill row = JudgedSkillRow(2);
    row.id = kFromStartSkill;
    row.startPosMode = 2;
    return row;
}

// Sets up a player at the origin and a trigger whose area reaches all round it, so that a test
// changes just the fields it is about. The tables are declared first: their rows are loaded before
// the objects that look them up are built, and they are destroyed after them. The hit arrays are
// globals shared by the whole process, so they are cleared on the way in and on the way out.
class SkillJudgmentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // This switch makes the client work out judgments itself. It belongs to a process-wide
        // object, so TearDown turns it off again.
        CGeneral::GetInstance()->m_iTestClient = 1;
        // The skills read the camera, the options and the cut-scenes as the program's start-up hands them in.
        CMySkillList::SetWorldView(&GameSkillWorldView::GetInstance());
        objects.CreateStandAlonePlayer(hkvVec3(0.0f, 0.0f, 0.0f), "Tester");
        player = objects.GetMyPlayer();
        // Target kind 4 takes the characters in the area, unlike kind 1, which takes the attacker.
        // The full circle of 1000 around the player leaves distance, defence and the target limit
        // to decide who is hit. The offset lowers the area by 100, so a monster standing on the
        // floor is within its height.
        trigger.m_nTargetKind = 4;
        trigger.m_fScopeAngle = 360.0f;
        trigger.m_fScopeRange = 1000.0f;
        trigger.m_fScopeHeight = 500.0f;
        trigger.m_vScopeOffset = hkvVec3(0.0f, 0.0f, -100.0f);
        CMySkillList::ClearAttackTargetArrays();
    }
    void TearDown() override
    {
        // Traps and projectiles that no frame ran to their end leave with the case.
        for (VisBaseEntity_cl* entity : EntitiesOf<FlareHole_cl>())
            Vision::Game.RemoveEntity(entity);
        for (VisBaseEntity_cl* entity : EntitiesOf<GameProjectile>())
            Vision::Game.RemoveEntity(entity);
        // Removal takes two steps: the entities are first taken out of the world here and above,
        // and FreeRemovedEntities then lets them go. Without the second call they would still be
        // waiting when the next test starts.
        objects.DeleteAll();
        Vision::Game.FreeRemovedEntities();
        CGeneral::GetInstance()->m_iTestClient = 0;
        CMySkillList::SetWorldView(nullptr);
        // The hit records the cases filled stay in the plug-in's arrays, which only a judgment's own steps
        // overwrite: a later test's frame would read a guard's defence type and gauge.
        g_byDefenceType.fill(0);
        g_fCurSuperArmorGage.fill(0.0f);
        g_bAttackTargetDamageFlag.fill(0);
        g_vAttackTargetExtraMove.fill(hkvVec3());
        g_fAttackTargetFlySpeed.fill(0.0f);
        CMySkillList::ClearAttackTargetArrays();
    }
    // Creates a monster and gives it a body of radius 20 and height 100, which the area and line
    // checks need. The result is null when the creation fails, so a test that goes on to use the
    // pointer depends on the monster row being loaded.
    CMonster* Monster(uint32_t id, const hkvVec3& position)
    {
        CMonster* monster = objects.CreateMonster(position, id, kJudgedMonsterRow, nullptr, nullptr);
        if (monster) monster->SetupPhysicsAndBound(20.0f, 100.0f, 0.0f);
        return monster;
    }
    // Looks the row up at each call instead of keeping a reference, so a test that loads the
    // tables again gets the current row. The row must exist, since the result is dereferenced
    // unchecked.
    const tb_Skill& Row() { return *GameTableManager::GetInstance()->FindSkill(kJudgedSkill); }
    // The player's trigger component, which builds the hit scopes of its judgments.
    AnimationTriggerDetectorComponent* Detector()
    {
        // The path names the action data file without its extension. No such file exists in most
        // tests; FollowUpTrapTest writes one before it asks for events.
        auto* detector = new AnimationTriggerDetectorComponent("Character\\ActionData\\Test");
        player->AddComponent(detector);
        return detector;
    }

    Testing::CharacterTables tables{
        {.monsters = {Testing::MonsterRow(kJudgedMonsterRow)}, .skills = {JudgedSkillRow(2), AltRow(), FromStartRow()}}};
    CObjectMng objects;
    CPlayer* player = nullptr;
    // Pending work holds a reference on its trigger, as on those of an action file.
    VSmartPtr<AttackJudgmentTrigger> spTrigger{new AttackJudgmentTrigger};
    // Shorthand for the object held by spTrigger. It stays valid as long as the fixture holds that
    // pointer, even after queued work has dropped its own references.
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
    // The limit is 2. Monsters 11 and 12 come first with 9 and 1; 13 with 16 must stay out, and 14
    // with 4 must take the place of 11. Stopping at the first two found would give 11 and 12
    // instead. The comparison uses a set because the order in the arrays is not part of the rule.
    skills.CollectAreaTargets(*player, area, trigger, count, Row());
    ASSERT_EQ(count, 2);
    EXPECT_EQ((std::set<uint32_t>{g_dwAttackTarget[0], g_dwAttackTarget[1]}), (std::set<uint32_t>{12, 14}));
}

TEST_F(SkillJudgmentTest, NeverMoreTargetsThanTheArraysHoldWhateverTheTableAsks)
{
    tb_Skill many = JudgedSkillRow(250);
    // The x positions repeat from 0 to 10, so all 120 monsters are well within the range of 1000.
    // The table asks for 250, more than are present, which leaves the size of the arrays as the
    // limit that applies.
    for (uint32_t id = 0; id < 120; ++id)
        Monster(100 + id, hkvVec3(static_cast<float>(id % 11), 0.0f, 0.0f));
    const tagATTACK_AREA area = CMySkillList::CalcAttackOffset(*player, player->GetPosition(), 0.0f, trigger);
    uint8_t count = 0;
    skills.CollectAreaTargets(*player, area, trigger, count, many);
    EXPECT_EQ(count, 100);
    // The arrays hold indices 0 to 99, so 100 is the first one refused. The call answers false and
    // does not write past the end.
    EXPECT_FALSE(CMySkillList::SetAttackTarget(100, 1, 0, 0));
}

TEST_F(SkillJudgmentTest, TypeSevenSkipsUnblockableDefenceAndTypeZeroHitsIt)
{
    Monster(21, hkvVec3(5.0f, 0.0f, 0.0f))->SetDefenseType(3);
    const tagATTACK_AREA area = CMySkillList::CalcAttackOffset(*player, player->GetPosition(), 0.0f, trigger);
    // Both judgments meet the same monster of defence type 3 in the same area, so the judgment
    // type alone decides between 0 and 1 target.
    for (const int16_t type : {int16_t{7}, int16_t{0}})
    {
        trigger.m_nJudgmentType = type;
        uint8_t count = 0;
        skills.CollectAreaTargets(*player, area, trigger, count, Row());
        EXPECT_EQ(count, type == 7 ? 0 : 1) << type;
    }
}

TEST_F(SkillJudgmentTest, TheMoverHoldingTheAttackerIsHitOutsideTheAreaAndLetsItGo)
{
    Monster(45, hkvVec3(0.0f, -100.0f, 0.0f));
    CMonster* holder = Monster(46, hkvVec3(0.0f, 5000.0f, 0.0f));
    // The player's grab record names the mover that holds it. That mover stands 5000 away, far
    // beyond the range of 1000, and is hit because of this link. The skill's limit of 2 leaves
    // room for it beside the monster in the area.
    player->Grab().SetAttackerID(holder->GetID());
    uint8_t count = 0;
    const tagATTACK_AREA area = CMySkillList::CalcAttackOffset(*player, player->GetPosition(), 0.0f, trigger);
    skills.CollectAreaTargets(*player, area, trigger, count, Row());
    ASSERT_EQ(count, 2);
    EXPECT_EQ(std::set<uint32_t>({g_dwAttackTarget[0], g_dwAttackTarget[1]}), std::set<uint32_t>({45u, 46u}));
    EXPECT_EQ(player->Grab().GetAttackerID(), kNoObjectID) << "the hold is released";
}

TEST_F(SkillJudgmentTest, AJudgmentAtABoneIsMadeFromItTurnedAQuarterPastItsYawAndTheFacingComesBack)
{
    // The hand, 50 ahead of the player, points at yaw 30; the judgment faces yaw 120 from there.
    auto* model = new VDynamicMesh("Body");
    hkvMat3 turn;
    turn.setRotationMatrixZ(30.0f);
    VDynamicMesh::Bone hand;
    hand.position = hkvVec3(0.0f, -50.0f, 0.0f);
    hand.rotation.setFromMat3(turn);
    model->SetBone("Hand", hand);
    player->SetMesh(model);
    // Yaw 0 faces (0, -1, 0), and a yaw turns to (sin, -cos). For 120 this is about (0.87, 0.5),
    // which puts the monster near (130, 25). Seen from the player at yaw 0 it stands far outside a
    // scope of 60 degrees, so it is hit just when the judgment uses the bone's place and turned
    // yaw.
    const hkvVec3 ahead(std::sin(120.0f * 0.017453292f), -std::cos(120.0f * 0.017453292f), 0.0f);
    Monster(47, hkvVec3(0.0f, -50.0f, 0.0f) + ahead * 150.0f);
    trigger.m_nJudgmentType = 0;
    trigger.m_fScopeAngle = 60.0f;
    trigger.m_fScopeRange = 200.0f;
    // The second text of the trigger names the bone. The judgment turns the mover for the duration
    // of the call, so its facing has to be put back before the call returns, as the last two
    // checks require.
    SetText(trigger.m_aText[1], "Hand");
    uint8_t count = 0;
    EXPECT_EQ(skills.ProcessSkillTargets(*player, &trigger, &Row(), count), 0);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(g_dwAttackTarget[0], 47u);
    EXPECT_FLOAT_EQ(player->GetOrientationYaw(), 0.0f) << "the player's own facing is given back";
    EXPECT_FLOAT_EQ(player->GetDestYaw(), 0.0f);
}

TEST_F(SkillJudgmentTest, AnAreaOfASkillOfStartModeTwoIsJudgedFromWhereTheLocalPlayerStartedIt)
{
    auto* me = static_cast<CMyPlayer*>(player);
    // Starting the skill records the position at the origin, so the move to x = 500 has to come
    // after it.
    ASSERT_NE(me->StartSkillAction(static_cast<int32_t>(kFromStartSkill), 0), nullptr);
    me->SetPosition(hkvVec3(500.0f, 0.0f, 0.0f));
    Monster(51, hkvVec3(10.0f, 0.0f, 0.0f));
    Monster(52, hkvVec3(510.0f, 0.0f, 0.0f));
    trigger.m_nJudgmentType = 0;
    // With a range of 100 the two possible centres, x = 0 and x = 500, cannot reach the same
    // monster: 51 at 10 belongs to the first and 52 at 510 to the second. The set of hits
    // therefore tells which centre was used.
    trigger.m_fScopeRange = 100.0f;
    trigger.m_vScopeOffset = hkvVec3();
    const struct
    {
        uint32_t skill;
        bool localPlayer;
        std::set<uint32_t> hits;
    } cases[] = {
        {kFromStartSkill, true, {51}},
        {kJudgedSkill, true, {52}},
        {kFromStartSkill, false, {me->GetID(), 52}},
    };
    // A monster's judgment of the same skill is made where it is asked for: the player stands there.
    CMonster* other = Monster(53, hkvVec3(900.0f, 0.0f, 0.0f));
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.skill << (c.localPlayer ? " by the local player" : " by a monster"));
        CMySkillList::ClearAttackTargetArrays();
        // The judging monster stands at 900, outside the range around the given position 500, so
        // it does not appear among the targets. Its judgment finds the player there, because the
        // player is not the attacker in that case.
        CMoverEx& mover = c.localPlayer ? static_cast<CMoverEx&>(*me) : *other;
        uint8_t count = 0;
        EXPECT_EQ(skills.ProcessAttackJudgment(mover, hkvVec3(500.0f, 0.0f, 0.0f), trigger,
                                               GameTableManager::GetInstance()->FindSkill(c.skill), count),
                  0);
        // Just the first count entries belong to this judgment. What lies behind them is not part
        // of the result.
        EXPECT_EQ(std::set<uint32_t>(g_dwAttackTarget.begin(), g_dwAttackTarget.begin() + count), c.hits);
    }
}

TEST_F(SkillJudgmentTest, TargetKindOneHitsOnlyTheAttacker)
{
    trigger.m_nTargetKind = 1;
    uint8_t count = 0;
    // An empty area is enough, since this target kind does not search it. The attacker is entered
    // with kNoHitPart because no part of a body was struck.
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
    // The -1 means that the judgment was not carried out yet: the shot waits on the mover, and the
    // caller gets no targets.
    EXPECT_EQ(skills.ProcessAttackJudgment(*player, hkvVec3(7.0f, 8.0f, 9.0f), trigger, &Row(), count), -1);
    EXPECT_EQ(player->GetDelayedProjectileCount(), 1u);
    // With this flag at 1, the value a new list starts with, the call above parked the shot. At 0
    // the same call releases the parked one when its delay is over: parked at 10.0 with a delay of
    // 0.5, it is due at 10.5, and the call comes at 10.6.
    skills.m_bDelayedProjectile = 0;
    Vision::GetTimer()->SetTime(10.6f);
    EXPECT_EQ(skills.ProcessAttackJudgment(*player, hkvVec3(0.0f, 0.0f, 0.0f), trigger, &Row(), count), 0);
    EXPECT_EQ(player->GetDelayedProjectileCount(), 0u);
}

TEST_F(SkillJudgmentTest, ASpreadOfFiveStaysWithinMinusFiveToFour)
{
    std::set<int16_t> seen;
    // A spread of n covers the 2n whole numbers from -n to n - 1, so 5 gives ten values and the
    // upper end is one short. With 2000 draws both ends turn up for practical purposes. A spread
    // of 0 has no range to draw from and must give 0.
    for (int32_t draw = 0; draw < 2000; ++draw)
        seen.insert(CMySkillList::DrawSpread(5));
    EXPECT_EQ(*seen.begin(), -5);
    EXPECT_EQ(*seen.rbegin(), 4);
    EXPECT_EQ(CMySkillList::DrawSpread(0), 0);
}

TEST_F(SkillJudgmentTest, AMissingTriggerIsReportedAndAFollowUpJudgmentWaits)
{
    uint8_t count = 0;
    // A null trigger gives this result code and is not dereferenced. The judgment type 4 below
    // gives -1 instead, the same answer as a shot that waits, so callers must not treat the two
    // results alike.
    EXPECT_EQ(skills.ProcessSkillTargets(*player, nullptr, &Row(), count), 56011);
    trigger.m_nJudgmentType = 4;
    EXPECT_EQ(skills.ProcessAttackJudgment(*player, hkvVec3(), trigger, &Row(), count), -1);
}

TEST_F(SkillJudgmentTest, BuffChanceAgainstResistanceLandsBelowTheDifference)
{
    // The chance less the resistance is 3000 - 1000 = 2000. A roll lands when it is below that, so
    // 1999 is the last one that does.
    EXPECT_TRUE(CMySkillList::IsBuffLanding(3000, 1000.0f, 1999));
    EXPECT_FALSE(CMySkillList::IsBuffLanding(3000, 1000.0f, 2000));
    // This pair lands even at the highest roll used here, so a difference below zero is not simply
    // compared with the roll.
    EXPECT_TRUE(CMySkillList::IsBuffLanding(0, 5000.0f, 9999));
}

TEST_F(SkillJudgmentTest, WeightRankDifferenceScalesThePush)
{
    struct Case
    {
        int32_t difference;
        float scale;
    };
    // Two ranks or more are needed before the weight matters in this table: a difference of 1
    // either way keeps the full push. At -2 and -3 it drops to 0.65, and at -4 nothing is left of
    // it.
    for (const Case c :
         {Case{2, 1.35f}, Case{1, 1.0f}, Case{-1, 1.0f}, Case{-2, 0.65f}, Case{-3, 0.65f}, Case{-4, 0.0f}})
        EXPECT_FLOAT_EQ(CMySkillList::WeightPushScale(c.difference), c.scale) << c.difference;
    CMonster* heavy = Monster(31, hkvVec3(50.0f, 0.0f, 0.0f));
    heavy->SetDefenseType(2);
    float yaw = 0.0f;
    // Rate and distance are set so that a push would result from them. The zero length then comes
    // from defence type 2 and not from an empty trigger.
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
    // The three numbers stand in for random draws, so that clients given the same ones place the
    // trap alike. The distance fits 100 + 450 mod 201 = 148, where 201 counts the whole units from
    // 100 to 300 with both ends. The angle fits 47 mod 31 = 16, and the third number 6 goes with
    // the minus sign.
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
    // The return value is the number of traps standing after the call. Without an interval the
    // whole line of 4 is placed and nothing is queued.
    EXPECT_EQ(skills.PlaceTraps(*player, player->GetPosition(), trigger, &Row()), 4);
    EXPECT_TRUE(skills.m_vecPendingTrap.empty());
    trigger.m_fRepeatInterval = 0.5f;
    EXPECT_EQ(skills.PlaceTraps(*player, player->GetPosition(), trigger, &Row()), 1);
    ASSERT_EQ(skills.m_vecPendingTrap.size(), 1u);
    EXPECT_EQ(skills.m_vecPendingTrap[0]->nRemaining, 3);
    // The queue holds one entry for the line, with a counter of 3 left. Frames of 0.5 match the
    // interval, so each update places one trap and the entry goes with the last.
    for (int32_t frame = 0; frame < 3; ++frame)
        skills.Update(0.5f);
    EXPECT_TRUE(skills.m_vecPendingTrap.empty());
}

TEST_F(SkillJudgmentTest, ARepeatedLineKeepsTheYawItStartedWithWhenTheMoverTurns)
{
    trigger.m_nJudgmentType = 2;
    trigger.m_nRepeatType = 2;
    trigger.m_nRepeatCount = 2;
    trigger.m_fRepeatInterval = 0.5f;
    trigger.m_vTrapOffset = hkvVec3(0.0f, -50.0f, 0.0f);
    ASSERT_EQ(skills.PlaceTraps(*player, player->GetPosition(), trigger, &Row()), 1);
    // The turn comes between the first and the second trap. With the new yaw of 90 the step of 50
    // would lead to (50, 0); the stored yaw leads to (0, -50). The queue must therefore keep the
    // yaw from the start and not read it from the mover.
    player->SetOrientationYaw(90.0f);
    skills.Update(0.5f);
    const std::vector<FlareHole_cl*> traps = EntitiesOf<FlareHole_cl>();
    ASSERT_EQ(traps.size(), 2u);
    // The second trap stands one step along the line as it was laid out at yaw 0.
    EXPECT_NEAR(traps[1]->GetPosition().x, 0.0f, 1e-3f);
    EXPECT_NEAR(traps[1]->GetPosition().y, -50.0f, 1e-3f);
}

TEST_F(SkillJudgmentTest, ProjectileKindsAndLaunchDirections)
{
    // The scope angle chooses the projectile class: up to 1 it is a bullet, and above that a
    // missile. The curve and guide flags then turn a missile into a guided one.
    trigger.m_fScopeAngle = 1.0f;
    EXPECT_STREQ(CMySkillList::ProjectileClassName(trigger), "Bullet");
    trigger.m_fScopeAngle = 1.01f;
    EXPECT_STREQ(CMySkillList::ProjectileClassName(trigger), "Missile");
    trigger.m_bCurveMissile = 1;
    trigger.m_bGuided = 1;
    EXPECT_STREQ(CMySkillList::ProjectileClassName(trigger), "GuidedMissile");
    const hkvVec3 ahead = CMySkillList::CalcLaunchDirection(hkvVec3(0.0f, 0.0f, 0.0f), 90.0f, 0.0f, 0, 0);
    EXPECT_NEAR(ahead.x, 1.0f, 1e-5f);
    // The yaws add up to 500, which is 140 after one full turn. The x part is sin 140, the same as
    // cos 50, so a yaw beyond 360 does no harm.
    const hkvVec3 wrapped = CMySkillList::CalcLaunchDirection(hkvVec3(400.0f, 0.0f, 0.0f), 100.0f, 0.0f, 0, 0);
    EXPECT_NEAR(wrapped.x, std::cos(50.0f * 0.017453292f), 1e-5f);
}

TEST_F(SkillJudgmentTest, TheLocalPlayersMissileFliesWhereTheCameraLooksUnlessItsAttacksFollowTheCharacter)
{
    VisRenderContext_cl* context = VisRenderContext_cl::GetMainRenderContext();
    // The render context outlives the tests, so a camera left by an earlier one is used again.
    if (!context->GetCamera()) context->SetCamera(new VisContextCamera_cl);
    // The camera looks up and ahead; the player faces yaw 0.
    ASSERT_TRUE(context->GetCamera()->SetDirection(hkvVec3(0.0f, 0.6f, 0.8f)));
    trigger.m_nJudgmentType = 1;
    trigger.m_fProjectileSpeed = 100.0f;
    struct Case
    {
        const char* name;
        int16_t aimMode;
        uint8_t lookAtToAttack;
        hkvVec3 velocity;
    };
    const Case cases[] = {
        {"the camera's aim, up and ahead", 0, 1, {0.0f, 60.0f, 80.0f}},
        {"attacks follow the character: level, the way it faces", 0, 0, {0.0f, -100.0f, 0.0f}},
        {"a judgment of its own aim mode", 1, 1, {0.0f, -100.0f, 0.0f}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The speed is 100, so the expected velocity is the direction times 100: (0, 0.6, 0.8)
        // becomes (0, 60, 80). Both conditions have to hold for the camera to decide, the player's
        // option and aim mode 0; either one alone gives the passed direction (0, -1, 0).
        trigger.m_nAimMode = c.aimMode;
        COptionManager::GetInstance().SetCameraLookAtToAttack(c.lookAtToAttack);
        uint8_t count = 0;
        skills.ShootProjectiles(*player, trigger, &Row(), player->GetPosition(), hkvVec3(0.0f, -1.0f, 0.0f), 0.0f,
                                0.0f, count);
        const std::vector<GameProjectile*> shot = EntitiesOf<GameProjectile>();
        ASSERT_EQ(shot.size(), 1u);
        Testing::ExpectNear(shot[0]->GetVelocity(), c.velocity, 1e-3f);
        // The shot is removed before the next case, which expects to find exactly one projectile.
        Vision::Game.RemoveEntity(shot[0]);
        Vision::Game.FreeRemovedEntities();
    }
    // The option is shared by the process, so it is put back for the tests that follow.
    COptionManager::GetInstance().SetCameraLookAtToAttack(1);
}

TEST_F(SkillJudgmentTest, EachShotOfASkillOfQueuedTargetsTakesTheNextOfThemAsTheTarget)
{
    player->SetTargetID(70);
    player->TargetMarks().AddChargeTargets({81u, 82u});
    // A copy, so that changing the action type does not alter the loaded table.
    tb_Skill row = Row();
    trigger.m_nJudgmentType = 1;
    struct Shot
    {
        uint8_t actionType;
        uint32_t target;
    };
    // A skill of another action type keeps the target; the queue's last target stays once it is empty.
    for (const Shot shot : {Shot{0, 70u}, Shot{6, 81u}, Shot{6, 82u}, Shot{6, 82u}})
    {
        row.actionType = shot.actionType;
        uint8_t count = 0;
        skills.ShootProjectiles(*player, trigger, &row, player->GetPosition(), hkvVec3(0.0f, -1.0f, 0.0f), 0.0f,
                                0.0f, count);
        EXPECT_EQ(player->GetTargetID(), shot.target);
    }
    EXPECT_TRUE(player->TargetMarks().GetChargeTargets().empty());
}

TEST_F(SkillJudgmentTest, NothingIsShotWhileACutScenePlays)
{
    g_Process.cutSceneManager = std::make_unique<CutSceneManager_cl>();
    // The scene counts as playing once it has been started, even though no such file was written.
    // The manager is dropped at the end because a playing scene would keep later tests from
    // shooting.
    g_Process.cutSceneManager->Start("Cut/Missing.cut");
    ASSERT_TRUE(g_Process.cutSceneManager->IsPlay());
    trigger.m_nJudgmentType = 1;
    uint8_t count = 0;
    skills.ShootProjectiles(*player, trigger, &Row(), player->GetPosition(), hkvVec3(0.0f, -1.0f, 0.0f), 0.0f, 0.0f,
                            count);
    EXPECT_TRUE(EntitiesOf<GameProjectile>().empty());
    g_Process.cutSceneManager.reset();
}

// The instant bullet's aim is the camera's, through the screen centre: the camera stands behind and above the
// player (at the origin, facing -y) and looks level along -y; the bullet leaves 120 above the player's feet for
// the aim ray's end and strikes the nearest thing on that line.
class InstantBulletTest : public SkillJudgmentTest
{
protected:
    static constexpr float kRange = 1000.0f;

    void SetUp() override
    {
        SkillJudgmentTest::SetUp();
        VisRenderContext_cl* context = VisRenderContext_cl::GetMainRenderContext();
        if (!context->GetCamera()) context->SetCamera(new VisContextCamera_cl);
        // The context's size is the window's, so that the screen centre is the middle of the view.
        float x = 0.0f;
        float y = 0.0f;
        GetScreenCenter(x, y);
        context->SetSize(static_cast<int32_t>(2.0f * x), static_cast<int32_t>(2.0f * y));
        context->SetFOV(70.0f, 0.0f);
        // The camera stands 100 behind the player and 170 high. Its line of sight and the bullet's
        // line therefore differ, and they meet at the far end of the aim.
        Aim(hkvVec3(0.0f, 100.0f, 170.0f), hkvVec3(0.0f, -1.0f, 0.0f));
        trigger.m_nJudgmentType = 1;
        trigger.m_fScopeAngle = 1.0f;
        trigger.m_fScopeRange = kRange;
        // With a speed of 1 the velocity of the bullet is its direction, so it can be compared
        // with a normalised vector.
        trigger.m_fProjectileSpeed = 1.0f;
    }
    void TearDown() override
    {
        // Surfaces and static meshes are kept by process-wide objects. They are cleared before the
        // base class clean-up, so no ground or wall reaches the next test.
        VisCollisionToolkit_cl::GetInstance().ClearSurfaces();
        vHavokPhysicsModule::GetInstance().Reset();
        SkillJudgmentTest::TearDown();
    }
    static void Aim(const hkvVec3& eye, const hkvVec3& direction)
    {
        VisContextCamera_cl* camera = VisRenderContext_cl::GetMainRenderContext()->GetCamera();
        camera->SetPosition(eye);
        ASSERT_TRUE(camera->SetDirection(direction));
    }
    // A monster standing 200 high, tall enough for the level aim to meet.
    CMonster* TallMonster(uint32_t id, const hkvVec3& position)
    {
        CMonster* monster = Monster(id, position);
        // The usual height of 100 would be too low: the bullet starts at 120 and rises 50 over
        // 900, so at y = -300 it passes at about 137. A body 200 high is struck there.
        if (monster) monster->SetupPhysicsAndBound(20.0f, 200.0f, 0.0f);
        return monster;
    }
    // Shoots once; the number of targets hit, and the bullet's flight direction.
    uint8_t Shoot(hkvVec3& flight)
    {
        // The targets are counted at the moment of the shot, not when the flying bullet arrives.
        // The returned count and the flight direction are therefore separate results, and a bullet
        // is created even when the count is 0.
        uint8_t count = 0;
        skills.ShootProjectiles(*player, trigger, &Row(), player->GetPosition(), hkvVec3(0.0f, -1.0f, 0.0f), 0.0f,
                                0.0f, count);
        const std::vector<GameProjectile*> shot = EntitiesOf<GameProjectile>();
        EXPECT_EQ(shot.size(), 1u) << "the bullet flies whatever it strikes";
        if (!shot.empty()) flight = shot[0]->GetVelocity();
        return count;
    }
};

TEST_F(InstantBulletTest, ItStrikesTheMonsterOnTheCamerasAimAndFliesToTheAimsEnd)
{
    TallMonster(41, hkvVec3(0.0f, -300.0f, 0.0f));
    hkvVec3 flight;
    ASSERT_EQ(Shoot(flight), 1);
    EXPECT_EQ(g_dwAttackTarget[0], 41u);
    // The aim ends at the camera + 1000 along its look: (0, -900, 170), seen from the launch (0, 0, 120).
    hkvVec3 expected(0.0f, -900.0f, 50.0f);
    expected.normalizeIfNotZero();
    Testing::ExpectNear(flight, expected, 1e-4f);
}

TEST_F(InstantBulletTest, WhatStandsNearerOnTheLineTakesTheShot)
{
    struct Case
    {
        const char* name;
        bool wall;
        bool player;
        hkvVec3 monsterAt;
    };
    const Case cases[] = {
        {"a wall between the player and the monster", true, false, {0.0f, -300.0f, 0.0f}},
        {"another player in front of the monster", false, true, {0.0f, -300.0f, 0.0f}},
        {"the monster beside the aim", false, false, {200.0f, -300.0f, 0.0f}},
        {"the monster past the aim's reach", false, false, {0.0f, -950.0f, 0.0f}},
    };
    CMonster* monster = TallMonster(42, hkvVec3());
    ASSERT_NE(monster, nullptr);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // One monster serves all cases and is moved between them. In the last case it stands at y
        // = -950 with radius 20, so its near side at -930 lies beyond the end of the aim at -900.
        monster->SetPosition(c.monsterAt);
        VSmartPtr<VisStaticMeshInstance_cl> wall = new VisStaticMeshInstance_cl(
            hkvAlignedBBox(hkvVec3(-100.0f, -200.0f, 0.0f), hkvVec3(100.0f, -190.0f, 500.0f)), 1u, {});
        if (c.wall) vHavokPhysicsModule::GetInstance().AddStaticMesh(wall.GetPtr());
        VSmartPtr<VisBaseEntity_cl> other = Vision::Game.CreateEntity("CPlayer", hkvVec3(0.0f, -150.0f, 0.0f));
        auto* stranger = dynamic_cast<CPlayer*>(other.GetPtr());
        ASSERT_NE(stranger, nullptr);
        stranger->SetupPhysicsAndBound(20.0f, 200.0f, 0.0f);
        // The other player is created in each round but gets a collider just in its own case, so
        // in the others it cannot stop the line. When it does, the count is still 0: it takes the
        // shot without becoming a target.
        if (c.player) stranger->RegisterPhysicsCollider(0x02u);
        hkvVec3 flight;
        EXPECT_EQ(Shoot(flight), 0);
        Vision::Game.RemoveEntity(stranger);
        for (GameProjectile* shot : EntitiesOf<GameProjectile>())
            Vision::Game.RemoveEntity(shot);
        Vision::Game.FreeRemovedEntities();
    }
}

TEST_F(InstantBulletTest, GroundTheAimMeetsAheadEndsTheFlightAndTheShooterIsNeverStruck)
{
    VisGroundSurface floor;
    floor.minX = floor.minY = -5000.0f;
    floor.maxX = floor.maxY = 5000.0f;
    VisCollisionToolkit_cl::GetInstance().AddSurface(floor);
    // Looking down at one in two, the aim meets the floor at (0, -240, 0).
    Aim(hkvVec3(0.0f, 100.0f, 170.0f), hkvVec3(0.0f, -2.0f, -1.0f));
    hkvVec3 flight;
    EXPECT_EQ(Shoot(flight), 0);
    // From a height of 170 the slope of one in two runs 340 forward, from y = 100 to y = -240. The
    // launch point is 120 up, so the flight goes by (0, -240, -120).
    hkvVec3 expected(0.0f, -240.0f, -120.0f);
    expected.normalizeIfNotZero();
    Testing::ExpectNear(flight, expected, 1e-4f);
    // Ground the aim meets before the launch point does not end it: the camera low in front of the player looks
    // back at a slant and meets the floor at (0, -50, 0), short of the launch point along the aim.
    for (GameProjectile* shot : EntitiesOf<GameProjectile>())
        Vision::Game.RemoveEntity(shot);
    // The first bullet has to be freed, because Shoot expects to find one bullet in the world.
    Vision::Game.FreeRemovedEntities();
    hkvVec3 look(0.0f, 1.0f, -0.2f);
    Aim(hkvVec3(0.0f, -300.0f, 50.0f), look);
    Shoot(flight);
    look.normalizeIfNotZero();
    // The aim runs its full length of 1000 from the camera, and the launch point at height 120 is
    // subtracted to get the flight. If the floor hit at y = -50 ended the aim, the bullet would
    // fly backwards to a point near its shooter's feet.
    expected = hkvVec3(0.0f, -300.0f, 50.0f) + look * kRange - hkvVec3(0.0f, 0.0f, 120.0f);
    expected.normalizeIfNotZero();
    Testing::ExpectNear(flight, expected, 1e-4f);
}

// The skills' own monster row (10000105) and its parts row with the model whose animation set the skill list
// loads when the play scene binds its panel; a missile takes its path animation from that set.
class SkillAnimationSetTest : public SkillJudgmentTest
{
protected:
    static constexpr uint32_t kSkillAnimMonster = 10000105;
    static constexpr uint32_t kSkillAnimParts = 7;

    void SetUp() override
    {
        SkillJudgmentTest::SetUp();
        // The animation files are written under the table root, and the engine finds them by
        // relative path once this directory is added.
        Vision::File.AddDataDirectory(tables.Root().Path());
    }
    void TearDown() override
    {
        // The list lets go of the panel before the panel is shut down. The set is released next,
        // so that the purge finds it unused and a later test reads its own files instead of a
        // cached set of the same name.
        skills.SetInGamePanel(nullptr);
        if (panel) panel->Deinitialize();
        skills.ReleaseAll();
        Vision::SequenceSetManager().PurgeUnusedResources();
        Vision::File.RemoveDataDirectory(tables.Root().Path());
        SkillJudgmentTest::TearDown();
    }
    // The skills' monster row with its parts row of these model and animation names.
    void WriteSkillModel(const std::u16string& model, const std::u16string& animation)
    {
        // Writing a table replaces the whole file, so the row of the judged monster is written
        // again beside the new one. The monster points to its parts by id 7, and that parts row
        // carries the model and animation names.
        tb_Monster monster = Testing::MonsterRow(kSkillAnimMonster);
        monster.defaultPartIds[0] = kSkillAnimParts;
        tb_Monster_Parts defaultParts;
        defaultParts.id = 1;
        tb_Monster_Parts parts;
        parts.id = kSkillAnimParts;
        parts.modelPath = model;
        parts.animationPath = animation;
        Testing::WriteTable(tables.Root(), "tb_Monster",
                            std::vector<tb_Monster>{Testing::MonsterRow(kJudgedMonsterRow), monster});
        Testing::WriteTable(tables.Root(), "tb_Monster_Parts", std::vector<tb_Monster_Parts>{defaultParts, parts});
        ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(tables.Root())));
    }
    void BindPanel()
    {
        panel = std::make_unique<InGamePanel_cl>("GameContainer");
        panel->Initialize();
        // Binding the panel is what triggers the loading of the animation set, so the tables and
        // files of a case must be in place before this call.
        skills.SetInGamePanel(panel.get());
    }

    std::unique_ptr<InGamePanel_cl> panel;
};

TEST_F(SkillAnimationSetTest, TheSetComesFromThePartsAnimationNameElseItsModelNameAndIsLoadedOnce)
{
    tables.Root().Write("Skill/Paths.anim", "sequence Spiral 1.5\nsequence Arc 0.8 loop\n");
    tables.Root().Write("Skill/Model.anim", "sequence Straight 1\n");
    const struct
    {
        std::u16string model, animation;
        const char* file;
    } cases[] = {{u"Skill/Model", u"Skill/Paths", "Skill/Paths.anim"},
                 {u"Skill/Model", u"", "Skill/Model.anim"},
                 {u"Skill/Model", u"0", "Skill/Model.anim"},
                 {u"Skill/Model", u"0Skill/Paths", "Skill/Model.anim"}};
    // An animation name that is empty or starts with 0 counts as missing, and the model name is
    // used instead. That is why "0Skill/Paths" leads to the model's file even though a usable path
    // follows the 0.
    for (const auto& c : cases)
    {
        WriteSkillModel(c.model, c.animation);
        BindPanel();
        ASSERT_TRUE(skills.m_spSkillAnimSet) << c.file;
        EXPECT_STREQ(skills.m_spSkillAnimSet->GetFilename(), c.file);
        EXPECT_EQ(skills.m_spSkillAnimSet->GetResourceFlags() & 0x200u, 0x200u) << c.file;
        const VisAnimSequenceSet_cl* first = skills.m_spSkillAnimSet.GetPtr();
        skills.SetInGamePanel(panel.get());
        EXPECT_EQ(skills.m_spSkillAnimSet.GetPtr(), first) << "a loaded set stays";
        // The list is detached and emptied before the next case. A loaded set is kept when a panel
        // is bound, so without the release the next case would still see the file of this one.
        skills.SetInGamePanel(nullptr);
        panel->Deinitialize();
        panel.reset();
        skills.ReleaseAll();
        EXPECT_FALSE(skills.m_spSkillAnimSet) << "the release lets the set go";
    }
}

TEST_F(SkillAnimationSetTest, NoSetWithoutTheMonsterRowOrTheFileAndNoPanelLoadsNothing)
{
    // The three steps fail for different reasons: no panel, no monster row, no file. A failed
    // attempt is not remembered, since binding the panel again after the tables change tries once
    // more.
    skills.SetInGamePanel(nullptr);
    EXPECT_FALSE(skills.m_spSkillAnimSet);
    BindPanel();
    EXPECT_FALSE(skills.m_spSkillAnimSet) << "no row 10000105";
    skills.SetInGamePanel(nullptr);
    WriteSkillModel(u"Skill/Missing", u"");
    skills.SetInGamePanel(panel.get());
    EXPECT_FALSE(skills.m_spSkillAnimSet) << "no animation file";
}

TEST_F(SkillAnimationSetTest, AMissileTakesItsPathAnimationFromTheSetOnlyWhenNamedAndFound)
{
    tables.Root().Write("Skill/Paths.anim", "sequence Spiral 1.5\nsequence Arc 0.8 loop\n");
    WriteSkillModel(u"Skill/Paths", u"");
    trigger.m_nJudgmentType = 1;
    // An angle above 1 makes the projectile a missile, the type this test looks for.
    trigger.m_fScopeAngle = 30.0f;
    trigger.m_fProjectileSpeed = 100.0f;
    trigger.m_fProjectileLife = 5.0f;
    const auto shoot = [&](const char* pathName)
    {
        SetText(trigger.m_szPathAnim, pathName);
        uint8_t count = 0;
        skills.ShootProjectiles(*player, trigger, &Row(), player->GetPosition(), hkvVec3(0.0f, -1.0f, 0.0f), 0.0f, 0.0f,
                                count);
        // Earlier missiles are left flying, so the newest is the last in the list. The four shots
        // add up to the count checked at the end.
        const std::vector<Missile*> missiles = EntitiesOf<Missile>();
        return missiles.empty() ? nullptr : missiles.back()->GetPathAnimation();
    };
    EXPECT_EQ(shoot("Arc"), nullptr) << "the set is not loaded before the panel binds";
    BindPanel();
    const VisAnimSequence_cl* arc = shoot("arc");
    ASSERT_NE(arc, nullptr) << "names are found without regard to case";
    EXPECT_STREQ(arc->GetName(), "Arc");
    EXPECT_FLOAT_EQ(arc->GetLength(), 0.8f);
    EXPECT_TRUE(arc->IsLooping());
    // An empty name overwrites the one from the shot before, so no path is carried over from an
    // earlier shot.
    EXPECT_EQ(shoot(""), nullptr);
    EXPECT_EQ(shoot("Wave"), nullptr) << "a name the set lacks gives no path";
    EXPECT_EQ(EntitiesOf<Missile>().size(), 4u) << "every missile flies, with or without a path";
}

TEST_F(SkillJudgmentTest, ChainIdsRiseByOne)
{
    trigger.m_nJudgmentType = 5;
    // The counter holds the id that the next chain will get: the two calls take first and first +
    // 1, and the counter ends at first + 2.
    const int32_t first = CMover::m_sCreateChainID;
    uint8_t count = 0;
    skills.CreateChainAttack(*player, tagATTACK_AREA{}, trigger, count, Row());
    skills.CreateChainAttack(*player, tagATTACK_AREA{}, trigger, count, Row());
    EXPECT_EQ(CMover::m_sCreateChainID, first + 2);
    EXPECT_NE(objects.GetChain(static_cast<uint32_t>(first + 1)), nullptr);
}

TEST_F(SkillJudgmentTest, AChainIsSetUpFromItsJudgmentStartedAlongTheSkillsRangeAndStrikesTheNearestCharacter)
{
    // A nation other than the player's makes the monsters enemies. The farther one is created
    // first, so picking the first one found would choose 71 and not 72.
    for (const auto& [id, y] : {std::pair{71u, -250.0f}, std::pair{72u, -150.0f}})
        Monster(id, hkvVec3(0.0f, y, 0.0f))->SetNation(static_cast<uint8_t>(player->GetNation() + 1));
    trigger.m_nJudgmentType = 5;
    trigger.m_bChainLaser = 1;
    SetText(trigger.m_aChainEffect[0], "Beam_A");
    SetText(trigger.m_aChainEffect[1], "Beam_B");
    SetText(trigger.m_aChainEffect[3], "Beam_D");
    SetText(trigger.m_szParticle, "Spark");
    trigger.m_nChainValue = 3;
    trigger.m_nChainFlagB = 1;
    trigger.m_bUseInterval = 1;
    trigger.m_fInterval = 0.25f;
    trigger.m_fLaunchHeight = 80.0f;
    trigger.m_fDamageRate = 1.0f;
    tb_Skill row = Row();
    row.chainRange = 400;
    uint8_t count = 0;
    // The id is read before the call, because creating the chain uses it and moves the counter on.
    const auto chainId = static_cast<uint32_t>(CMover::m_sCreateChainID);
    // The shared list is used because the chain reports its hits to that one, not to the fixture's
    // own list.
    CMySkillList::GetInstance().CreateChainAttack(*player, tagATTACK_AREA{}, trigger, count, row);
    ChainLightning* chain = objects.GetChain(chainId);
    ASSERT_NE(chain, nullptr);
    EXPECT_TRUE(chain->IsStarted());
    EXPECT_EQ(chain->GetOwnerID(), player->GetID());
    Testing::ExpectNear(chain->GetPosition(), hkvVec3(0.0f, 0.0f, 80.0f));
    // The vector is the way the player faces, (0, -1, 0), times the chain range of 400 from the
    // row. The range of the trigger's scope plays no part in it.
    Testing::ExpectNear(chain->GetStartVector(), hkvVec3(0.0f, -400.0f, 0.0f));
    EXPECT_TRUE(chain->IsLaser());
    EXPECT_EQ(chain->GetFirstEffect(), "Beam_A");
    EXPECT_EQ(chain->GetSecondEffect(), "Beam_B");
    EXPECT_EQ(chain->m_thirdEffect, "") << "an empty name is not handed over";
    EXPECT_EQ(chain->m_fourthEffect, "Beam_D");
    EXPECT_EQ(chain->GetParticle(), "Spark");
    EXPECT_EQ(chain->m_nChainValue, 3);
    EXPECT_EQ(chain->m_byChainFlagB, 1);
    EXPECT_FLOAT_EQ(chain->m_fInterval, 0.25f);
    EXPECT_EQ(chain->GetSkillID(), static_cast<int32_t>(kJudgedSkill));
    EXPECT_EQ(chain->GetTrigger(), &trigger);
    EXPECT_EQ(chain->IsLocalSimulation(), 1);
    EXPECT_EQ(chain->m_chainId, chainId);
    // The array is cleared after the chain was made, so the target found below can come from the
    // frame alone.
    g_dwAttackTarget.fill(0);
    RunFrame(0.1f);
    EXPECT_EQ(g_dwAttackTarget[0], 72u) << "the nearer monster, judged as the chain's entity hit";
}

TEST_F(SkillJudgmentTest, FollowUpNumbersStartAtTheirActionsFirstJudgment)
{
    // Judgments are numbered in blocks of 50 for each action, starting at 1. Number 50 still
    // belongs to the first block, and 73 to the one that starts at 51.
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
    const QuickSlotDialog_cl* bar = skills.GetQuickSlotDialog();
    ASSERT_NE(bar, nullptr);
    for (int32_t key = 0; key < QuickSlotDialog_cl::kSkillKeyCount; ++key)
        EXPECT_EQ(bar->GetRefreshCount(key), 1) << "binding the panel redraws every key, key " << key;
    // The zeros are gaps. Compacting moves the skills forward in their order, and the refresh is
    // asked for when the row has changed; a row already packed leaves the count alone.
    skills.QuickRow(0) = {5, 0, 7, 0};
    skills.CompactSkillSlot(0);
    EXPECT_EQ(skills.QuickRow(0), (std::array<int32_t, 4>{5, 7, 0, 0}));
    skills.CompactSkillSlot(0);
    EXPECT_EQ(bar->GetRefreshCount(0), 2) << "one refresh for the compaction, none when nothing moved";
    skills.QuickRow(1) = {0, 0, 9, 8};
    // Keys 13 and 25 both leave 1 when divided by 12, which is the row. A step of 12 moves to the
    // next entry: 9 is at index 2 and 8 at index 3.
    EXPECT_EQ(skills.GetQuickSkill(13), 9);
    EXPECT_EQ(skills.GetQuickSkill(25), 8);
    // The list is detached while the panel still exists. The panel is a local, so a pointer kept
    // in the list would point to nothing after the test.
    skills.SetInGamePanel(nullptr);
    // The panel leaves the registry with the case, so no later case finds it gone.
    panel.Deinitialize();
}

TEST_F(SkillJudgmentTest, AlternativeRowsHoldTwentyFourSkillsAndAFreeCardMayHoldANegativeId)
{
    for (int32_t i = 0; i < CMySkillList::kTreeSlotCount; ++i)
    {
        // The slots are filled by hand with one skill at level 1, since just the mark in its row
        // and a learned level matter for the alternative rows.
        skills.m_aSkillTreeSlot[static_cast<size_t>(i)].m_nSkillId = static_cast<int32_t>(kAltSkill);
        skills.m_aSkillTreeSlot[static_cast<size_t>(i)].m_nLevel = 1;
    }
    skills.QuickRow(3) = {static_cast<int32_t>(kJudgedSkill), static_cast<int32_t>(kAltSkill), 0, 0};
    // Forty qualifying skills: the first 24 fill the six rows of four, the rest have no place.
    skills.BuildQuickAltRows();
    for (const auto& alt : skills.m_aQuickSkillAlt)
        for (const int32_t id : alt)
            EXPECT_EQ(id, static_cast<int32_t>(kAltSkill));
    // The marked skill has left the normal row, so it is offered in one place and not in both. The
    // unmarked one stays at the front.
    EXPECT_EQ(skills.QuickRow(3), (std::array<int32_t, 4>{static_cast<int32_t>(kJudgedSkill), 0, 0, 0}));
    skills.m_aQuickCard = {{{3, 0}, {-1, 0}, {0, 0}, {4, 0}, {5, 0}}};
    // Card 1 holds -1 and card 2 holds 0, and the answer is 1. A negative id thus counts as free
    // just like 0, and the first such card is taken.
    EXPECT_EQ(skills.FindFreeCardSlot(), 1);
    skills.m_vecKind9Skill = {kJudgedSkill};
    // The list has one entry, so index 1 lies past its end and gives 0.
    EXPECT_EQ(skills.GetKind9Skill(1), 0);
    EXPECT_TRUE(skills.IsKind9Skill(kJudgedSkill));
}
} // namespace

namespace
{
TEST_F(SkillJudgmentTest, ASummonScattersByAtLeastOneUnitEvenWithAReachBelowZero)
{
    trigger.m_nJudgmentType = 3;
    trigger.m_nTargetValue = static_cast<int32_t>(kJudgedMonsterRow);
    trigger.m_vScopeOffset = hkvVec3(0.0f, 0.0f, 0.0f);
    // Reach 0 scatters by rand() mod 2 - 1; a reach of -5 (which would divide by zero) the same.
    for (const float reach : {0.0f, -5.0f})
    {
        trigger.m_fScopeRange = reach;
        // The next monster id is read before the judgment, because the summon uses it up. Looking
        // the monster up by this id proves that it came from this round and not from the one
        // before.
        const auto id = static_cast<uint32_t>(CMover::m_sCreateMonsterID);
        uint8_t count = 0;
        EXPECT_EQ(skills.ProcessAttackJudgment(*player, hkvVec3(), trigger, &Row(), count), 0);
        const CMonster* summoned = objects.GetMonster(id);
        ASSERT_NE(summoned, nullptr) << reach;
        EXPECT_GE(summoned->GetPosition().x, -1.0f);
        EXPECT_LE(summoned->GetPosition().x, 0.0f);
        EXPECT_EQ(summoned->Summons().GetOwnerID(), player->GetID());
    }
}

TEST_F(SkillJudgmentTest, TrapHitsAreHandedOnOnceAndAJudgmentWithoutFollowUpsPlacesNothing)
{
    skills.QueueTrapHit(*player, hkvVec3(), static_cast<int32_t>(kJudgedSkill), trigger, nullptr);
    ASSERT_EQ(skills.m_vecPendingTrapHit.size(), 1u);
    // One update hands the queued hit on and removes it. The trigger has no follow-up flag, so no
    // trap is queued in its place.
    skills.Update(0.1f);
    EXPECT_TRUE(skills.m_vecPendingTrapHit.empty());
    EXPECT_TRUE(skills.m_vecPendingTrap.empty());
}

// The player plays "Attack01" of its action data: judgment 1 is the hitting one, judgment 2 a follow-up trap
// that only runs under the condition words of each case.
class FollowUpTrapTest : public SkillJudgmentTest
{
protected:
    // Bit 1 of the condition word, a value of 2. The cases below compare it with masks of 1 and 2.
    static constexpr uint32_t kFollowUpCondition = 1u << 1;

    void SetUp() override
    {
        SkillJudgmentTest::SetUp();
        Vision::File.AddDataDirectory(tables.Root().Path());
        Vision::ResourceSystem.RegisterResourceManager(&manager, VColorRef());
        VAnimationInfo attack;
        std::strncpy(attack.m_szName, "Attack01", sizeof attack.m_szName - 1);
        attack.m_fDuration = 1.0f;
        auto* hitting = new AttackJudgmentTrigger;
        hitting->m_eKind = eTRIGGER_ATTACK_JUDGMENT;
        auto* followUp = new AttackJudgmentTrigger;
        followUp->m_eKind = eTRIGGER_ATTACK_JUDGMENT;
        followUp->m_nJudgmentType = AttackJudgmentTrigger::kJudgmentFollowUpTrap;
        followUp->m_nFilterLow = kFollowUpCondition;
        // The order in this list gives the judgments their numbers: the hitting one is 1 and the
        // follow-up 2. The follow-up is the one that carries a condition.
        attack.m_aTriggers = {VSmartPtr<ActionTrigger>(hitting), VSmartPtr<ActionTrigger>(followUp)};
        ActionDataFile data;
        data.actions = {attack};
        std::filesystem::create_directories(tables.Root().File("Character/ActionData"));
        VChunkFile file;
        file.BeginWriting();
        WriteActionDataFile(file, data);
        ASSERT_TRUE(file.SaveAs(tables.Root().File("Character/ActionData/Test.adf")));
        // The events are read from the saved file, so the directory, the resource manager and the
        // file must all be ready before this call.
        Detector()->RefreshEvents("Attack01");
        // The fixture's own trigger takes the part of judgment 1: its number, the follow-up flag
        // and the trap mode make a reported hit look for the judgments that come after it.
        trigger.m_nIndex = 1;
        trigger.m_bHasFollowUp = 1;
        trigger.m_nTrapTargetMode = 2;
    }
    void TearDown() override
    {
        // The base class goes first, because it removes the player whose component uses the loaded
        // action data. The manager and the directory can go after that.
        SkillJudgmentTest::TearDown();
        Vision::ResourceSystem.UnregisterResourceManager(&manager);
        manager.UnloadAll();
        Vision::File.RemoveDataDirectory(tables.Root().Path());
    }

    VActionResourceManager manager;
};

TEST_F(FollowUpTrapTest, AFollowUpRunsOnlyWhenTheSkillsConditionMasksLetItThrough)
{
    struct Case
    {
        const char* name;
        CMover::FilterData masks;
        size_t traps;
    };
    const Case cases[] = {
        {"no masks kept for the skill: every follow-up passes", {}, 1},
        {"the mask shares no bit with the follow-up's condition", {1u << 0, 0}, 0},
        {"the mask holds the follow-up's condition", {kFollowUpCondition, 0}, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The masks are kept on the mover for a skill id and have to be set before the hit is
        // handled. Empty masks let the follow-up through; a mask of 1 has no bit in common with
        // the condition 2, and a mask of 2 has.
        player->SetFilterData(static_cast<int32_t>(kJudgedSkill), c.masks);
        skills.QueueTrapHit(*player, hkvVec3(0.0f, -100.0f, 0.0f), static_cast<int32_t>(kJudgedSkill), trigger,
                            nullptr);
        skills.Update(0.1f);
        const std::vector<FlareHole_cl*> traps = EntitiesOf<FlareHole_cl>();
        EXPECT_EQ(traps.size(), c.traps);
        for (VisBaseEntity_cl* trap : traps)
            Vision::Game.RemoveEntity(trap);
        Vision::Game.FreeRemovedEntities();
    }
}

TEST_F(SkillJudgmentTest, AScopeReportFillsTheArraysWithTheAreaAndTheTouchedMoverAndQueuesItsFollowUps)
{
    Monster(51, hkvVec3(50.0f, 0.0f, 0.0f));
    CMonster* far = Monster(52, hkvVec3(3000.0f, 0.0f, 0.0f));
    trigger.m_fDamageRate = 1.0f;
    // The messages reach the process-wide list.
    CMySkillList& list = CMySkillList::GetInstance();
    // Report and owner are local variables passed by address. That works because the message is
    // handled before SendMsg returns.
    const ScopeOwnerInfo owner{static_cast<int32_t>(kJudgedSkill), &trigger, 0};
    ScopeHitReport report;
    report.start = player->GetPosition();
    report.end = hkvVec3(0.0f, -1.0f, 0.0f);
    // The touched monster stands 3000 away, outside the area of 1000, so it can enter the arrays
    // just through this field. It takes the second and last place the skill allows.
    report.touched = far;
    Vision::Game.SendMsg(player, kScopeHitMessage, reinterpret_cast<intptr_t>(&report),
                         reinterpret_cast<intptr_t>(&owner));
    EXPECT_EQ(g_dwAttackTarget[0], 51u) << "the area's target first";
    EXPECT_EQ(g_dwAttackTarget[1], 52u) << "then the touched one, while the skill has room";
    EXPECT_EQ(list.m_vecPendingTrapHit.size(), 1u);

    struct Case
    {
        const char* name;
        float damageRate;
        uint8_t fromTrap;
        int16_t trapTargetMode;
        int32_t skillId;
        size_t trapHitsAfter;
    };
    // The last number is the running length of the queue, not the number added. It starts at 1
    // from the report above, the first case adds one, and the other two add nothing.
    const Case cases[] = {
        {"no damage and no reaction: a follow-up only", 0.0f, 0, 0, static_cast<int32_t>(kJudgedSkill), 2},
        {"a trap's scope whose follow-ups are off", 1.0f, 1, 3, static_cast<int32_t>(kJudgedSkill), 2},
        {"no skill: no report", 1.0f, 0, 0, 0, 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Cleared in each round, so an id left by an earlier report is not taken for a new target.
        g_dwAttackTarget.fill(0);
        trigger.m_fDamageRate = c.damageRate;
        trigger.m_nTrapTargetMode = c.trapTargetMode;
        report.fromTrap = c.fromTrap;
        const ScopeOwnerInfo info{c.skillId, &trigger, 0};
        Vision::Game.SendMsg(player, kScopeHitMessage2, reinterpret_cast<intptr_t>(&report),
                             reinterpret_cast<intptr_t>(&info));
        EXPECT_EQ(list.m_vecPendingTrapHit.size(), c.trapHitsAfter);
        if (c.damageRate == 0.0f)
        {
            EXPECT_EQ(g_dwAttackTarget[0], 0u) << "no target collected";
        }
    }
    // The shared list outlives this test, so its queue is emptied here. The entries refer to this
    // fixture's player and trigger.
    list.m_vecPendingTrapHit.clear();
}

TEST_F(SkillJudgmentTest, AJudgmentsOwnScopeReportsTheCharactersWithinItsRangeUnderTheOwnersSkill)
{
    Monster(53, hkvVec3(0.0f, -150.0f, 0.0f));
    Monster(54, hkvVec3(0.0f, -60.0f, 0.0f));
    trigger.m_fDamageRate = 1.0f;
    AnimationTriggerDetectorComponent* detector = Detector();
    auto& reports = CMySkillList::GetInstance().m_vecPendingTrapHit;
    reports.clear();
    struct Case
    {
        const char* name;
        uint32_t skillId;
        float range;
        size_t reports;
        std::set<uint32_t> targets;
    };
    // The range given to the scope decides whether there is a report; the area of the trigger then
    // collects the targets. Two characters in reach still make one report. A set with just 0 means
    // that both array places stayed empty.
    const Case cases[] = {
        {"both in reach: one report, the area takes both", kJudgedSkill, 200.0f, 1, {53, 54}},
        {"no one in reach: no report", kJudgedSkill, 10.0f, 0, {0}},
        {"no skill: no report", 0, 200.0f, 0, {0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        g_dwAttackTarget.fill(0);
        // The report takes its skill from the mover's current one, so a mover without a skill
        // reports nothing. The request itself is recorded all the same.
        player->SetCurSkillTableIdx(c.skillId);
        detector->BuildScopeObject(&trigger, 0, false, c.range);
        EXPECT_EQ(reports.size(), c.reports);
        EXPECT_EQ((std::set<uint32_t>{g_dwAttackTarget[0], g_dwAttackTarget[1]}), c.targets);
        EXPECT_EQ(detector->GetScopeRequests().back().range, c.range) << "every scope is recorded";
        reports.clear();
    }
    player->SetCurSkillTableIdx(0);
}

TEST_F(SkillJudgmentTest, TheScopeVisualiserDrawsAReportsAreaAndEveryTrapWithItsIndexOnlyWhileItIsOn)
{
    trigger.m_fDamageRate = 1.0f;
    trigger.m_nJudgmentType = 2;
    trigger.m_nRepeatType = 1;
    trigger.m_nRepeatCount = 3;
    AnimationTriggerDetectorComponent* detector = Detector();
    const auto drawn = [&]
    {
        // The requests are reduced to a list of numbers: a trap gives its index, and the request
        // made at a bone gives 100, a mark that no trap index here can equal.
        std::vector<int32_t> indices;
        for (const auto& request : detector->GetScopeRequests())
            indices.push_back(request.atBone ? 100 : request.trapIndex);
        return indices;
    };
    const auto judge = [&]
    {
        skills.PlaceTraps(*player, player->GetPosition(), trigger, &Row());
        skills.ProcessMoverAttackJudgment(*player, player->GetPosition(), hkvVec3(0.0f, -1.0f, 0.0f),
                                          static_cast<int32_t>(kJudgedSkill), &trigger, nullptr, 0, 0, false, false);
    };
    judge();
    EXPECT_TRUE(drawn().empty()) << "nothing is drawn while the visualiser is off";
    VScopeVisualizer::EnableScopeVisualizer(true, 1);
    judge();
    // The visualiser is switched for the whole process, so it goes off again right after the
    // second run. The first run, with the same judgments, shows that nothing was recorded before.
    VScopeVisualizer::EnableScopeVisualizer(false, 0);
    EXPECT_EQ(drawn(), (std::vector<int32_t>{0, 1, 2, 100})) << "three traps by index, then the report's area";
    EXPECT_EQ(detector->GetScopeRequests().back().position, player->GetPosition());
    skills.m_vecPendingTrapHit.clear();
}

TEST_F(SkillJudgmentTest, AMissileThatTouchesAnEnemyReportsAnEntityHitJudgedOnTheHeightAlone)
{
    CMonster* enemy = Monster(61, hkvVec3(0.0f, -300.0f, 0.0f));
    enemy->SetNation(static_cast<uint8_t>(player->GetNation() + 1));
    trigger.m_nJudgmentType = 1;
    trigger.m_fScopeAngle = 30.0f;
    // At 1000 a second, a frame of 0.1 covers 100, so three frames reach the monster at 300. The
    // launch height of 50 meets its body, which is 100 high.
    trigger.m_fProjectileSpeed = 1000.0f;
    trigger.m_fProjectileLife = 5.0f;
    trigger.m_fLaunchHeight = 50.0f;
    trigger.m_fDamageRate = 1.0f;
    // The player's attacks follow the character, so the missile flies the way it faces.
    COptionManager::GetInstance().SetCameraLookAtToAttack(0);
    uint8_t count = 0;
    CMySkillList& list = CMySkillList::GetInstance();
    list.ShootProjectiles(*player, trigger, &Row(), player->GetPosition(), hkvVec3(0.0f, -1.0f, 0.0f), 0.0f, 0.0f,
                          count);
    // The option is read when the missile is shot, so it can go back before the flight. The
    // missile keeps the direction it started with.
    COptionManager::GetInstance().SetCameraLookAtToAttack(1);
    ASSERT_EQ(EntitiesOf<Missile>().size(), 1u);
    g_dwAttackTarget.fill(0);
    for (int frame = 0; frame < 3; ++frame)
        RunFrame(0.1f);
    EXPECT_EQ(g_dwAttackTarget[0], 61u);
    EXPECT_TRUE(EntitiesOf<Missile>().empty()) << "a missile ends at its hit";
    EXPECT_TRUE(list.m_vecPendingTrapHit.empty()) << "an entity hit queues no follow-up";
}

TEST_F(SkillJudgmentTest, ATrapShowsItsEffectsExplodesAfterItsDelayReportsWhatItTouchedAndLeaves)
{
    Monster(71, hkvVec3(30.0f, 0.0f, 0.0f));
    trigger.m_nJudgmentType = 2;
    trigger.m_fScopeRange = 100.0f;
    trigger.m_fDamageRate = 1.0f;
    trigger.m_fExplodeDelay = 0.5f;
    trigger.m_fProjectileLife = 1.0f;
    SetText(trigger.m_szParticle, "FX_Trap");
    SetText(trigger.m_szParticleB, "FX_TrapB");
    SetText(trigger.m_szSound, "Trap_Boom");
    SetText(trigger.m_szLoopSound, "Trap_Hum");
    CMySkillList& list = CMySkillList::GetInstance();
    EXPECT_EQ(list.PlaceTraps(*player, player->GetPosition(), trigger, &Row()), 1);
    const std::vector<FlareHole_cl*> traps = EntitiesOf<FlareHole_cl>();
    ASSERT_EQ(traps.size(), 1u);
    // This reference keeps the trap in memory after it leaves the world, so that IsRemoved can
    // still be asked at the end.
    VSmartPtr<FlareHole_cl> trap(traps[0]);
    EXPECT_EQ(trap->GetParticle(FlareHole_cl::eTRAP_PARTICLE_MAIN), "FX_Trap");
    EXPECT_EQ(trap->GetParticle(FlareHole_cl::eTRAP_PARTICLE_SECOND), "") << "an empty name leaves its shape unset";
    EXPECT_EQ(trap->GetParticle(FlareHole_cl::eTRAP_PARTICLE_THIRD), "FX_TrapB");
    EXPECT_EQ(trap->GetExplodeSound(), "Trap_Boom");
    ASSERT_NE(trap->GetSoundObject(), nullptr);
    EXPECT_EQ(trap->GetSoundObject()->GetEventName(), "Trap_Hum");
    // The frames add up to 0.3, 0.6 and 1.1. The delay of 0.5 ends in the second frame, and the
    // life of 1.0 in the third.
    RunFrame(0.3f);
    EXPECT_FALSE(trap->HasExploded());
    RunFrame(0.3f);
    EXPECT_TRUE(trap->HasExploded());
    // The hit is reported to the shared list, which is emptied at the end of the test for that
    // reason.
    EXPECT_EQ(list.m_vecPendingTrapHit.size(), 1u) << "the monster within its radius; its owner is not touched";
    RunFrame(0.5f);
    EXPECT_TRUE(trap->IsRemoved());
    list.m_vecPendingTrapHit.clear();
}

TEST_F(SkillJudgmentTest, SuperArmourAndGuardStepsOfTheHitPush)
{
    CMonster* armoured = Monster(81, hkvVec3(0.0f, -100.0f, 0.0f));
    armoured->SetMaxSuperArmorGage(100.0f);
    trigger.m_fDamageRate = 1.0f;
    trigger.m_fPushDistance = 50.0f;
    struct Case
    {
        const char* name;
        float gauge;
        uint8_t hitType;
        float gaugeAfter;
        uint8_t defenceAfter;
    };
    const Case cases[] = {
        {"the skill's value comes off", 50.0f, 1, 20.0f, 2},
        {"a gauge that runs out breaks", 25.0f, 1, 0.0f, 0},
        {"a grab breaks it at once", 50.0f, 3, 0.0f, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Defence type and gauge are set again for each case, so that a broken armour does not
        // carry over into the next one.
        armoured->SetDefenseType(2);
        armoured->SetCurSuperArmorGage(c.gauge);
        float yaw = 0.0f;
        float speed = 0.0f;
        bool guarded = false;
        CMySkillList::CalcHitPush(*player, *armoured, trigger, hkvVec3(), yaw, 0, speed, guarded,
                                  static_cast<int32_t>(kJudgedSkill), c.hitType);
        // The results are read from the arrays at index 0, the target index passed to the call.
        // The skill takes 30: 50 leaves 20 and the armour holds, while 25 runs out, stops at 0 and
        // ends the defence type. Hit type 3 empties the gauge without regard to its size.
        EXPECT_FLOAT_EQ(g_fCurSuperArmorGage[0], c.gaugeAfter);
        EXPECT_EQ(g_byDefenceType[0], c.defenceAfter);
    }
    // Guarding: defence type 1, facing the attacker ((0, -1, 0) turned by the yaw points at it).
    CMonster* guard = Monster(82, hkvVec3(0.0f, 100.0f, 0.0f));
    guard->SetDefenseType(1);
    for (const float facing : {0.0f, 180.0f})
    {
        guard->SetOrientationYaw(facing);
        // The damage is written first, because a successful guard sets it to 0 in the array. At
        // yaw 0 the guard faces the player at the origin; at 180 it turns its back, and the 70
        // stay.
        g_nAttackTargetDamage[0] = 70;
        float yaw = 0.0f;
        float speed = 0.0f;
        bool guarded = false;
        CMySkillList::CalcHitPush(*player, *guard, trigger, hkvVec3(), yaw, 0, speed, guarded,
                                  static_cast<int32_t>(kJudgedSkill), 1);
        EXPECT_EQ(guarded, facing == 0.0f) << facing;
        EXPECT_EQ(g_nAttackTargetDamage[0], facing == 0.0f ? 0 : 70) << facing;
    }
}

TEST_F(SkillJudgmentTest, ThePushYawTakesItsOffsetAndAMonstersWideScopePushesAwayFromIt)
{
    CMonster* target = Monster(91, hkvVec3(100.0f, 0.0f, 0.0f));
    CMonster* attacker = Monster(92, hkvVec3(0.0f, 0.0f, 0.0f));
    trigger.m_fPushYawOffset = 15.0f;
    // The player's push takes the given yaw plus the offset of the trigger, 30 + 15 = 45.
    EXPECT_FLOAT_EQ(CMySkillList::CalcPushYaw(*player, *target, trigger, 30.0f), 45.0f);
    trigger.m_fScopeAngle = 270.0f;
    // For a monster with a scope of 270 degrees the given yaw is not used: the push follows the
    // line from attacker to target, here along +x.
    EXPECT_FLOAT_EQ(CMySkillList::CalcPushYaw(*attacker, *target, trigger, 30.0f),
                    CMover::GetYawFromVector(target->GetPosition() - attacker->GetPosition()));
    target->SetDefenseType(2);
    EXPECT_FLOAT_EQ(CMySkillList::CalcPushYaw(*player, *target, trigger, 30.0f), 30.0f) << "never pushed";
}

TEST_F(SkillJudgmentTest, ATargetWhoseDamageMotionsHoldItIsNotPushed)
{
    CMonster* target = Monster(93, hkvVec3(100.0f, 0.0f, 0.0f));
    trigger.m_fDamageRate = 1.0f;
    trigger.m_fPushDistance = 100.0f;
    trigger.m_fPushYawOffset = 15.0f;
    struct Case
    {
        uint8_t flags;
        bool pushed;
    };
    // A target is held when both low bits are set. One of them alone does not stop the push, and
    // the extra bit in 0x07 makes no difference.
    for (const Case c : {Case{0x00, true}, Case{0x01, true}, Case{0x02, true}, Case{0x03, false}, Case{0x07, false}})
    {
        SCOPED_TRACE(static_cast<int>(c.flags));
        target->SetDmgMotionFlag(c.flags);
        // CalcPushVector takes the yaw by reference and may change it, so it starts from 30 in
        // each case.
        float yaw = 30.0f;
        const hkvVec3 push = CMySkillList::CalcPushVector(*player, *target, trigger, hkvVec3(), yaw);
        EXPECT_EQ(push.getLength() > 0.0f, c.pushed);
        EXPECT_FLOAT_EQ(CMySkillList::CalcPushYaw(*player, *target, trigger, 30.0f), c.pushed ? 45.0f : 30.0f);
    }
}

TEST_F(SkillJudgmentTest, QueuedSummonsRunAtTheirIntervalAtTheTurnedOffset)
{
    VSmartPtr<SummonMonsterTrigger> summon(new SummonMonsterTrigger);
    summon->m_nMonsterId = static_cast<int32_t>(kJudgedMonsterRow);
    // The first two values are the offset from the player, 100 straight ahead at yaw 0. With the
    // player's yaw at 90 it becomes (100, 0), which is where the monster is expected.
    summon->m_fValue[0] = 0.0f;
    summon->m_fValue[1] = -100.0f;
    summon->m_nRepeatCount = 3;
    summon->m_fRepeatInterval = 0.5f;
    player->SetDestYawMode(90.0f, 0);
    skills.QueueSummon(*player, *summon);
    const auto first = static_cast<uint32_t>(CMover::m_sCreateMonsterID);
    // The first summon waits for a full interval and does not come at once. Steps of 0.25 show it:
    // the count rises at 0.5, 1.0 and 1.5 and stays the same between them.
    const float times[] = {0.25f, 0.5f, 0.75f, 1.0f, 1.25f, 1.5f};
    const size_t created[] = {0, 1, 1, 2, 2, 3};
    for (size_t step = 0; step < std::size(times); ++step)
    {
        skills.Update(0.25f);
        EXPECT_EQ(static_cast<uint32_t>(CMover::m_sCreateMonsterID) - first, created[step]) << times[step];
    }
    EXPECT_TRUE(skills.m_vecPendingSummon.empty());
    const CMonster* monster = objects.GetMonster(first);
    ASSERT_NE(monster, nullptr);
    const hkvVec3 expected = player->GetPosition() + hkvVec3(100.0f, 0.0f, 0.0f);
    EXPECT_NEAR(monster->GetPosition().x, expected.x, 1e-3f) << "no scatter: the offset turned by the yaw";
    EXPECT_NEAR(monster->GetPosition().y, expected.y, 1e-3f);
    EXPECT_EQ(monster->Summons().GetOwnerID(), player->GetID());
    // A count of 0 from the data summons nothing and goes.
    summon->m_nRepeatCount = 0;
    skills.QueueSummon(*player, *summon);
    skills.Update(0.1f);
    EXPECT_TRUE(skills.m_vecPendingSummon.empty());
    EXPECT_EQ(static_cast<uint32_t>(CMover::m_sCreateMonsterID) - first, 3u);
}

TEST_F(SkillJudgmentTest, TheGroundPickIsOncePerFrameAndSlidesAfterTheCursor)
{
    VisRenderContext_cl* context = VisRenderContext_cl::GetMainRenderContext();
    if (!context->GetCamera()) context->SetCamera(new VisContextCamera_cl);
    context->SetSize(1280, 720);
    context->SetFOV(70.0f, 0.0f);
    context->GetCamera()->SetPosition(hkvVec3(0.0f, 0.0f, 300.0f));
    ASSERT_TRUE(context->GetCamera()->SetDirection(hkvVec3(1.0f, 0.0f, 0.0f)));
    VInputManagerPC::GetMouse().SetPosition(640, 360);
    Vision::GetTimer()->SetTime(50.0f);
    Vision::GetTimer()->SetTimeDifference(0.1f);
    const hkvVec3 first = skills.PickGroundTarget();
    // The picked point slides from an earlier pick if that one is recent. There is none here, so
    // the point is taken directly and the speed starts at 100.
    EXPECT_FLOAT_EQ(skills.m_fGroundPickValue, 100.0f) << "a first pick in a second is taken at once";
    EXPECT_NEAR(first.x, 5000.0f, 1.0f) << "nothing hit: the player's height, the whole length ahead";
    EXPECT_EQ(skills.PickGroundTarget().x, first.x) << "one pick a frame";
    // The cursor moves to the side: the next frame the point slides at most speed x dt.
    VInputManagerPC::GetMouse().SetPosition(1280, 360);
    // The time moves on by one frame of 0.1, which allows a new pick. The speed has risen to 240,
    // so the point may move 240 x 0.1 = 24, and the cursor is far enough away for the full step.
    Vision::GetTimer()->SetTime(50.1f);
    const hkvVec3 next = skills.PickGroundTarget();
    EXPECT_FLOAT_EQ(skills.m_fGroundPickValue, 240.0f);
    const float moved = std::hypot(next.x - first.x, next.y - first.y);
    EXPECT_LE(moved, 24.0f + 1e-3f);
    EXPECT_GT(moved, 23.0f);
    // Cursor and view size belong to process-wide objects, so both are put back.
    VInputManagerPC::GetMouse().SetPosition(0, 0);
    context->SetSize(0, 0);
}

// What the aim meets decides the point: terrain ahead is taken as it is, built geometry ahead is backed off 10 at
// the player's height, and either met behind the base (200 ahead of a low camera) gives the base.
TEST_F(SkillJudgmentTest, TheGroundPickTakesTerrainAheadAndBacksOffFromBuiltGeometry)
{
    VisRenderContext_cl* context = VisRenderContext_cl::GetMainRenderContext();
    if (!context->GetCamera()) context->SetCamera(new VisContextCamera_cl);
    context->SetSize(1280, 720);
    context->SetFOV(70.0f, 0.0f);
    VInputManagerPC::GetMouse().SetPosition(640, 360);
    struct Case
    {
        int32_t surfaceKind;
        float cameraZ;
        float steepness;
        hkvVec3 expected;
    };
    const float playerZ = player->GetPosition().z;
    // From a height of 300 a slope of 0.3 meets the floor at x = 1000; built geometry gives 990
    // instead. From a height of 50 at a slope of 1 it is met at x = 50, short of the base at 200,
    // so the base is returned at the camera's height for either kind of surface.
    const Case cases[] = {
        {VisGroundSurface::kTerrain, 300.0f, 0.3f, hkvVec3(1000.0f, 0.0f, 0.0f)},
        {VisGroundSurface::kTerrain, 50.0f, 1.0f, hkvVec3(200.0f, 0.0f, 50.0f)},
        {VisGroundSurface::kMesh, 300.0f, 0.3f, hkvVec3(990.0f, 0.0f, playerZ)},
        {VisGroundSurface::kMesh, 50.0f, 1.0f, hkvVec3(200.0f, 0.0f, 50.0f)},
    };
    float now = 100.0f;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "surface " << c.surfaceKind << ", camera at " << c.cameraZ);
        VisCollisionToolkit_cl::GetInstance().ClearSurfaces();
        VisGroundSurface ground;
        ground.minX = -5000.0f;
        ground.minY = -5000.0f;
        ground.maxX = 5000.0f;
        ground.maxY = 5000.0f;
        ground.kind = c.surfaceKind;
        VisCollisionToolkit_cl::GetInstance().AddSurface(ground);
        context->GetCamera()->SetPosition(hkvVec3(0.0f, 0.0f, c.cameraZ));
        ASSERT_TRUE(context->GetCamera()->SetDirection(hkvVec3(1.0f, 0.0f, -c.steepness)));
        // Five seconds pass between the cases. Each pick then counts as a first one and is taken
        // at once, without sliding from the point of the case before.
        now += 5.0f;
        Vision::GetTimer()->SetTime(now);
        const hkvVec3 point = skills.PickGroundTarget();
        EXPECT_NEAR(point.x, c.expected.x, 0.1f);
        EXPECT_NEAR(point.y, c.expected.y, 0.1f);
        EXPECT_NEAR(point.z, c.expected.z, 0.1f);
    }
    VisCollisionToolkit_cl::GetInstance().ClearSurfaces();
    VInputManagerPC::GetMouse().SetPosition(0, 0);
    context->SetSize(0, 0);
}

TEST_F(SkillJudgmentTest, AReleasedTargetSlotIsGivenBackToATargetThatStillExists)
{
    CMonster* target = Monster(95, hkvVec3(100.0f, 0.0f, 0.0f));
    CMonster* hunter = Monster(96, hkvVec3(200.0f, 0.0f, 0.0f));
    // A slot is recorded on both sides, as a flag on the target and as a number on the hunter, and
    // releasing it must clear both. The flag must be free again so that another hunter can take
    // the place.
    target->SetTargetPosFlag(3);
    hunter->SetTargetID(95);
    hunter->SetTargetDestPos(3);
    hunter->ReleaseTargetPosSlot();
    EXPECT_FALSE(target->IsTargetPosFlag(3));
    EXPECT_EQ(hunter->GetTargetDestPos(), CMover::kNoHeldSlot);
    // A target that is gone: the slot is forgotten all the same.
    hunter->SetTargetID(4242);
    hunter->SetTargetDestPos(5);
    hunter->ReleaseTargetPosSlot();
    EXPECT_EQ(hunter->GetTargetDestPos(), CMover::kNoHeldSlot);
}

TEST_F(SkillJudgmentTest, ASummonAtASpawnBoxTakesTheBoxsPlaceAndYawAndIgnoresTheScatter)
{
    constexpr int32_t kBoxId = 733;
    // The scene manager keeps its boxes for the whole process. The check avoids adding a second
    // box with the same id when the test runs again.
    if (!VGamePlugInSceneManager::GetInstance().SearchMonsterSpawnBoxID(kBoxId))
    {
        auto box = std::make_unique<VMonsterSpawnBox>();
        box->m_id = kBoxId;
        box->m_position = hkvVec3(500.0f, 400.0f, 0.0f);
        // The first part of the rotation is the yaw, which the summoned monster takes over as 45.
        box->m_rotation = hkvVec3(45.0f, 0.0f, 0.0f);
        VGamePlugInSceneManager::GetInstance().AddMonsterSpawnBox(std::move(box));
    }
    VSmartPtr<SummonMonsterTrigger> summon(new SummonMonsterTrigger);
    summon->m_nMonsterId = static_cast<int32_t>(kJudgedMonsterRow);
    summon->m_aValue[3] = kBoxId;
    // A scatter of 300 would show in the position, so the exact comparison with the box's place
    // proves that it is not applied.
    summon->m_fValue[3] = 300.0f;
    const auto id = static_cast<uint32_t>(CMover::m_sCreateMonsterID);
    // The summon is run directly, without the queue, so the monster exists as soon as the call
    // returns.
    skills.UpdateSummons(*player, *summon);
    const CMonster* monster = objects.GetMonster(id);
    ASSERT_NE(monster, nullptr);
    EXPECT_FLOAT_EQ(monster->GetPosition().x, 500.0f);
    EXPECT_FLOAT_EQ(monster->GetPosition().y, 400.0f);
    EXPECT_FLOAT_EQ(monster->GetDestYaw(), 45.0f);
}
} // namespace
