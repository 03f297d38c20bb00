// Skill actions on a character with real action data: the start with its stage animation and resume point, the
// jump skill, the trigger filter, the cast steps and their names, the usability test, the charge input and the
// sight trigger of the characters that watch it.
#include "GameClient/Action/ActionTriggerKinds.h"
#include "GameClient/Action/AkashicRecordManager.h"
#include "GameClient/Action/VAkashicResourceLump.h"
#include "GameClient/Action/VAkashicResourceManager.h"
#include "GameClient/Action/VActionResourceManager.h"
#include "GameClient/Action/VAnimationInfo.h"
#include "GameClient/Action/eActionBufferKind.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "Platform/Engine/VChunkFile.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Engine/VisResourceSystem_cl.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/AnimationTriggerDetectorComponent.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/Testing.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/SpawnMotion.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/TempDir.h"
#include "tools/ActionData/ActionDataFileWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

namespace
{
// Table rows with these ids name stage animations, and the fixture writes an action data file with
// animations of those names to a temporary directory. SetUp() then creates a monster and switches
// it to that file, so starting a skill by id runs from the row through the action data to a
// playing sequence. Tests move time by hand with UpdateActionTime(), PreThinkFunction() or a
// written m_fAnimTime, and read the animation, the stage, the status bits and the queue of delayed
// actions. The trigger mask and sight trigger tests need none of this and use no fixture.
constexpr uint32_t kPlainActionSkill = 3101;
constexpr uint32_t kJumpSkill = 3102;
constexpr uint32_t kCastSkill = 3103;
constexpr uint32_t kGaugeSkill = 3104;
constexpr uint32_t kDirectionSkill = 3105;
constexpr uint32_t kHoldSkill = 3106;
// A monster attack that always rolls its follow-up, kPlainActionSkill.
constexpr uint32_t kFollowedSkill = 3107;
// A charged skill whose end-stage animation fades the body.
constexpr uint32_t kFadingEndSkill = 3108;
// A monster whose own action data is the test file.
constexpr uint32_t kTestDataMonster = 101;

// Through this name a created monster finds Character/ActionData/Test.adf by itself. The fixture's
// own monster, row 100, is switched to that file by hand.
tb_Monster TestDataMonster()
{
    tb_Monster row = Testing::MonsterRow(kTestDataMonster);
    row.actionDataName = WText<2047>(u"Test");
    return row;
}

// The class whose record-card data the tests write.
tb_Character_Info WarriorRow()
{
    tb_Character_Info row;
    row.id = Testing::kWarriorRow;
    row.resourceName = u"Warrior";
    return row;
}

// The names go in as start, hold, release and end, and the index in animationNames is the stage
// number. The text "0" marks a stage the skill does not have.
tb_Skill StagedSkill(uint32_t id, const char16_t* start, const char16_t* hold, const char16_t* release,
                     const char16_t* end)
{
    tb_Skill skill;
    skill.id = id;
    skill.animationNames = {WText<2047>(start), WText<2047>(hold), WText<2047>(release), WText<2047>(end)};
    return skill;
}

// These rows are the shared input of the fixture's tests. The names must match animations written
// in SetUp(), or a stage has nothing to play.
std::vector<tb_Skill> ActionSkills()
{
    tb_Skill jump = StagedSkill(kJumpSkill, u"0", u"0", u"0", u"Attack01");
    jump.jumpFlag = 1; // the jump flag
    tb_Skill cast = StagedSkill(kCastSkill, u"Cast_Start", u"Cast_Hold", u"Cast_Release", u"Cast");
    cast.actionType = 2;
    cast.chargeStepCount = 3;
    // Milliseconds for each step: the cast tests see 0.5, 0.4 and 0.3 seconds. With a step count
    // of 3 the fourth entry plays no part.
    cast.chargeStepTimes = {500, 400, 300, 0};
    tb_Skill gauge = StagedSkill(kGaugeSkill, u"0", u"0", u"0", u"Cast");
    gauge.actionType = 8;
    // A gauge counts as full from exactly 10; the stage name test uses 9 and 10 on either side of
    // it.
    gauge.gaugeThreshold = 10;
    tb_Skill direction = StagedSkill(kDirectionSkill, u"0", u"0", u"0", u"Dash");
    direction.directionFlag = 1; // stage animations in four move directions
    tb_Skill hold = StagedSkill(kHoldSkill, u"Cast_Start", u"Cast_Hold", u"0", u"Cast");
    tb_Skill followed = StagedSkill(kFollowedSkill, u"0", u"0", u"0", u"Attack01");
    followed.linkSkillValue = kPlainActionSkill;
    // A chance of 100 takes the luck out of the roll, so an attack with this skill must name
    // kPlainActionSkill as its follow-up.
    followed.linkChance = 100;
    // The start and hold stages keep the fading animation from playing at once, which lets a test
    // cancel the skill while the fade still lies ahead.
    tb_Skill fading = StagedSkill(kFadingEndSkill, u"Cast_Start", u"Cast_Hold", u"0", u"Fade_End");
    return {StagedSkill(kPlainActionSkill, u"0", u"0", u"0", u"Attack01"), jump, cast, gauge, direction, hold, followed,
            fading};
}

VAnimationInfo ActionAnimation(const char* name, float duration, std::vector<VSmartPtr<ActionTrigger>> triggers = {})
{
    VAnimationInfo action;
    // Copies at most one byte less than the array holds, so a long name cannot run past its end.
    std::strncpy(action.m_szName, name, sizeof action.m_szName - 1);
    action.m_fDuration = duration;
    action.m_nParamA = 1;
    action.m_aTriggers = std::move(triggers);
    return action;
}

// A fade of the body to the alpha, from the start to the end time of the action.
VSmartPtr<ActionTrigger> FadeTo(float alpha, float start, float end)
{
    VSmartPtr<AlphaBlendingTrigger> fade(new AlphaBlendingTrigger);
    fade->m_eKind = eTRIGGER_ALPHA_BLENDING;
    fade->m_fStart = start;
    fade->m_fEnd = end;
    fade->m_fAlphaTo = alpha;
    // The second smart pointer is made from the first one's raw pointer. That works because the
    // reference count lives in the object, so both share it and the fade survives the end of this
    // function.
    return VSmartPtr<ActionTrigger>(fade.GetPtr());
}

// The window runs from 0 to 1 second, but a waiting skill starts only from the given time on. The
// same time is where a restarted animation resumes. With 0.4, an input at 0.3 is inside the window
// and still has to wait.
VSmartPtr<ActionTrigger> ResumeAt(float from)
{
    VSmartPtr<ActionTrigger> resume(new ExtraInputTrigger);
    resume->m_eKind = eTRIGGER_EXTRA_INPUT;
    resume->m_fStart = 0.0f;
    resume->m_fEnd = 1.0f;
    // The field belongs to the derived trigger, and the pointer is held as its base type.
    static_cast<ExtraInputTrigger&>(*resume).m_fInputFrom = from;
    return resume;
}

// A camera shake of the action at that time: an entry of the delayed actions due then.
VSmartPtr<ActionTrigger> ShakeAt(float start)
{
    VSmartPtr<ActionTrigger> shake(new CameraShakingTrigger);
    shake->m_eKind = eTRIGGER_CAMERA_SHAKING;
    shake->m_fStart = start;
    shake->m_fEnd = start + 0.05f;
    return shake;
}

class SkillActionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Must come before a character loads its action data, because that data is named by a path
        // relative to a data directory.
        Vision::File.AddDataDirectory(root.Path());
        Vision::ResourceSystem.RegisterResourceManager(&manager, VColorRef());
        ActionDataFile data;
        // The times are chosen around the resume point at 0.4: the shakes at 0.1 and 0.3 lie
        // before it, the one at 0.6 after it. The numbered and Attack variants of Cast below exist
        // so that the step and gauge names have something to find.
        data.actions = {ActionAnimation("Attack01", 1.2f, {ResumeAt(0.4f), ShakeAt(0.1f), ShakeAt(0.3f), ShakeAt(0.6f)}),
                        ActionAnimation("Cast_Start", 0.5f),
                        ActionAnimation("Cast_Hold", 0.5f),
                        ActionAnimation("Cast_Release", 0.4f),
                        ActionAnimation("Cast", 0.6f),
                        ActionAnimation("Cast_02", 0.6f),
                        ActionAnimation("Cast_03", 0.6f),
                        ActionAnimation("Cast_Attack01", 0.6f),
                        ActionAnimation("Cast_Attack02", 0.6f),
                        ActionAnimation("Fade_End", 1.0f, {FadeTo(0.25f, 0.5f, 0.9f)}),
                        ActionAnimation("Loop_Shake", 0.5f, {ShakeAt(0.3f)})};
        std::filesystem::create_directories(root.File("Character/ActionData"));
        VChunkFile file;
        file.BeginWriting();
        WriteActionDataFile(file, data);
        // If this fails, GoogleTest skips the test's body but still calls TearDown(), which
        // therefore must cope with a setup that stopped halfway.
        ASSERT_TRUE(file.SaveAs(root.File("Character/ActionData/Test.adf")));
        mover = objects.CreateMonster(hkvVec3(), 50, 100, nullptr, nullptr);
        ASSERT_NE(mover, nullptr);
        // The old detector goes first, so that a lookup by type finds the one reading the test's
        // file.
        mover->RemoveComponent(mover->GetComponentOfType<AnimationTriggerDetectorComponent>());
        mover->AddComponent(new AnimationTriggerDetectorComponent("Character\\ActionData\\Test"));
        // The sequences registered at creation came from the old action data. They are dropped and
        // built again from the new detector, otherwise names such as Cast_Start would not be
        // found.
        mover->ClearAnimInfo();
        mover->RegisterAnimations();
        // A new monster starts no skill while it plays its spawn motion.
        Testing::EndSpawnMotion(*mover);
        // The tests count on starting from the standing motion, so a monster still in its spawn
        // motion stops them here.
        ASSERT_EQ(mover->m_sMotion, eMotion_Stand);
    }
    void TearDown() override
    {
        // Characters go before the resources they use: they are deleted, then really freed, and
        // only then is the resource manager unregistered and unloaded.
        objects.DeleteAll();
        Vision::Game.FreeRemovedEntities();
        Vision::ResourceSystem.UnregisterResourceManager(&manager);
        manager.UnloadAll();
        Vision::File.RemoveDataDirectory(root.Path());
        // The timer is global, so a frame time set by one test would otherwise carry over into the
        // next.
        Vision::GetTimer()->SetTimeDifference(0.0f);
    }
    // Gives the name of the body's main sequence. An animation laid over the upper body does not
    // show here, which is why the layered tests read m_iUpperBodyAnim.
    std::string Playing() const { return mover->GetAnimName(mover->GetCurrentAnimKey()); }

    Testing::TempDir root;
    // As a member this is built before SetUp() runs, so the rows are in place when the monster is
    // created, and it is destroyed after the object manager declared below it.
    const Testing::CharacterTables tables{
        {.monsters = {Testing::MonsterRow(100), TestDataMonster()}, .characters = {WarriorRow()}, .skills = ActionSkills()}};
    VActionResourceManager manager;
    CObjectMng objects;
    CMonster* mover = nullptr;
    Testing::LogCapture log;
};

TEST_F(SkillActionTest, ALandingActionGoesOnWithItsEndStageUnlessItPlaysNoLandingOrOnlyItsEnd)
{
    // A local row that the character is given by pointer, so the action has to be reset before the
    // test returns.
    tb_Skill action = StagedSkill(kPlainActionSkill, u"0", u"0", u"0", u"Cast");
    // Registered for both stances, so the landing animation is found whichever of them the monster
    // has.
    for (const int32_t stance : {0, 1})
        mover->RegisterAnimInfo(eMotion_JumpLand, 0, "B_Jump_Land", stance);
    mover->SetAnimSequence("B_Jump_Land", 0.5f, false);
    struct Case
    {
        const char* why;
        uint8_t noLanding;
        uint8_t chargeState;
        const char* playing;
    };
    const Case cases[] = {
        {"the end stage", 0, 0, "Cast"},
        {"no landing", 1, 0, "B_Stand"},
        {"a charge that plays only its end lands", 0, 1, "B_Jump_Land"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.why);
        // Takes the character out of the animation the previous case left playing.
        mover->ChangeMotion(eMotion_Stand, 1, 1);
        const std::string standing = Playing();
        action.noLanding = c.noLanding;
        mover->CurrentAction().SetCurAction(&action);
        mover->CurrentAction().SetStageLayout(c.chargeState);
        mover->Jump().OnLand();
        // In the table B_Stand means "nothing changed": it is compared with the name noted before
        // the landing, whatever the standing animation is called.
        EXPECT_EQ(Playing(), std::string(c.playing) == "B_Stand" ? standing : std::string(c.playing));
    }
    mover->CurrentAction().SetCurAction(nullptr);
    mover->CurrentAction().SetStageLayout(0);
}

TEST_F(SkillActionTest, AnUnknownSkillStartsNothing)
{
    EXPECT_EQ(mover->StartSkillAction(999, 0), nullptr);
    EXPECT_EQ(mover->CurrentAction().GetCurAction(), nullptr);
    EXPECT_FALSE(mover->IsStatus(OBJ_STATUS_SKILL));
    EXPECT_FALSE(mover->CanStartSkill(999));
}

TEST_F(SkillActionTest, AStartedSkillPlaysItsEndStageAsTheCharactersAction)
{
    const tb_Skill* row = mover->StartSkillAction(kPlainActionSkill, 0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(mover->CurrentAction().GetCurAction(), row);
    EXPECT_EQ(Playing(), "Attack01");
    // With the other three names "0" the layout is 1, and the skill begins directly in stage 3,
    // its end.
    EXPECT_EQ(mover->CurrentAction().GetStageLayout(), 1) << "only an end stage";
    EXPECT_EQ(mover->CurrentAction().GetStage(), 3);
    EXPECT_TRUE(mover->IsStatus(OBJ_STATUS_SKILL));
    EXPECT_TRUE(mover->IsStatus(OBJ_STATUS_ATTACK)) << "an attack animation began";
    EXPECT_EQ(mover->GetCurSkillTableIdx(), static_cast<int32_t>(kPlainActionSkill));
}

TEST_F(SkillActionTest, AMonsterChainStartsItsNextSkillOnceTheExtraInputReachesItsExecutionPoint)
{
    // A monster attacks only where its AI runs; with 0 here it would refuse to.
    mover->Identity().SetLocalControl(1);
    ASSERT_NE(mover->StartSkillAction(kPlainActionSkill, 0), nullptr);
    ASSERT_EQ(mover->CurrentAction().GetStage(), 3);
    // The first id is the skill that must be running for the chain to go on, the second the one to
    // start.
    mover->SetNextSkill(kPlainActionSkill, kHoldSkill);
    // The animation time is written directly and the update gets a step of 0, so nothing but the
    // position in the animation decides.
    mover->m_fAnimTime = 0.3f;
    mover->UpdateActionTime(0.0f);
    EXPECT_EQ(mover->GetNextSkillID(), kHoldSkill) << "inside the window but before the execution point at 0.4";
    EXPECT_EQ(mover->GetCurSkillTableIdx(), static_cast<int32_t>(kPlainActionSkill));
    mover->m_fAnimTime = 0.5f;
    mover->UpdateActionTime(0.0f);
    EXPECT_EQ(mover->GetCurSkillTableIdx(), static_cast<int32_t>(kHoldSkill));
    // Both ids are emptied once the chain has fired, so it cannot fire again from the new skill.
    EXPECT_EQ(mover->GetNextSkillID(), 0u);
    EXPECT_EQ(mover->GetNextActionID(), 0u);
    EXPECT_EQ(Playing(), "Cast_Start");
    EXPECT_TRUE(mover->IsStatus(OBJ_STATUS_ATTACK)) << "the next skill started as the monster's attack";
}

// The chained skill plays the animation already playing: it goes on at the resume point and stays the attack the
// AI's skill state waits for, until that animation ends.
TEST_F(SkillActionTest, AChainIntoASkillOfThePlayingAnimationKeepsAttackingUntilTheAnimationEnds)
{
    mover->Identity().SetLocalControl(1);
    ASSERT_NE(mover->StartSkillAction(kFollowedSkill, 0), nullptr);
    // Both rows name Attack01 as their end stage, so the chain changes the skill but not the
    // animation.
    mover->SetNextSkill(kFollowedSkill, kPlainActionSkill);
    mover->m_fAnimTime = 0.5f;
    mover->UpdateActionTime(0.0f);
    ASSERT_EQ(mover->GetCurSkillTableIdx(), static_cast<int32_t>(kPlainActionSkill));
    EXPECT_EQ(Playing(), "Attack01");
    EXPECT_TRUE(mover->IsStatus(OBJ_STATUS_ATTACK)) << "the same attack animation goes on";

    // Called by hand in place of the animation running out. The attack and skill bits and the
    // current action must all go together.
    mover->ClearMotion();
    EXPECT_EQ(mover->m_sMotion, eMotion_Stand);
    EXPECT_FALSE(mover->IsStatus(OBJ_STATUS_ATTACK | OBJ_STATUS_SKILL)) << "its end ends the chained skill";
    EXPECT_EQ(mover->CurrentAction().GetCurAction(), nullptr);
}

TEST_F(SkillActionTest, AMonsterAttackIsItsSkillActionAndKeepsItAttackingUntilTheAttackAnimationEnds)
{
    mover->Identity().SetLocalControl(1);
    mover->SetCurSkillTableIdx(kFollowedSkill);
    // The attack takes its skill from the table index set above, starts it as a skill action and
    // rolls the follow-up in the same call.
    ASSERT_TRUE(mover->ActionAttack());
    EXPECT_EQ(Playing(), "Attack01");
    EXPECT_EQ(mover->CurrentAction().GetCurAction(), GameTableManager::GetInstance()->FindSkill(kFollowedSkill));
    EXPECT_TRUE(mover->IsStatus(OBJ_STATUS_SKILL));
    EXPECT_EQ(mover->GetNextActionID(), kFollowedSkill) << "the action that rolled its follow-up";
    EXPECT_EQ(mover->GetNextSkillID(), kPlainActionSkill);
    // Three steps of 0.1 come to 0.3 seconds, short of the execution point at 0.4 and of the
    // animation's 1.2, so neither the follow-up nor the end may come yet.
    for (int frame = 0; frame < 3; ++frame)
        mover->UpdateActionTime(0.1f);
    EXPECT_TRUE(mover->IsStatus(OBJ_STATUS_ATTACK)) << "what the AI's skill state waits for, while the attack plays";

    // Drops the rolled follow-up, so that the end of the animation leads back to standing and not
    // into the next skill.
    mover->SetNextSkill(0, 0);
    mover->ClearMotion();
    EXPECT_EQ(mover->m_sMotion, eMotion_Stand) << "the attack animation has ended";
    EXPECT_FALSE(mover->IsStatus(OBJ_STATUS_ATTACK | OBJ_STATUS_SKILL));
    EXPECT_EQ(mover->CurrentAction().GetCurAction(), nullptr);
}

TEST_F(SkillActionTest, OnlyAMonsterWhoseAiRunsHereAttacks)
{
    mover->Identity().SetLocalControl(0);
    mover->SetCurSkillTableIdx(kFollowedSkill);
    EXPECT_FALSE(mover->ActionAttack()) << "the server attacks with the others";
    EXPECT_FALSE(mover->IsStatus(OBJ_STATUS_ATTACK | OBJ_STATUS_SKILL));
    // The follow-up is not rolled either, so a refused attack leaves nothing waiting.
    EXPECT_EQ(mover->GetNextSkillID(), 0u);
}

// One copy of the windows serves every character: the monster attacks with the skill, every window of it waiting
// for its arming; a player's second window needs none.
TEST_F(SkillActionTest, AReactionWindowStartsItsSkillWhenItsDelayRunsOutOnlyWhenArmedAndThenEmpties)
{
    mover->Identity().SetLocalControl(1);
    // The two windows differ in delay and arming, so that one frame can empty the second while the
    // first still waits.
    mover->ReactionSkills().Set(0, {.remaining = 0.5f, .skillId = kPlainActionSkill, .chance = 100, .armed = true});
    mover->ReactionSkills().Set(1, {.remaining = 0.2f, .skillId = kJumpSkill, .chance = 100, .armed = false});
    // A frame of 0.3 takes the first window from 0.5 to 0.2 and runs the second, at 0.2, out.
    // Being unarmed, that one is emptied without starting its jump skill.
    Vision::GetTimer()->SetTimeDifference(0.3f);
    mover->PreThinkFunction();
    EXPECT_EQ(mover->GetCurSkillTableIdx(), 0) << "the first still waits and the second is not armed";
    EXPECT_EQ(mover->ReactionSkills().Get(1).skillId, 0u) << "the unarmed window emptied";
    EXPECT_FLOAT_EQ(mover->ReactionSkills().Get(0).remaining, 0.2f);
    // Takes the remaining 0.2 to exactly 0, which already counts as run out.
    mover->UpdateReactionSkillTimer(0.2f);
    EXPECT_EQ(mover->GetCurSkillTableIdx(), static_cast<int32_t>(kPlainActionSkill));
    EXPECT_TRUE(mover->IsStatus(OBJ_STATUS_ATTACK)) << "the reaction is the monster's attack";
    // The slot is emptied in place: delay, id and arming are all reset, so the reaction starts
    // once.
    const CharacterReactionSkills::ReactionSkill& emptied = mover->ReactionSkills().Get(0);
    EXPECT_EQ(emptied.remaining, 0.0f);
    EXPECT_EQ(emptied.skillId, 0u);
    EXPECT_FALSE(emptied.armed);
}

TEST_F(SkillActionTest, RestartingThePlayingSkillResumesAtItsResumeTimeAndDropsTheEntriesDueBefore)
{
    // What the first start queued goes with the motion change; the restarted sequence queues its own triggers.
    mover->StartSkillAction(kPlainActionSkill, 0);
    // The same animation is already playing, so this start does not go back to 0 but continues at
    // the 0.4 given by its resume trigger.
    mover->StartSkillAction(kPlainActionSkill, 0);
    EXPECT_FLOAT_EQ(mover->m_fAnimTime, 0.4f) << "the sequence goes on at the resume time";
    EXPECT_TRUE(mover->IsStatus(OBJ_STATUS_ATTACK)) << "the attack animation still plays";
    // The counter starts below zero by the time that was skipped.
    EXPECT_FLOAT_EQ(mover->CurrentAction().GetEndTime(), -0.4f);
    const ActionBufferQueue& queue = mover->GetActionBuffer();
    ASSERT_EQ(queue.GetCount(), 1) << "the entries due by then were dropped unprocessed";
    // Of the shakes at 0.1, 0.3 and 0.6 only the last lies after the resume point, and its delay
    // is counted from there: 0.6 - 0.4 = 0.2.
    EXPECT_FLOAT_EQ(queue.GetEntry(queue.GetHead()).fDelay, 0.2f);
}

TEST_F(SkillActionTest, AJumpSkillFliesLogsItsStartAndWaitsTenSeconds)
{
    // A fixed clock makes both the logged text and the start of the wait exact.
    OS::Testing::SetTickCount(123456);
    const int32_t level = CDebugLog::GetInstance()->GetNormalLogLv();
    // The start is written to the log only at a suitable level. The level belongs to a shared
    // object, so it is saved first and put back right after the call.
    CDebugLog::GetInstance()->SetNormalLogLv(1);
    mover->StartSkillAction(kJumpSkill, 0);
    CDebugLog::GetInstance()->SetNormalLogLv(level);
    EXPECT_TRUE(log.Contains("SetLocatime-JumpSkill : 123456"));
    EXPECT_EQ(mover->GetWaitStart(), 123456u);
    EXPECT_EQ(mover->GetWaitTime(), 10000u);
    EXPECT_EQ(mover->m_fLandTimer, 0.0f);
}

// The steps take 0.5, 0.4 and 0.3 seconds. The end name carries the step's number, one more than
// its index: index 1 gives Cast_02, index 2 gives Cast_03.
TEST_F(SkillActionTest, ACastHeldToTheEndEndsWithItsLastStepsNameAndOneReleasedEarlierWithItsOwn)
{
    mover->StartSkillAction(kCastSkill, 0);
    EXPECT_EQ(Playing(), "Cast_Start");
    EXPECT_EQ(mover->CurrentAction().GetStageLayout(), 4);
    EXPECT_EQ(mover->Charge().GetHeld(), 1);
    EXPECT_EQ(mover->Cast().GetComboCount(), 3);
    EXPECT_FLOAT_EQ(mover->Cast().GetStepTime(), 0.5f);
    mover->UpdateActionTime(0.5f);
    EXPECT_EQ(Playing(), "Cast_Release") << "the second step plays the release again";
    EXPECT_EQ(mover->Cast().GetComboIndex(), 1);
    EXPECT_FLOAT_EQ(mover->Cast().GetStepTime(), 0.4f);
    mover->UpdateActionTime(0.4f);
    EXPECT_EQ(mover->Cast().GetComboIndex(), 2);
    // The third step was the last, so its end moves the cast to stage 3 and drops the held flag
    // without any release.
    mover->UpdateActionTime(0.3f);
    EXPECT_EQ(Playing(), "Cast_03");
    EXPECT_EQ(mover->CurrentAction().GetStage(), 3);
    EXPECT_EQ(mover->Charge().GetHeld(), 0);

    // The second run goes only past the first step, so the release finds the cast at index 1.
    mover->StartSkillAction(kCastSkill, 0);
    mover->UpdateActionTime(0.5f);
    mover->EndCastStage(0);
    EXPECT_EQ(Playing(), "Cast_02") << "released during the second step";
}

TEST_F(SkillActionTest, ReleasingTheCastDuringItsStartAnimationAsksAgainAMomentLater)
{
    mover->StartSkillAction(kCastSkill, 0);
    ASSERT_EQ(mover->CurrentAction().GetStage(), 0);
    // In the start stage a release cannot end the cast yet. The steps are cut to one lasting 0.05
    // seconds and the cast stays held, so the end is tried again when that short step runs out.
    mover->EndCastStage(0);
    EXPECT_EQ(mover->Charge().GetHeld(), 1);
    EXPECT_EQ(mover->Cast().GetComboCount(), 1);
    EXPECT_FLOAT_EQ(mover->Cast().GetStepTime(), 0.05f);
    EXPECT_EQ(Playing(), "Cast_Start");
    // With 1 the stage is set to the end without changing the animation, which is why Cast_Start
    // is still playing afterwards.
    mover->EndCastStage(1);
    EXPECT_EQ(mover->CurrentAction().GetStage(), 3) << "a forced end ends the cast in place";
    EXPECT_EQ(Playing(), "Cast_Start");
}

TEST_F(SkillActionTest, TheStageNamesFollowTheGaugesTheDirectionAndTheStepVariants)
{
    const tb_Skill* gauge = GameTableManager::GetInstance()->FindSkill(kGaugeSkill);
    ASSERT_NE(gauge, nullptr);
    // True addresses gauge 1 and false gauge 2. Both reach the threshold of 10 here, so the order
    // of the tests inside decides the name.
    mover->Cast().AddToGauge(true, 10.0f);
    mover->Cast().AddToGauge(false, 10.0f);
    EXPECT_EQ(mover->Cast().GetAttackAnimName(*gauge, 3), "Cast_Attack01") << "gauge 1 wins when both are full";
    // Starting anew empties both gauges; without this the full ones from above would decide the
    // next check too.
    mover->Cast().Start(0, 0.0f);
    mover->Cast().AddToGauge(true, 9.0f);
    mover->Cast().AddToGauge(false, 10.0f);
    EXPECT_EQ(mover->Cast().GetAttackAnimName(*gauge, 3), "Cast_Attack02");
    mover->Cast().Start(0, 0.0f);
    // 9 is below the threshold and the other gauge is empty, so the plain end name is left.
    mover->Cast().AddToGauge(true, 9.0f);
    EXPECT_EQ(mover->Cast().GetAttackAnimName(*gauge, 3), "Cast");

    const tb_Skill* direction = GameTableManager::GetInstance()->FindSkill(kDirectionSkill);
    // The move direction adds a suffix to the stage name, here _L for type 1. The test's action
    // data has no Dash_L, so the name is given without a lookup.
    mover->m_byMoveDirType = 1;
    EXPECT_EQ(mover->Cast().GetAttackAnimName(*direction, 3), "Dash_L") << "whether or not the animation exists";

    tb_Skill missing = StagedSkill(1, u"0", u"0", u"0", u"Plain");
    // Action type 2 asks for a numbered end animation. None exists for Plain, so here, unlike with
    // the direction suffix, the lookup decides and the name stays as it is.
    missing.actionType = 2;
    EXPECT_EQ(mover->Cast().GetAttackAnimName(missing, 3), "Plain") << "no numbered variant: the plain end name";
}

// The last stage given before the end decides: a release name makes layout 4 even when start and
// hold are "0", a hold name without a release makes 3, a start name alone 2. Only layout 1, the
// end alone, begins at stage 3; the others begin at 0.
TEST_F(SkillActionTest, TheStageLayoutComesFromWhichStageNamesAreGiven)
{
    const struct
    {
        const char16_t* start;
        const char16_t* hold;
        const char16_t* release;
        uint8_t layout;
        uint8_t first;
    } cases[] = {
        {u"S", u"H", u"R", 4, 0}, {u"0", u"0", u"R", 4, 0}, {u"0", u"0", u"0", 1, 3},
        {u"S", u"0", u"0", 2, 0}, {u"S", u"H", u"0", 3, 0}, {u"", u"0", u"0", 2, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(int(c.layout));
        uint8_t layout = 0;
        uint8_t first = 0;
        CharacterAction::InitChargeStage(StagedSkill(1, c.start, c.hold, c.release, u"E"), layout, first);
        EXPECT_EQ(layout, c.layout);
        EXPECT_EQ(first, c.first);
    }
}

TEST_F(SkillActionTest, CancellingAChargedActionRunsTheFadesOfItsLaterAttackAnimationsAtOnce)
{
    // The start stage lasts 0.5 seconds and its animation has no fade, so a fade seen after the
    // cancel can only come from the later stage.
    mover->StartSkillAction(kFadingEndSkill, 0);
    ASSERT_EQ(mover->CurrentAction().GetStage(), 0) << "in the start stage, before the end stage's animation plays";
    ASSERT_EQ(Playing(), "Cast_Start");
    // A cancel looks at the queue only while it holds something; a hit sound always stays.
    tagACTION_BUFFER sound;
    // The sound serves two purposes: it makes the queue non-empty, so that the cancel looks at it,
    // and it shows that cancelling spares this kind.
    sound.nKind = ACT_HIT_SOUND;
    sound.fDelay = 5.0f;
    ASSERT_TRUE(mover->AddActionBuffer(sound));
    mover->CancelPendingActions();
    EXPECT_TRUE(mover->Fade().IsBodyFadeRunning()) << "the end stage's fade is queued and run by the cancel";
    // 0.25 is the target written into Fade_End, which shows that the fade came from that
    // animation.
    EXPECT_FLOAT_EQ(mover->Fade().GetBodyRun().to, 0.25f);
    EXPECT_EQ(mover->GetActionBuffer().GetCount(), 1) << "only the hit sound";
}

TEST_F(SkillActionTest, TheChargeInputMovesTheStageOnOnlyWhereTheStageTakesIt)
{
    mover->StartSkillAction(kHoldSkill, 0);
    ASSERT_EQ(mover->CurrentAction().GetStage(), 0);
    // Held is set first so that clearing the charge counts as a release and not as no change.
    mover->Charge().SetHeld(1);
    mover->Charge().SetCharging(0);
    EXPECT_EQ(mover->Charge().GetHeld(), 0);
    EXPECT_EQ(Playing(), "Cast_Start") << "in the start stage a release changes only the flag";
    // Sets the stage number without playing Cast_Hold, since the reaction to the release depends
    // on the stage alone.
    mover->CurrentAction().SetStage(1);
    mover->Charge().SetHeld(1);
    mover->Charge().SetCharging(0);
    // The row has no release stage, so leaving the hold leads straight to the end animation.
    EXPECT_EQ(Playing(), "Cast") << "in the hold stage a release ends the hold";
}

// State 1 allows a start only while attacking. State 2 allows standing, walking and the end of a
// run but not the idle motion. State 3 allows a start even while stunned.
TEST_F(SkillActionTest, WhenASkillMayStartDependsOnItsUsableState)
{
    const struct
    {
        uint8_t state;
        MotionType motion;
        bool attacking;
        bool expected;
    } cases[] = {
        {1, eMotion_Stand, true, true}, {1, eMotion_Stand, false, false}, {2, eMotion_Idle, false, false},
        {2, eMotion_Walk, false, true}, {2, eMotion_RunEnd, false, true}, {2, eMotion_Stand, false, true},
        {3, eMotion_Stun, false, true},
    };
    std::vector<tb_Skill> skills = ActionSkills();
    for (uint8_t state = 1; state <= 3; ++state)
    {
        // The rows get the ids 3191 to 3193, so a case finds its row by adding its state to 3190.
        tb_Skill row = StagedSkill(3190 + state, u"0", u"0", u"0", u"E");
        row.usableState = state;
        skills.push_back(row);
    }
    // These tables take the place of the fixture's while they exist, so they also repeat the
    // skills and the row of the monster already created.
    const Testing::CharacterTables usable{{.monsters = {Testing::MonsterRow(100)}, .skills = skills}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << int(c.state) << " " << c.motion);
        // Written directly, since a proper change of motion could alter the status bits the case
        // depends on.
        mover->m_sMotion = c.motion;
        if (c.attacking)
            mover->SetStatus(OBJ_STATUS_ATTACK);
        else
            mover->ClearStatus(OBJ_STATUS_ATTACK);
        EXPECT_EQ(mover->CanStartSkill(3190 + c.state), c.expected);
    }
}

// The first two numbers are the masks, the last two the trigger's conditions; true means the
// trigger is left out. The parts of condition 1 must each match: 0x1000001 against 0x2000001
// shares the low bit but not the top byte, so it is filtered. Bit 30 turns condition 2 round: it
// passes without a mask B and is filtered with 0x4, while a plain 0x4 needs a shared bit.
TEST(TriggerFilterTest, ATriggersConditionsLeaveItOutByTheMasks)
{
    const struct
    {
        const char* name;
        uint32_t a;
        int32_t b;
        uint32_t c1;
        int32_t c2;
        bool filtered;
    } cases[] = {
        {"no conditions", 0x1, 0, 0, 0, false},
        {"no masks", 0, 0, 0x1, 0x1, false},
        {"a step the masks lack", 0x2, 0, 0x1, 0, true},
        {"a step the masks have", 0x3, 0, 0x1, 0, false},
        {"a weapon set the masks lack", 0x10000, 0, 0x20000, 0, true},
        {"a top byte without the mask's", 0x1000001, 0, 0x2000001, 0, true},
        {"condition 2 with bit 30 and no mask B", 0x1, 0, 0x1, 0x40000000, false},
        {"condition 2 with bit 30 and a mask B", 0x1, 0x4, 0x1, 0x40000000, true},
        {"condition 2 without bit 30 and no mask B", 0x1, 0, 0x1, 0x4, true},
        {"condition 2 sharing a low bit with mask B", 0x1, 0x4, 0x1, 0x4, false},
        {"condition 2 sharing a high bit with mask B", 0x1, 0x10000, 0x1, 0x10000, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CharacterActionData::IsTriggerFiltered(c.a, c.b, c.c1, c.c2), c.filtered);
    }
}

// A watcher that has not been turned looks along -y, so (0, -300, 0) is in front and (0, 300, 0)
// behind. The angles 0 and 180 still fire for a target in front, where 90 does not.
TEST(SightTriggerTest, AnAngleOf90FiresForATargetBehindAndNotInFrontOrBeside)
{
    CMoverEx watcher;
    CMoverEx target;
    CheckAttackSkillTrigger trigger;
    // The first value is the angle, the next two the nearest and farthest distance: 300 lies
    // within 100 to 500, while 50 and 600 fall outside.
    trigger.m_aValue = {90, 100, 500, 0, 0};
    trigger.m_fValue = 1.0f;
    const struct
    {
        const char* name;
        hkvVec3 position;
        int32_t angle;
        bool fires;
    } cases[] = {
        {"in front", hkvVec3(0, -300, 0), 90, false},
        {"beside", hkvVec3(300, 0, 0), 90, false},
        {"behind", hkvVec3(0, 300, 0), 90, true},
        {"behind but too close", hkvVec3(0, 50, 0), 90, false},
        {"behind but too far", hkvVec3(0, 600, 0), 90, false},
        {"in front with the angle 0", hkvVec3(0, -300, 0), 0, true},
        {"in front with the angle 180", hkvVec3(0, -300, 0), 180, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        trigger.m_aValue[0] = c.angle;
        // Armed again in every round, after the angle is set. This also clears the earlier result:
        // "behind" fires, and the case after it must read false.
        watcher.ActionTriggers().ArmSightTrigger(trigger);
        target.SetPosition(c.position);
        watcher.ActionTriggers().CheckSightTrigger(watcher, target);
        EXPECT_EQ(watcher.ActionTriggers().IsSightTriggered(), c.fires);
    }
}

// A character is entered into the game before it is given its action data: the actions of that data must still
// become its sequences, or no skill of it could play a stage of its action data.
TEST_F(SkillActionTest, ACreatedCharacterPlaysTheActionsOfItsActionDataAsSequences)
{
    // Unlike SetUp(), this swaps no detector and registers nothing again, so the sequences must
    // come from creation itself. The id differs from the 50 of the fixture's monster.
    CMonster* created = objects.CreateMonster(hkvVec3(), 51, kTestDataMonster, nullptr, nullptr);
    ASSERT_NE(created, nullptr);
    EXPECT_NE(created->GetAnimIndex("Cast_Start"), CMonster::kNoAnimation);
    created->StartSkillAction(kHoldSkill, 0);
    EXPECT_EQ(created->GetAnimName(created->GetCurrentAnimKey()), "Cast_Start");
    EXPECT_TRUE(created->IsStatus(OBJ_STATUS_SKILL));
}

// The defence type that an invincibility left behind does not outlive the next sequence of the action data: the
// character falls back to the type of that sequence's action.
TEST_F(SkillActionTest, ASequenceOfTheActionDataRecomputesTheDefenceType)
{
    CMonster* created = objects.CreateMonster(hkvVec3(), 52, kTestDataMonster, nullptr, nullptr);
    ASSERT_NE(created, nullptr);
    // Any value other than the action's own would do; it has to be set before the skill starts,
    // because the start of the sequence recomputes it.
    created->SetDefenseType(3);
    created->StartSkillAction(kHoldSkill, 0);
    ASSERT_EQ(created->GetAnimName(created->GetCurrentAnimKey()), "Cast_Start");
    // Shows that the sequence was matched to an action of the data, which is where the type 0
    // comes from.
    EXPECT_TRUE(created->m_bHasActionDesc);
    EXPECT_EQ(created->GetDefenseType(), 0);
}
} // namespace

namespace
{
// The queue is a ring of 100 entries, so the index wraps: with the head at 98, the fourth entry
// lies at (98 + 3) % 100 = 1.
int32_t QueuedOfKind(const ActionBufferQueue& queue, uint8_t kind)
{
    int32_t count = 0;
    for (int32_t i = 0; i < queue.GetCount(); ++i)
        if (queue.GetEntry(static_cast<uint8_t>((queue.GetHead() + i) % 100)).nKind == kind) ++count;
    return count;
}

// A skill laid over the motion: the upper body plays its stage animation while the legs keep theirs, and the
// animation's triggers are queued; another waits until the running one has played out.
TEST_F(SkillActionTest, ALayeredSkillPlaysItsStageOverTheLegsOneAtATime)
{
    const int32_t legs = mover->GetCurrentAnimKey();
    // Raises the count of upper-body actions beforehand, so that the check for 0 below proves a
    // reset and not just an untouched value.
    mover->CurrentAction().LayUpperBodyAction();
    mover->StartMovingSkillAction(kPlainActionSkill, 45.0f);
    EXPECT_TRUE(mover->IsUpperBodyAnimationPlaying());
    EXPECT_EQ(mover->m_iUpperBodyAnim, mover->GetAnimIndex("Attack01"));
    EXPECT_EQ(mover->GetCurrentAnimKey(), legs) << "the legs go on";
    ASSERT_NE(mover->CurrentAction().GetCurAction(), nullptr);
    EXPECT_EQ(mover->CurrentAction().GetCurAction()->id, kPlainActionSkill);
    EXPECT_EQ(mover->GetCurSkillTableIdx(), static_cast<int32_t>(kPlainActionSkill));
    EXPECT_TRUE(mover->IsStatus(OBJ_STATUS_ATTACK));
    EXPECT_EQ(mover->CurrentAction().GetUpperBodyActionCount(), 0) << "a new skill takes its own upper-body motion";
    EXPECT_EQ(QueuedOfKind(mover->GetActionBuffer(), ACT_CAMERA_VIBRATE), 3) << "the animation's three shakes";

    // The cast is refused while the first animation still plays: neither the action nor the number
    // of queued shakes may change.
    mover->StartMovingSkillAction(kCastSkill, 0.0f);
    EXPECT_EQ(mover->CurrentAction().GetCurAction()->id, kPlainActionSkill) << "one layered action at a time";
    EXPECT_EQ(QueuedOfKind(mover->GetActionBuffer(), ACT_CAMERA_VIBRATE), 3);

    // Removes the running animation as a reason for refusal, so that only the unknown id is left
    // to stop the next start.
    mover->BlendOutUpperBodyAnimation();
    mover->StartMovingSkillAction(999, 0.0f);
    EXPECT_EQ(mover->CurrentAction().GetCurAction()->id, kPlainActionSkill) << "a skill without its row";
}

// A layered skill lasts as long as its upper-body animation, whatever sequence the legs begin meanwhile; then the
// character stops attacking, drops the action and takes the next layered skill the server names.
TEST_F(SkillActionTest, ALayeredSkillEndsWhenItsUpperBodyAnimationHasPlayedOut)
{
    const int32_t legs = mover->GetCurrentAnimKey();
    mover->StartMovingSkillAction(kPlainActionSkill, 0.0f);
    ASSERT_TRUE(mover->IsUpperBodyAnimationPlaying());
    Vision::GetTimer()->SetTimeDifference(0.1f);
    // Attack01 lasts 1.2 seconds, so steps of 0.1 should need far fewer than 100 frames. The limit
    // keeps a animation that never ends from hanging the test.
    for (int frame = 0; frame < 100 && mover->IsUpperBodyAnimationPlaying(); ++frame)
        mover->PreThinkFunction();
    // A few frames more give the character the chance to lay the stage on again, which it must not
    // do.
    for (int frame = 0; frame < 3; ++frame)
        mover->PreThinkFunction();
    EXPECT_FALSE(mover->IsUpperBodyAnimationPlaying()) << "the stage animation is not laid on again";
    EXPECT_FALSE(mover->IsStatus(OBJ_STATUS_ATTACK));
    EXPECT_EQ(mover->CurrentAction().GetCurAction(), nullptr);
    EXPECT_EQ(mover->GetCurrentAnimKey(), legs) << "the legs are on their own motion";

    mover->StartMovingSkillAction(kCastSkill, 0.0f);
    ASSERT_NE(mover->CurrentAction().GetCurAction(), nullptr) << "the next layered skill starts";
    EXPECT_EQ(mover->CurrentAction().GetCurAction()->id, kCastSkill);
}
// A looping animation arms its triggers again each time it goes round, and they run at their time in the new
// round.
TEST_F(SkillActionTest, ALoopingAnimationQueuesItsTriggersAgainForEachRound)
{
    // Registers the sequence as looping with the same 0.5 seconds as the action, so the rounds of
    // both agree.
    mover->SetAnimSequence("Loop_Shake", 0.5f, true);
    mover->PlaySequenceByName("Loop_Shake", 1);
    ASSERT_EQ(Playing(), "Loop_Shake");
    ASSERT_EQ(QueuedOfKind(mover->GetActionBuffer(), ACT_CAMERA_VIBRATE), 1);
    // The first round's shake has run.
    mover->GetActionBuffer().Clear();
    // The first frame reaches 0.4, still inside the 0.5 of round one. The second reaches 0.8,
    // which is 0.3 into round two, and the shake due at 0.3 is queued with no delay left.
    Vision::GetTimer()->SetTimeDifference(0.4f);
    mover->PreThinkFunction();
    EXPECT_EQ(QueuedOfKind(mover->GetActionBuffer(), ACT_CAMERA_VIBRATE), 0) << "no new round yet";
    mover->PreThinkFunction();
    ASSERT_EQ(mover->GetActionBuffer().GetCount(), 1) << "the second round began 0.3 s ago";
    const tagACTION_BUFFER& shake = mover->GetActionBuffer().GetEntry(mover->GetActionBuffer().GetHead());
    EXPECT_EQ(shake.nKind, ACT_CAMERA_VIBRATE);
    EXPECT_NEAR(shake.fDelay, 0.0f, 1e-4f) << "due at 0.3 s into the round, where the round now is";
    // The detector must still name this sequence after the wrap.
    EXPECT_EQ(mover->GetComponentOfType<AnimationTriggerDetectorComponent>()->GetEventSequence(), "Loop_Shake");
}
// A record card's triggers replace those of the action on the character, and its record-card triggers come at the
// time the character's class gives them.
TEST_F(SkillActionTest, ARecordCardGivesAnActionItsTriggersWithTheRecordCardOnesAtTheClassTime)
{
    // Supplies a class time that differs from the 0.2 stored in the card, so the test can tell
    // which of the two was used.
    class RecordCardUser : public CMoverEx
    {
    public:
        float GetRecordCardValue() const override { return 0.75f; }
    };
    VAkashicResourceManager akashic;
    // Registered before the records are loaded, so that the file written below is read by this
    // manager.
    Vision::ResourceSystem.RegisterResourceManager(&akashic, VColorRef());
    AkashicDataFile data;
    VSmartPtr<ActionTrigger> card(new AkashicTrigger);
    card->m_eKind = eTRIGGER_AKASHIC;
    card->m_fStart = 0.2f;
    // The key joins the record's number and the animation's name with a colon; the change to
    // Attack01 with 7 below asks for this entry.
    data.entries.push_back({"7:Attack01", {ShakeAt(0.1f), card}});
    VChunkFile file;
    file.BeginWriting();
    WriteAkashicDataFile(file, data);
    // The file name begins with the resource name of the character row, here Warrior.
    ASSERT_TRUE(file.SaveAs(root.File("Character/ActionData/Warrior_Akashic.adf")));
    AkashicRecordManager& records = AkashicRecordManager::GetInstance();
    records.Load(1);

    RecordCardUser user;
    user.AddComponent(new AnimationTriggerDetectorComponent("Character\\ActionData\\Test"));
    user.ActionData().ChangeToAkashicData("Attack01", 7);
    const VAnimationInfo* action = user.ActionData().GetActionDesc(user, "Attack01");
    ASSERT_NE(action, nullptr);
    // The action in the test file has four triggers, a resume point and three shakes. Exactly two
    // afterwards means the card's list replaced them and was not added to them.
    ASSERT_EQ(action->m_aTriggers.size(), 2u) << "the card's two triggers";
    EXPECT_EQ(action->m_aTriggers[0]->m_eKind, eTRIGGER_CAMERA_SHAKING);
    EXPECT_EQ(action->m_aTriggers[0]->m_fStart, 0.1f) << "other kinds keep their time";
    EXPECT_EQ(action->m_aTriggers[1]->m_eKind, eTRIGGER_AKASHIC);
    // 0.75 comes from the override above and takes the place of the card's own 0.2.
    EXPECT_EQ(action->m_aTriggers[1]->m_fStart, 0.75f) << "the record-card trigger comes at the class's time";

    // The records are shared and outlive this test, so they are emptied before the resources
    // behind them are unloaded. The local manager must also be unregistered before it goes out of
    // scope.
    records.Clear();
    akashic.UnloadAll();
    Vision::ResourceSystem.UnregisterResourceManager(&akashic);
}
} // namespace
