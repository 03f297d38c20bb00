// A monster of its row: what its kind makes of it, a timed summon's end, the local player's target plate,
// the animations it registers with their fallbacks and side suffix, its aggro and damage report, and how it
// dies: the death its row chooses, the break-apart, a boss's death and the removal of the body.
#include "GameClient/Core/CGeneral.h"
#include "GameClient/Core/Testing.h"
#include "GameClient/GameObject/Monster/CAi.h"
#include "GameClient/Camera/ReviveDeathCallback.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/GameObject/HitResult.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Manager/InterActionManager.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/CEquipItem.h"
#include "Platform/GamePlugin/VDestructionComponent.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/Physics/vHavokRigidBody.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
using Testing::MonsterRow;
// Each id stands for one behaviour, and MonsterKindRows must hold a row for it. Two tests also
// expect the numbers 307 and 311 as text in the log, so changing those ids breaks them.
constexpr uint32_t kOrdinaryMonster = 300;
constexpr uint32_t kUndying = 301;
constexpr uint32_t kTimedTarget = 302;
constexpr uint32_t kBreakable = 303;
constexpr uint32_t kBoss = 304;
constexpr uint32_t kVanishing = 305;
constexpr uint32_t kFixedSides = 306;
constexpr uint32_t kBreaksWithMotion = 307;
constexpr uint32_t kArmoured = 308;
constexpr uint32_t kDressed = 309;
constexpr uint32_t kKnockable = 310;
constexpr uint32_t kBreaksDressed = 311;
// The parts row every test monster row starts with, which the break-apart rows also give as their broken body.
constexpr uint32_t kBrokenBodyParts = 1;
constexpr uint32_t kBodyParts = 21;
constexpr uint32_t kHornParts = 22;
constexpr uint32_t kTailParts = 23;
constexpr uint16_t kClubWeapon = 5;
constexpr uint16_t kArmouredHitEffect = 77;

// MonsterRow is given the id, kind and grade; the die type is added afterwards and stays 0 unless
// a row asks for another.
tb_Monster KindRow(uint32_t id, uint8_t kind, uint8_t grade = 0, uint8_t dieType = 0)
{
    tb_Monster row = MonsterRow(id, kind, grade);
    row.dieType = dieType;
    return row;
}

Testing::CharacterTableRows MonsterKindRows()
{
    Testing::CharacterTableRows rows;
    tb_Monster fixed = KindRow(kFixedSides, 0);
    // With movement type 4 a side set on the monster is appended to its skill animation name.
    fixed.movementType = 4;
    tb_Monster breaks = KindRow(kBreaksWithMotion, 0, 0, 4);
    breaks.breakApartPartsId = kBrokenBodyParts;
    breaks.deathMotionName = u"0";
    // Copied after the break-apart fields are set, so it shares die type and broken body and
    // differs only in its id and the parts it wears.
    tb_Monster breaksDressed = breaks;
    breaksDressed.id = kBreaksDressed;
    breaksDressed.defaultPartIds = {kBodyParts, kHornParts, 0};
    tb_Monster armoured = KindRow(kArmoured, 0);
    armoured.level = 7;
    // In the local simulation this defence type gives the monster super armour as large as its hit
    // points.
    armoured.defenseType = 2;
    armoured.scale = 1.5f;
    armoured.hitVfxId = kArmouredHitEffect;
    tb_Monster dressed = KindRow(kDressed, 0);
    // The three entries go, in this order, to equipment slots 3, 4 and 5: the body and two extra
    // parts.
    dressed.defaultPartIds = {kBodyParts, kHornParts, kTailParts};
    dressed.weaponId = kClubWeapon;
    tb_Monster_Weapon club;
    club.id = kClubWeapon;
    // Index 0 is the model path and index 4 the bone the weapon hangs from.
    club.f2_6[0] = u"Character/Monster/Club.model";
    club.f2_6[4] = u"R_Hand";
    club.f7_12[0] = 40; // its durability
    rows.monsterWeapons = {club};
    tb_Monster_Parts body;
    body.id = kBodyParts;
    body.modelPath = u"Character/Monster/Toad.model";
    body.animationPath = u"Character/Monster/Toad.anim";
    tb_Monster_Parts horn;
    horn.id = kHornParts;
    horn.modelPath = u"Character/Monster/Horn.model";
    horn.animationPath = u"Character/Monster/Horn.anim";
    // The tail has no animation path, which lets a test see the monster's path become empty when
    // the tail is loaded as its body.
    tb_Monster_Parts tail;
    tail.id = kTailParts;
    tail.modelPath = u"Character/Monster/Tail.model";
    rows.monsterParts = {body, horn, tail};
    // The second argument is the kind: 8 is undying, 17 a timed target and 1 a breakable object.
    // The third is the grade, where 4 makes a boss. The fourth is the die type: 7 vanishes at
    // once, and 1 lets a knock-back count as a knock-down.
    rows.monsters = {KindRow(kOrdinaryMonster, 0),
                     KindRow(kUndying, 8),
                     KindRow(kTimedTarget, 17),
                     KindRow(kBreakable, 1),
                     KindRow(kBoss, 0, 4),
                     KindRow(kVanishing, 0, 0, 7),
                     fixed,
                     breaks,
                     armoured,
                     dressed,
                     KindRow(kKnockable, 0, 0, 1),
                     breaksDressed};
    return rows;
}

// Counts how often the death callback fires. A test that registers one on its stack must
// deregister it before returning, since the callback object outlives the test.
class DeathListener : public IVisCallbackHandler_cl
{
public:
    void OnHandleCallback(IVisCallbackDataObject_cl*) override { ++deaths; }
    int32_t deaths = 0;
};

class MonsterTest : public ::testing::Test
{
protected:
    MonsterTest()
    {
        // A time other than 0 is needed because a last hit time of 0 means that there was no hit.
        Vision::GetTimer()->SetTime(100.0f);
        GeneralTesting::UseInstance(&general);
    }
    ~MonsterTest() override
    {
        // Withdrawn first, while the object it points to still exists.
        GeneralTesting::UseInstance(nullptr);
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        Vision::Game.FreeRemovedEntities();
        Vision::GetTimer()->SetTime(0.0f);
        // The option manager is shared between tests and one of them switches this off, so it is
        // switched on again whatever the test did.
        COptionManager::GetInstance().SetDestructionPhysics(true);
    }
    CMonster& Monster(uint32_t id, uint32_t table)
    {
        CMonster* monster = objects.CreateMonster(hkvVec3(), id, table, nullptr, nullptr);
        EXPECT_NE(monster, nullptr);
        return *monster;
    }
    // Moves only the clock. Nothing is updated until a test calls a step itself, and
    // UpdateTimedSteps takes its own elapsed time besides.
    void At(float seconds) { Vision::GetTimer()->SetTime(seconds); }
    bool Logged(const std::string& text) const
    {
        // Matches a part of a line, so whatever else the line contains does not matter.
        for (const std::string& line : log.Lines())
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    // The first member, so it captures from before the tables and objects are built until after
    // they are gone.
    Testing::LogCapture log;
    Testing::CharacterTables tables{MonsterKindRows()};
    CGeneral general{""};
    CObjectMng objects;
};

// ---- the monster object ----

TEST_F(MonsterTest, WithoutClientAiThereIsNoControllerAndNoDecision)
{
    CMonster& monster = Monster(1, kOrdinaryMonster);
    EXPECT_EQ(monster.GetAi(), nullptr);
    EXPECT_FALSE(monster.IsCanAI());
    EXPECT_EQ(monster.GetAiState(), 0);
}

TEST_F(MonsterTest, AMonsterStartsAtFullStrengthAndItsRowsLevelAndScaleAndTheTestClientGivesItTheConfiguredHitPoints)
{
    struct Case
    {
        const char* name;
        int32_t testClient;
        const char* ini;
        uint32_t table;
        float hp;
        float armour;
    };
    // Without the local simulation the setting of 360 is ignored and the maximum is 100. With it
    // the maximum is 10000, or the setting when there is one. The two rows at 360 differ only in
    // the table row, so the armour of 360 comes from the defence type.
    const Case kCases[] = {
        {"served by the server", 0, "[Test Info]\nTestMonsterHP=360\n", kArmoured, 100.0f, 0.0f},
        {"no setting", 1, "", kOrdinaryMonster, 10000.0f, 0.0f},
        {"a setting", 1, "[Test Info]\nTestMonsterHP=360\n", kOrdinaryMonster, 360.0f, 0.0f},
        {"an armour of the row's defence type", 1, "[Test Info]\nTestMonsterHP=360\n", kArmoured, 360.0f, 360.0f},
    };
    // Monsters of earlier cases stay alive, so each case needs a new id.
    uint32_t id = 1;
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        Testing::TempDir root;
        // The file has to be written before CGeneral is built on this folder, because the setting
        // is taken from there.
        root.Write("General.ini", c.ini);
        CGeneral configured{root.Path()};
        configured.m_iTestClient = c.testClient;
        GeneralTesting::UseInstance(&configured);
        CMonster& monster = Monster(id++, c.table);
        // The fixture's instance is put back before configured leaves its scope at the end of the
        // case. The checks below read what the monster took over when it was created.
        GeneralTesting::UseInstance(&general);
        EXPECT_EQ(monster.Stats().GetMaxHP(), c.hp);
        EXPECT_EQ(monster.Stats().GetHP(), c.hp);
        EXPECT_EQ(monster.Stats().GetAttackSpeedRate(), 1.0f);
        EXPECT_EQ(monster.GetMaxSuperArmorGage(), c.armour);
        EXPECT_EQ(monster.GetCurSuperArmorGage(), c.armour);
        if (c.table == kArmoured)
        {
            EXPECT_EQ(monster.GetLevel(), 7);
            EXPECT_EQ(monster.GetScaling(), hkvVec3(1.5f, 1.5f, 1.5f)) << "the row's scale on all three axes";
        }
    }
}

TEST_F(MonsterTest, AMonsterWearsItsRowsBodyBothExtraPartsAndItsWeaponAndThePartsCanBePicked)
{
    CMonster& monster = Monster(1, kDressed);
    EXPECT_EQ(monster.GetMeshAnimPath(), "Character/Monster/Toad.anim") << "the body is the monster's own mesh";
    EXPECT_EQ(monster.GetMeshUsesAnimation(), 1);
    const CEquipItem* equip = monster.GetEquip();
    ASSERT_NE(equip, nullptr);
    struct Slot
    {
        uint8_t slot;
        uint8_t type;
        uint32_t id;
        const char* model;
        bool ownEntity;
    };
    // Slot, item type, parts row, model, and whether the item has an entity of its own. The body
    // in slot 3 has none because the monster itself carries that mesh; the horn and tail are
    // separate entities.
    const Slot kSlots[] = {{3, 8, kBodyParts, "Character/Monster/Toad.model", false},
                           {4, 6, kHornParts, "Character/Monster/Horn.model", true},
                           {5, 11, kTailParts, "Character/Monster/Tail.model", true}};
    // A separate part can be picked only if it is entered here under the monster kind, so the loop
    // looks for each part's entity in this list.
    const auto& picked = InterActionManager::GetInstance().GetEntities(InterActionManager::kKindMonster);
    for (const Slot& s : kSlots)
    {
        SCOPED_TRACE(static_cast<int>(s.slot));
        const CItem* item = equip->GetEquipItem(s.slot);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->GetType(), s.type);
        EXPECT_EQ(item->GetID(), s.id);
        EXPECT_EQ(item->GetModelPath(), s.model);
        // Stops the test on a mismatch, so the search below is never made with a null entity.
        ASSERT_EQ(item->GetEntity() != nullptr, s.ownEntity);
        if (s.ownEntity)
        {
            EXPECT_NE(std::find(picked.begin(), picked.end(), item->GetEntity()), picked.end());
        }
    }
    EXPECT_EQ(equip->GetEquipItem(4)->GetAnimPath(), "Character/Monster/Horn.anim");
    EXPECT_FALSE(Monster(2, kOrdinaryMonster).GetEquip()->IsEquip(4)) << "a row without extra parts wears none";
    const CItem* weapon = equip->GetEquipItem(0);
    EXPECT_EQ(weapon->GetID(), kClubWeapon) << "the row's weapon is in the weapon slot";
    EXPECT_EQ(weapon->GetModelPath(), "Character/Monster/Club.model");
    EXPECT_NE(weapon->GetEntity(), nullptr) << "attached at its bone";
    EXPECT_EQ(weapon->GetHealth(), 40) << "its durability";
    EXPECT_EQ(Monster(3, kOrdinaryMonster).GetEquip()->GetEquipItem(0)->GetID(), 0u) << "a row without a weapon";

    // A phase's or a break-apart's action data brings its body along.
    monster.LoadActionData(kTailParts);
    // The body slot now holds the row passed to LoadActionData.
    EXPECT_EQ(equip->GetEquipItem(3)->GetID(), kTailParts);
    EXPECT_EQ(equip->GetEquipItem(3)->GetModelPath(), "Character/Monster/Tail.model");
    // The tail row has no animation path, so the toad's path must be cleared and not left over
    // from the old body.
    EXPECT_EQ(monster.GetMeshAnimPath(), "");
}

TEST_F(MonsterTest, TheKindOfTheRowAnswersTheKindTests)
{
    CMonster& undying = Monster(1, kUndying);
    EXPECT_TRUE(undying.IsKind8());
    EXPECT_TRUE(undying.IsUndying());
    EXPECT_FALSE(undying.HasBreakApart());
    CMonster& breakable = Monster(2, kBreakable);
    EXPECT_TRUE(breakable.IsBreakableObject());
    EXPECT_TRUE(breakable.HasBreakApart());
    EXPECT_FALSE(breakable.IsUndying());
    CMonster& boss = Monster(3, kBoss);
    EXPECT_TRUE(boss.IsBoss());
    EXPECT_FALSE(boss.IsNotBoss());
    EXPECT_TRUE(Monster(4, kTimedTarget).IsTimedTarget());
    // Built directly and not by the object manager, so it has no row. Its queries must still
    // answer, with neutral values such as a scale of 1 and a head 160 above the origin.
    CMonster bare;
    EXPECT_FALSE(bare.IsUndying());
    EXPECT_EQ(bare.GetTableValue28(), 1);
    EXPECT_EQ(bare.GetLinkEffectScale(), 1.0f);
    EXPECT_EQ(bare.GetHeadPosition(), hkvVec3(0.0f, 0.0f, 160.0f));
}

TEST_F(MonsterTest, AMonstersHitEffectIsItsRowsAsEveryCharacterAsksForIt)
{
    // The hit effects ask through the character base, so the monster's answer must be the one the base calls.
    const CMoverEx& armoured = Monster(1, kArmoured);
    EXPECT_EQ(armoured.GetHitVFXID(), kArmouredHitEffect);
    const CMoverEx& plain = Monster(2, kOrdinaryMonster);
    EXPECT_EQ(plain.GetHitVFXID(), 0) << "the row's hit effect, 0 when the row names none";
    // Built without a row on purpose, so the answer has to come from a path that does not read
    // one.
    const CMonster bare;
    EXPECT_EQ(static_cast<const CMoverEx&>(bare).GetHitVFXID(), 0) << "0 without a row";
}

TEST_F(MonsterTest, ATimedSummonWithoutFadeHidesAtOnceAndStaysHidden)
{
    CMonster& summon = Monster(1, kOrdinaryMonster);
    // Half a second to live and no fade. The first step leaves 0.1 s; the second passes the end,
    // and with no fade to play the monster is hidden in that same step.
    summon.SetLifetime(CMonster::kLifetimeFade, 0.5f, 0.0f);
    summon.UpdateTimedSteps(0.4f);
    EXPECT_EQ(summon.GetVisibleBitmask(), 0xFFFFFFFFu);
    summon.UpdateTimedSteps(0.2f);
    EXPECT_EQ(summon.GetVisibleBitmask(), 0u);
    // The remaining time is set to -1 to mark the summon as over. It is not the leftover of the
    // subtraction, which would be -0.1.
    EXPECT_EQ(summon.GetLifetimeRemaining(), -1.0f);
    summon.SetVisiblePlayer(1);
    EXPECT_EQ(summon.GetVisibleBitmask(), 0u) << "a summon whose time is over is not shown again";
}

TEST_F(MonsterTest, ATimedSummonWithAFadeStartsItsFadeAndRefusesToShow)
{
    CMonster& summon = Monster(1, kOrdinaryMonster);
    // The step of 0.2 s passes the 0.1 s of life, so the two-second fade begins.
    summon.SetLifetime(CMonster::kLifetimeFade, 0.1f, 2.0f);
    summon.UpdateTimedSteps(0.2f);
    EXPECT_TRUE(summon.IsInvisibleFadeStarted());
    // Hidden first, so that the call after it is a real request to show the monster and the mask
    // of 0 proves it was refused.
    summon.SetVisiblePlayer(0);
    summon.SetVisiblePlayer(1);
    EXPECT_EQ(summon.GetVisibleBitmask(), 0u);
}

TEST_F(MonsterTest, TheLocalPlayersHitOnATimedTargetIsForgottenTenSecondsLater)
{
    // The local player must exist before its id is used: only a hit by that player is remembered.
    ASSERT_NE(objects.CreatePlayer(hkvVec3(), "Me", 1, 5, true, 0), nullptr);
    CMonster& target = Monster(1, kTimedTarget);
    target.SetCountdown(30.0f);
    target.AddAggro(objects.GetMyPlayerID(), 10);
    EXPECT_EQ(target.GetLastLocalHitTime(), 100.0f);
    EXPECT_EQ(target.GetCountdown(), 0.0f) << "a hit clears the countdown";
    // Exactly ten seconds after the hit it is still remembered; at 110.1 it is forgotten. The
    // limit itself therefore does not count as passed.
    At(110.0f);
    // The step is given no elapsed time, so the forgetting has to come from the clock.
    target.UpdateTimedSteps(0.0f);
    EXPECT_EQ(target.GetLastLocalHitTime(), 100.0f);
    At(110.1f);
    target.UpdateTimedSteps(0.0f);
    EXPECT_EQ(target.GetLastLocalHitTime(), 0.0f);

    // The same hit on a breakable object leaves the time at 0.
    CMonster& breakable = Monster(2, kBreakable);
    breakable.AddAggro(objects.GetMyPlayerID(), 10);
    EXPECT_EQ(breakable.GetLastLocalHitTime(), 0.0f) << "a breakable object opens no plate";
}

// ---- animations ----

TEST_F(MonsterTest, AMissingSideRunFallsBackToTheRunAndTheNormalPoseBorrowsTheBattleRuns)
{
    CMonster& monster = Monster(1, kOrdinaryMonster);
    monster.ClearAnimInfo();
    // B_Run_L and every N_Run are left out on purpose, to force the two fallbacks checked below.
    monster.SetModelAnimations({"B_Run_F", "B_Run", "B_Run_R", "B_Run_B", "B_Stand", "N_Stand", "B_Gaze_F",
                                "B_Turn_L"});
    // Registers from the list just given, so the list must be set and the old entries cleared
    // before this call.
    monster.RegisterAnimations();
    // The second argument is the direction and the third the pose. Direction 1 has no animation of
    // its own and gets the plain run, while direction 2 finds B_Run_R. In the normal pose,
    // direction 0 borrows the battle animation B_Run_F.
    EXPECT_EQ(monster.GetAnimName(monster.GetAnimIndex(eMotion_Run, 1, 1)), "B_Run");
    EXPECT_EQ(monster.GetAnimName(monster.GetAnimIndex(eMotion_Run, 2, 1)), "B_Run_R");
    EXPECT_EQ(monster.GetAnimName(monster.GetAnimIndex(eMotion_Run, 0, 0)), "B_Run_F") << "no N_Run";
    // Only the forward gaze is in the list, so only its flag is set.
    EXPECT_EQ(monster.GetGazeFlags(), 1);
    EXPECT_TRUE(monster.HasTurnLeft());
    EXPECT_FALSE(monster.HasBigTurnLeft());
}

TEST_F(MonsterTest, AFixedMonstersSideIsAppendedToOneSkillAnimationOnly)
{
    CMonster& fixed = Monster(1, kFixedSides);
    // Side 3 becomes the suffix _L. The first call uses the side up, so the second name comes back
    // unchanged.
    fixed.SetSide(3);
    std::string first = "B_Skill_01";
    fixed.AppendAnimSuffix(first);
    std::string second = "B_Skill_01";
    fixed.AppendAnimSuffix(second);
    EXPECT_EQ(first, "B_Skill_01_L");
    EXPECT_EQ(second, "B_Skill_01");

    // With another movement type the name gets no suffix and the side is not used up.
    CMonster& plain = Monster(2, kOrdinaryMonster);
    plain.SetSide(3);
    std::string name = "B_Skill_01";
    plain.AppendAnimSuffix(name);
    EXPECT_EQ(name, "B_Skill_01");
    EXPECT_EQ(plain.GetSide(), 3) << "other movement types keep the side";
}

// ---- aggro and damage ----

TEST_F(MonsterTest, EqualAggroKeepsTheLowerIdAndAStaleEntryIsDropped)
{
    CMonster& monster = Monster(1, kOrdinaryMonster);
    // The higher id is entered first, so the choice of 10 cannot come from the order of entry.
    monster.AddAggro(20, 50);
    monster.AddAggro(10, 50);
    monster.PickTargetFromAggro();
    EXPECT_EQ(monster.GetTargetID(), 10u);

    monster.CreateAi();
    // Entries may now be at most five seconds old. At 106 the entry of 10, made at 100, is six
    // seconds old, while that of 20 was renewed at 104 and is two seconds old.
    monster.GetAi()->SetDmgAggroReset(5.0f, 0.0f);
    At(104.0f);
    monster.AddAggro(20, 1);
    At(106.0f);
    monster.PickTargetFromAggro();
    EXPECT_EQ(monster.GetTargetID(), 20u) << "the older entry of 10 is stale although it hurt as much";
    // Picking a target also erases the stale entry; it is not merely passed over.
    EXPECT_EQ(monster.GetAggroTable().count(10), 0u);
}

TEST_F(MonsterTest, AnUndyingMonsterAtZeroKeepsOneHitPointAndBecomesInvincible)
{
    // DamageProcessHP has to work out the damage itself here, which it does in the local
    // simulation.
    general.m_iTestClient = 1;
    CMonster& monster = Monster(1, kUndying);
    monster.Stats().SetMaxHP(100.0f);
    monster.SetHP(100.0f);
    // The blow of 500 is far more than the 100 hit points, yet the monster is left with 1.
    EXPECT_EQ(monster.DamageProcessHP(7, 500, 0, 0), 0);
    EXPECT_EQ(monster.Stats().GetHP(), 1.0f);
    // The two statuses are separate: this monster gets OBJ_STATUS_DEATH but not OBJ_STATUS_DIE.
    // Defence type 3 is what makes it ignore the next report.
    EXPECT_TRUE(monster.IsStatus(OBJ_STATUS_DEATH));
    EXPECT_EQ(monster.GetDefenseType(), 3);
    EXPECT_FALSE(monster.IsStatus(OBJ_STATUS_DIE));
    EXPECT_EQ(monster.DamageProcessHP(7, 500, 0, 0), 0) << "an invincible monster ignores the report";
}

TEST_F(MonsterTest, ANegativeDamageOnlyGivesATargetlessMonsterItsTarget)
{
    general.m_iTestClient = 1;
    CMonster& monster = Monster(1, kOrdinaryMonster);
    const float hp = monster.Stats().GetHP();
    // The report is accepted, which the 1 says, but it ends after setting the target: no aggro
    // entry, no counted hit and no change in hit points.
    EXPECT_EQ(monster.DamageProcessHP(42, -5, 0, 0), 1);
    EXPECT_EQ(monster.GetTargetID(), 42u);
    EXPECT_TRUE(monster.GetAggroTable().empty());
    EXPECT_EQ(monster.m_iHitCount, 0);
    EXPECT_EQ(monster.Stats().GetHP(), hp);
}

// ---- death ----

TEST_F(MonsterTest, ASecondBreakApartReportsTrueAndChangesNothing)
{
    CMonster& monster = Monster(1, kBreakable);
    auto* destruction = monster.GetComponentOfType<VDestructionComponent>();
    ASSERT_NE(destruction, nullptr);
    // The smart pointer keeps the body alive for the checks, whatever the break-apart does with
    // the component.
    VSmartPtr<vHavokRigidBody> body(new vHavokRigidBody);
    monster.AddComponent(body.GetPtr());
    HitResult hit;
    // A hit yaw of 90 degrees pushes along the positive x axis, which the check of the push
    // direction expects to be near 1.
    hit.fHitYaw = 90.0f;
    EXPECT_TRUE(monster.StartBreakApart(hit));
    EXPECT_TRUE(destruction->IsFadeOut());
    EXPECT_FALSE(body->IsActive()) << "the pushed pieces leave the body out of the physics";
    // The force is not a fixed number, so only its bounds of 13 and 17 are checked.
    const float force = destruction->GetPushForce();
    EXPECT_GE(force, 13.0f);
    EXPECT_LE(force, 17.0f);
    EXPECT_NEAR(destruction->GetPushDirection().x, 1.0f, 1e-5f);
    // Cleared by hand: a second push would set the flag again, so its staying off proves the
    // repeated call returns early.
    destruction->SetFadeOut(false);
    EXPECT_TRUE(monster.StartBreakApart(hit));
    EXPECT_FALSE(destruction->IsFadeOut()) << "no second push";
    EXPECT_FALSE(Monster(2, kOrdinaryMonster).StartBreakApart(hit)) << "only breakable kinds break apart";
}

TEST_F(MonsterTest, WithoutDestructionPhysicsABreakableMonsterFadesAtOnceAndLosesItsBreakApart)
{
    // Switched off before the monster is created. The fixture's destructor switches it on again.
    COptionManager::GetInstance().SetDestructionPhysics(false);
    CMonster& monster = Monster(1, kBreakable);
    // Still reports true, although there is no push: the monster gets a short fade of 0.1 s and
    // the destruction component is gone.
    EXPECT_TRUE(monster.StartBreakApart(HitResult{}));
    EXPECT_EQ(monster.GetComponentOfType<VDestructionComponent>(), nullptr);
    EXPECT_FLOAT_EQ(monster.m_fDieFadeTime, 0.1f);
    EXPECT_FALSE(monster.IsKeptForFade());
}

TEST_F(MonsterTest, ADeadMonsterLosesItsRimLight)
{
    CMonster& lit = Monster(1, kOrdinaryMonster);
    VGamePlugInSceneManager& scene = VGamePlugInSceneManager::GetInstance();
    scene.AddPostProcessCustomRimLightingMover(&lit, 1.0f, 1.0f, VColorRef(), 0.0f);
    // Counted after the light is added, so only what the death asks of the scene shows up as a
    // difference.
    const size_t before = scene.GetCharacterEffectCalls().size();
    lit.RealDie(eMotion_DeathStand);
    ASSERT_EQ(scene.GetCharacterEffectCalls().size(), before + 1);
    // The call must be of kind 3 and carry the unique id of the monster that died.
    EXPECT_EQ(scene.GetCharacterEffectCalls().back().kind, 3);
    EXPECT_EQ(scene.GetCharacterEffectCalls().back().characterId, lit.GetUniqueID());
    EXPECT_EQ(lit.m_bCustomRimLight, 0);
    Monster(2, kOrdinaryMonster).RealDie(eMotion_DeathStand);
    EXPECT_EQ(scene.GetCharacterEffectCalls().size(), before + 1) << "a monster without one asks nothing";
}

TEST_F(MonsterTest, ABossDyingWhileAnotherLivesKeepsItsSummonsAndStartsNoDirecting)
{
    DeathListener listener;
    // Registered for the whole test, so the count can be checked after each of the two deaths.
    ReviveDeathCallback.RegisterCallback(&listener);
    CMonster& first = Monster(1, kBoss);
    // The reference is not kept; this boss only has to be alive while the first one dies.
    Monster(2, kBoss);
    CMonster& summon = Monster(3, kOrdinaryMonster);
    // The summon is tied to its boss by the owner's id, which is how the boss's death finds it.
    summon.Summons().SetOwnerID(first.GetID());
    first.RealDie(eMotion_DeathStand);
    EXPECT_EQ(listener.deaths, 0);
    EXPECT_FALSE(summon.IsStatus(OBJ_STATUS_DIE));

    CMonster& last = Monster(4, kBoss);
    CMonster& lastSummon = Monster(5, kOrdinaryMonster);
    lastSummon.Summons().SetOwnerID(last.GetID());
    // The second boss is marked dead by its status alone, without RealDie, so it cannot add to the
    // listener's count. That leaves the fourth monster as the last living boss.
    objects.GetMonster(2u)->SetStatus(OBJ_STATUS_DIE);
    last.RealDie(eMotion_DeathStand);
    EXPECT_EQ(listener.deaths, 1);
    EXPECT_TRUE(lastSummon.IsStatus(OBJ_STATUS_DIE));
    ReviveDeathCallback.DeregisterCallback(&listener);
}

TEST_F(MonsterTest, AFatalBlowThatKnocksALightMonsterAwayBecomesAKnockDown)
{
    struct Case
    {
        const char* name;
        uint32_t table;
        uint8_t reaction;
        int32_t dieKind;
        uint8_t reactionAfter;
    };
    // Launch and slam turn into a knock-down on an ordinary row, while a knock-back needs die type
    // 1. The light hit on that same row keeps its reaction, so the die type is not enough by
    // itself, and a boss is left alone even by a launch.
    const Case kCases[] = {
        {"a launch", kOrdinaryMonster, HitResult::kReactLaunch, 2, HitResult::kReactKnockDown},
        {"a slam", kOrdinaryMonster, HitResult::kReactSlam, 2, HitResult::kReactKnockDown},
        {"a knock-back on die type 1", kKnockable, HitResult::kReactKnockBack, 2, HitResult::kReactKnockDown},
        {"a light hit", kKnockable, HitResult::kReactLight, 1, HitResult::kReactLight},
        {"a boss", kBoss, HitResult::kReactLaunch, 1, HitResult::kReactLaunch},
    };
    uint32_t id = 1;
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        CMonster& monster = Monster(id++, c.table);
        // Preset to 1, so a 2 afterwards can only have been set by DecideDieType.
        monster.Death().SetDieType(1);
        HitResult hit;
        hit.byReactionType = c.reaction;
        // The hit is changed in place, so the caller sees the new reaction in the same object.
        monster.DecideDieType(hit);
        EXPECT_EQ(monster.Death().GetDieType(), c.dieKind);
        EXPECT_EQ(hit.byReactionType, c.reactionAfter);
    }
}

TEST_F(MonsterTest, AVanishingDieTypeEndsAtOnceWithoutADeathMotion)
{
    CMonster& monster = Monster(1, kVanishing);
    HitResult hit;
    // Must come before RealDie, which acts on the die type decided here.
    monster.DecideDieType(hit);
    monster.RealDie(eMotion_DeathStand);
    EXPECT_TRUE(monster.IsStatus(OBJ_STATUS_DEATH));
    EXPECT_FLOAT_EQ(monster.m_fDieFadeTime, 0.01f);
    // The character's own death writes this text to the log, so its absence shows that the
    // monster's death ended before reaching it.
    EXPECT_FALSE(Logged("RealDie>>>")) << "the character's own death does not run";
}

TEST_F(MonsterTest, TheNumberedDeathMotionIsDrawnFromHalfTheRegisteredOnes)
{
    CMonster& monster = Monster(1, kBreaksWithMotion);
    struct Case
    {
        std::vector<std::string> model;
        std::vector<std::string> allowed;
    };
    // Of four registered motions only the first two may be drawn. A single one is still used,
    // although half of one would round down to none. With no death motion in the model the name is
    // empty.
    const Case cases[] = {
        {{"B_Death_01", "B_Death_02", "B_Death_03", "B_Death_04"}, {"B_Death_01", "B_Death_02"}},
        {{"B_Death_01"}, {"B_Death_01"}},
        {{"B_Stand"}, {""}},
    };
    for (const Case& c : cases)
    {
        // The draw looks at the model's current animations, so one monster can serve all the
        // cases.
        monster.SetModelAnimations(c.model);
        // The result can vary between calls, so it is drawn repeatedly and each result has to be
        // allowed.
        for (int32_t draw = 0; draw < 20; ++draw)
        {
            const std::string name = monster.DrawDeathMotionName();
            EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), name), c.allowed.end()) << name;
        }
    }
}

TEST_F(MonsterTest, ABreakApartDeathWithoutAnyDeathMotionLogsAndFadesAfterASecond)
{
    CMonster& monster = Monster(1, kBreaksWithMotion);
    // The model has no death motion at all, so the draw comes back empty and RealDie has to take
    // its fallback.
    monster.SetModelAnimations({"B_Stand"});
    HitResult hit;
    monster.DecideDieType(hit);
    monster.RealDie(eMotion_DeathStand);
    EXPECT_TRUE(Logged("Can't find any death motion even die type is DIE_TYPE_DESTROY. - MobTable ID : 307"));
    // With no motion to wait for, the body is given a fade time of one second.
    EXPECT_FLOAT_EQ(monster.m_fDieFadeTime, 1.0f);
}

TEST_F(MonsterTest, ABreakApartDeathPutsOnTheBrokenBodyBeforeItFindsNoDeathMotion)
{
    CMonster& monster = Monster(1, kBreaksDressed);
    const CEquipItem* equip = monster.GetEquip();
    // The starting state is asserted first, so the checks at the end prove a change: the body slot
    // holds the toad and slot 4 the horn.
    ASSERT_EQ(equip->GetEquipItem(CMonster::kBodyPartSlot)->GetID(), kBodyParts);
    ASSERT_TRUE(equip->IsEquip(4));
    monster.SetModelAnimations({"B_Stand"});
    HitResult hit;
    monster.DecideDieType(hit);
    monster.RealDie(eMotion_DeathStand);
    EXPECT_TRUE(Logged("Can't find any death motion even die type is DIE_TYPE_DESTROY. - MobTable ID : 311"));
    // The log line and the new body together show that a missing death motion does not keep the
    // monster from changing its body.
    EXPECT_EQ(equip->GetEquipItem(CMonster::kBodyPartSlot)->GetID(), kBrokenBodyParts) << "the broken body";
    // The horn belonged to the whole body, and the broken one does not put anything in its slot.
    EXPECT_FALSE(equip->IsEquip(4)) << "the whole body was dropped for it";
}
} // namespace
