// The trigger-driven delayed actions and the character services they use: summons and their chance, the Lua
// call, the surface parameter change, the position boxes, the user-data commands and the trigger hold.
#include "GameClient/Action/ActionTriggerKinds.h"
#include "GameClient/Action/eActionBufferKind.h"
#include "GameClient/Camera/CutSceneManager_cl.h"
#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Character/MeshAttachmentManager.h"
#include "GameClient/System/ProcessObjects.h"
#include "Platform/Engine/VDynamicMesh.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/Engine/VisContextCamera.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Engine/VisRenderContext.h"
#include "Platform/Engine/VisShaders_cl.h"
#include "Platform/GamePlugin/VEventBox.h"
#include "Platform/GamePlugin/SystemOption.h"
#include "Platform/GamePlugin/VCharacterParticleComponent.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/GamePlugin/VScopeVisualizer.h"
#include "Platform/OS/Random.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <fstream>
#include <memory>
#include <set>

namespace
{
// Seeds of the runtime's sequence whose first rand() % 10001 is 10000 and 0.
constexpr uint32_t kSeedDrawing10000 = 2847995457u;
constexpr uint32_t kSeedDrawing0 = 2708534849u;

// The entry only points at the trigger, so the trigger must live until the entry has been
// processed. A null trigger is allowed: the message form of a fade passes none and appends its
// values to the entry instead.
tagACTION_BUFFER TriggerEntry(uint8_t kind, ActionTrigger* trigger)
{
    tagACTION_BUFFER entry;
    entry.nKind = kind;
    entry.fDelay = -1.0f;
    entry.pTrigger = trigger;
    return entry;
}

// Each test starts in the local simulation with exactly one monster: object id 70, table row 100,
// at (100, 0, 0). Monster counts below therefore start at 1, and expected positions include that
// 100 on x.
class TriggerActionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // 1 selects the local simulation, in which the client carries out by itself what the
        // server would otherwise do. Tests of online behaviour set it back to 0 in their own body.
        CGeneral::GetInstance()->m_iTestClient = 1;
        owner = objects.CreateMonster(hkvVec3(100, 0, 0), 70, 100, nullptr, nullptr);
        ASSERT_NE(owner, nullptr);
    }
    void TearDown() override
    {
        // The flag and the scene manager are shared by the whole process, so both are put back
        // here; otherwise event boxes, recorded effect calls or the directing state would leak
        // into the next test. Removed entities are freed last, after DeleteAll has given up the
        // monsters.
        CGeneral::GetInstance()->m_iTestClient = 0;
        VGamePlugInSceneManager::GetInstance().Reset();
        objects.DeleteAll();
        Vision::Game.FreeRemovedEntities();
    }
    // Processes one entry directly, without queueing it or waiting for a delay. The result is not
    // a plain success flag: a mesh detach that is carried out gives 0 and one that is skipped
    // gives 1, so tests check the effect as well as the number.
    int32_t Run(uint8_t kind, ActionTrigger& trigger)
    {
        tagACTION_BUFFER entry = TriggerEntry(kind, &trigger);
        return owner->ActionBufferProcess(entry);
    }

    // Declared before the object manager, so the rows for 100 and 110 exist before a monster can
    // be created from them and are destroyed only after the manager is gone.
    const Testing::CharacterTables tables{{.monsters = {Testing::MonsterRow(100), Testing::MonsterRow(110)}}};
    CObjectMng objects;
    // Borrowed from the object manager, which deletes it in TearDown; a test must not delete it.
    CMonster* owner = nullptr;
    Testing::LogCapture log;
};

TEST_F(TriggerActionTest, ASummonOfChance10000HappensUnlessTheDrawIs10000AndOfChance0OnlyOnADrawOf0)
{
    SummonMonsterTrigger trigger;
    trigger.m_nMonsterId = 110;
    trigger.m_aValue[0] = 1; // mode: a chance
    trigger.m_aByte[5] = 1;  // made by the client itself
    // The rows fit the comparison draw <= chance, with draws from 0 to 10000. Chance 10000 passes
    // even on a draw of 10000, 9999 fails on that draw, and chance 0 still passes on a draw of 0,
    // one value in 10001.
    const struct
    {
        int32_t chance;
        uint32_t seed;
        bool summons;
    } cases[] = {{10000, kSeedDrawing0, true},
                 {10000, kSeedDrawing10000, true},
                 {9999, kSeedDrawing10000, false},
                 {0, kSeedDrawing0, true},
                 {0, kSeedDrawing10000, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.chance << " " << c.seed);
        trigger.m_aValue[1] = c.chance;
        // Counted anew for each case, because monsters summoned by earlier cases stay in the
        // manager.
        const size_t before = objects.GetMonsterCount();
        // Seeded directly before the run so that the chance takes the first number of the
        // sequence. Another random draw in between, here or in the summon code ahead of the
        // chance, would shift the sequence and break the cases.
        OS::SeedRand(c.seed);
        // The result is 1 whether or not the chance succeeds, so only the monster count tells the
        // two apart.
        EXPECT_EQ(Run(ACT_SUMMON_MONSTER, trigger), 1);
        EXPECT_EQ(objects.GetMonsterCount(), before + (c.summons ? 1 : 0));
    }
}

TEST_F(TriggerActionTest, ASummonTheClientMakesItselfAppearsOnlineTooAndOneOfTheSkillListOnlyInTheLocalSimulation)
{
    SummonMonsterTrigger trigger;
    trigger.m_nMonsterId = 110;
    trigger.m_aValue[0] = 1;     // mode: a chance
    trigger.m_aValue[1] = 10000; // always
    // Acts as an online client from here on. With byte 5 set the summon is still made and the
    // count goes from 1 to 2; with byte 5 cleared the same trigger is accepted with result 1 but
    // adds nothing.
    CGeneral::GetInstance()->m_iTestClient = 0;
    trigger.m_aByte[5] = 1; // made by the client itself
    EXPECT_EQ(Run(ACT_SUMMON_MONSTER, trigger), 1);
    EXPECT_EQ(objects.GetMonsterCount(), 2u);
    trigger.m_aByte[5] = 0; // the skill list's
    EXPECT_EQ(Run(ACT_SUMMON_MONSTER, trigger), 1);
    EXPECT_EQ(objects.GetMonsterCount(), 2u);
}

TEST_F(TriggerActionTest, ASummonAtAPlaceMakesTheMonstersSummonThereOnlyInTheLocalSimulation)
{
    SummonMonsterTrigger trigger;
    trigger.m_nMonsterId = 110;
    trigger.m_aValue[0] = 2; // mode: at a place
    trigger.m_fValue[0] = 30.0f;
    trigger.m_fValue[1] = 0.0f;
    trigger.m_fValue[2] = 5.0f;
    // A yaw of 0 lets the expected place be written as a plain sum: (100, 0, 0) + (30, 0, 5) =
    // (130, 0, 5).
    owner->SetYaw(0.0f);
    EXPECT_EQ(Run(ACT_SUMMON_MONSTER, trigger), 1);
    ASSERT_EQ(objects.GetMonsterCount(), 2u);
    const CMonster* summon = nullptr;
    // The summon's id is not known beforehand, so it is found as the one monster that is not the
    // owner. This relies on the count of exactly 2 asserted above.
    for (const auto& [id, monster] : objects.GetMonsters())
        if (monster.GetPtr() != owner) summon = monster.GetPtr();
    ASSERT_NE(summon, nullptr);
    EXPECT_EQ(summon->GetTableID(), 110);
    EXPECT_EQ(summon->GetPosition(), hkvVec3(130, 0, 5)) << "the owner's place and the offset";
    EXPECT_EQ(summon->GetOwnerID(), 70u);

    CGeneral::GetInstance()->m_iTestClient = 0;
    EXPECT_EQ(Run(ACT_SUMMON_MONSTER, trigger), 1);
    EXPECT_EQ(objects.GetMonsterCount(), 2u) << "online the server makes it";
}

TEST_F(TriggerActionTest, AnEffectMadeUnderItsOwnYawLeavesTheCharactersYawAndItsTurnAsTheyWere)
{
    CreateEffectTrigger trigger;
    std::strncpy(trigger.m_aText[0].sz, "Fx_Test", sizeof trigger.m_aText[0].sz - 1);
    // Covers an explicit yaw and the special value that asks for the present yaw to be kept. Both
    // must leave the owner alone, even though it is in the middle of a turn.
    for (const float yaw : {90.0f, CharacterTurn::kKeepYaw})
    {
        SCOPED_TRACE(yaw);
        // Puts the current yaw at 10 at once; the next call only sets the goal of 30. Having the
        // two differ lets the test notice an effect that overwrites either of them.
        owner->SetDestYawMode(10.0f, 1);
        owner->Turn().SetDestYaw(30.0f); // turning from 10 to 30
        tagACTION_BUFFER entry = TriggerEntry(ACT_CREATE_EFFECT, &trigger);
        entry.AppendInt32(0);
        entry.AppendFloat(yaw);
        // The payload is read back in the order it was appended, the integer and then the yaw.
        // Setting the length to 0 after writing makes processing start at the first value instead
        // of behind the last.
        entry.nLength = 0;
        EXPECT_EQ(owner->ActionBufferProcess(entry), 1);
        EXPECT_NEAR(owner->GetYaw(), 10.0f, 0.01f);
        EXPECT_FLOAT_EQ(owner->Turn().GetDestYaw(), 30.0f);
    }
}

// Monster id 0 means no summon. The entry still counts as processed with result 1, the only
// monster left is the owner, and no summon is registered with it.
TEST_F(TriggerActionTest, ASummonTriggerOfMonsterZeroCreatesNothing)
{
    SummonMonsterTrigger trigger;
    trigger.m_nMonsterId = 0;
    EXPECT_EQ(Run(ACT_SUMMON_MONSTER, trigger), 1);
    EXPECT_EQ(objects.GetMonsterCount(), 1u);
    EXPECT_FALSE(owner->Summons().HasSummons());
}

TEST_F(TriggerActionTest, ASummonOfAHiddenOwnerStaysHiddenAndOneOfAShownOwnerFollowsIt)
{
    SummonMonsterTrigger trigger;
    trigger.m_nMonsterId = 110;
    trigger.m_fValue[0] = 50.0f; // the offset
    trigger.m_aByte[4] = 1;      // it follows its owner
    trigger.m_aByte[3] = 1;      // it remembers its owner
    // Must come before the summon, since the new monster takes over the visibility its owner has
    // at that moment.
    owner->SetVisibleBitmask(0);
    // The flags argument, not the trigger's byte 3, decides whether the owner is remembered: the
    // byte stays 1 for both calls in this test, yet the second call passes 0 and the summon loses
    // its owner id.
    owner->SummonByTrigger(trigger, CharacterSummons::kSummonRememberOwner);
    ASSERT_EQ(owner->Summons().GetSummons().size(), 1u);
    CMonster* summon = objects.GetMonster(owner->Summons().GetSummons().begin()->second);
    ASSERT_NE(summon, nullptr);
    EXPECT_EQ(summon->GetVisibleBitmask(), 0u) << "hidden with its owner";
    EXPECT_EQ(summon->Summons().GetOwnerID(), owner->GetID());
    EXPECT_EQ(summon->GetPosition().x, 150.0f);

    owner->SetPosition(hkvVec3(0, 300, 0));
    // The summon does not move by itself when the owner is moved; this call places it anew from
    // the position and yaw passed in. The offset of 50 is kept, so an owner at (0, 300) puts it at
    // (50, 300).
    owner->Summons().UpdateSummonFollow(owner->GetPosition(), owner->GetOrientationYaw());
    EXPECT_EQ(summon->GetPosition().x, 50.0f);
    EXPECT_EQ(summon->GetPosition().y, 300.0f);

    owner->SummonByTrigger(trigger, 0);
    EXPECT_EQ(owner->Summons().GetSummons().size(), 1u) << "the same key moves the summon it has";
    EXPECT_EQ(summon->Summons().GetOwnerID(), kNoObjectID) << "without the flag it forgets its owner";
}

TEST_F(TriggerActionTest, ASummonFadesInToItsAlphaOverItsFadeTimeAndFadesOutWithItsOwner)
{
    SummonMonsterTrigger trigger;
    trigger.m_nMonsterId = 110;
    trigger.m_fScale[0] = 1.0f; // the alpha it fades to
    trigger.m_fScale[1] = 0.5f; // over half a second
    owner->SummonByTrigger(trigger, 0);
    ASSERT_EQ(owner->Summons().GetSummons().size(), 1u);
    CMonster* summon = objects.GetMonster(owner->Summons().GetSummons().begin()->second);
    ASSERT_NE(summon, nullptr);
    EXPECT_LT(summon->GetAlpha(), 0.05f) << "it appears unseen";
    // The fade advances only by the time passed in, so the steps are exact: 0.25 of 0.5 seconds
    // gives half the target alpha, and the second quarter completes it at 1.0.
    summon->Fade().UpdateAlphaFade(0.25f);
    EXPECT_NEAR(summon->GetAlpha(), 0.5f, 0.02f);
    summon->Fade().UpdateAlphaFade(0.25f);
    EXPECT_FLOAT_EQ(summon->GetAlpha(), 1.0f);

    owner->Summons().FadeOutSummons(true);
    EXPECT_EQ(summon->m_summon.fadeAway, 1);
    // The alpha was 1.0 just before, but the fade-out does not start there. It runs from 0.1 to 0
    // in 0.1 seconds, so half of that time leaves 0.05.
    summon->Fade().UpdateAlphaFade(0.05f);
    EXPECT_NEAR(summon->GetAlpha(), 0.05f, 0.01f) << "from 0.1 to nothing in a tenth of a second";
    summon->Fade().UpdateAlphaFade(0.05f);
    EXPECT_FLOAT_EQ(summon->GetAlpha(), 0.0f);
}

// A name that Lua does not know gives result 0 and a log line. The text is compared literally, so
// rewording the message in the action code breaks this test.
TEST_F(TriggerActionTest, ALuaFunctionTriggerNamesAFunctionThatMustExist)
{
    LuaFunctionCallTrigger trigger;
    std::strncpy(trigger.m_szArgument.sz, "NoSuchFunction", sizeof trigger.m_szArgument.sz - 1);
    EXPECT_EQ(Run(ACT_LUA_FUNCTION_CALL, trigger), 0);
    EXPECT_TRUE(log.Contains("Debugging(ActionBuffer) : 'NoSuchFunction' has not LuaFunction"));
}

TEST_F(TriggerActionTest, AShaderChangeReplacesOneValueOfTheSurfaceParametersAndAMissingLibraryOnlyLogs)
{
    Testing::TempDir root;
    Vision::File.AddDataDirectory(root.Path());
    // The stream is a temporary that closes at the end of this statement, so the library's text is
    // on disk before the trigger makes the engine load it.
    std::ofstream(root.File("Shaders.lib")) << "effect Skin\n";
    VSmartPtr<VDynamicMesh> mesh(new VDynamicMesh("Body.model"));
    mesh->AddSurface("body", "Skin", 0, "a=1;b=2;");
    mesh->AddSurface("eyes", "Eyes", 0, "b=2;");
    owner->SetMesh(mesh.GetPtr());
    ShaderChangeTrigger trigger;
    // The three texts are the library file, the effect name and the parameter name; the integer
    // below is the new value. The value is written back as a float with six decimals, so 3 becomes
    // "b=3.000000" while "a=1" keeps its text.
    std::strncpy(trigger.m_aText[0].sz, "Missing.lib", 127);
    std::strncpy(trigger.m_aText[1].sz, "Skin", 127);
    std::strncpy(trigger.m_aText[2].sz, "b", 127);
    trigger.m_aValue[0] = 3;
    EXPECT_EQ(Run(ACT_SHADER_CHANGE, trigger), 0);
    EXPECT_TRUE(log.Contains("Not Found ShaderLib: Missing.lib"));
    EXPECT_STREQ(mesh->GetSurface(0).parameters.AsChar(), "a=1;b=2;");

    std::strncpy(trigger.m_aText[0].sz, "Shaders.lib", 127);
    EXPECT_EQ(Run(ACT_SHADER_CHANGE, trigger), 1);
    EXPECT_STREQ(mesh->GetSurface(0).parameters.AsChar(), "a=1;b=3.000000;");
    EXPECT_STREQ(mesh->GetSurface(1).parameters.AsChar(), "b=2;") << "another effect's surface is left alone";
    // The loaded libraries and the data directory list belong to the engine, not to this test.
    // Both are cleared before the temporary directory goes out of scope, so no later test looks
    // into a directory that is gone.
    Vision::Shaders.UnloadAll();
    Vision::File.RemoveDataDirectory(root.Path());
}

TEST_F(TriggerActionTest, AnAlphaBlendFadesTheWeaponByItsFlagsOrTheBodyFromWhereItStands)
{
    AlphaBlendingTrigger trigger;
    trigger.m_fAlphaFrom = 1.0f;
    trigger.m_fAlphaTo = 0.2f;
    trigger.m_fStart = 1.0f;
    trigger.m_fEnd = 3.0f;
    trigger.m_bFadeA = 1;
    EXPECT_EQ(Run(ACT_ALPHA_BLENDING, trigger), 1);
    EXPECT_TRUE(owner->Fade().IsWeaponMainFading());
    EXPECT_FALSE(owner->Fade().IsWeaponSubFading()) << "flag A alone fades the main weapon";
    EXPECT_FALSE(owner->Fade().IsBodyFadeRunning());

    // With both flags clear the body fades instead, and the result changes from 1 to 0. The
    // trigger's start alpha of 1.0 is ignored in favour of the current 0.7, and the duration is
    // end minus start, 3 - 1 = 2 seconds.
    trigger.m_bFadeA = 0;
    owner->SetAlpha(0.7f);
    EXPECT_EQ(Run(ACT_ALPHA_BLENDING, trigger), 0);
    EXPECT_TRUE(owner->Fade().IsBodyFadeRunning());
    EXPECT_FLOAT_EQ(owner->Fade().GetBodyRun().from, 0.7f) << "neither flag: from the current alpha";
    EXPECT_FLOAT_EQ(owner->Fade().GetBodyRun().to, 0.2f);
    EXPECT_FLOAT_EQ(owner->Fade().GetBodyRun().duration, 2.0f);

    // A message's fade carries no trigger: an unread value, the target and the duration.
    tagACTION_BUFFER entry = TriggerEntry(ACT_ALPHA_BLENDING, nullptr);
    // The 0.9 stands where a start alpha could be expected, but the run starts from the owner's
    // own 0.4. Only 0.0 as the target and 0.5 as the duration are used.
    for (const float value : {0.9f, 0.0f, 0.5f})
        ASSERT_TRUE(entry.AppendFloat(value));
    entry.nLength = 0;
    owner->SetAlpha(0.4f);
    EXPECT_EQ(owner->ActionBufferProcess(entry), 0);
    EXPECT_FLOAT_EQ(owner->Fade().GetBodyRun().from, 0.4f);
    EXPECT_FLOAT_EQ(owner->Fade().GetBodyRun().to, 0.0f);
    EXPECT_FLOAT_EQ(owner->Fade().GetBodyRun().duration, 0.5f);
}

TEST_F(TriggerActionTest, AnInvisibilityTriggerActsOnlyInTheLocalSimulation)
{
    InvisibleTrigger trigger;
    // The switches pack into one mask with the first as the lowest bit: {1, 0, 1, 0} gives 1 + 4 =
    // 5. In the online run the trigger returns 1 as well but sets no status.
    trigger.m_aByte = {1, 0, 1, 0};
    trigger.m_aValue[0] = 1;
    trigger.m_aValue[1] = 3;
    CGeneral::GetInstance()->m_iTestClient = 0;
    EXPECT_EQ(Run(ACT_INVISIBLE, trigger), 1);
    EXPECT_FALSE(owner->IsStatus(OBJ_STATUS_INVISIBLE));
    CGeneral::GetInstance()->m_iTestClient = 1;
    EXPECT_EQ(Run(ACT_INVISIBLE, trigger), 1);
    EXPECT_TRUE(owner->IsStatus(OBJ_STATUS_INVISIBLE));
    EXPECT_EQ(owner->Fade().GetInvisibleFlags(), 0x5) << "the four switches are bits 0 to 3";
}

TEST_F(TriggerActionTest, AMeshAttachmentUnderAnIdItHasRestartsTheEntityAndADetachTakesItOff)
{
    MeshAttachmentTrigger trigger;
    // Nine values in three groups: position (1, 2, 3), rotation (0, 0, 90) and scale (1, 1, 1).
    // Byte 0 is left at its default here, which attaches; the detach further down sets it to 0.
    trigger.m_fValue = {1, 2, 3, 0, 0, 90, 1, 1, 1};
    std::strncpy(trigger.m_aText[0].sz, "Bip01 R Hand", 127);
    std::strncpy(trigger.m_aText[1].sz, "Wing.model", 127);
    std::strncpy(trigger.m_aText[2].sz, "Wing.anim", 127);
    trigger.m_aValue[0] = 5;
    EXPECT_EQ(Run(ACT_MESH_ATTACHMENT, trigger), 0);
    MeshAttachmentManager& attachments = MeshAttachmentManager::GetInstance();
    VisBaseEntity_cl* entity = attachments.GetAttachedMesh(owner, 5);
    ASSERT_NE(entity, nullptr);
    EXPECT_EQ(entity->GetSkeletalAnimationFile(), "Wing.anim");
    EXPECT_TRUE(VGamePlugInSceneManager::GetInstance().IsFakeHDREntity(entity));

    trigger.m_fValue[0] = 10.0f;
    // Attaching again under id 5 returns false and keeps the same entity, even with another bone
    // and position. The only visible result is that the animation restarts, which brings its start
    // count to 2.
    EXPECT_FALSE(owner->Display().CreateAttachmentEntity(5, hkvVec3(10, 0, 0), hkvVec3(), hkvVec3(1, 1, 1),
                                                         "Bip01 Head", "Wing.model", "Wing.anim"))
        << "no second attachment";
    EXPECT_EQ(attachments.GetAttachedMesh(owner, 5), entity);
    EXPECT_EQ(entity->GetSkeletalAnimationStarts(), 2) << "its animation starts again";

    // The skip leaves the attachment in place: the same detach trigger, run again once the status
    // is cleared, still finds something to remove and returns 0.
    owner->SetStatus(OBJ_STATUS_VIEW_LIMIT);
    trigger.m_aByte[0] = 0;
    EXPECT_EQ(Run(ACT_MESH_ATTACHMENT, trigger), 1) << "skipped while hidden by the visibility limit";
    owner->ClearStatus(OBJ_STATUS_VIEW_LIMIT);
    EXPECT_EQ(Run(ACT_MESH_ATTACHMENT, trigger), 0);
    EXPECT_EQ(attachments.GetAttachedMesh(owner, 5), nullptr);

    trigger.m_aByte = {1, 1};
    EXPECT_EQ(Run(ACT_MESH_ATTACHMENT, trigger), 1) << "the weapon's model, and there is no weapon";
    EXPECT_EQ(attachments.GetAttachedMesh(owner, 5), nullptr);
}

TEST_F(TriggerActionTest, AShaderEffectShowsWithinTheObjectVisibilityDistanceWithItsColourFromTheLowBytes)
{
    VisContextCamera_cl* camera = VisRenderContext_cl::GetMainRenderContext()->GetCamera();
    ASSERT_NE(camera, nullptr);
    // The main camera and the system options are shared with other tests, so their state is saved
    // here and put back at the end.
    const hkvVec3 cameraWas = camera->GetPosition();
    SystemOption& options = SystemOption::GetInstance();
    const int32_t levelWas = options.GetObjectVisibility();
    ShaderEffectTrigger trigger;
    trigger.m_nShort = 0;
    // Floats travel bit for bit in integer fields. This one arrives as valueA; valueB and valueC
    // come from entries 2 and 3 of the second array, whose last two entries are blue 10 and green
    // 20. Red and alpha are in the two values set below.
    trigger.m_aValue[0] = std::bit_cast<int32_t>(120.0f);
    trigger.m_aValueB = {0, 0, std::bit_cast<int32_t>(2.0f), std::bit_cast<int32_t>(0.5f), 10, 20};
    trigger.m_aValue[1] = 300;
    trigger.m_aValue[2] = 40;
    // A reference to the scene manager's live list, so its size can be compared before and after
    // each run without fetching it again.
    const auto& calls = VGamePlugInSceneManager::GetInstance().GetCharacterEffectCalls();
    const struct
    {
        float distance;
        int32_t level;
        bool shown;
    } cases[] = {{6000.0f, 0, false}, {5000.0f, 0, false}, {4999.0f, 0, true}, {6000.0f, 1, true}};
    // At level 0 the limit is 5000 and lies outside the range: 4999 shows the effect and 5000 does
    // not. Level 1 reaches further, so 6000 is shown there.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.distance << " at level " << c.level);
        camera->SetPosition(owner->GetPosition() + hkvVec3(c.distance, 0, 0));
        options.SetObjectVisibility(c.level);
        const size_t before = calls.size();
        EXPECT_EQ(Run(ACT_SHADER_EFFECT, trigger), 0);
        EXPECT_EQ(calls.size(), before + (c.shown ? 1 : 0));
    }
    ASSERT_FALSE(calls.empty());
    // Checks the call recorded by the last shown case. Red was given as 300, and keeping the low
    // byte leaves 300 - 256 = 44.
    const auto& quarter = calls.back();
    EXPECT_EQ(quarter.kind, 0);
    EXPECT_EQ(quarter.characterId, owner->GetUniqueID());
    EXPECT_EQ(quarter.valueA, 120.0f);
    EXPECT_EQ(quarter.valueB, 2.0f);
    EXPECT_EQ(quarter.valueC, 0.5f);
    EXPECT_EQ(quarter.colour.r, 44) << "the low byte of 300";
    EXPECT_EQ(quarter.colour.g, 20);
    EXPECT_EQ(quarter.colour.b, 10);
    EXPECT_EQ(quarter.colour.a, 40);

    const size_t before = calls.size();
    // Kind 2 gives the character a rim light and kind 3 takes it away, with m_bCustomRimLight
    // remembering whether there is one. Without that mark a removal records no call. The last case
    // left the camera within range, so distance is not what blocks it.
    trigger.m_nShort = 3;
    Run(ACT_SHADER_EFFECT, trigger);
    EXPECT_EQ(calls.size(), before) << "no rim light to remove";
    trigger.m_nShort = 2;
    Run(ACT_SHADER_EFFECT, trigger);
    EXPECT_EQ(owner->m_bCustomRimLight, 1);
    trigger.m_nShort = 3;
    Run(ACT_SHADER_EFFECT, trigger);
    EXPECT_EQ(owner->m_bCustomRimLight, 0);
    EXPECT_EQ(calls.back().kind, 3);
    camera->SetPosition(cameraWas);
    options.SetObjectVisibility(levelWas);
}

// Both triggers turn their start and end into state on the owner. The slow motion lasts end minus
// start, 2 - 1 = 1 second, with its rate and greatest bonus taken from the two float values.
TEST_F(TriggerActionTest, ACounterAndASlowMotionTriggerOpenTheirWindows)
{
    CounterAttackTrigger counter;
    counter.m_fValue = {200.0f, 100.0f, 0.0f};
    std::strncpy(counter.m_aText[0].sz, "Counter01", 127);
    counter.m_aValue[0] = 10000;
    counter.m_fStart = 0.5f;
    counter.m_fEnd = 2.5f;
    EXPECT_EQ(Run(ACT_COUNTER_ATTACK, counter), 0);
    EXPECT_EQ(owner->CounterStance().GetOpen(), 1);

    ChargingInputTrigger charging;
    charging.m_fValue = {0.3f, 50.0f};
    charging.m_fStart = 1.0f;
    charging.m_fEnd = 2.0f;
    EXPECT_EQ(Run(ACT_SLOW_MOTION, charging), 0);
    EXPECT_FLOAT_EQ(owner->SlowTime().GetSlowMotionRate(), 0.3f);
    EXPECT_FLOAT_EQ(owner->SlowTime().GetSlowMotionMaxBonus(), 50.0f);
    EXPECT_FLOAT_EQ(owner->SlowTime().GetSlowMotionTime(), 1.0f);
}

TEST_F(TriggerActionTest, PositionBoxesAreTakenAtRandomWithoutRepeatOrGroupAfterGroup)
{
    VGamePlugInSceneManager& scene = VGamePlugInSceneManager::GetInstance();
    // Each box has its own group and stands at 1000 times its index, so the owner's x divided by
    // 1000 tells which box was taken. The yaws are 0, 45 and 90.
    for (int32_t i = 0; i < 3; ++i)
    {
        auto box = std::make_unique<VEventBox>();
        box->m_type = VEventBox::kCommonPosition;
        box->m_id = 10 + i;
        box->m_entityType = 2;
        box->m_group = i;
        box->m_position = hkvVec3(1000.0f * i, 0, 0);
        box->m_rotation = hkvVec3(45.0f * i, 0, 0);
        scene.AddEventBox(std::move(box));
    }
    // Must come after the boxes are in the scene: the owner picks from its collected list, here
    // the boxes of entity type 2.
    owner->EventBoxes().CollectEventBoxes(2, 0);
    ASSERT_EQ(owner->EventBoxes().GetPositionBoxes().size(), 3u);

    OS::SeedRand(7);
    // No box has this index, so the first draw may be any of the three. After that each draw must
    // differ from the one before it.
    int32_t previous = -1;
    for (int i = 0; i < 30; ++i)
    {
        owner->EventBoxes().MoveToPositionBox(2, 0, 10.0f);
        const auto taken = static_cast<int32_t>(owner->GetPosition().x / 1000.0f);
        EXPECT_NE(taken, previous) << "draw " << i;
        previous = taken;
    }

    // Without this the walk would carry on from the last random box instead of starting at the
    // requested group.
    owner->EventBoxes().ForgetLastPositionBox();
    std::vector<float> walked;
    for (int i = 0; i < 4; ++i)
    {
        // Group 1 is passed each time, but only the first call goes there; later calls step on and
        // wrap around, giving groups 1, 2, 0, 1. The last stop is box 1, hence the final yaw of
        // 45.
        owner->EventBoxes().MoveToPositionBox(1, 1, -1.0f);
        walked.push_back(owner->GetPosition().x);
    }
    EXPECT_EQ(walked, (std::vector<float>{1000.0f, 2000.0f, 0.0f, 1000.0f})) << "the given group, then the next ones";
    EXPECT_EQ(owner->Turn().GetDestYaw(), 45.0f) << "a yaw of -1 takes the box's own";
}

TEST_F(TriggerActionTest, UserCommandsTakeEffectOnlyWhereTheyMay)
{
    // This is the speed command 18 must bring back. Setting 360 replaces it and turns on facing
    // the target, and a later 0 restores 720, so the three calls depend on their order.
    owner->Turn().SetSpeed(720.0f);
    owner->ProcessUserCommand(18, 1000, 0);
    EXPECT_EQ(owner->Turn().GetSpeed(), 720.0f) << "1000 turns to the target, which there is none of";
    EXPECT_EQ(owner->Turn().GetFaceTarget(), 0);
    owner->ProcessUserCommand(18, 360, 0);
    EXPECT_EQ(owner->Turn().GetSpeed(), 360.0f);
    EXPECT_EQ(owner->Turn().GetFaceTarget(), 1);
    owner->ProcessUserCommand(18, 0, 0);
    EXPECT_EQ(owner->Turn().GetSpeed(), 720.0f) << "the saved speed comes back";

    owner->ProcessUserCommand(12, 1, std::bit_cast<int32_t>(2.0f));
    EXPECT_EQ(owner->CounterStance().GetOpen(), 0) << "outside the play scene command 12 does nothing";

    // Command 3 is ignored in state 1 and obeyed in state 4, where the type becomes 2.
    owner->m_byDefenseTypeState = 1;
    owner->ProcessUserCommand(3, 2, 0);
    EXPECT_EQ(owner->GetDefenseType(), 0) << "only while the own defence type is in force";
    owner->m_byDefenseTypeState = 4;
    owner->ProcessUserCommand(3, 2, 0);
    EXPECT_EQ(owner->GetDefenseType(), 2);

    // Values outside the command range, on both sides of it, must simply be ignored; the check is
    // that the calls return.
    for (const int32_t outside : {0, 23, -1})
        owner->ProcessUserCommand(outside, 1, 1);
}

TEST_F(TriggerActionTest, BossDirectingIsForTheCharacterThisClientDrivesAndASecondSwitchChangesNothing)
{
    VGamePlugInSceneManager& scene = VGamePlugInSceneManager::GetInstance();
    auto* particles = owner->GetComponentOfType<VCharacterParticleComponent>();
    if (!particles)
    {
        particles = new VCharacterParticleComponent("FX.xml");
        owner->AddComponent(particles);
    }
    // Without local control the command does nothing at all. The same command is repeated below
    // with control switched on, so that flag is the only difference between the two runs.
    owner->Identity().SetLocalControl(0);
    owner->ProcessUserCommand(16, 0, std::bit_cast<int32_t>(5.0f));
    EXPECT_FALSE(scene.IsBossDeathDirectionShown());
    owner->Identity().SetLocalControl(1);
    owner->ProcessUserCommand(16, 0, std::bit_cast<int32_t>(5.0f));
    EXPECT_TRUE(scene.IsBossDeathDirectionShown());
    EXPECT_EQ(particles->GetPostProcessEffects(), 1u) << "its particles take the directing's post-process";
    EXPECT_EQ(owner->m_fBossDirectingTime, 5.0f);
    const auto& members = scene.GetBossDepthDirection();
    EXPECT_NE(std::find(members.begin(), members.end(), owner->GetUniqueID()), members.end()) << "every monster";
    // While directing is on, a second switch-on is dropped as a whole: the time stays 5 and does
    // not become 9. It has to be switched off before new values can take effect.
    owner->Display().SetBossDepthDirecting(true, 9.0f);
    EXPECT_EQ(owner->m_fBossDirectingTime, 5.0f) << "not even the time";
    owner->Display().SetBossDepthDirecting(false, 0.0f);
    EXPECT_FALSE(scene.IsBossDeathDirectionShown());
    EXPECT_EQ(particles->GetPostProcessEffects(), 0u);
}

TEST_F(TriggerActionTest, TheTriggerHoldEndsOnceTheActionTimePassesItsEnd)
{
    CharacterCameraLockTrigger trigger;
    trigger.m_fEnd = 1.5f;
    EXPECT_EQ(Run(ACT_CHARACTER_CAMERA_LOCK, trigger), 0);
    EXPECT_TRUE(owner->ActionTriggers().IsHolding());
    EXPECT_EQ(owner->ActionTriggers().GetHoldEnd(), 1.5f);
    // The hold ends only when the time is greater than the end, not equal to it. 1.5 is exact as a
    // float, so this checks the boundary itself; 1.51 then releases the hold and sets its end back
    // to 0.
    owner->m_fAnimTime = 1.5f;
    owner->ActionTriggers().UpdateTriggerHold(owner->m_fAnimTime);
    EXPECT_TRUE(owner->ActionTriggers().IsHolding()) << "still held at 1.5";
    owner->m_fAnimTime = 1.51f;
    owner->ActionTriggers().UpdateTriggerHold(owner->m_fAnimTime);
    EXPECT_FALSE(owner->ActionTriggers().IsHolding());
    EXPECT_EQ(owner->ActionTriggers().GetHoldEnd(), 0.0f);
}

TEST_F(TriggerActionTest, AKindTwoDivergenceReplacesTheActionTypeAndSubType)
{
    tb_Skill skill;
    skill.actionType = 1;
    skill.crossHairKind = 6;
    skill.actionFlags = 0x11;
    tb_Divergence divergence;
    divergence.kind = 2;
    // Wider than a byte on purpose: only the low byte 0x05 comes out, so both type and subtype
    // read 5. Kind 2 leaves the flags at 0x11.
    divergence.value = 0x105;
    owner->Divergence().Set(&divergence, 0);
    EXPECT_EQ(owner->Divergence().GetActionType(&skill), 5);
    EXPECT_EQ(owner->Divergence().GetActionSubType(&skill), 5);
    EXPECT_EQ(owner->Divergence().GetActionFlags(&skill), 0x11);
    // The change is seen without calling Set again, so the owner keeps a pointer to this local
    // object. Kind 3 replaces the flags and lets the skill's own action type through again.
    divergence.kind = 3;
    EXPECT_EQ(owner->Divergence().GetActionFlags(&skill), 5);
    EXPECT_EQ(owner->Divergence().GetActionType(&skill), 1);
    EXPECT_EQ(owner->Divergence().GetActionType(nullptr), 0);
    // The owner lives until TearDown but the divergence ends with this test, so the pointer to it
    // has to be dropped here.
    owner->Divergence().Clear();
}

TEST_F(TriggerActionTest, TheChargeDistanceStopsAtTheLongestChargeAndTheSpecialOptionsKeepTheirRange)
{
    tb_Skill skill;
    skill.chargeDistanceMin = 100;
    skill.chargeDistanceMax = 500;
    // The step time is in milliseconds, the held time in seconds. One second is half of the 2000,
    // so the distance is 100 + (500 - 100) * 0.5 = 300.
    skill.chargeStepTimes[0] = 2000;
    owner->CurrentAction().SetCurAction(&skill);
    owner->SetStatus(OBJ_STATUS_ATTACK);
    owner->Cast().SetHeldTime(1.0f);
    EXPECT_FLOAT_EQ(owner->Cast().GetChargeDistance(), 300.0f);
    owner->Cast().SetHeldTime(5.0f);
    // Reading the distance also changes state: it cuts the held time from 5 to 2 seconds. The held
    // time must be checked after this call, not before.
    EXPECT_FLOAT_EQ(owner->Cast().GetChargeDistance(), 500.0f);
    EXPECT_FLOAT_EQ(owner->Cast().GetHeldTime(), 2.0f) << "the held time itself is lowered";
    owner->CurrentAction().SetCurAction(nullptr);

    // Id 150 reads slot 50 and returns its 7.5. Id 155 lies outside the mapped range and gives 0
    // although slot 55 holds 9.0.
    owner->Abilities().SetAbilityValue(50, 7.5f);
    owner->Abilities().SetAbilityValue(55, 9.0f);
    EXPECT_EQ(owner->GetAbilityValue(150), 7.5f);
    EXPECT_EQ(owner->GetAbilityValue(99), 0.0f);
    EXPECT_EQ(owner->GetAbilityValue(155), 0.0f);
}

TEST_F(TriggerActionTest, DuringACutSceneOnlyPlayersAndMonstersWhoseEffectsItDoesNotKeepLoseTheirParticles)
{
    g_Process.cutSceneManager = std::make_unique<CutSceneManager_cl>();
    CutSceneManager_cl& cutScenes = *g_Process.cutSceneManager;
    EXPECT_TRUE(cutScenes.IsKeepPlayerEffects());
    EXPECT_TRUE(cutScenes.IsKeepMonsterEffects());
    struct Case
    {
        const char* name;
        uint8_t type;
        bool keepPlayers;
        bool keepMonsters;
        bool playing;
        bool visible;
    };
    // Each keep flag matters only for its own type, which is why the kept and unkept cases set the
    // two flags to opposite values. The NPC and record-card rows clear both flags and still expect
    // visible particles.
    const Case cases[] = {
        {"a monster, monsters not kept", TYPE_OBJ_MONSTER, true, false, true, false},
        {"a monster, monsters kept", TYPE_OBJ_MONSTER, false, true, true, true},
        {"a player, players not kept", TYPE_OBJ_PLAYER, false, true, true, false},
        {"an NPC is never touched", TYPE_OBJ_NPC, false, false, true, true},
        {"a record-card object is never touched", TYPE_OBJ_AKASHIC, false, false, true, true},
        {"no cut-scene plays", TYPE_OBJ_MONSTER, false, false, false, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CMoverEx mover;
        mover.SetType(c.type);
        auto* particles = new VCharacterParticleComponent("FX.xml");
        mover.AddComponent(particles);
        cutScenes.SetKeepEffects(c.keepPlayers, c.keepMonsters);
        // The named cut-scene need not load for this test; what counts is that the manager reports
        // it as playing, which the assertion below makes sure of.
        if (c.playing) cutScenes.Start("Cut/Missing.cut");
        ASSERT_EQ(cutScenes.IsPlay(), c.playing);
        mover.Display().HideParticlesInCutScene();
        EXPECT_EQ(particles->IsParticleVisibleByCutScene(), c.visible);
        // Ends the playing state, so the last case, which starts nothing, really runs with no
        // cut-scene.
        cutScenes.Clear();
    }
    g_Process.cutSceneManager.reset();
}

TEST_F(TriggerActionTest, TheScopeVisualiserDrawsMovePathsOfEveryoneOrOfTheTracedOneAndShowsHitCollisionsByType)
{
    struct Case
    {
        const char* name;
        bool on;
        int32_t type;
        bool traced;
        bool drawn;
    };
    // Type 1 draws the path of every character, and type 4 only that of one marked as traced. The
    // first row shows that the switch wins over both, since nothing is drawn when it is off.
    const Case cases[] = {
        {"off", false, 1, true, false},
        {"every character", true, 1, false, true},
        {"the traced one only, not traced", true, 4, false, false},
        {"the traced one only, traced", true, 4, true, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        VScopeVisualizer::EnableScopeVisualizer(c.on, c.type);
        owner->SetTraceUser(c.traced);
        // The line counter covers the whole game and keeps rising, so only its growth during this
        // one call is compared.
        const int32_t before = Vision::Game.GetDrawnLineCount();
        owner->Movement().DrawScopeVisualizerPath();
        EXPECT_EQ(Vision::Game.GetDrawnLineCount() > before, c.drawn);
    }
    VScopeVisualizer::EnableScopeVisualizer(true, 2);
    CMonster* shown = objects.CreateMonster(hkvVec3(300, 0, 0), 71, 100, nullptr, nullptr);
    // Switched off before the assertion, so a failed creation cannot leave this global setting on.
    // It also shows that the display is decided at creation: the new monster keeps it, while the
    // owner, made earlier, never got it.
    VScopeVisualizer::EnableScopeVisualizer(false, 0);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->IsHitCollisionShown()) << "types 2 and 3 show the hit collisions of new characters";
    EXPECT_FALSE(owner->IsHitCollisionShown());
    owner->SetTraceUser(false);
}
} // namespace
