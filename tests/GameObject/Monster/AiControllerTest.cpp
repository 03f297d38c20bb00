// The AI controller of monsters that the object manager made from their rows, configured by real AI scripts
// through the script class CAi: what a script registers, the script load and the phase reload, the variables
// that read the target, the return home, the movement planners over a navigation mesh, skill choice, the fuzzy
// choice, the waypoint follower and the spacing grid.
#include "GameClient/Core/CGeneral.h"
#include "GameClient/Core/Testing.h"
#include "GameClient/GameObject/Monster/AiStateLabels.h"
#include "GameClient/GameObject/Monster/CAi.h"
#include "GameClient/GameObject/Monster/CAiFsm.h"
#include "GameClient/GameObject/Monster/CMonsterCellGrid.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/GameObject/HitResult.h"
#include "GameClient/GameObject/Character/ParticleConditionMask.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/Table/TableRecords.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/GamePlugin/VCharacterParticleComponent.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/OS/Random.h"
#include "Platform/Physics/vHavokAiModule.h"
#include "tests/Script/ScriptTestFixture.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/SpawnMotion.h"
#include "tests/Support/TableFiles.h"
#include "tests/Support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{
constexpr uint32_t kPlainAi = 140;
// Its row has kind 9, which makes the monster take the local player as its target without a
// search.
constexpr uint32_t kLocalAi = 141;
constexpr uint32_t kFailing = 142;
constexpr uint32_t kSkilled = 143;
constexpr uint32_t kPhased = 144;
constexpr uint32_t kSkillIds[] = {3401, 3402, 3403};
constexpr uint32_t kAiPlayerId = 5;

tb_Monster AiRow(uint32_t id, const char16_t* script, uint8_t kind = 0)
{
    tb_Monster row = Testing::MonsterRow(id, kind);
    row.aiScriptName = script;
    row.boundRadius = 20;
    row.boundHeight = 100;
    return row;
}

// The skill's own id doubles as its cooldown id, so the three skills do not share one. A facing of
// 0 is what the tolerance test relies on.
tb_Skill AiSkillRow(uint32_t id, uint16_t maxRange, uint8_t facing)
{
    tb_Skill row;
    row.id = id;
    row.minRange = 0;
    row.maxRange = maxRange;
    row.actionAngle = facing;
    row.cooldownId = id;
    return row;
}

// Registers one condition and sets no action for the state. The threshold is a fraction on
// purpose, to show how it is stored for a whole-number variable. Returning 1 is what makes the
// load succeed.
const char* const kRegistersOnly =
    "function Initial_Normal(monster)\n"
    "  local ai = monster:GetAi()\n"
    "  ai:RegisterConditions(Quillmarsh.FSMSTATES_REQUESTHELP, Quillmarsh.FSMSTATES_WAIT, Quillmarsh.FSMVAR_HEALTH,"
    " '<', 30.4)\n"
    "  return 1\n"
    "end\n";

class AiControllerTest : public Testing::ScriptTestFixture
{
protected:
    // The order matters: empty tables come first, the filled ones then replace some of them, and
    // LoadAll reads the result. The scripts may be written later because they are read when a
    // monster is created or changes phase, so a test can replace "Plain" as long as it does so
    // before Spawn.
    void SetUp() override
    {
        ScriptTestFixture::SetUp();
        // A fixed seed makes the random choices of the AI repeat from run to run.
        OS::SeedRand(11);
        Testing::WriteEmptyTables(root);
        tb_Monster skilled = AiRow(kSkilled, u"Plain");
        // Places 0 to 2 of the row are the skills that scripts and SetSkillGroupInfo number 1 to
        // 3.
        for (size_t i = 0; i < std::size(kSkillIds); ++i) skilled.skillIds[i] = kSkillIds[i];
        tb_Monster phased = AiRow(kPhased, u"Plain");
        // The place is the phase being left: ChangePhase(0) loads "Second" and ChangePhase(1)
        // loads "Third". Neither script is written here, so the phase test has to write both.
        phased.phaseAiScripts = {u"Second", u"Third", u""};
        phased.phaseAValues[0] = 7;
        phased.nextPhases[0] = 2;
        Testing::WriteTable(root, "tb_Monster",
                            std::vector<tb_Monster>{AiRow(kPlainAi, u"Plain"), AiRow(kLocalAi, u"Plain", 9),
                                                    AiRow(kFailing, u"Failing"), skilled, phased});
        Testing::WriteTable(root, "tb_Skill",
                            std::vector<tb_Skill>{AiSkillRow(kSkillIds[0], 150, 0), AiSkillRow(kSkillIds[1], 150, 0),
                                                  AiSkillRow(kSkillIds[2], 150, 0)});
        tb_Faction hostile;
        hostile.id = 1;
        // The enemy search depends on this row: its monster has nation 1 and its player nation 2,
        // and they count as enemies once LoadNationRelations has read it.
        hostile.f2_4 = {1, 2, 1};
        Testing::WriteTable(root, "tb_Faction", std::vector<tb_Faction>{hostile});
        Testing::WriteCharacterParts(root);
        ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(root)));
        Vision::File.AddDataDirectory(root.Path());
        general.m_iTestClient = 1;
        // The fixture's own object becomes the global instance. TearDown has to take it out again
        // before the member is destroyed, or the global pointer would dangle.
        GeneralTesting::UseInstance(&general);
        // One flat square of 10000 units a side around the origin. The movement planners need it
        // to find a path; without an area MoveAroundTarget answers 1.
        vHavokAiModule::GetInstance().AddNavArea({-5000.0f, -5000.0f, 5000.0f, 5000.0f, 0.0f});
        WriteScript("Plain", "function Initial_Normal(monster) return 1 end\n");
        WriteScript("Failing", "function Initial_Normal(monster) return 0 end\n");
    }

    // Monsters and the player go first, while the general instance and the navigation area they
    // may use are still in place. The rest clears singletons that would carry state into the next
    // test, and the removed entities are freed at the end.
    void TearDown() override
    {
        objects->DeleteAll();
        objects->DestroyMyPlayer();
        GeneralTesting::UseInstance(nullptr);
        vHavokAiModule::GetInstance().ClearNavAreas();
        VGamePlugInSceneManager::GetInstance().Reset();
        CMonsterCellGrid::GetInstance().Clear();
        Vision::File.RemoveAllDataDirectories();
        ScriptTestFixture::TearDown();
        Vision::Game.FreeRemovedEntities();
    }

    void WriteScript(const std::string& name, const std::string& text)
    {
        root.Write("Scripts/AI/" + name + ".lua", text);
    }
    // Creates a monster that is ready for its AI: the spawn motion is ended and its home is the
    // given position. Maximum and current health are both 100, so a health value equals its
    // percentage. The result is null when the monster's script fails, and callers have to check
    // it.
    CMonster* Spawn(uint32_t id, uint32_t table, const hkvVec3& position = hkvVec3())
    {
        CMonster* monster = objects->CreateMonster(position, id, table, nullptr, nullptr);
        if (monster)
        {
            Testing::EndSpawnMotion(*monster);
            monster->Stats().SetMaxHP(100.0f);
            monster->SetHP(100.0f);
            monster->SetCreatePos(position);
        }
        return monster;
    }
    // Makes the local player with id 5 and a capsule of radius 20. The smart pointer ends with
    // this function, so the returned pointer relies on the object manager keeping the player and
    // must not be used after DestroyMyPlayer.
    CPlayer* Me(const hkvVec3& position)
    {
        VSmartPtr<CPlayer> me = objects->CreatePlayer(position, "Me", 1, kAiPlayerId, true, 0);
        me->SetupPhysicsAndBound(20.0f, 100.0f, 0.0f);
        return me.GetPtr();
    }

    Testing::TempDir root;
    CGeneral general{""};
    Testing::LogCapture log;
};

// ---- the script interface ----

TEST_F(AiControllerTest, AScriptThatOnlyRegistersConditionsGetsTheBuiltInActions)
{
    WriteScript("Plain", kRegistersOnly);
    CMonster* monster = Spawn(1, kPlainAi);
    ASSERT_NE(monster, nullptr);
    CAi* ai = monster->GetAi();
    ASSERT_NE(ai, nullptr);
    EXPECT_EQ(ai->GetCurrentState(), FSMSTATES_WAIT) << "a first controller starts waiting";
    const CAiFsmState* help = ai->GetFsm()->FindState(FSMSTATES_REQUESTHELP);
    ASSERT_NE(help, nullptr);
    // The script named no action for this state, so the enter function has to be the built-in one.
    EXPECT_EQ(help->enter, &CAi::EnterRequestHelp);
    // Health is a whole-number variable, so the script's 30.4 is kept as 30. Truncation and
    // rounding both give 30, so this value does not tell them apart.
    const CAiCondition& condition = *help->transitions[0]->GetConditions().front();
    EXPECT_EQ(condition.m_iDataType, FSMDTYPE_INT);
    EXPECT_EQ(condition.m_iValue1, 30);
}

TEST_F(AiControllerTest, TheScriptClassStoresWhatItsMethodsGive)
{
    CMonster* monster = Spawn(1, kPlainAi);
    ASSERT_NE(monster, nullptr);
    // One script mixes calls that must store something with calls that must be ignored, and none
    // of them may raise an error, because the answer is compared as a whole. The checks after it
    // sort out which calls took effect.
    const std::string answer = Eval(
        "local ai = Quillmarsh.ObjectManager():GetMonster(1):GetAi()\n"
        "ai:RegisterConditions(Quillmarsh.FSMSTATES_GAZE, Quillmarsh.FSMSTATES_WAIT, Quillmarsh.FSMVAR_HEALTH, '>', 10,"
        " 20)\n"
        "ai:RegisterConditions(Quillmarsh.FSMSTATES_GAZE, Quillmarsh.FSMSTATES_WAIT, Quillmarsh.FSMVAR_HEALTH, '<>', 10,"
        " 20, 2)\n"
        "ai:RegisterConditionsEx(Quillmarsh.FSMSTATES_GAZE, Quillmarsh.FSMSTATES_WAIT, Quillmarsh.FSMVAR_HEALTH, '<',"
        " '-3', 'x', 3)\n"
        "ai:RegisterSkillConditions(11, Quillmarsh.FSMVAR_HEALTH, '>', 1)\n"
        "ai:RegisterSkillConditions(2, Quillmarsh.FSMVAR_HEALTH, '==', 1)\n"
        "ai:RegisterSkillConditions(2, Quillmarsh.FSMVAR_HEALTH, '>', 1, 0, 4)\n"
        "ai:RegisterActionAfterSkill(1, Quillmarsh.FSMSTATES_GAZE, Quillmarsh.FSMVAR_HEALTH, '>', 1)\n"
        "ai:RegisterActionAfterSkill(1, Quillmarsh.FSMSTATES_GAZE, Quillmarsh.FSMVAR_HEALTH, '>', 1, 0, 3)\n"
        "ai:SetReservedCondition(20, Quillmarsh.FSMVAR_HEALTH, '<', 5)\n"
        "ai:SetReservedCondition(19, Quillmarsh.FSMVAR_HEALTH, '<', 5)\n"
        "ai:SetCommonAction(10, 'Dance')\n"
        "ai:SetCommonAction(0, 'Roar')\n"
        "ai:SetRequestHelpInfo(2, 800, 0, 3)\n"
        "ai:SetReuestHelpInfo(9, 1)\n"
        "ai:SetSkillGroupRate(1, 0, 0, 0, 0, 0, 0, 0, 0, 2)\n"
        "return ai:GetConditionIntData(Quillmarsh.FSMVAR_HEALTH, 0) .. ' ' .."
        " ai:GetConditionIntData(57, 0) .. ' ' .. ai:GetConditionIntData(Quillmarsh.FSMVAR_TARGETDISTANCE, 0)");
    // Health is 100 and variable 57 reads 0. The target distance also reads 0 here because it is
    // asked for as a whole number; the float getter is the one that answers -1 without a target.
    EXPECT_EQ(answer, "100 0 0");
    const CAi* ai = monster->GetAi();
    const auto& gaze = ai->GetFsm()->FindState(FSMSTATES_GAZE)->transitions;
    // Three registrations for one state are kept as three transitions in the order of the calls,
    // which the indexes below rely on.
    ASSERT_EQ(gaze.size(), 3u);
    // Two values with '>' become a random threshold. With '<>' the same pair, 10 and 20, keeps the
    // plain integer type.
    EXPECT_EQ(gaze[0]->GetConditions().front()->m_iDataType, FSMDTYPE_RANDOMINT);
    EXPECT_EQ(gaze[1]->GetConditions().front()->m_iDataType, FSMDTYPE_INT);
    EXPECT_EQ(gaze[2]->GetConditions().front()->m_iValue1, -3) << "decimal texts keep negative whole numbers";
    EXPECT_EQ(gaze[2]->GetConditions().front()->m_iValue2, 0) << "a text that is no number reads as 0";
    EXPECT_TRUE(ai->GetSkillList(2)->IsEmpty()) << "an unknown operator stores nothing";
    // The last argument, 4, sends this condition to group 4, while the default list for skill 2
    // stays empty.
    EXPECT_EQ(ai->GetGroupSkillList(4, 2)->GetConditions().size(), 1u);
    EXPECT_TRUE(ai->GetAfterSkillList(3, 1) && ai->GetAfterSkillList(3, 1)->m_iNextState == FSMSTATES_GAZE);
    // Two after-skill actions were registered, one without a group and one for group 3. The one
    // without a group must not show up in the other nine.
    for (int32_t group = 0; group < 10; ++group)
    {
        if (group == 3) continue;
        EXPECT_TRUE(ai->GetAfterSkillList(group, 1)->IsEmpty()) << "the default group adds nothing";
    }
    EXPECT_EQ(ai->GetReservedCondition(19)->m_iOperator, CONDITION_LESS_THAN);
    EXPECT_EQ(ai->GetCommonAction(0), "Roar");
    // Action places start at 0, so 0 takes "Roar", while 10 was given "Dance" and still reads as
    // empty.
    EXPECT_EQ(ai->GetCommonAction(10), "");
    // The later SetReuestHelpInfo call with 9 is accepted by the script class and leaves this
    // count at 2.
    EXPECT_EQ(ai->GetRequestHelpCount(), 2);
    // Ten rates were passed, one for each group from 0 to 9, and the last of them was 2.
    EXPECT_EQ(ai->GetSkillGroup(9).rate, 2);
}

TEST_F(AiControllerTest, ArgumentErrorsNameTheMethodAndItsPrototypes)
{
    ASSERT_NE(Spawn(1, kPlainAi), nullptr);
    const std::string prefix = "local ai = Quillmarsh.ObjectManager():GetMonster(1):GetAi()\n";
    // The whole text is compared, so adding an overload, changing a parameter type or reordering
    // the prototypes breaks this check.
    EXPECT_EQ(Eval(prefix + "ai:RegisterConditions(1, 2)"),
              "Wrong arguments for overloaded function 'CAi_RegisterConditions'\n"
              "  Possible C/C++ prototypes are:\n"
              "    RegisterConditions(CAi *,int,int,int,char *,float,float,int)\n"
              "    RegisterConditions(CAi *,int,int,int,char *,float,float)\n"
              "    RegisterConditions(CAi *,int,int,int,char *,float)\n");
    EXPECT_NE(Eval(prefix + "return ai:GetConditionIntData(-1, 0)").find("number must not be negative"),
              std::string::npos);
    // The script creates a controller that belongs to no monster. Initialising it with nil and
    // updating it must not fail, and its health variable reads 0 instead of a monster's value.
    EXPECT_EQ(Eval("local ai = Quillmarsh.CAi()\nai:Initialize(nil)\nai:Update(5)\n"
                   "return ai:GetConditionIntData(Quillmarsh.FSMVAR_HEALTH, 0)"),
              "0")
        << "a controller of the script's own drives nothing until it is bound";
}

TEST_F(AiControllerTest, AScriptThatDoesNotAnswerOneLeavesNoMonsterAndAFailedPhaseKeepsTheController)
{
    EXPECT_EQ(Spawn(1, kFailing), nullptr);
    CMonster bare;
    EXPECT_FALSE(bare.LoadAiScript("Scripts/AI/Failing.lua"));
    EXPECT_EQ(bare.GetAiState(), 0) << "without a controller that started the state is 0";
    // Sets a return distance that neither phase script repeats, so finding 1234 at the end proves
    // that it was carried over.
    WriteScript("Plain", "function Initial_Normal(monster) monster:GetAi():SetReturnDistance(1234) return 1 end\n");
    CMonster* monster = Spawn(2, kPhased);
    ASSERT_NE(monster, nullptr);
    CAi* first = monster->GetAi();
    const auto* particles = monster->GetComponentOfType<VCharacterParticleComponent>();
    ASSERT_NE(particles, nullptr);
    // Any answer other than 1 is meant to count as a failure, here a text instead of a number.
    WriteScript("Second", "function Initial_Normal(monster) return 'no' end\n");
    monster->ChangePhase(0);
    EXPECT_EQ(monster->GetAi(), first) << "the phase's failed script keeps the controller it had";
    EXPECT_EQ(monster->Phase().GetPhase(), 1) << "the phase change goes on";
    // The 7 comes from phaseAValues[0], the place of the phase that was left.
    EXPECT_EQ(monster->Phase().GetPhaseA(), 7);
    // Phase bits start at bit 16: phase 0 is bit 16, phase 1 bit 17 and phase 2 bit 18. The
    // previous word still shows phase 0 while the current one shows phase 1.
    EXPECT_EQ(particles->GetPreviousAlwaysContainerWord(), 1u << 16) << "a phase without a body swap";
    EXPECT_EQ(particles->GetAlwaysContainerWord(), 1u << 17);
    // A script that loads replaces the controller, which takes over the settings and starts choosing actions.
    Me(hkvVec3(0.0f, -100.0f, 0.0f));
    monster->SetTargetID(kAiPlayerId);
    WriteScript("Third", "function Initial_Normal(monster) return 1 end\n");
    monster->ChangePhase(1);
    EXPECT_EQ(monster->Phase().GetPhase(), 2);
    EXPECT_EQ(particles->GetAlwaysContainerWord(), 1u << 18);
    // Two phase changes make two updates, including the one whose script failed.
    EXPECT_EQ(particles->GetAlwaysContainerUpdateCount(), 2);
    ASSERT_NE(monster->GetAi(), nullptr);
    // A first controller starts in the waiting state; a replacement goes straight to choosing an
    // action.
    EXPECT_EQ(monster->GetAi()->GetCurrentState(), FSMSTATES_SELECT_ACTION);
    EXPECT_EQ(Eval("return Quillmarsh.ObjectManager():GetMonster(2):GetAi():GetConditionFloatData("
                   "Quillmarsh.FSMVAR_CREATIONPOS_DISTANCE, 0)"),
              "0");
    // The monster was created at the origin, so 1200 lies within the 1234 and 1300 beyond it. The
    // check itself starts the return.
    monster->SetPosition(hkvVec3(1200.0f, 0.0f, 0.0f));
    EXPECT_FALSE(monster->GetAi()->CheckReturnDistance());
    monster->SetPosition(hkvVec3(1300.0f, 0.0f, 0.0f));
    EXPECT_TRUE(monster->GetAi()->CheckReturnDistance()) << "the return distance 1234 came along";
    EXPECT_EQ(monster->GetAi()->GetCurrentState(), FSMSTATES_RETURN);
}

TEST(ParticleConditionMaskTest, EachConditionSetsItsBit)
{
    struct Case
    {
        int32_t index, characterClass, phase, grade;
        uint32_t first, second;
    };
    // In the first word, index n sets bit n - 1 and 0 sets none, phase p sets bit 16 + p and class
    // c bit 24 + c, where -1 means none. In the second word grade 1 sets bit 0, 105 sets bit 4 as
    // a 5 would, and grades from 200 count up from bit 15, so 203 sets bit 18. The last case
    // combines all four inputs.
    for (const Case& c : {Case{0, -1, -1, 0, 0u, 0u}, Case{1, -1, -1, 0, 1u, 0u}, Case{5, -1, -1, 0, 1u << 4, 0u},
                          Case{0, 0, -1, 0, 1u << 24, 0u}, Case{0, 3, -1, 0, 1u << 27, 0u},
                          Case{0, -1, 0, 0, 1u << 16, 0u}, Case{0, -1, 2, 0, 1u << 18, 0u},
                          Case{0, -1, -1, 1, 0u, 1u}, Case{0, -1, -1, 105, 0u, 1u << 4},
                          Case{0, -1, -1, 200, 0u, 1u << 15}, Case{0, -1, -1, 203, 0u, 1u << 18},
                          Case{2, 1, 1, 3, (1u << 1) | (1u << 25) | (1u << 17), 1u << 2}})
    {
        const ParticleConditionMask mask = BuildParticleConditionMask(c.index, c.characterClass, c.phase, c.grade);
        EXPECT_EQ(mask.first, c.first) << c.index << "/" << c.characterClass << "/" << c.phase << "/" << c.grade;
        EXPECT_EQ(mask.second, c.second) << c.index << "/" << c.characterClass << "/" << c.phase << "/" << c.grade;
    }
}

// ---- variables and the states that do not move ----

TEST_F(AiControllerTest, TargetVariablesReadTheTargetLookedUpAgain)
{
    // The player has to exist before the monster, which takes it as its target on its own.
    CPlayer* me = Me(hkvVec3(0.0f, -300.0f, 0.0f));
    CMonster* monster = Spawn(1, kLocalAi);
    ASSERT_NE(monster, nullptr);
    CAi* ai = monster->GetAi();
    EXPECT_EQ(monster->GetTargetID(), kAiPlayerId) << "a kind-9 monster waits with the local player as its target";
    // At yaw 0 the monster looks along negative y, where the player stands 300 units away.
    monster->SetOrientationYaw(0.0f);
    EXPECT_NEAR(ai->GetConditionFloatData(FSMVAR_TARGET_DIRECTION, 0), 0.0f, 0.01f) << "straight ahead";
    EXPECT_NEAR(ai->GetConditionFloatData(FSMVAR_TARGETDISTANCE, 0), 300.0f, 0.01f);
    // The capsule distance is the 300 between the centres less 20.
    EXPECT_NEAR(ai->GetConditionFloatData(FSMVAR_TARGETDISTANCE_CAPSULE, 0), 280.0f, 0.01f);
    monster->SetOrientationYaw(180.0f);
    EXPECT_NEAR(ai->GetConditionFloatData(FSMVAR_TARGET_DIRECTION, 0), 180.0f, 0.01f) << "behind";
    me->Stats().SetMaxHP(120.0f);
    me->SetHP(37.0f);
    // Health is given in whole percent: 37 of 120 is 30.8, which is cut to 30.
    EXPECT_EQ(ai->GetConditionIntData(FSMVAR_TARGETHEALTH, 0), 30);
    EXPECT_EQ(ai->GetConditionIntData(FSMVAR_FRIEND_COUNT, 0), 0);
    // The second argument is the search radius. The player 300 units away is inside 500 and
    // outside 200.
    EXPECT_EQ(ai->GetConditionIntData(FSMVAR_USER_COUNT, 500), 1);
    EXPECT_EQ(ai->GetConditionIntData(FSMVAR_USER_COUNT, 200), 0);
    // The monster keeps the id it was given, but the lookup behind the variables no longer finds a
    // player and they answer -1. The local pointer to the player is not used after this.
    objects->DestroyMyPlayer();
    EXPECT_EQ(ai->GetConditionFloatData(FSMVAR_TARGETDISTANCE, 0), -1.0f) << "a target that is gone is none";
    EXPECT_EQ(ai->GetConditionIntData(FSMVAR_TARGETHEALTH, 0), -1);
}

TEST_F(AiControllerTest, AReturningMonsterHealsOnlyNearItsSpawnPointAndIsInvincibleOnTheWay)
{
    CMonster* monster = Spawn(1, kPlainAi, hkvVec3(10.0f, 10.0f, 0.0f));
    ASSERT_NE(monster, nullptr);
    monster->SetPosition(hkvVec3(500.0f, 10.0f, 0.0f));
    monster->SetHP(40.0f);
    CAi* ai = monster->GetAi();
    ai->ChangeAiState(FSMSTATES_RETURN);
    EXPECT_TRUE(monster->IsInvincibleActor());
    EXPECT_TRUE(monster->CheckMoveTick(0)) << "the walk home started";
    EXPECT_EQ(monster->Stats().GetHP(), 40.0f);
    // Standing 75 units away (more than the capsule's 20 + 50): no healing, another walk.
    monster->MoveingValueClear();
    // Home is at x = 10, so this is 75 units away and beyond the limit of 70. At x = 70 below it
    // is 60, and the monster heals, waits and loses its invincibility.
    monster->SetPosition(hkvVec3(85.0f, 10.0f, 0.0f));
    // No time passes in this update, so the outcome depends on the position alone. The walk was
    // cleared beforehand because the rule is tested on a monster that stands still.
    ai->UpdateReturn(0.0f);
    EXPECT_EQ(monster->Stats().GetHP(), 40.0f);
    EXPECT_EQ(ai->GetCurrentState(), FSMSTATES_RETURN);
    monster->MoveingValueClear();
    monster->SetPosition(hkvVec3(70.0f, 10.0f, 0.0f));
    ai->UpdateReturn(0.0f);
    EXPECT_EQ(monster->Stats().GetHP(), 100.0f);
    EXPECT_EQ(ai->GetCurrentState(), FSMSTATES_WAIT);
    EXPECT_FALSE(monster->IsInvincibleActor());
}

TEST_F(AiControllerTest, AFirstAttackerFindsTheNearestEnemyWithinItsRange)
{
    // The search runs once a second and reaches 400 units.
    WriteScript("Plain", "function Initial_Normal(monster) monster:GetAi():SetFindEnemyInfo(1, 1.0, 400) return 1 end\n");
    CMonster* monster = Spawn(1, kPlainAi);
    ASSERT_NE(monster, nullptr);
    CPlayer* me = Me(hkvVec3(0.0f, 350.0f, 0.0f));
    monster->SetNation(1);
    me->SetNation(2);
    // Reads the faction row into the relations; the search needs it to see nation 2 as an enemy.
    objects->LoadNationRelations();
    CAi* ai = monster->GetAi();
    // 0.6 s is short of the one-second interval. The second call brings the sum to 1.2 s and the
    // search runs, with the player 350 units away and inside the 400.
    ai->UpdateWait(0.6f);
    EXPECT_EQ(monster->GetTargetID(), kNoObjectID) << "the search waits for its interval";
    ai->UpdateWait(0.6f);
    EXPECT_EQ(monster->GetTargetID(), kAiPlayerId);
    EXPECT_EQ(ai->GetCurrentState(), FSMSTATES_SELECT_ACTION);
    // Out of range the next search finds nobody.
    ai->ChangeAiState(FSMSTATES_WAIT);
    me->SetPosition(hkvVec3(0.0f, 450.0f, 0.0f));
    // One call of 1.1 s is enough for a search. The player is now 450 units away, and the target
    // found earlier must be gone as well.
    ai->UpdateWait(1.1f);
    EXPECT_EQ(monster->GetTargetID(), kNoObjectID);
}

// ---- movement ----

TEST_F(AiControllerTest, TheDistanceBandStepsAwayTowardsOrSideways)
{
    CPlayer* me = Me(hkvVec3(0.0f, 0.0f, 0.0f));
    CMonster* monster = Spawn(1, kPlainAi);
    ASSERT_NE(monster, nullptr);
    CAi* ai = monster->GetAi();
    struct Case
    {
        float distance;
        const char* name;
    };
    // With a band from 200 to 400, one distance lies below it, one above and one inside.
    const Case cases[] = {{100.0f, "too near"}, {500.0f, "too far"}, {300.0f, "inside"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Clears the previous round's move, so that the destination read below belongs to this
        // call.
        monster->MoveingValueClear();
        monster->SetPosition(hkvVec3(c.distance, 0.0f, 0.0f));
        // An answer of 2 means that a move was started; the test after this one gets 1 when there
        // is no path.
        ASSERT_EQ(ai->MoveInDistanceBand(*me, 200.0f, 400.0f, 50.0f, 60.0f, 2), 2);
        const CMover::MovePoint dest = monster->GetMovePosition();
        // The target stands at the origin and the monster on the positive x axis, so a positive
        // difference leads away from the target. The limit of 40 is below both the 50 and the 60
        // passed in.
        const float dx = dest.x - c.distance;
        if (c.distance < 200.0f)
            EXPECT_GT(dx, 40.0f) << "away from the target";
        else if (c.distance > 400.0f)
            EXPECT_LT(dx, -40.0f) << "towards the target";
        else
        {
            EXPECT_NEAR(dx, 0.0f, 0.01f) << "not along the line to the target";
            // Either side is accepted, so the size of y is tested and not its sign.
            EXPECT_GT(std::fabs(dest.y), 40.0f) << "sideways";
        }
        EXPECT_FALSE(monster->IsStatus(OBJ_STATUS_RUN)) << "band moves walk";
    }
}

TEST_F(AiControllerTest, AMoveAroundTheTargetTurnsAtMost45DegreesPerRadiusOfDistance)
{
    CPlayer* me = Me(hkvVec3(0.0f, 0.0f, 0.0f));
    CMonster* monster = Spawn(1, kPlainAi);
    ASSERT_NE(monster, nullptr);
    CAi* ai = monster->GetAi();
    struct Case
    {
        float distance;
        float turn;
    };
    // A radius of 380 + the target's capsule of 20: 300 away allows 45 degrees, 900 away 90.
    for (const Case& c : {Case{300.0f, 45.0f}, Case{900.0f, 90.0f}})
    {
        SCOPED_TRACE(c.distance);
        monster->MoveingValueClear();
        monster->SetPosition(hkvVec3(c.distance, 0.0f, 0.0f));
        ASSERT_EQ(ai->MoveAroundTarget(*me, 380.0f, 380.0f, 120, 120, true, 0), 2);
        const CMover::MovePoint dest = monster->GetMovePosition();
        // The monster starts on the positive x axis, so the angle of the destination is the turn
        // itself, to either side.
        EXPECT_NEAR(std::fabs(std::atan2(dest.y, dest.x)) * 180.0f / 3.14159265f, c.turn, 0.5f);
        EXPECT_NEAR(std::hypot(dest.x, dest.y), 400.0f, 0.5f);
        EXPECT_TRUE(monster->IsStatus(OBJ_STATUS_RUN));
    }
    // Without a navigation area the planner cannot find a path, which it reports as 1 instead of
    // 2.
    vHavokAiModule::GetInstance().ClearNavAreas();
    EXPECT_EQ(ai->MoveAroundTarget(*me, 380.0f, 380.0f, 30, 30, true, 0), 1) << "no path";
}

// ---- skills and the fuzzy choice ----

TEST_F(AiControllerTest, AnOrderedSkillGroupCyclesThroughItsSkills)
{
    CMonster* monster = Spawn(1, kSkilled);
    ASSERT_NE(monster, nullptr);
    CAi* ai = monster->GetAi();
    // The skills are given here as 1, 2 and 3, but the choice returns places counted from 0, hence
    // the + 1 in the loop below.
    ai->SetSkillGroupInfo(0, eSKILL_SORT_TYPE_ORDER, 1, 2, 3);
    std::vector<int32_t> used;
    for (int i = 0; i < 4; ++i) used.push_back(ai->SelectSkillInGroup(0) + 1);
    EXPECT_EQ(used, (std::vector<int32_t>{1, 2, 3, 1}));
    // Health below 0 can never hold for a monster with 100, so these conditions make all three
    // skills unusable.
    ai->RegisterSkillConditions(1, FSMVAR_HEALTH, "<", 0.0f, 0.0f, -1);
    ai->RegisterSkillConditions(2, FSMVAR_HEALTH, "<", 0.0f, 0.0f, -1);
    ai->RegisterSkillConditions(3, FSMVAR_HEALTH, "<", 0.0f, 0.0f, -1);
    // The answer is still a skill and not a "none" value, so a caller cannot tell from it that no
    // condition held.
    EXPECT_EQ(ai->SelectSkillInGroup(0), 0) << "none usable: the first skill";
    EXPECT_EQ(ai->GetSkillGroup(0).cursor, 1) << "and the next start is place 1";
}

TEST_F(AiControllerTest, AFacingToleranceOfZeroMeansTenDegrees)
{
    CPlayer* me = Me(hkvVec3(0.0f, -100.0f, 0.0f));
    CMonster* monster = Spawn(1, kSkilled);
    ASSERT_NE(monster, nullptr);
    EXPECT_EQ(GameTableManager::GetInstance()->FindSkill(kSkillIds[0])->actionAngle, 0);
    CAi* ai = monster->GetAi();
    // The player is 100 units away, within the skill's range of 150, so the facing alone decides.
    // It stands straight ahead at yaw 0, which makes the yaw the error in degrees.
    monster->SetTargetID(me->GetID());
    ai->ChangeAiState(FSMSTATES_ATTACK_SKILL1);
    ASSERT_EQ(ai->GetCurrentSkillIndex(), 0);
    monster->SetOrientationYaw(12.0f);
    EXPECT_FALSE(ai->TryStartSkill()) << "12 degrees off is too far";
    // A refused start must not leave the skill entered as the current one.
    EXPECT_NE(monster->GetCurSkillTableIdx(), kSkillIds[0]);
    monster->SetOrientationYaw(8.0f);
    EXPECT_TRUE(ai->TryStartSkill());
    EXPECT_EQ(monster->GetCurSkillTableIdx(), kSkillIds[0]) << "the skill started";
}

TEST_F(AiControllerTest, TheFuzzyScoreOfAKindShiftsTheFinalWeights)
{
    CMonster* monster = Spawn(1, kPlainAi);
    ASSERT_NE(monster, nullptr);
    CAi* ai = monster->GetAi();
    ai->RegisterStateVars(FSMSTATES_SELECT_ACTION, STATEVAR_NEXT_STATE, FSMSTATES_ATTACK, 60);
    ai->RegisterStateVars(FSMSTATES_SELECT_ACTION, STATEVAR_NEXT_STATE, FSMSTATES_BATTLE_MOVE, 40);
    ai->FinishSetup();
    // Two next states were registered with weights, so two kinds take part in the choice.
    ASSERT_EQ(ai->GetActionKindCount(), 2);
    ai->SelectAction();
    EXPECT_EQ(ai->GetLastFinals()[0], 60);
    EXPECT_EQ(ai->GetLastFinals()[1], 40);
    // An attack entry that reads full health scores 1.0.
    ai->RegisterFuzzyConditions(eFUZZY_ATTACK, FSMVAR_HEALTH, 2.0f, 0.0f, 50.0f, 0);
    // Called again after the new entry, as it was after the first registrations.
    ai->FinishSetup();
    ai->Update(1.0f);
    ai->SelectAction();
    // The attack's score moves 30 points from the battle move to the attack, from 60 and 40 to 90
    // and 10, and the sum stays 100.
    EXPECT_EQ(ai->GetLastFinals()[0], 90);
    EXPECT_EQ(ai->GetLastFinals()[1], 10);
    std::string text1;
    std::string text2;
    ai->GetDebugText(text1, text2);
    // The first text lists the final weights and the second the scores in percent. Kinds that were
    // not registered show as 0.
    EXPECT_EQ(text1, "A:90/M:10/R:0/P:0/G:0/W:0");
    EXPECT_EQ(text2, "A:100/M:0/R:0/P:0");
}

TEST_F(AiControllerTest, HitsCountForTheAiAndEnoughOfThemMakeTheMonsterEscape)
{
    CMonster* monster = Spawn(1, kPlainAi);
    ASSERT_NE(monster, nullptr);
    CAi* ai = monster->GetAi();
    // A hit's reaction counts it for the AI; its damage report counts it for the escape.
    const auto hit = [&] {
        HitResult record;
        record.dwAttackerID = kAiPlayerId;
        record.nDamage = 10;
        monster->DamageReaction(record);
    };
    // Two hits are needed. Starting below 1, one hit cannot bring the count to 2, while a second
    // one does from any start between 0 and 1.
    ai->SetEscapeInfo(2.0f, 10000, 0.0f, 0.0f, 5.0f, FSMVAR_ESCAPE_TYPE_INVINCIBLE, "500");
    EXPECT_LT(ai->GetEscapeCounter(), 1.0f) << "the count starts below half the hits";
    // Before the first hit the time since the last damage reads -1, which keeps "no hit yet" apart
    // from the 0 read right after one.
    EXPECT_EQ(ai->GetConditionFloatData(FSMVAR_LAST_DAMAGE_TIME, 0), -1.0f);
    hit();
    EXPECT_EQ(ai->GetConditionIntData(FSMVAR_PRESKILL_DAMAGE_COUNT, 0), 1);
    EXPECT_EQ(ai->GetConditionFloatData(FSMVAR_LAST_DAMAGE_TIME, 0), 0.0f);
    EXPECT_NE(monster->GetDefenseType(), 3) << "one hit is not enough";
    hit();
    EXPECT_EQ(monster->GetDefenseType(), 3) << "the second hit makes it invincible";
    EXPECT_FLOAT_EQ(monster->GetDefenseTime(), 0.5f) << "for the escape value's 500 ms";
    // Half a second here as well as in the super-armour test below, whose escape value is 2000, so
    // this time does not follow the value.
    EXPECT_FLOAT_EQ(monster->GetEscapeDamageTime(), 0.5f);
    EXPECT_EQ(ai->GetConditionIntData(FSMVAR_PRESKILL_DAMAGE_COUNT, 0), 2);
    hit();
    const float counted = ai->GetEscapeCounter();
    // The text is not a number, so the whole call is dropped, including its new hit count of 20.
    ai->SetEscapeInfo(20.0f, 10000, 0.0f, 0.0f, 5.0f, FSMVAR_ESCAPE_TYPE_SKILL, "five");
    EXPECT_EQ(ai->GetEscapeCounter(), counted) << "a value that is no number leaves the escape as it was";
}

TEST_F(AiControllerTest, AHitMakesTheMonsterTurnToWhoeverHurtItMostAsOftenAsItsAggressionChanceSays)
{
    struct Case
    {
        const char* name;
        int32_t chance;
        uint32_t target;
    };
    const Case kCases[] = {{"no chance keeps the target", 0, kAiPlayerId},
                           {"a sure chance turns to the worst attacker", 10000, 10}};
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        CMonster* monster = Spawn(1, kPlainAi);
        ASSERT_NE(monster, nullptr);
        CAi* ai = monster->GetAi();
        ai->SetDmgAggressive(c.chance, 0.0f);
        // Attacker 10 has done more damage than the player, 50 against 20, and no object with that
        // id is created here.
        monster->AddAggro(10, 50);
        monster->AddAggro(kAiPlayerId, 20);
        monster->SetTargetID(kAiPlayerId);
        ai->OnDamage();
        EXPECT_EQ(monster->GetTargetID(), c.target);
        // The hit is counted in both cases, whatever the chance decided about the target.
        EXPECT_EQ(ai->GetConditionIntData(FSMVAR_PRESKILL_DAMAGE_COUNT, 0), 1);
        // Each round creates a monster with id 1, so the old one is destroyed and freed first.
        objects->DestroyMonster(1);
        Vision::Game.FreeRemovedEntities();
    }
}

TEST_F(AiControllerTest, StandingInPlaceTheMonsterLetsGoOfATargetThatHasNotHurtItForItsResetTime)
{
    Me(hkvVec3(0.0f, -100.0f, 0.0f));
    CMonster* monster = Spawn(1, kPlainAi);
    ASSERT_NE(monster, nullptr);
    CAi* ai = monster->GetAi();
    ai->SetDmgAggroReset(5.0f, 0.0f);
    // The damage is recorded at 100 s. At 106 s six seconds have gone by, one more than the reset
    // time of 5.
    Vision::GetTimer()->SetTime(100.0f);
    monster->AddAggro(kAiPlayerId, 20);
    monster->SetTargetID(kAiPlayerId);
    // Takes the monster out of the spacing grid, so that no cell is left to move to.
    monster->SetCellID(-1);
    Vision::GetTimer()->SetTime(106.0f);
    // An update of exactly 0.2 s does not reach the test yet; the further 0.01 s brings the sum to
    // 0.21.
    ai->UpdateSelectAction(0.2f);
    EXPECT_EQ(monster->GetTargetID(), kAiPlayerId) << "the test waits until more than 0.2 s have gone by";
    ai->UpdateSelectAction(0.01f);
    EXPECT_EQ(monster->GetTargetID(), kNoObjectID) << "six seconds without a hit are more than five";
    // The aggression entry goes together with the target, so the player cannot be picked again
    // from old damage.
    EXPECT_EQ(monster->GetAggroTable().count(kAiPlayerId), 0u);
}

TEST_F(AiControllerTest, AMonsterThatMayNotThinkKeepsItsAiState)
{
    struct Case
    {
        const char* name;
        uint32_t status;
        int16_t motion;
        int32_t expected;
    };
    const Case kCases[] = {{"free", 0, eMotion_Stand, FSMSTATES_SELECT_ACTION},
                           {"dead", OBJ_STATUS_DIE, eMotion_Stand, FSMSTATES_WAIT},
                           {"held", OBJ_STATUS_NO_ACTION, eMotion_Stand, FSMSTATES_WAIT},
                           {"breaking", 0, eMotion_SABreakStart, FSMSTATES_WAIT}};
    Me(hkvVec3(0.0f, -100.0f, 0.0f));
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        CMonster* monster = Spawn(1, kPlainAi);
        ASSERT_NE(monster, nullptr);
        monster->SetTargetID(kAiPlayerId);
        // The start has to be the waiting state, because a refused change is recognised by the
        // monster still being in it.
        ASSERT_EQ(monster->GetAi()->GetCurrentState(), FSMSTATES_WAIT);
        monster->SetStatus(c.status);
        monster->m_sMotion = c.motion;
        // Goes through the monster and not through its controller, since the monster's status and
        // motion decide whether the change is let through.
        monster->ChangeAiState(FSMSTATES_SELECT_ACTION);
        EXPECT_EQ(monster->GetAi()->GetCurrentState(), c.expected);
        monster->ClearStatus(c.status);
        objects->DestroyMonster(1);
        Vision::Game.FreeRemovedEntities();
    }
}

TEST_F(AiControllerTest, AnEscapeIntoSuperArmourNeedsAnUnbrokenArmour)
{
    CMonster* monster = Spawn(1, kPlainAi);
    ASSERT_NE(monster, nullptr);
    CAi* ai = monster->GetAi();
    ai->SetEscapeInfo(1.0f, 10000, 0.0f, 0.0f, 5.0f, FSMVAR_ESCAPE_TYPE_SUPERAMMOR, "2000");
    // Marks the defence type as waiting to be restored and then sets it to 0, which is how a
    // broken armour looks to the escape.
    monster->SetRestoreDefenseType();
    monster->SetDefenseType(0, 0.0f);
    // The escape needs one hit, and this counts a full one.
    ai->CountEscapeHit(1.0f);
    EXPECT_EQ(monster->GetDefenseType(), 0) << "a broken armour is not put back by an escape";
    EXPECT_FLOAT_EQ(monster->GetEscapeDamageTime(), 0.5f) << "the escape itself still happens";
    // The escape flashes the super-armour effect over the head once: the next escape keeps the flash it shows.
    const auto* particles = monster->GetComponentOfType<VCharacterParticleComponent>();
    ASSERT_NE(particles, nullptr);
    const auto* flash = particles->FindParticleObject(monster->HitState().GetEscapeFlash());
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(flash->effectFile, "FXs/Common/Eff_Buff_SuperArmour_01.xml");
    EXPECT_TRUE(flash->attached);
    const int32_t first = monster->HitState().GetEscapeFlash();
    // A second escape follows while the first flash is still shown. It must keep the same particle
    // id, and the single extra particle shows that effects do not pile up.
    ai->CountEscapeHit(1.0f);
    EXPECT_EQ(monster->HitState().GetEscapeFlash(), first);
    EXPECT_NE(particles->FindParticleObject(first), nullptr);
    EXPECT_EQ(particles->GetExtraParticles().size(), 1u);
}

// ---- waypoints, the spacing grid and the labels ----

TEST_F(AiControllerTest, AOneWayWaypointChainEndsInStateZero)
{
    VGamePlugInSceneManager& scene = VGamePlugInSceneManager::GetInstance();
    // The links run from 1 to 2 to 3, and the last point names no next one. Just the second has a
    // waiting time, 2500 ms.
    root.Write("Chain.bat", "waypoint 1 0 0 0 link=1 next=2\n"
                            "waypoint 2 100 0 0 link=1 next=3 wait=2500\n"
                            "waypoint 3 200 0 0 link=1\n");
    ASSERT_EQ(scene.LoadBatch("Chain.bat", 0, 0), 1);
    CMonster* monster = Spawn(1, kPlainAi);
    ASSERT_NE(monster, nullptr);
    WaypointFollower& follower = monster->Movement().Waypoint();
    monster->SetWaypointID(1);
    EXPECT_EQ(follower.GetState(), WaypointFollower::kMoving);
    follower.Update(0.1f);
    EXPECT_EQ(follower.GetWaypointId(), 2) << "no waiting time: on at once";
    // Reading the flag clears it, so a second call reports no change.
    EXPECT_TRUE(follower.TakeChanged());
    EXPECT_FALSE(follower.TakeChanged());
    // These 2.0 s already count towards the wait of 2.5 s, so the 0.5 s that follow complete it.
    follower.Update(2.0f);
    EXPECT_EQ(follower.GetState(), WaypointFollower::kWaiting);
    follower.Update(0.5f);
    EXPECT_EQ(follower.GetWaypointId(), 3) << "2.5 s reached";
    // The third point has no waiting time and no successor, so the follower drops its waypoint
    // instead of starting over.
    follower.Update(0.1f);
    EXPECT_EQ(follower.GetWaypointId(), 0);
    EXPECT_EQ(follower.GetState(), WaypointFollower::kNone);
}

TEST(AiWaypointTest, LinkTypesTurnAndBranch)
{
    VGamePlugInSceneManager& scene = VGamePlugInSceneManager::GetInstance();
    auto add = [&](int32_t id, int32_t link, int32_t prev, int32_t next)
    {
        auto point = std::make_unique<VWayPoint>();
        point->m_id = id;
        point->m_iLinkType = link;
        point->m_iPrevID = prev;
        point->m_iNextID = next;
        point->m_uWaitTime = 1000;
        scene.AddEventPoint(std::move(point));
    };
    // Point 1 has no predecessor, since its previous id is 0. Point 2 lies between 1 and 3 and has
    // the link type that turns round.
    add(1, 2, 0, 2);
    add(2, 4, 1, 3);
    WaypointFollower follower;
    follower.SetWaypoint(1);
    // Going backward at the start of a back-and-forth chain turns forward.
    EXPECT_EQ(follower.GetNextWaypointId(nullptr, true), 2);
    follower.SetWaypoint(2);
    // The same call on the same waypoint gives 1 and then 3: asking for the next point also turns
    // the stored direction.
    EXPECT_EQ(follower.GetNextWaypointId(nullptr, true), 1) << "a turning point reverses";
    EXPECT_EQ(follower.GetDirection(), WaypointFollower::kBackward);
    EXPECT_EQ(follower.GetNextWaypointId(nullptr, true), 3) << "and reverses again";
    follower.SetWaypoint(9);
    EXPECT_FALSE(follower.HasWaypoint()) << "an id the scene does not have";
    // The follower still reports that it is moving, so the state alone does not show whether it
    // has a waypoint; HasWaypoint does.
    EXPECT_EQ(follower.GetState(), WaypointFollower::kMoving);
    EXPECT_EQ(follower.GetWaypointPos(), hkvVec3());
    // The points were added to a singleton and this test has no fixture to clear them.
    scene.Reset();
}

TEST(AiCellGridTest, AnOccupiedCellGivesTheFirstFreeNeighbourAndNegativeCellsKeepTheirSign)
{
    CMonsterCellGrid& grid = CMonsterCellGrid::GetInstance();
    // The grid is a singleton, so cells bound by other tests would change which neighbour comes
    // first.
    grid.Clear();
    const int32_t own = grid.GetCellKey(hkvVec3(10.0f, 10.0f, 0.0f));
    EXPECT_EQ(own, 0);
    // Cells are 80 units wide. -170 / 80 is -2.125 and becomes -2, and 90 / 80 becomes 1. The key
    // holds x in its upper 16 bits, where -2 is FFFE, and y in the lower 16. Going back, the cell
    // position is -2 x 80 and 1 x 80.
    EXPECT_EQ(grid.GetCellKey(hkvVec3(-170.0f, 90.0f, 0.0f)), static_cast<int32_t>(0xFFFE0001u));
    EXPECT_EQ(grid.GetCellPos(static_cast<int32_t>(0xFFFE0001u)), hkvVec3(-160.0f, 80.0f, 0.0f));
    // Starts at a value the search does not return here, so the 0 below has to have been written
    // by it.
    int32_t moved = -1;
    EXPECT_EQ(grid.FindFreeCell(hkvVec3(10.0f, 10.0f, 0.0f), moved), own);
    EXPECT_EQ(moved, 0);
    grid.Bind(own, 1);
    // Cell (0, 0) is taken by monster 1, so the answer is (1, 0), and moved tells the caller that
    // it is not the monster's own cell.
    EXPECT_EQ(grid.FindFreeCell(hkvVec3(10.0f, 10.0f, 0.0f), moved), 0x00010000);
    EXPECT_EQ(moved, 1);
    grid.Bind(0x00010000, 2);
    EXPECT_EQ(grid.FindFreeCell(hkvVec3(10.0f, 10.0f, 0.0f), moved), 0x00010001) << "(1, 1) comes next";
    // Unbinding goes by the monster's id, and the grid finds the cell it held.
    grid.Unbind(1);
    EXPECT_FALSE(grid.IsOccupied(own));
    grid.Clear();
}

TEST(AiStateLabelTest, LabelsByStateAndUnknownBeyondTheTable)
{
    EXPECT_STREQ(GetAiStateString(FSMSTATES_WAIT), "Wait");
    EXPECT_STREQ(GetAiStateString(FSMSTATES_ATTACK_SKILL1), "Skill_1");
    // 37 is the last state with a label. The checks on 38 and -1 cover both ends of the range,
    // where a plain table lookup would read outside the array.
    EXPECT_STREQ(GetAiStateString(37), "PWait");
    EXPECT_STREQ(GetAiStateString(38), "Unknown");
    EXPECT_STREQ(GetAiStateString(-1), "Unknown");
}
} // namespace
