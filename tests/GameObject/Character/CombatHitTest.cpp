// A hit on a character: the hit points with shields and the local simulation, the damage calculation, the
// death and its completion, the reaction chosen, the word shown and the numbers' distance, the cancel of
// queued actions, the defence type and the interactions.
#include "GameClient/Action/ActionTriggerKinds.h"
#include "GameClient/Action/AttackJudgmentTrigger.h"
#include "GameClient/Action/AttackRecord.h"
#include "GameClient/Action/CMySkillList.h"
#include "GameClient/Action/eActionBufferKind.h"
#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Core/CGeneral.h"
#include "GameClient/Core/ParticleEffects.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/HitResult.h"
#include "GameClient/GameObject/ObjectIdentity.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/Table/GameTableManager.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/Engine/VisParticle.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/AttackTargets.h"
#include "Platform/GamePlugin/CEquipItem.h"
#include "Platform/GamePlugin/VCharacterParticleComponent.h"
#include "Platform/GamePlugin/VEventObject.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/OS/Random.h"
#include "tests/GameObject/Character/CombatFixture.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/TableFiles.h"


#include <gtest/gtest.h>

#include <algorithm>

namespace
{
// Runs single hits against characters built in memory: a test loads the tables, puts a character
// into a given state, calls one step of the hit path or lets a frame pass, and compares the state,
// the recorded motions or the recorded hits with worked values. The two helpers serve the tests
// that count or place real particles. They go in pairs around a test's own temporary folder,
// because the particle manager, the file system, the timer and the game's settings are global and
// outlive a test.
class CombatHitTest : public Testing::CombatTest
{
protected:
    // Battle material 3 links effect 4, whose files (and its extra) are one particle file; the common low-damage
    // effect is there too, whichever the particle options choose.
    void LoadHitEffects(const Testing::TempDir& files)
    {
        tb_VFX_BattleMaterial effects{};
        effects.id = 4;
        effects.f2 = u"FXs\\Hit.vpfx";
        // With the same file in all the slots the body's material does not matter, so a test that
        // uses this helper gets a particle from link 3 whatever character it hits.
        for (auto& file : effects.effectFiles)
            file = u"FXs\\Hit.vpfx";
        tb_FX_BattleMaterial_Link link{};
        link.id = 3;
        link.vfxId = 4;
        // Load must have run before: it writes the tables empty, and these two files replace the
        // empty ones. LoadAll then reads the whole folder again, so rows given to Load are still
        // there afterwards.
        Testing::WriteTable(root, "tb_VFX_BattleMaterial", std::vector<tb_VFX_BattleMaterial>{effects});
        Testing::WriteTable(root, "tb_FX_BattleMaterial_Link", std::vector<tb_FX_BattleMaterial_Link>{link});
        ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(root)));
        files.Write("FXs/Hit.vpfx", "glow\n");
        files.Write("FXs/Common/EF_Common_DMG_Low.vpfx", "glow\n");
        // The rows name their files relative to a data directory, so the folder that holds FXs has
        // to be registered before the first effect is spawned.
        Vision::File.AddDataDirectory(files.Path());
    }
    // Undoes the global part of LoadHitEffects, and is also used by a test that registers its
    // folder itself. It must run while the folder object still exists, since the path is taken
    // from it.
    static void UnloadHitEffects(const Testing::TempDir& files)
    {
        // The running effects go first, then the loaded files they were made from, and the
        // directory last. Effects left over would be counted by a later test that reads the same
        // global collection.
        PurgeParticleEffects();
        VisParticleGroupManager_cl::GlobalManager().PurgeFiles();
        Vision::File.RemoveDataDirectory(files.Path());
    }
};

// Builds a hit of grade 1 whose shown damage equals its damage, so it counts as one with a number
// to show. The launch is the vertical part of the extra move; left at 0, a launch reaction has no
// height. Fields not set here keep the defaults of HitResult.
HitResult Hit(uint8_t reaction, int32_t damage, float launch = 0.0f)
{
    HitResult hit;
    hit.byReactionType = reaction;
    hit.byHitGrade = 1;
    hit.nDamage = damage;
    hit.vExtraMove[2] = launch;
    hit.fShownDamage = static_cast<float>(damage);
    return hit;
}

// The shield of 50 is used up by the first 80, and the remaining 30 lower the hit points from 100
// to 70. The result is 0 while the character lives and 1 when it is dead, so the second 80 against
// 70 answers 1, and so does a further hit of 5 on a character with nothing left.
TEST_F(CombatHitTest, AShieldTakesTheHitFirstAndTheOverflowReachesTheHitPoints)
{
    Load({});
    auto mover = Character(TYPE_OBJ_MONSTER, 7, 100.0f);
    mover->HitState().SetShieldHP(50);
    CEquipItem& equip = mover->CreateEquip();
    ASSERT_TRUE(equip.SetEquipItem(0, CItem(0, 1)));
    // The entity has to exist before the hit, because the check below reads the visibility of the
    // item in slot 0 after the shield is spent.
    equip.GetEquipItem(0)->GenerateRenderingEntity(*mover);
    EXPECT_EQ(mover->DamageProcessHP(1, 80, 0, 0), 0);
    EXPECT_FLOAT_EQ(mover->Stats().GetHP(), 70.0f);
    EXPECT_EQ(mover->HitState().GetShieldHP(), 0);
    EXPECT_FALSE(equip.GetEquipItem(0)->GetVisible()) << "the spent shield is hidden";
    EXPECT_EQ(mover->DamageProcessHP(1, 80, 0, 0), 1) << "70 hit points do not take 80";
    EXPECT_EQ(mover->DamageProcessHP(1, 5, 0, 0), 1) << "no hit points: dead at once";
}

// For a player the answer comes from the death status and not from the hit points: 500 damage
// leaves 1000 untouched and answers 0, while even 0 damage answers 1 once the status is set. For a
// monster a damage of -5 answers 1 although its hit points are full.
TEST_F(CombatHitTest, PlayersKeepTheirHitPointsAndANegativeDamageAnswersDead)
{
    Load({});
    auto player = Character(TYPE_OBJ_PLAYER);
    EXPECT_EQ(player->DamageProcessHP(1, 500, 0, 0), 0);
    EXPECT_FLOAT_EQ(player->Stats().GetHP(), 1000.0f);
    player->SetStatus(OBJ_STATUS_DEATH);
    EXPECT_EQ(player->DamageProcessHP(1, 0, 0, 0), 1);
    auto monster = Character(TYPE_OBJ_MONSTER);
    EXPECT_EQ(monster->DamageProcessHP(1, -5, 0, 0), 1) << "callers read a negative damage as dead";
}

// Labels are joined from the lowest bit up. 5 is 1 + 4 and gives the labels of bits 0 and 2; 0xA
// is 2 + 8 and gives those of bits 1 and 3. With no bit set there is still one label, that of a
// plain hit, so the text is not empty.
TEST_F(CombatHitTest, TheTraceLineLabelsTheFlagsInBitOrder)
{
    EXPECT_EQ(CharacterHitState::DamageFlagLabels(0), "[평타]");
    EXPECT_EQ(CharacterHitState::DamageFlagLabels(5), "[공격실패][치명타]");
    EXPECT_EQ(CharacterHitState::DamageFlagLabels(0xA), "[감쇄][카운터]");
}

// Stat 24 is taken off for damage kind 0 and stat 25 for kind 2: 150 - 100 = 50 and 150 - 10 =
// 140. Defence type 1 leaves 10 of those 50, and type 3 leaves nothing. Outside type 3 the result
// does not fall below 1, as the attacks of 50 and 100 against a defence of 100 show, and 103 under
// type 1.
TEST_F(CombatHitTest, TheDamageTakenFollowsDefenceAndDefenceType)
{
    Load({});
    auto mover = Character(TYPE_OBJ_MONSTER);
    mover->Stats().Set(24, 100.0f);
    mover->Stats().Set(25, 10.0f);
    struct Case
    {
        uint8_t defence;
        int32_t attack;
        uint8_t kind;
        int32_t damage;
    };
    const Case cases[] = {{0, 150, 0, 50}, {0, 150, 2, 140}, {1, 150, 0, 10}, {1, 103, 0, 1},
                          {3, 150, 0, 0},  {0, 50, 0, 1},    {0, 100, 0, 1}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "defence " << int(c.defence) << " attack " << c.attack);
        mover->SetDefenseType(c.defence);
        EXPECT_EQ(mover->GetDamageCalc(c.attack, c.kind, 1.0f), c.damage);
    }
}

// Both ways to the damage must agree: the one that writes into the global target array and the one
// that returns a float. Kind 0 gives 100 * 1.5 = 150. Kind 1 gives 100 + 20.5, and the fraction is
// dropped in both, hence 120. An enable value of 1 switches the change off, and kind 2 does not
// touch the damage.
TEST_F(CombatHitTest, ADivergenceOfTheDamageKindsMultipliesOrAddsWhileItsRecordLeavesItOn)
{
    Load({}, {}, {}, false);
    auto attacker = Character(TYPE_OBJ_PLAYER, 7);
    auto target = Character(TYPE_OBJ_MONSTER, 8);
    // An attack power of exactly 100 against no defence, with no fail or critical chance: 100 before the divergence.
    attacker->Stats().Set(20, 100.0f);
    // Stats 20 and 21 are the lower and upper end of the attack power roll. Equal ends leave one
    // possible result, so the expected damages need no random seed.
    attacker->Stats().Set(21, 100.0f);
    struct Case
    {
        const char* name;
        bool active;
        uint8_t kind;
        uint8_t enable;
        float value;
        int32_t damage;
    };
    const Case cases[] = {{"no divergence", false, 0, 0, 0.0f, 100},  {"kind 0 multiplies", true, 0, 0, 1.5f, 150},
                          {"kind 1 adds", true, 1, 0, 20.5f, 120},    {"switched off", true, 0, 1, 1.5f, 100},
                          {"another kind", true, 2, 0, 1.5f, 100}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        tb_Divergence divergence{};
        divergence.kind = c.kind;
        divergence.damageEnable = c.enable;
        divergence.damageValue = c.value;
        attacker->Divergence().Set(c.active ? &divergence : nullptr, 0);
        // The slot is global and keeps the previous pass's number, so it is emptied first;
        // otherwise a call that wrote nothing could pass on an old value.
        g_nAttackTargetDamage[3] = 0;
        attacker->CalcTargetDamage(*target, 3, AttackRecord{}, 1.0f, 1.0f);
        EXPECT_EQ(g_nAttackTargetDamage[3], c.damage);
        EXPECT_FLOAT_EQ(attacker->CalcSkillDamageValue(*target, 0.0f, AttackRecord{}, 1.0f, 1.0f),
                        static_cast<float>(c.damage));
    }
    // The last row was local to a pass of the loop and is gone by now, so the attacker is not left
    // with a divergence set from it.
    attacker->Divergence().Clear();
}

// The second RealDie asks for another motion and changes nothing: one motion is recorded and one
// trace line written. The hook counter is read after both RealDie calls and the OnRealDie that
// completes the death, so 1 covers the whole sequence. Collision is off by the time it is
// completed.
TEST_F(CombatHitTest, TheDeathIsCarriedOutOnceAndTheScriptHookRunsOnce)
{
    Load({});
    auto mover = Character(TYPE_OBJ_MONSTER);
    Testing::LogCapture log;
    mover->RealDie(eMotion_DeathStand);
    mover->RealDie(eMotion_DeathDown);
    EXPECT_TRUE(mover->IsStatus(OBJ_STATUS_DEATH));
    EXPECT_EQ(mover->motions, (std::vector<MotionType>{eMotion_DeathStand}));
    EXPECT_TRUE(log.Contains("RealDie>>> ID : 7 / Anim : 12"));
    const std::vector<std::string> lines = log.Lines();
    // rfind with position 0 can match only at the start of a line, so this counts lines that begin
    // with the trace's prefix and not those that merely contain it.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.rfind("RealDie>>>", 0) == 0; }),
              1);
    mover->OnRealDie();
    EXPECT_EQ(mover->deathHooks, 1);
    EXPECT_FALSE(mover->IsCollisionEnabled());
}

// The fade time is derived from the length of the current animation. An ordinary death adds one
// second, 2.5 + 1 = 3.5, while die type 4 uses the length as it is, 2.5. Die type 2 records no
// motion at all.
TEST_F(CombatHitTest, DieTypesKeepTheMotionOrTimeTheRemoval)
{
    Load({});
    auto kept = Character(TYPE_OBJ_MONSTER);
    kept->Death().SetDieType(2);
    kept->RealDie(eMotion_DeathStand);
    EXPECT_TRUE(kept->motions.empty()) << "die type 2 keeps the current motion";
    auto timed = Character(TYPE_OBJ_MONSTER);
    timed->Death().SetDieType(4);
    timed->m_fAnimLength = 2.5f;
    timed->RealDie(eMotion_DeathStand);
    EXPECT_FLOAT_EQ(timed->m_fDieFadeTime, 2.5f);
    auto normal = Character(TYPE_OBJ_MONSTER);
    normal->m_fAnimLength = 2.5f;
    normal->RealDie(eMotion_DeathStand);
    EXPECT_FLOAT_EQ(normal->m_fDieFadeTime, 3.5f);
}

// Die sets the DIE status and empties the hit points in both phases. The DEATH status follows at
// once only in the raise phase; in the start phase it is still missing, so code that tests one
// status must not assume the other.
TEST_F(CombatHitTest, DyingWhileKnockedDownWaitsForTheRaisePhase)
{
    Load({});
    for (const int16_t phase : {int16_t{eKnockDown_Start}, int16_t{eKnockDown_Raise}})
    {
        SCOPED_TRACE(phase);
        auto mover = Character(TYPE_OBJ_MONSTER);
        mover->m_sMotion = eMotion_KnockDownUpp;
        mover->m_sKnockDownPhase = phase;
        mover->Die(eMotion_DeathStand, 0);
        EXPECT_TRUE(mover->IsStatus(OBJ_STATUS_DIE));
        EXPECT_EQ(mover->IsStatus(OBJ_STATUS_DEATH) != 0, phase == eKnockDown_Raise);
        EXPECT_FLOAT_EQ(mover->Stats().GetHP(), 0.0f);
    }
}

// Bit 0 of the immunity mask blocks the launch, and the hit is replaced by a light one instead of
// being dropped. The side of that light hit is left open here, so either motion is accepted. With
// the override answering that the power ignores immunity, the same call gives the knock-down.
TEST_F(CombatHitTest, ImmunityTurnsALaunchIntoALightHitUnlessThePowerIgnoresIt)
{
    Load({});
    auto mover = Character(TYPE_OBJ_MONSTER);
    mover->m_byReactionImmunity = 0x1;
    const MotionType light = mover->ChooseHitReaction(HitResult::kReactLaunch, 0, 1, 0);
    EXPECT_TRUE(light == eMotion_DamageL || light == eMotion_DamageR);
    mover->ignoresImmunity = true;
    EXPECT_EQ(mover->ChooseHitReaction(HitResult::kReactLaunch, 0, 1, 0), eMotion_KnockDownUpp);
}

// The choice depends on the motion that is playing: left is answered with right and right with
// left, so that a repeated hit is seen as a new one. In the start phase of a knock-down a light
// hit keeps the knock-down motion, since a standing flinch would break it off.
TEST_F(CombatHitTest, LightHitsInARowAlternate)
{
    Load({});
    auto mover = Character(TYPE_OBJ_MONSTER);
    mover->m_sMotion = eMotion_DamageL;
    EXPECT_EQ(mover->ChooseHitReaction(HitResult::kReactLight, 0, 1, 0), eMotion_DamageR);
    mover->m_sMotion = eMotion_DamageR;
    EXPECT_EQ(mover->ChooseHitReaction(HitResult::kReactLight, 0, 1, 0), eMotion_DamageL);
    mover->m_sMotion = eMotion_KnockDownUpp;
    mover->m_sKnockDownPhase = eKnockDown_Start;
    EXPECT_EQ(mover->ChooseHitReaction(HitResult::kReactLight, 0, 1, 0), eMotion_KnockDownUpp)
        << "knocked down but not lying";
}

// DamageReaction corrects the hit it is given: with a vertical move of 0 the reaction type is
// rewritten in the caller's object from launch to light. The damage still counts, 1000 - 10 = 990.
// With a height of 200 the launch is kept and the jump gets an apex hang time of 0.3.
TEST_F(CombatHitTest, ALaunchWithoutHeightIsPlayedAsALightHit)
{
    Load({});
    auto mover = Character(TYPE_OBJ_MONSTER);
    HitResult hit = Hit(HitResult::kReactLaunch, 10, 0.0f);
    mover->DamageReaction(hit);
    EXPECT_EQ(hit.byReactionType, HitResult::kReactLight);
    ASSERT_EQ(mover->motions.size(), 1u);
    EXPECT_TRUE(mover->motions[0] == eMotion_DamageL || mover->motions[0] == eMotion_DamageR);
    EXPECT_FLOAT_EQ(mover->Stats().GetHP(), 990.0f);
    HitResult launch = Hit(HitResult::kReactLaunch, 10, 200.0f);
    mover->DamageReaction(launch);
    // The light hit's motion is already in the list, so the launch is looked for at its end.
    EXPECT_EQ(mover->motions.back(), eMotion_KnockDownUpp);
    EXPECT_FLOAT_EQ(mover->Jump().GetApexHangTime(), 0.3f);
}

// The player already has the DEATH status, so the hit counts as a killing one. DamageReaction then
// resets the defence type from 2 to 0 but neither plays a motion nor sets the DIE status, although
// the hit carries a proper launch.
TEST_F(CombatHitTest, AKillingHitOnAPlayerOnlyZeroesTheDefence)
{
    Load({});
    auto player = Character(TYPE_OBJ_PLAYER);
    player->SetStatus(OBJ_STATUS_DEATH);
    player->SetDefenseType(2);
    HitResult hit = Hit(HitResult::kReactLaunch, 10, 200.0f);
    player->DamageReaction(hit);
    EXPECT_EQ(player->GetDefenseType(), 0);
    EXPECT_TRUE(player->motions.empty());
    EXPECT_FALSE(player->IsStatus(OBJ_STATUS_DIE));
}

// This combination of action fields marks an action that a light hit does not interrupt. The hit
// is still booked before the reaction is dropped: the hit points go from 1000 to 975, and the
// super armour gauge takes the value of 40 that the hit carries.
TEST_F(CombatHitTest, AnUninterruptibleActionTakesTheDamageButPlaysNoReaction)
{
    Load({});
    auto mover = Character(TYPE_OBJ_MONSTER);
    tb_Skill action;
    action.attackKind = 0;
    action.upperBodyClass = 0;
    action.actionKind = 8;
    mover->CurrentAction().SetCurAction(&action);
    HitResult hit = Hit(HitResult::kReactLight, 25);
    hit.fCurSuperArmorGage = 40.0f;
    mover->DamageReaction(hit);
    EXPECT_FLOAT_EQ(mover->Stats().GetHP(), 975.0f);
    EXPECT_FLOAT_EQ(mover->GetCurSuperArmorGage(), 40.0f);
    EXPECT_TRUE(mover->motions.empty());
}

// The defence type is read from the hit and not from the character, whose own type is not set
// here. Types 3 and 5 both suppress the motion and the push of 50. They differ in the bone shake,
// which type 5 starts once and type 3 does not.
TEST_F(CombatHitTest, InvincibleCharactersDoNotReactAndEnduringOnesOnlyShake)
{
    Load({}, {}, {}, false);
    for (const uint8_t defence : {uint8_t{3}, uint8_t{5}})
    {
        SCOPED_TRACE(int(defence));
        auto mover = Character(TYPE_OBJ_MONSTER);
        HitResult hit = Hit(HitResult::kReactKnockBack, 10);
        hit.byDefenceType = defence;
        hit.vExtraMove[0] = 50.0f;
        mover->DamageReaction(hit);
        EXPECT_TRUE(mover->motions.empty());
        EXPECT_FALSE(mover->IsExtraMoving());
        EXPECT_EQ(mover->m_iBoneShakeCount, defence == 5 ? 1 : 0);
    }
}

// The defence type is looked at before the flags: type 3 gives word 11 whether the hit failed or
// was critical. Types 1 and 2 then distinguish the grade, with 8 and 9 for grade 1 and 6 and 7 for
// the higher grades tested, and a failed hit under type 1 gives 4. Without a defence type a
// critical hit gives 1 and a plain one 0.
TEST_F(CombatHitTest, TheWordOfAHitFollowsTheDefenceState)
{
    Load({});
    auto mover = Character(TYPE_OBJ_MONSTER);
    struct Case
    {
        uint8_t defence;
        uint8_t flags;
        uint8_t grade;
        uint8_t word;
    };
    const Case cases[] = {{3, HitResult::kFlagFailed, 1, 11}, {3, HitResult::kFlagCritical, 1, 11},
                          {1, HitResult::kFlagFailed, 1, 4},  {1, 0, 1, 8},
                          {1, 0, 2, 6},                       {2, 0, 1, 9},
                          {2, 0, 3, 7},                       {5, 0, 1, 10},
                          {0, HitResult::kFlagCritical, 1, 1}, {0, 0, 1, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "defence " << int(c.defence) << " flags " << int(c.flags));
        mover->SetDefenseType(c.defence);
        HitResult hit = Hit(HitResult::kReactLight, 10);
        hit.byDamageFlag = c.flags;
        hit.byHitGrade = c.grade;
        EXPECT_EQ(mover->HitState().ChooseHitWord(hit), c.word);
    }
}

// The local player stands at the origin, so the x coordinate is the distance. 4999 and 5001
// enclose the limit without fixing what happens at exactly 5000.
TEST_F(CombatHitTest, NumbersShowOnlyWithin5000UnitsOfTheLocalPlayer)
{
    Load({});
    ASSERT_NE(objects.CreateStandAlonePlayer(hkvVec3(), "me"), nullptr);
    auto mover = Character(TYPE_OBJ_MONSTER);
    mover->SetPosition(hkvVec3(4999, 0, 0));
    EXPECT_TRUE(mover->IsDamageShownFor(kNoObjectID));
    mover->SetPosition(hkvVec3(5001, 0, 0));
    EXPECT_FALSE(mover->IsDamageShownFor(kNoObjectID));
}

// Of the queue 7, 4, 21, 4, 30 both entries of kind 4 are run on the spot although their delay of
// one second has not passed, so a buff of the action is not lost. Kind 21 stays queued, and 7 and
// 30 go without being run. The queue is read from its head, as the remaining entry need not be in
// the first slot.
TEST_F(CombatHitTest, CancellingAnActionRunsPendingBuffsAndKeepsKind21)
{
    Load({});
    auto mover = Character(TYPE_OBJ_MONSTER);
    for (const uint8_t kind : {7, 4, 21, 4, 30})
    {
        tagACTION_BUFFER entry;
        entry.nKind = kind;
        entry.fDelay = 1.0f;
        ASSERT_TRUE(mover->AddActionBuffer(entry));
    }
    mover->CancelPendingActions();
    EXPECT_EQ(mover->processedKinds, (std::vector<uint8_t>{4, 4}));
    const ActionBufferQueue& queue = mover->GetActionBuffer();
    ASSERT_EQ(queue.GetCount(), 1);
    EXPECT_EQ(queue.GetEntry(queue.GetHead()).nKind, 21);
}

// A summon survives the cancel when its mode is not 0 and its first float value is 0. Mode 1 with
// 0.0 stays; mode 2 with 5.0 goes, as does mode 0. A removed entry is not processed, unlike the
// pending entries of kind 4 in the test before.
TEST_F(CombatHitTest, CancellingAnActionKeepsOnlyTheSummonsAtAPlaceAndDropsEveryQueuedDeath)
{
    Load({});
    struct Case
    {
        const char* name;
        uint8_t kind;
        int32_t summonMode;
        float firstValue;
        bool kept;
    };
    const Case cases[] = {
        {"a plain summon goes", ACT_SUMMON_MONSTER, 0, 0.0f, false},
        {"a summon at a place stays", ACT_SUMMON_MONSTER, 1, 0.0f, true},
        {"unless its first value is set", ACT_SUMMON_MONSTER, 2, 5.0f, false},
        {"a death goes", ACT_DEATH, 0, 0.0f, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto mover = Character(TYPE_OBJ_MONSTER);
        VSmartPtr<SummonMonsterTrigger> summon = new SummonMonsterTrigger;
        summon->m_aValue[0] = c.summonMode;
        summon->m_fValue[0] = c.firstValue;
        VSmartPtr<DeathTrigger> death = new DeathTrigger;
        death->m_aByte[0] = 1;
        tagACTION_BUFFER entry;
        entry.nKind = c.kind;
        entry.fDelay = 1.0f;
        // The cast brings both arms to the common base pointer. The two trigger classes are
        // different types, and the conditional operator would not find a common type for them by
        // itself.
        entry.pTrigger = c.kind == ACT_DEATH ? static_cast<ActionTrigger*>(death.GetPtr()) : summon.GetPtr();
        ASSERT_TRUE(mover->AddActionBuffer(entry));
        mover->CancelPendingActions();
        EXPECT_EQ(mover->GetActionBuffer().GetCount(), c.kept ? 1 : 0);
        EXPECT_TRUE(mover->processedKinds.empty()) << "nothing of it runs";
    }
}

// The zoom is expected to be on as soon as the player is created, which is asserted first so that
// the final 0 means a change. The queued reset does not survive the cancel; what it would have
// done after its second is done immediately, because with the entry gone nothing else would
// restore the view.
TEST_F(CombatHitTest, CancellingTheLocalPlayersActionEndsAFieldOfViewChangeThatAQueuedResetWouldHaveEnded)
{
    Load({});
    ASSERT_NE(objects.CreateStandAlonePlayer(hkvVec3(), "me"), nullptr);
    CMyPlayer* me = objects.GetMyPlayer();
    ASSERT_NE(me, nullptr);
    ASSERT_EQ(me->Display().IsZoomApplied(), 1);
    CLogicCamera_cl::CreateMainCamera();
    VSmartPtr<CameraFOVTrigger> reset = new CameraFOVTrigger;
    tagACTION_BUFFER entry;
    entry.nKind = ACT_CAMERA_FOV;
    entry.fDelay = 1.0f;
    entry.pTrigger = reset.GetPtr();
    ASSERT_TRUE(me->AddActionBuffer(entry));
    me->CancelPendingActions();
    EXPECT_EQ(me->GetActionBuffer().GetCount(), 0);
    EXPECT_EQ(me->Display().IsZoomApplied(), 0) << "the field of view went back at once";
    // The main camera is global, so it is removed again and does not reach the next test.
    CLogicCamera_cl::RemoveMainCamera();
}

// The speed backup is valid only while a face-the-target turn is on. Without one the cancel drops
// the entry and leaves 300; with one it clears the turn and restores 90. Restoring without looking
// at the turn would bring back a value from some earlier action.
TEST_F(CombatHitTest, CancellingAnActionEndsAFaceTheTargetTurnAndKeepsTheTurnSpeedWithoutOne)
{
    Load({});
    auto mover = Character(TYPE_OBJ_MONSTER);
    tagACTION_BUFFER entry;
    entry.nKind = ACT_USER_DATA;
    entry.fDelay = 1.0f;
    mover->Turn().SetSpeed(300.0f);
    mover->Turn().SetSpeedBackup(90.0f);
    ASSERT_TRUE(mover->AddActionBuffer(entry));
    mover->CancelPendingActions();
    EXPECT_EQ(mover->GetActionBuffer().GetCount(), 0);
    EXPECT_EQ(mover->Turn().GetSpeed(), 300.0f) << "no override to undo: the backup is stale";
    mover->Turn().SetFaceTarget(1);
    ASSERT_TRUE(mover->AddActionBuffer(entry));
    mover->CancelPendingActions();
    EXPECT_EQ(mover->Turn().GetFaceTarget(), 0);
    EXPECT_EQ(mover->Turn().GetSpeed(), 90.0f);
}

// (A player always flashes; the local player's own flash is the offline AI road's.)
TEST_F(CombatHitTest, AShownHitFlashesACharacterWhenTheHitAsksForIt)
{
    Load({});
    ASSERT_NE(objects.CreateStandAlonePlayer(hkvVec3(), "me"), nullptr);
    struct Case
    {
        const char* name;
        uint8_t type;
        uint8_t effectFlag;
        float shown;
        bool flashes;
    };
    const Case cases[] = {
        {"a character without the hit's flag", TYPE_OBJ_NPC, 0, 10.0f, false},
        {"a character with it", TYPE_OBJ_NPC, 1, 10.0f, true},
        {"no damage shown, no flash", TYPE_OBJ_NPC, 1, 0.0f, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto mover = Character(c.type);
        HitResult hit = Hit(HitResult::kReactLight, 10);
        hit.byEffectFlag = c.effectFlag;
        hit.fShownDamage = c.shown;
        // The second argument says that the character does not react. The flash is expected all
        // the same in the second case, so it hangs on the hit's flag and shown damage and not on
        // the reaction.
        mover->ReceiveHit(hit, false);
        EXPECT_EQ((mover->GetShaderFlags() & 2) != 0, c.flashes);
    }
}

// One character goes through the shield values in turn, so both directions are covered: the
// shading comes with 50, goes with 0, returns with 20 and goes again with -5. A value below 0
// counts as broken just like 0. Setting the shield alone is not enough here; the phase check is
// what brings flag and value into line.
TEST_F(CombatHitTest, AShieldThatStillHoldsPointsShadesTheBodyAndABrokenOneNoLonger)
{
    Load({});
    auto mover = Character(TYPE_OBJ_MONSTER);
    mover->Phase().SetShieldHitMode(1);
    struct Case
    {
        int32_t shield;
        bool shaded;
        int32_t shading;
    };
    const Case cases[] = {{50, true, 3}, {0, false, 0}, {20, true, 3}, {-5, false, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "shield " << c.shield);
        mover->HitState().SetShieldHP(c.shield);
        mover->Phase().CheckPhaseHitMotion(1);
        EXPECT_EQ((mover->GetShaderFlags() & 4) != 0, c.shaded);
        EXPECT_EQ(mover->GetShaderFlagValue(4), c.shading);
    }
}

// Three sources are tried in a fixed order. A running timed type wins and keeps 0. Once its time
// is 0, the buff gives 3, ahead of the action's own type 1. When the buff is cleared, the action's
// type applies. An action type of 2 needs super armour left: with a gauge of 0 out of 100 the
// result is 0.
TEST_F(CombatHitTest, ADefenceBuffDecidesTheTypeWhileNoTimedTypeRuns)
{
    Load({Testing::BuffRow(4330, 5, 1)}, {}, {}, false);
    auto mover = Character(TYPE_OBJ_MONSTER);
    mover->m_bHasActionDesc = true;
    mover->m_iActionDescDefenseType = 1;
    mover->SetBuffStatus(4330, 0, 1);
    mover->SetDefenseType(0);
    mover->m_fDefenseTime = 2.0f;
    mover->UpdateDefenseType();
    EXPECT_EQ(mover->GetDefenseType(), 0) << "a timed type keeps its value";
    mover->m_fDefenseTime = 0.0f;
    mover->UpdateDefenseType();
    EXPECT_EQ(mover->GetDefenseType(), 3);
    mover->ClearBuffStatus(4330, 0);
    EXPECT_EQ(mover->GetDefenseType(), 1) << "the action's own type comes back";
    mover->m_iActionDescDefenseType = 2;
    mover->SetMaxSuperArmorGage(100.0f);
    mover->SetCurSuperArmorGage(0.0f);
    mover->UpdateDefenseType();
    EXPECT_EQ(mover->GetDefenseType(), 0) << "a broken super armour";
}

// Two frames of 0.1 s leave 0.1 of the 0.3 s, so the type is kept. Two more make 0.4 s, which is
// past the end, and the remaining time reads exactly 0 instead of -0.1. Running out does not
// change the type by itself; the next UpdateDefenseType does.
TEST_F(CombatHitTest, ATimedDefenceTypeRunsOutAfterItsTimeAndTheActionsOwnTypeComesBack)
{
    Load({});
    auto mover = Character(TYPE_OBJ_MONSTER);
    mover->m_bHasActionDesc = true;
    mover->m_iActionDescDefenseType = 1;
    mover->SetDefenseType(2, 0.3f);
    Vision::GetTimer()->SetTimeDifference(0.1f);
    // The qualified name calls the base class's version directly and bypasses any override, so
    // only the part of the frame that belongs to CMover runs.
    for (int frame = 0; frame < 2; ++frame) mover->CMover::PreThinkFunction();
    mover->UpdateDefenseType();
    EXPECT_EQ(mover->GetDefenseType(), 2) << "0.1 s of the time is left";
    for (int frame = 0; frame < 2; ++frame) mover->CMover::PreThinkFunction();
    // The timer is shared by the whole program. It goes back to 0 so that a later think without a
    // time of its own does not advance anything.
    Vision::GetTimer()->SetTimeDifference(0.0f);
    EXPECT_EQ(mover->GetDefenseTime(), 0.0f) << "the time stops at 0";
    mover->UpdateDefenseType();
    EXPECT_EQ(mover->GetDefenseType(), 1);
}

// Both conditions are needed: an object with no time and a time with no object each leave the
// interaction at 0 and record no motion. Cancelling when nothing runs is harmless too; the running
// character gets no end motion that would stop it.
TEST_F(CombatHitTest, AnInteractionWithoutTimeOrObjectDoesNotStart)
{
    Load({});
    auto mover = Character(TYPE_OBJ_PLAYER);
    VEventObject object;
    mover->StartInteraction(0.0f, &object, 1);
    mover->StartInteraction(2.0f, nullptr, 1);
    EXPECT_EQ(mover->Interaction().GetTime(), 0.0f);
    EXPECT_TRUE(mover->motions.empty());
    mover->m_sMotion = eMotion_Run;
    mover->CancelInteraction();
    EXPECT_TRUE(mover->motions.empty());
}

// One think of the character with the frame's time.
void ThinkFor(CMoverEx& mover, float dt)
{
    // The frame's time is read from the global timer and not passed in, so it has to be set before
    // the think.
    Vision::GetTimer()->SetTimeDifference(dt);
    mover.ThinkFunction();
    Vision::GetTimer()->SetTimeDifference(0.0f);
}

// 1.5 - 1.0 leaves 0.5 and the object's id is kept. The second think takes more than what is left,
// so the time stops at 0, the id is cleared and the end motion follows the start motion without a
// call from outside.
TEST_F(CombatHitTest, ATimedInteractionFinishesByItselfWhenItsTimeHasRunOut)
{
    Load({});
    auto mover = Character(TYPE_OBJ_PLAYER);
    VEventObject object;
    object.m_id = 9;
    mover->StartInteraction(1.5f, &object, 1);
    ThinkFor(*mover, 1.0f);
    EXPECT_FLOAT_EQ(mover->Interaction().GetTime(), 0.5f);
    EXPECT_EQ(mover->Interaction().GetInteractionObjectID(), 9u);
    ThinkFor(*mover, 1.0f);
    EXPECT_EQ(mover->Interaction().GetTime(), 0.0f);
    EXPECT_EQ(mover->Interaction().GetInteractionObjectID(), 0u) << "finished";
    EXPECT_EQ(mover->motions, (std::vector<MotionType>{eMotion_InteractionStart, eMotion_InteractionEnd}));
}

// At eight a second, 0.05 s moves the alpha by 0.4. The second step would reach 0.8 and is held at
// 0.7; the third gives 0.3 and the half step 0.1. The last would give -0.1, so the alpha becomes
// 0, the shader flag is cleared and the kind reads -1. The flash starts at 0 again for a later hit
// and does not resume where it ended.
TEST_F(CombatHitTest, TheDamageFlashBrightensToItsPeakThenFadesAndEnds)
{
    Load({});
    auto mover = Character(TYPE_OBJ_NPC);
    mover->SetDamageEffect(TYPE_OBJ_MONSTER);
    struct Step
    {
        float dt;
        float alpha;
        bool shown;
    };
    // The alpha moves by eight a second: up to 0.7, where it turns, and down until it goes below 0.
    const Step steps[] = {{0.05f, 0.4f, true}, {0.05f, 0.7f, true}, {0.05f, 0.3f, true}, {0.025f, 0.1f, true},
                          {0.025f, 0.0f, false}};
    int frame = 0;
    for (const Step& step : steps)
    {
        SCOPED_TRACE(testing::Message() << "frame " << ++frame);
        ThinkFor(*mover, step.dt);
        EXPECT_NEAR(mover->m_fDamageEffectAlpha, step.alpha, 1e-5f);
        EXPECT_EQ(mover->IsDamageEffectShow(), step.shown);
        EXPECT_EQ((mover->GetShaderFlags() & 2) != 0, step.shown) << "the flash's shader flag";
        EXPECT_EQ(mover->GetDamageEffectKind(), step.shown ? TYPE_OBJ_MONSTER : -1);
    }
    mover->SetDamageEffect(TYPE_OBJ_PLAYER);
    ThinkFor(*mover, 0.05f);
    EXPECT_NEAR(mover->m_fDamageEffectAlpha, 0.4f, 1e-5f) << "a later hit flashes again from nothing";
}

// The particle is tracked by a handle kept in the hit state. A second escape while the flash is
// shown must reuse that handle; a new one would leave the first particle with nobody to remove it.
// The escape time does not add up either: after two calls with 0.5 and a think of 0.25, 0.25 is
// left.
TEST_F(CombatHitTest, TheSuperArmourFlashOfAnEscapeShowsOnceAndGoesWhenTheEscapeEnds)
{
    Load({});
    auto mover = Character(TYPE_OBJ_MONSTER);
    mover->SetEscapeDamage(0.5f);
    const auto* particles = mover->GetComponentOfType<VCharacterParticleComponent>();
    ASSERT_NE(particles, nullptr);
    const int32_t flash = mover->HitState().GetEscapeFlash();
    const auto* shown = particles->FindParticleObject(flash);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->effectFile, "FXs/Common/Eff_Buff_SuperArmour_01.xml");
    EXPECT_TRUE(shown->attached);
    EXPECT_TRUE(shown->updateRotation);
    mover->SetEscapeDamage(0.5f);
    EXPECT_EQ(mover->HitState().GetEscapeFlash(), flash) << "a second escape keeps the flash it shows";
    EXPECT_EQ(ParticleCount(*mover), 1u);
    ThinkFor(*mover, 0.25f);
    EXPECT_FLOAT_EQ(mover->GetEscapeDamageTime(), 0.25f);
    EXPECT_NE(particles->FindParticleObject(flash), nullptr);
    // The handle was copied before this think because the character forgets it when the escape
    // ends; the copy is what lets the last check ask for the removed particle.
    ThinkFor(*mover, 0.25f);
    EXPECT_EQ(mover->GetEscapeDamageTime(), 0.0f);
    EXPECT_EQ(mover->HitState().GetEscapeFlash(), CMoverEx::kNoEffect);
    EXPECT_EQ(particles->FindParticleObject(flash), nullptr) << "the flash goes with the escape";
}

TEST_F(CombatHitTest, TheBreakLoopEndsWithItsEndMotionAndARecordCardGoesWithItsTime)
{
    Load({});
    auto mover = Character(TYPE_OBJ_MONSTER);
    mover->SuperArmorBreak().Configure(1, 0.5f, 5.0f);
    mover->SuperArmorBreak().Mark();
    mover->SuperArmorBreak().BeginLoop();
    mover->SuperArmorBreak().Start();
    tb_Akashic_Records card;
    mover->Summons().HoldRecordCard(&card, 0.5f);
    ThinkFor(*mover, 0.25f);
    EXPECT_EQ(mover->SuperArmorBreak().IsLooping(), 1);
    EXPECT_EQ(mover->Summons().GetRecordCard(), &card);
    ThinkFor(*mover, 0.25f);
    EXPECT_EQ(mover->SuperArmorBreak().IsLooping(), 0);
    EXPECT_EQ(mover->SuperArmorBreak().IsStarted(), 0);
    EXPECT_EQ(mover->SuperArmorBreak().GetLoopRemain(), 0.0f);
    EXPECT_EQ(mover->motions, (std::vector<MotionType>{eMotion_SABreakEnd}));
    EXPECT_EQ(mover->Summons().GetRecordCard(), nullptr) << "the card's data goes when its time has run out";
}

TEST_F(CombatHitTest, InTheLocalSimulationAWaitingPhaseChangePlaysItsMotionWhenItsTimeComes)
{
    Load({});
    auto mover = Character(TYPE_OBJ_MONSTER);
    // The phase change is requested by animation name. This registration ties the name to a motion
    // type, which is why the change shows up below as eMotion_Stun.
    mover->RegisterAnimInfo(eMotion_Stun, 0, "Phase2_Roar", 0);
    mover->Phase().DelayChange("Phase2_Roar", 0.3f);
    ThinkFor(*mover, 0.2f);
    EXPECT_TRUE(mover->motions.empty());
    ThinkFor(*mover, 0.2f);
    EXPECT_EQ(mover->Phase().GetChangeDelay(), 0.0f);
    EXPECT_EQ(mover->Phase().GetSpecialHitMotion(), eMotion_Stun);
    EXPECT_EQ(mover->motions, (std::vector<MotionType>{eMotion_Stun}));
}

// The delay goes from 1.0 to 0.5, and 0.6 more takes it past the end, where delay, limit and die
// type are reset to 0 together. The hit-down state selects the lying death motion instead of the
// standing one. A flying character is checked by its DIE status instead; the -1 in its row is a
// filler that is not looked up.
TEST_F(CombatHitTest, ADelayedDeathIsCarriedOutWhenItsDelayHasRunOut)
{
    Load({});
    struct Case
    {
        bool flying;
        bool hitDown;
        MotionType motion;
    } kCases[] = {{false, false, eMotion_DeathStand}, {false, true, eMotion_DeathDown}, {true, false, -1}};
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.motion);
        auto mover = Character(TYPE_OBJ_PLAYER);
        mover->SetStatus(OBJ_STATUS_DEATH);
        mover->Death().SetDieType(1);
        mover->m_fDeathDelay = 1.0f;
        mover->m_fDeathDelayLimit = 5.0f;
        mover->SetFlying(c.flying);
        mover->SetHitDown(c.hitDown);
        ThinkFor(*mover, 0.5f);
        EXPECT_FLOAT_EQ(mover->m_fDeathDelay, 0.5f) << "the delay runs";
        ThinkFor(*mover, 0.6f);
        EXPECT_EQ(mover->m_fDeathDelay, 0.0f);
        EXPECT_EQ(mover->m_fDeathDelayLimit, 0.0f);
        EXPECT_EQ(mover->Death().GetDieType(), 0);
        if (c.flying)
            EXPECT_TRUE(mover->IsStatus(OBJ_STATUS_DIE)) << "in the air the character is simply dead";
        else
            EXPECT_NE(std::find(mover->motions.begin(), mover->motions.end(), c.motion), mover->motions.end());
    }
}

// There are two marks, the timed one that was started with 0.2 s and the plug-in actor's own,
// which has no time. A single pre-think of 0.3 s must clear both, or the actor would stay
// invincible after its time.
TEST_F(CombatHitTest, TheEndOfTheInvincibleTimeEndsThePlugInActorsInvincibilityToo)
{
    Load({});
    auto mover = Character(TYPE_OBJ_MONSTER);
    mover->Invincibility().Start(0.2f);
    mover->SetInvincibleActor(1);
    Vision::GetTimer()->SetTimeDifference(0.3f);
    mover->PreThinkFunction();
    Vision::GetTimer()->SetTimeDifference(0.0f);
    EXPECT_EQ(mover->Invincibility().IsOn(), 0);
    EXPECT_FALSE(mover->IsInvincibleActor());
}

// Two pre-thinks of 0.3 s are made: after the first the animation still plays and the end time of
// 50 is untouched, after the second it has played out. Only a leading upper body in stage 0 goes
// on, and takes the charge time of 0.8 as its new time. Stage 3, or an upper body that does not
// lead, ends with 0. The action's end time is cleared in all three cases.
TEST_F(CombatHitTest, WhenTheUpperBodysAnimationHasPlayedOutALeadingUpperBodyGoesOnElseTheMotionClears)
{
    struct Case
    {
        const char* name;
        uint8_t upperBodyBlend;
        uint8_t chargeMode;
        float upperBodyTime;
    };
    const Case kCases[] = {{"a leading upper body plays its next stage for the charge time", 1, 0, 0.8f},
                           {"a charge's release gives the upper body back", 1, 3, 0.0f},
                           {"an upper body that no longer leads is given back", 0, 0, 0.0f}};
    Load({});
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        auto mover = Character(TYPE_OBJ_MONSTER);
        mover->Stats().Set(CharacterStats::kAttackSpeed, 100.0f);
        mover->m_iUpperBodyAnim = 4;
        mover->BlendInUpperBodyAnimation(0.5f, 4, 1, 1.0f, 0.0f);
        // Set after the blend-in, so the case's value is the one in force when the animation runs
        // out, whatever the call left there.
        mover->m_bUpperBodyBlend = c.upperBodyBlend;
        mover->CurrentAction().SetStage(c.chargeMode);
        mover->Charge().SetTime(0.8f);
        mover->CurrentAction().SetEndTime(50.0f);
        Vision::GetTimer()->SetTimeDifference(0.3f);
        mover->PreThinkFunction();
        EXPECT_FLOAT_EQ(mover->CurrentAction().GetEndTime(), 50.0f) << "still playing";
        mover->PreThinkFunction();
        Vision::GetTimer()->SetTimeDifference(0.0f);
        EXPECT_FLOAT_EQ(mover->m_fUpperBodyTime, c.upperBodyTime);
        EXPECT_EQ(mover->CurrentAction().GetEndTime(), 0.0f)
            << "the action's end time goes with the upper body's animation";
    }
}

TEST_F(CombatHitTest, AFlinchOfAWalkingCharacterEndsWithItsOwnTimeAndLeavesTheWalkAsItIs)
{
    Load({});
    auto mover = Character(TYPE_OBJ_MONSTER);
    // Both sides are registered because the hit may choose either one.
    for (const char* flinch : {"B_DMG_L", "B_DMG_R"})
        mover->RegisterAnimInfo(eMotion_DamageL, 0, flinch, 0);
    mover->m_sMotion = eMotion_Walk;
    mover->SetMovePosition(5000.0f, 0.0f);
    HitResult hit = Hit(HitResult::kReactLight, 10);
    hit.byHitGrade = 0;
    mover->DamageReaction(hit);
    ASSERT_TRUE(mover->motions.empty()) << "a light hit of grade 0 only flinches the upper body";
    EXPECT_GT(mover->GetUpperDamageTime(), 0.0f);
    EXPECT_FALSE(mover->IsUpperBodyAnimationPlaying()) << "the flinch is no upper-body action";
    for (int frame = 0; frame < 8; ++frame)
    {
        Vision::GetTimer()->SetTimeDifference(0.05f);
        mover->PreThinkFunction();
        mover->ThinkFunction();
    }
    Vision::GetTimer()->SetTimeDifference(0.0f);
    EXPECT_EQ(mover->GetUpperDamageTime(), 0.0f) << "0.3 s have run out";
    EXPECT_EQ(std::count(mover->motions.begin(), mover->motions.end(), eMotion_Stand), 0)
        << "the end of the flinch does not stop the walk";
    EXPECT_TRUE(IsMoveMotionType(mover->m_sMotion));
}

// The think of 0.5 s is longer than the fade of 0.1 s, so the fade has run out and the think stops
// before the later timers: the boss directing time stays at 1.0. The same think without the DEATH
// status counts it down to 0.5. A timer that must also run for a faded body therefore has to be
// counted ahead of that point.
TEST_F(CombatHitTest, ADeadCharacterWhoseFadeHasRunOutCountsNoTimerThatFollowsItsDeath)
{
    Load({});
    auto mover = Character(TYPE_OBJ_MONSTER);
    mover->SetStatus(OBJ_STATUS_DEATH);
    mover->m_fDieFadeTime = 0.1f;
    mover->m_bBossDirecting = 1;
    mover->m_fBossDirectingTime = 1.0f;
    ThinkFor(*mover, 0.5f);
    EXPECT_FLOAT_EQ(mover->m_fBossDirectingTime, 1.0f) << "the think ends at the death once the fade has run out";
    mover->ClearStatus(OBJ_STATUS_DEATH);
    ThinkFor(*mover, 0.5f);
    EXPECT_FLOAT_EQ(mover->m_fBossDirectingTime, 0.5f) << "a living character counts them down";
}

// The interaction is cancelled as a side effect of UpdateMoveMotion, which has to find a reason to
// change the motion: the character is moving, it stands, and its noted direction differs from the
// current one. The id is set to 9 first so that its return to 0 can be seen.
TEST_F(CombatHitTest, MovingOffCancelsTheInteraction)
{
    Load({});
    auto mover = Character(TYPE_OBJ_PLAYER);
    VEventObject object;
    mover->StartInteraction(2.0f, &object, 0);
    ASSERT_GT(mover->Interaction().GetTime(), 0.0f);
    // The object of a world's event box has an id of its own.
    mover->Interaction().Start(mover->Interaction().GetTime(), 9);
    mover->m_sMotion = eMotion_Stand;
    // A move direction other than the last one's: the move motion changes.
    mover->MoveMotion().NoteMoveDirection(static_cast<uint8_t>(mover->m_byMoveDirType + 1));
    mover->SetMoving(true);
    EXPECT_TRUE(mover->UpdateMoveMotion());
    ASSERT_FALSE(mover->motions.empty());
    EXPECT_EQ(mover->Interaction().GetTime(), 0.0f);
    EXPECT_EQ(mover->Interaction().GetInteractionObjectID(), 0u);
}

// The character stands at z = 100. A height of 0 is raised to 120 and one of 1000 lowered to 180,
// so the point stays off the ends of the body. An angle of 90 degrees moves the point along +y by
// the capsule's radius of 20.
TEST_F(CombatHitTest, AHitHeightIsHeldInsideTheBody)
{
    Load({});
    auto mover = Character(TYPE_OBJ_MONSTER);
    mover->SetPosition(hkvVec3(0, 0, 100));
    EXPECT_FLOAT_EQ(mover->HitState().GetHitSurfacePoint(0.0f, 0.0f).z, 120.0f);
    EXPECT_FLOAT_EQ(mover->HitState().GetHitSurfacePoint(0.0f, 1000.0f).z, 180.0f);
    EXPECT_FLOAT_EQ(mover->HitState().GetHitSurfacePoint(90.0f, 150.0f).y, 20.0f);
}

// The tables are loaded empty, so there is no row to find. The call answers false and the
// remembered hit effect stays null, which callers can tell from an effect that was started.
TEST_F(CombatHitTest, ACharacterWithoutAHitEffectRowPlaysNoHitEffect)
{
    Load({});
    auto mover = Character(TYPE_OBJ_MONSTER);
    EXPECT_FALSE(mover->PlayHitVFX(0, 1, 0.0f, nullptr, 0.0f, 50.0f));
    EXPECT_EQ(mover->HitState().GetHitVFX(), nullptr);
}

// Follows values from the trigger into the hit the target receives. Of 0x1205 only the low byte
// 0x05 arrives as the reaction power. For judgment type 0 the height is exactly 60, which is half
// the scope height of 100 plus the offset of 10. Types 1 and 6 are measured from the target
// instead: anything up to 20 either side of the capsule's middle is accepted.
TEST_F(CombatHitTest, AShownHitCarriesItsEffectIdValuesReactionPowerAndAProjectilesHeightAboutTheMiddle)
{
    Load({});
    auto attacker = Character(TYPE_OBJ_MONSTER, 7);
    auto target = Character(TYPE_OBJ_MONSTER, 8);
    target->SetPosition(hkvVec3(0.0f, -100.0f, 0.0f));
    VSmartPtr<AttackJudgmentTrigger> trigger(new AttackJudgmentTrigger);
    trigger->m_aValue[1] = 3107;
    trigger->m_aValue[21] = 0x1205;
    trigger->m_aByte[1] = 9;
    trigger->m_aValue[0] = 45;
    trigger->m_fScopeHeight = 100.0f;
    trigger->m_vScopeOffset = hkvVec3(0.0f, 0.0f, 10.0f);
    struct Case
    {
        int16_t judgmentType;
        float lowest;
        float highest;
    };
    const float middle = target->GetHavokCapsuleHeight() * 0.5f;
    for (const Case c : {Case{0, 60.0f, 60.0f}, Case{1, middle - 20.0f, middle + 20.0f}, Case{6, middle - 20.0f,
                                                                                             middle + 20.0f}})
    {
        SCOPED_TRACE(c.judgmentType);
        trigger->m_nJudgmentType = c.judgmentType;
        // The target is reused, so the list is emptied to let index 0 be this pass's hit.
        target->received.clear();
        CMySkillList::GetInstance().ApplyHitResult(*attacker, *target, *trigger, attacker->GetPosition(), 0.0f, 0,
                                                   true);
        ASSERT_EQ(target->received.size(), 1u);
        const HitResult& hit = target->received[0];
        EXPECT_EQ(hit.dwBattleMaterialID, 3107u);
        EXPECT_EQ(hit.byReactionPower, 0x05);
        EXPECT_EQ(hit.nEffectExtra, 9) << "the particle's extra value is the trigger's second byte";
        EXPECT_FLOAT_EQ(hit.fEffectRotation, 45.0f) << "the particle's rotation is the trigger's first value";
        EXPECT_GE(hit.fHitHeight, c.lowest);
        EXPECT_LE(hit.fHitHeight, c.highest);
    }
}

// Two conditions must hold together: the target is the local player and the test client is on.
// Taking either away leaves the hit without its counter flag and the stance open. When the counter
// happens it uses up the stance, so one stance answers one hit.
TEST_F(CombatHitTest, WithoutAServerTheLocalPlayersCounterStanceTurnsAHitIntoItsCounter)
{
    Load({});
    // The counter looks its attacker up among the world's characters.
    VSmartPtr<CPlayer> attacker = objects.CreatePlayer(hkvVec3(), "Hitter", 1, 9, false, 0);
    ASSERT_NE(attacker, nullptr);
    VSmartPtr<AttackJudgmentTrigger> trigger(new AttackJudgmentTrigger);
    struct Case
    {
        bool mine;
        int32_t testClient;
        bool countered;
    };
    // Another character's hit in the local simulation is pushed but not countered.
    for (const Case c : {Case{true, 1, true}, Case{false, 1, false}, Case{true, 0, false}})
    {
        SCOPED_TRACE(testing::Message() << c.mine << " " << c.testClient);
        CGeneral::GetInstance()->m_iTestClient = c.testClient;
        // A new target for each pass, because a successful counter closes the stance and would
        // affect the case after it.
        auto target = Character(TYPE_OBJ_PLAYER, 8);
        target->mine = c.mine;
        target->SetPosition(attacker->GetPosition());
        target->CounterStance().SetCounterStance(0.0f, 100.0f, 0.0f, "", 10000, 5.0f);
        CMySkillList::GetInstance().ApplyHitResult(*attacker, *target, *trigger, attacker->GetPosition(), 0.0f, 0,
                                                   true);
        ASSERT_EQ(target->received.size(), 1u);
        EXPECT_EQ((target->received[0].byDamageFlag & HitResult::kFlagCounter) != 0, c.countered);
        EXPECT_EQ(target->CounterStance().IsOpen(), !c.countered) << "the counter closes the stance";
    }
    // The setting lives in a singleton and the last pass left 0 there already; writing it again
    // keeps the next test independent of the order of the cases.
    CGeneral::GetInstance()->m_iTestClient = 0;
}

// The hit is passed on in all three cases; what varies is the reaction argument. Minimal effects
// turn it off for an unshown hit, except when the hit breaks the super armour, since the target's
// state then changes visibly. The third case gives defence type 2 and a gauge of 40 for that.
TEST_F(CombatHitTest, AnUnshownHitPlaysItsEffectUnlessEffectsAreMinimalButABrokenSuperArmourIsAlwaysShown)
{
    Load({});
    auto attacker = Character(TYPE_OBJ_MONSTER, 7);
    auto target = Character(TYPE_OBJ_MONSTER, 8);
    VSmartPtr<AttackJudgmentTrigger> trigger(new AttackJudgmentTrigger);
    trigger->m_nHitLevel = 3;
    struct Case
    {
        const char* name;
        int32_t minimumEffect;
        float superArmour;
        bool reacts;
    };
    const Case cases[] = {
        {"effects in full", 0, 0.0f, true},
        {"minimal effects", 1, 0.0f, false},
        {"minimal effects, the armour breaks", 1, 40.0f, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CGeneral::GetInstance()->SetMinimumEffect(c.minimumEffect);
        // Type and gauge are set anew in each pass, as the target is shared and a hit may have
        // changed them.
        target->SetDefenseType(c.superArmour > 0.0f ? 2 : 0);
        target->SetMaxSuperArmorGage(c.superArmour);
        target->SetCurSuperArmorGage(c.superArmour);
        target->reacted.clear();
        CMySkillList::GetInstance().ApplyHitResult(*attacker, *target, *trigger, attacker->GetPosition(), 0.0f, 0,
                                                   false);
        ASSERT_EQ(target->reacted.size(), 1u);
        EXPECT_EQ(target->reacted[0], c.reacts);
    }
    CGeneral::GetInstance()->SetMinimumEffect(0);
}

// Reports the body material a test writes into the field, so one character can go through several
// materials, including values outside the range of the table's seven slots.
class MaterialMover : public Testing::RecordingMover
{
public:
    int32_t GetBattleMaterialType() const override { return material; }
    int32_t material = 0;
};

// A material is brought into the range 1 to 7 before the table is read: 0 uses the slot of 1 and 9
// the slot of 7. Link 3 therefore answers material 0 but not 9, and link 5 the reverse. Material 3
// lies inside the range and finds no file, which shows that an empty slot is not replaced by a
// neighbour.
TEST_F(CombatHitTest, ABodyMaterialOutsideOneToSevenTakesTheNearestMaterialsEffectAndHitParticle)
{
    Load({});
    // Link 3 names effects with a file for material 1 only, link 5 with a file for material 7 only.
    tb_VFX_BattleMaterial firstOnly{};
    firstOnly.id = 4;
    tb_VFX_BattleMaterial lastOnly{};
    lastOnly.id = 6;
    for (size_t i = 0; i < 7; ++i)
    {
        // Slot i belongs to material i + 1, so index 0 is material 1 and index 6 is material 7.
        // The name "0" stands for no file and starts no effect.
        firstOnly.effectFiles[i] = i == 0 ? u"FXs\\Material1.vpfx" : u"0";
        lastOnly.effectFiles[i] = i == 6 ? u"FXs\\Material7.vpfx" : u"0";
    }
    tb_FX_BattleMaterial_Link toFirst{};
    toFirst.id = 3;
    toFirst.vfxId = 4;
    toFirst.sfxId = 0;
    tb_FX_BattleMaterial_Link toLast{};
    toLast.id = 5;
    toLast.vfxId = 6;
    toLast.sfxId = 0;
    Testing::WriteTable(root, "tb_VFX_BattleMaterial", std::vector<tb_VFX_BattleMaterial>{firstOnly, lastOnly});
    Testing::WriteTable(root, "tb_FX_BattleMaterial_Link", std::vector<tb_FX_BattleMaterial_Link>{toFirst, toLast});
    ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(root)));
    Testing::TempDir files;
    files.Write("FXs/Material1.vpfx", "glow\n");
    files.Write("FXs/Material7.vpfx", "glow\n");
    Vision::File.AddDataDirectory(files.Path());
    VisParticleEffectCollection_cl& effects = VisParticleGroupManager_cl::GlobalManager().Instances();
    MaterialMover mover;
    // The fixture's Character makes a plain RecordingMover, so this one is given its id and type
    // by hand.
    mover.InitialObjectInfo(7, 0, "combatant");
    mover.SetType(TYPE_OBJ_MONSTER);
    struct Case
    {
        uint8_t link;
        int32_t material;
        size_t effects;
    };
    const Case cases[] = {{3, 0, 1}, {3, 9, 0}, {5, 9, 1}, {5, 0, 0}, {5, 7, 1}, {3, 3, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "link " << int(c.link) << " material " << c.material);
        mover.material = c.material;
        // Effects of earlier passes may still be in the global collection, so the difference is
        // compared and not the total. The second check expects double the number, because the
        // first call's effect is still counted.
        const size_t before = effects.Count();
        mover.PlayBattleMaterialEffect(c.link, false);
        EXPECT_EQ(effects.Count() - before, c.effects);
        // The hit particle of the same link is the body material's too.
        mover.SpawnHitEffect(c.link, 0.0f, 50.0f, 0, 0.0f, 0.0f, 0);
        EXPECT_EQ(effects.Count() - before, 2 * c.effects);
    }
    UnloadHitEffects(files);
}

// The point is the character's position plus the radius in the direction of the angle: 100 + 20 =
// 120 at 0 degrees, y = 20 at 90, and 100 - 20 = 80 at 180. The height of 50 is inside the body
// and arrives unchanged.
TEST_F(CombatHitTest, AHitParticleSitsOnTheSideOfTheBodyThatFacesTheAttacker)
{
    Load({});
    Testing::TempDir files;
    LoadHitEffects(files);
    VisParticleEffectCollection_cl& instances = VisParticleGroupManager_cl::GlobalManager().Instances();
    auto mover = Character(TYPE_OBJ_MONSTER);
    mover->SetPosition(hkvVec3(100.0f, 0.0f, 0.0f));
    struct Case
    {
        float angle;
        hkvVec3 at;
    };
    // The angle to the attacker, counted from +x; the capsule's radius is 20.
    const Case cases[] = {{0.0f, hkvVec3(120.0f, 0.0f, 50.0f)}, {90.0f, hkvVec3(100.0f, 20.0f, 50.0f)},
                          {180.0f, hkvVec3(80.0f, 0.0f, 50.0f)}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "angle " << c.angle);
        const size_t before = instances.Count();
        mover->SpawnHitEffect(3, c.angle, 50.0f, 0, 0.0f, 0.0f, 0);
        ASSERT_EQ(instances.Count(), before + 1);
        // A new effect is appended, so the count taken before the call is the index of the one
        // just spawned. The assertion above makes sure that it exists.
        const hkvVec3 spawned = instances.Get(before)->GetPosition();
        EXPECT_NEAR(spawned.x, c.at.x, 1e-3f);
        EXPECT_NEAR(spawned.y, c.at.y, 1e-3f);
        EXPECT_NEAR(spawned.z, c.at.z, 1e-3f);
    }
    UnloadHitEffects(files);
}

// A setting must not shift the random sequence for whatever draws next. With seed 5 the second
// number is noted first; after one roll the next draw must be that number, with maximum damage on
// and off. A roll that returned the maximum of 30 without drawing would leave the first number
// there instead.
TEST_F(CombatHitTest, TheAttackPowerRollDrawsItsNumberAlsoUnderMaximumDamage)
{
    Load({});
    auto attacker = Character(TYPE_OBJ_MONSTER);
    attacker->Stats().Set(20, 10.0f);
    attacker->Stats().Set(21, 30.0f);
    OS::SeedRand(5);
    OS::Rand();
    const int32_t second = OS::Rand();
    attacker->Stats().SetMaxDamage(true);
    OS::SeedRand(5);
    EXPECT_EQ(attacker->RollAttackPower(0), 30) << "the maximum";
    EXPECT_EQ(OS::Rand(), second) << "the roll drew the first number as without maximum damage";
    attacker->Stats().SetMaxDamage(false);
    OS::SeedRand(5);
    const int32_t rolled = attacker->RollAttackPower(0);
    EXPECT_GE(rolled, 10);
    EXPECT_LE(rolled, 30);
    EXPECT_EQ(OS::Rand(), second);
}

// Effects spawned in the light are not registered even with an extra. In the darkness the hit
// effect counts one, and its extra a second, so both would be drawn with the directing.
TEST_F(CombatHitTest, AHitEffectInBossDarknessJoinsTheBossDepthDirecting)
{
    Load({});
    Testing::TempDir files;
    LoadHitEffects(files);
    ASSERT_NE(objects.CreateStandAlonePlayer(hkvVec3(), "me"), nullptr);
    auto mover = Character(TYPE_OBJ_MONSTER);
    VGamePlugInSceneManager& scene = VGamePlugInSceneManager::GetInstance();
    struct Case
    {
        const char* name;
        bool dark;
        int32_t extra;
        size_t registered;
    };
    const Case cases[] = {{"in the light", false, 1, 0}, {"in the darkness", true, 0, 1}, {"with its extra", true, 1, 2}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Ending the directing first empties the list of the previous pass, so the count below
        // belongs to this case alone.
        scene.ShowBossDeathDirection(false);
        scene.ShowBossDeathDirection(c.dark);
        mover->SpawnHitEffect(3, 0.0f, 50.0f, c.extra, 0.0f, 0.0f, 0);
        EXPECT_EQ(scene.GetBossDepthDirectionEffects().size(), c.registered);
    }
    scene.ShowBossDeathDirection(false);
    EXPECT_TRUE(scene.GetBossDepthDirectionEffects().empty()) << "the directing's end lets its effects go";
    UnloadHitEffects(files);
}

// Being moved is not enough: the mark is set only if the hit itself pushes, as the second case
// shows with a push of zero during the same kind of move. Once set, it must go when the move
// arrives, or the character would stay in a damage move after coming to rest.
TEST_F(CombatHitTest, APushedHitIsADamageMoveUntilTheMoveThatCarriesItArrives)
{
    Load({}, {}, {}, false);
    auto attacker = Character(TYPE_OBJ_MONSTER, 7);
    auto target = Character(TYPE_OBJ_MONSTER, 8);
    VSmartPtr<AttackJudgmentTrigger> trigger(new AttackJudgmentTrigger);
    trigger->m_nHitLevel = 1;
    struct Case
    {
        const char* name;
        hkvVec3 push;
        bool moved;
        uint8_t damageMove;
    };
    const Case cases[] = {
        {"pushed while a move carries it", hkvVec3(0.0f, -40.0f, 0.0f), true, 1},
        {"not pushed while moved", hkvVec3(0.0f, 0.0f, 0.0f), true, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Cleared before the push is written, as the call resets the target arrays that the hit
        // reads. The hit is applied for slot 0, so the push goes there.
        CMySkillList::ClearAttackTargetArrays();
        target->ClearExtraMoving();
        if (c.moved) target->SetExtraMoving(0.0f, -60.0f, 200.0f, 0);
        g_vAttackTargetExtraMove[0] = c.push;
        CMySkillList::GetInstance().ApplyHitResult(*attacker, *target, *trigger, attacker->GetPosition(), 0.0f, 0,
                                                   true);
        EXPECT_EQ(target->GetDamageMove(), c.damageMove);
        // The bound of 100 frames ends the loop even if the move never arrives; the check after it
        // then fails instead of the test hanging.
        for (int frame = 0; frame < 100 && target->IsExtraMoving(); ++frame)
            target->ProcessExtraMoving(60.0f);
        EXPECT_FALSE(target->IsExtraMoving());
        EXPECT_EQ(target->GetDamageMove(), 0) << "the move's arrival ends it";
    }
    // The array is global, so the push is taken back for the tests that apply hits without setting
    // one.
    g_vAttackTargetExtraMove[0] = hkvVec3(0.0f, 0.0f, 0.0f);
}
} // namespace
