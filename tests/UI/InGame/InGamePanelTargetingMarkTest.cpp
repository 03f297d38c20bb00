// The player's targeting mark over a character: shown at the character's screen point, removed by its object id,
// each change once, and taken off the character that a charged aim makes its target; the auto-target marker the
// same way; and the names of gained buffs popping up over a character one by one.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "GameClient/Camera/CutSceneManager_cl.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/System/ProcessObjects.h"
#include "Platform/Engine/VisContextCamera.h"
#include "Platform/Engine/VisRenderContext.h"
#include "Platform/Engine/VisionApp.h"
#include "tests/Support/CharacterTables.h"
#include "tests/UI/InGame/InGamePanelFixture.h"

namespace
{
using Testing::InGamePanelFixture;

// The table row and the object id differ on purpose: the container calls must carry the id, 77,
// and a call that passed the row, 140, would fail the comparisons.
constexpr uint32_t kMarkedMonsterTable = 140;
constexpr uint32_t kMarkedMonsterId = 77;

// The tests change marks on a character and then read what reached the container. CallsOf and
// PopUps filter the container's recorded calls, which pile up over a test, so the expected counts
// are totals since set-up.
class InGamePanelTargetingMarkTest : public InGamePanelFixture
{
protected:
    // The panel is activated and updated before the monster exists, so that the container is there
    // to record calls. The screen size and the camera are fixed here because the expected points
    // follow from them: 1920 wide puts a point straight ahead at x 960.
    void SetUp() override
    {
        InGamePanelFixture::SetUp();
        Activate();
        PumpAndUpdate();
        VisRenderContext_cl* context = VisRenderContext_cl::GetMainRenderContext();
        context->SetSize(1920, 1080);
        context->GetCamera()->SetPosition(hkvVec3());
        context->GetCamera()->SetRotationMatrix(hkvMat3());
        // Straight ahead of the camera.
        monster = objects.CreateMonster(hkvVec3(0, 500, 0), kMarkedMonsterId, kMarkedMonsterTable, "", "");
        // A fatal failure in set-up keeps the test body from running, so the tests may use the
        // monster without checking it.
        ASSERT_NE(monster, nullptr);
    }
    // The characters go first, while the panel and the render context are still there, and the
    // base fixture is taken down last.
    void TearDown() override
    {
        objects.DeleteAll();
        VisRenderContext_cl::GetMainRenderContext()->SetSize(0, 0);
        InGamePanelFixture::TearDown();
    }
    // The arguments of each call of the function, as whole numbers.
    std::vector<std::vector<int32_t>> CallsOf(const std::string& function) const
    {
        // Keeps the order in which the calls were made and gives an empty list if the function was
        // never called, so a test can check for silence as well as for arguments.
        std::vector<std::vector<int32_t>> calls;
        for (const auto& call : Container()->Invocations())
        {
            if (call.function != function) continue;
            std::vector<int32_t> args;
            for (const auto& arg : call.args)
                args.push_back(arg.GetInt());
            calls.push_back(args);
        }
        return calls;
    }

    // The script id is set to the buff's own id, which ties the row to the BuffName row of the
    // same number. The kind decides the colour of the name and the popup flag whether it is shown
    // at all.
    static tb_Buff BuffRow(uint16_t id, uint8_t kind, uint8_t popup)
    {
        tb_Buff row{};
        row.id = id;
        row.buffKind = kind;
        row.scriptId = id;
        row.popupFlag = popup;
        return row;
    }
    static tb_Buff_Script BuffName(uint16_t id, const std::u16string& name)
    {
        tb_Buff_Script row{};
        row.id = id;
        row.name = name;
        return row;
    }
    // The texts and colours of the buff names shown so far.
    std::vector<std::pair<std::u16string, uint32_t>> PopUps() const
    {
        // Text is the first argument and colour the fourth. The count is tested before the fourth
        // is read, so a call of another shape is left out.
        std::vector<std::pair<std::u16string, uint32_t>> shown;
        for (const auto& call : Container()->Invocations())
            if (call.function == "SetBuffGetInfo" && call.args.size() == 4)
                shown.emplace_back(call.args[0].GetStringW(), static_cast<uint32_t>(call.args[3].GetNumber()));
        return shown;
    }

    // Declared before the objects, so the tables are built first and destroyed last, and the
    // characters never outlive the rows they were made from. Buff 501 is a debuff that pops up,
    // 502 has no popup, and 503 pops up and is no debuff.
    const Testing::CharacterTables tables{
        {.monsters = {Testing::MonsterRow(kMarkedMonsterTable)},
         .buffs = {BuffRow(501, 1, 1), BuffRow(502, 0, 0), BuffRow(503, 0, 1)},
         .buffScripts = {BuffName(501, u"Poison"), BuffName(502, u"Quiet"), BuffName(503, u"Haste")}}};
    CObjectMng objects;
    CMonster* monster = nullptr;
};

TEST_F(InGamePanelTargetingMarkTest, AMarkIsShownAtTheCharactersScreenPointAndRemovedByItsIdEachChangeOnce)
{
    // Set twice with the same value: only the change from 0 to 1 may reach the container.
    monster->TargetMarks().SetTargetingMark(*monster, 1);
    monster->TargetMarks().SetTargetingMark(*monster, 1);
    const auto added = CallsOf("SetAddTargeting");
    ASSERT_EQ(added.size(), 1u) << "a second mark of a marked character changes nothing";
    ASSERT_EQ(added[0].size(), 3u);
    EXPECT_EQ(added[0][0], static_cast<int32_t>(kMarkedMonsterId));
    EXPECT_EQ(added[0][1], 960) << "straight ahead is the middle of the screen";
    EXPECT_LE(added[0][2], 540) << "half the capsule above the feet is not below the middle";

    monster->TargetMarks().SetTargetingMark(*monster, 0);
    monster->TargetMarks().SetTargetingMark(*monster, 0);
    // The removal carries the id alone, with no screen point, and clearing an already cleared mark
    // sends nothing.
    EXPECT_EQ(CallsOf("RemoveTargeting"),
              (std::vector<std::vector<int32_t>>{{static_cast<int32_t>(kMarkedMonsterId)}}));
}

TEST_F(InGamePanelTargetingMarkTest, APointBehindTheCameraShowsNoMarkButTheCharacterKeepsIt)
{
    // Ahead of the camera is positive y, so -500 puts the character behind it, where it has no
    // screen point.
    monster->SetPosition(hkvVec3(0, -500, 0));
    monster->TargetMarks().SetTargetingMark(*monster, 1);
    EXPECT_TRUE(CallsOf("SetAddTargeting").empty());
    EXPECT_EQ(monster->TargetMarks().GetTargetingMark(), 1);
    monster->TargetMarks().SetTargetingMark(*monster, 0);
    // The character kept its mark although none was drawn, so clearing it is a real change and
    // sends the removal.
    EXPECT_EQ(CallsOf("RemoveTargeting").size(), 1u);
}

TEST_F(InGamePanelTargetingMarkTest, TheChargedAimsNextTargetLosesItsMark)
{
    CMonster* aimer = objects.CreateMonster(hkvVec3(0, 100, 0), kMarkedMonsterId + 1, kMarkedMonsterTable, "", "");
    ASSERT_NE(aimer, nullptr);
    monster->TargetMarks().SetTargetingMark(*monster, 1);
    // The queue holds ids, not pointers. Popping takes id 77 as the aimer's target and clears the
    // mark on that other character, which sends the one removal expected below.
    aimer->TargetMarks().AddChargeTargets({kMarkedMonsterId});
    aimer->PopChargeTarget();
    EXPECT_EQ(aimer->GetTargetID(), kMarkedMonsterId);
    EXPECT_EQ(monster->TargetMarks().GetTargetingMark(), 0);
    EXPECT_EQ(CallsOf("RemoveTargeting").size(), 1u);
}

TEST_F(InGamePanelTargetingMarkTest, TheAutoTargetMarkerIsShownOnTheStageAndRemovedEachChangeOnce)
{
    monster->TargetMarks().SetAutoTargetMarker(*monster, 1);
    // Moves the character between two equal calls, so a second call sent because of the new
    // position would show up in the count.
    monster->SetPosition(hkvVec3(100, 500, 0));
    monster->TargetMarks().SetAutoTargetMarker(*monster, 1);
    const auto shown = CallsOf("SetMonsterAutoTargeting");
    ASSERT_EQ(shown.size(), 1u) << "the marker again changes nothing, even when the character has moved";
    ASSERT_EQ(shown[0].size(), 3u);
    EXPECT_EQ(shown[0][0], static_cast<int32_t>(kMarkedMonsterId));
    EXPECT_EQ(shown[0][1], 960) << "straight ahead is the middle of the stage";
    monster->TargetMarks().SetAutoTargetMarker(*monster, 0);
    monster->TargetMarks().SetAutoTargetMarker(*monster, 0);
    EXPECT_EQ(CallsOf("RemoveMonsterAutoTargeting").size(), 1u);
}

TEST_F(InGamePanelTargetingMarkTest, EachPreThinkMovesTheMarksShownOverTheCharacterToWhereItStandsNow)
{
    // Run once without marks, so that the count of 1 further down can only come from the pass
    // after the marks were set.
    monster->PreThinkFunction();
    EXPECT_TRUE(CallsOf("SetPosTargeting").empty()) << "no mark, nothing to move";
    monster->TargetMarks().SetTargetingMark(*monster, 1);
    monster->TargetMarks().SetAutoTargetMarker(*monster, 1);
    // To the right of straight ahead: the marks move right of the middle.
    monster->SetPosition(hkvVec3(100, 500, 0));
    monster->PreThinkFunction();
    const auto moved = CallsOf("SetPosTargeting");
    ASSERT_EQ(moved.size(), 1u);
    ASSERT_EQ(moved[0].size(), 3u);
    EXPECT_EQ(moved[0][0], static_cast<int32_t>(kMarkedMonsterId));
    EXPECT_GT(moved[0][1], 960);
    // Compares the complete call lists, so the number of calls, the id and the point must all
    // agree for both marks.
    EXPECT_EQ(CallsOf("SetMonsterAutoTargetingPosition"), moved) << "the auto-target marker goes the same way";
    monster->TargetMarks().SetTargetingMark(*monster, 0);
    monster->TargetMarks().SetAutoTargetMarker(*monster, 0);
    monster->PreThinkFunction();
    EXPECT_EQ(CallsOf("SetPosTargeting").size(), 1u) << "a removed mark is not moved any more";
}

// Calls the panel's targeting functions directly with screen points, leaving out the projection
// from the world, so only the scaling to the stage is tested: 480 * 1920 / 960 = 960 and 100 *
// 1080 / 540 = 200.
TEST_F(InGamePanelTargetingMarkTest, EveryMarkFunctionGetsThePointOnTheStageOfAHalfSizeScreen)
{
    // A 960 x 540 window under the panel's 1920 x 1080 stage: each screen point doubles.
    VisionApp_cl application;
    application.m_appConfig.m_videoConfig.m_iXRes = 960;
    application.m_appConfig.m_videoConfig.m_iYRes = 540;
    Vision::SetApplication(&application);
    ASSERT_TRUE(application.InitEngine());
    panel->Targeting().SetAddTargeting(kMarkedMonsterId, 480, 100);
    panel->Targeting().SetMonsterAutoTargeting(kMarkedMonsterId, 480, 100);
    panel->Targeting().RemoveMonsterAutoTargeting(kMarkedMonsterId, 480, 100);
    // The application is a local object, so it is shut down and taken out of Vision before it goes
    // out of scope; otherwise Vision would keep a pointer to a destroyed object.
    application.DeInitEngine();
    Vision::SetApplication(nullptr);
    const std::vector<std::vector<int32_t>> expected{{static_cast<int32_t>(kMarkedMonsterId), 960, 200}};
    for (const char* function : {"SetAddTargeting", "SetMonsterAutoTargeting", "RemoveMonsterAutoTargeting"})
        EXPECT_EQ(CallsOf(function), expected) << function;
}

TEST_F(InGamePanelTargetingMarkTest, QueuedBuffNamesPopUpOneEveryHalfSecondAndARowWithoutPopUpStillTakesItsTurn)
{
    for (const uint16_t buffId : {501, 502, 503})
        monster->Buffs().QueuePopup(buffId);
    const auto run = [&](float seconds)
    {
        // Advances in steps of 0.05 s. The margin of 0.001 keeps float rounding from adding a
        // step, so run(0.5f) makes ten steps and run(0.45f) nine.
        for (float passed = 0.0f; passed < seconds - 0.001f; passed += 0.05f)
            monster->Display().UpdateOverheadTexts(0.05f);
    };
    // The runs add up to 0.05, 0.1, 0.6, 1.05 and 1.1 s. Poison shows at 0.1, the silent row 502
    // takes the turn at 0.6, and Haste must wait until 1.1.
    run(0.05f);
    EXPECT_TRUE(PopUps().empty());
    run(0.05f);
    using Shown = std::vector<std::pair<std::u16string, uint32_t>>;
    EXPECT_EQ(PopUps(), (Shown{{u"Poison", 16536660u}})) << "a debuff in red, when the first 0.1 s has run out";
    run(0.5f);
    EXPECT_EQ(PopUps().size(), 1u) << "the second row shows nothing but uses its turn";
    run(0.45f);
    EXPECT_EQ(PopUps().size(), 1u);
    run(0.05f);
    EXPECT_EQ(PopUps(), (Shown{{u"Poison", 16536660u}, {u"Haste", 6420174u}}));
    EXPECT_TRUE(monster->Buffs().GetPopups().empty());
}

TEST_F(InGamePanelTargetingMarkTest, NoBuffNameShowsWhileACutScenePlaysButTheNameStillTakesItsTurn)
{
    g_Process.cutSceneManager = std::make_unique<CutSceneManager_cl>();
    // The file need not exist for this test: what counts is that the manager reports playing after
    // Start, which the next line makes sure of.
    g_Process.cutSceneManager->Start("Cut/Missing.cut");
    ASSERT_TRUE(g_Process.cutSceneManager->IsPlay());
    // Buff 503 has its popup flag set, so without the cut scene this name would show after the
    // same 0.1 s.
    monster->Buffs().QueuePopup(503);
    monster->Display().UpdateOverheadTexts(0.1f);
    EXPECT_TRUE(PopUps().empty());
    EXPECT_TRUE(monster->Buffs().GetPopups().empty());
    // The process object outlives the test, so the manager is cleared and removed; left in place,
    // it could hold back the buff names in later tests.
    g_Process.cutSceneManager->Clear();
    g_Process.cutSceneManager.reset();
}
} // namespace
