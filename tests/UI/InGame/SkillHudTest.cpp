// The skill HUD of the in-game panel: the skill gauge's calls, and the skill navigation of a quick-slot row as the
// skill list drives it through the navigation widget, with the local player, real skill tables and the
// container's scripted children.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "GameClient/Action/CMySkillList.h"
#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Core/DesktopMouse.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/VDamageVisualizer.h"
#include "GameClient/Manager/CKeyOption.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/System/CKeyboardBuffer.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/UI/Character/QuickSlotDialog_cl.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "GameClient/UI/InGame/SkillGageUI_cl.h"
#include "GameClient/UI/InGame/SkillNaviUI_cl.h"
#include "Platform/Engine/InputTesting.h"
#include "Platform/Engine/VisionApp.h"
#include "tests/Support/TableFiles.h"
#include "tests/UI/InGame/InGamePanelFixture.h"

namespace
{
using Testing::InGamePanelFixture;

// The ids appear both as tb_Skill ids and as script ids, and SkillRow and ScriptRow narrow the
// script id to 16 bits, so a new id must stay below 65536 and must not repeat one of these.
constexpr int32_t kUsed = 7001;
constexpr int32_t kNext = 7002;    // names an alternative combat form
constexpr int32_t kLast = 7003;
constexpr int32_t kLocked = 7004;  // needs level 90
// Opening, middle and closing animations; the second with 1.5 s of extra duration instead of the middle.
constexpr int32_t kThreeParts = 7005;
constexpr int32_t kExtraTime = 7006;
// Charged in two steps of 0.8 s and 1.2 s with cross-hair look 7; charged without steps; aimed.
constexpr int32_t kSteppedCharge = 7007;
constexpr int32_t kPlainCharge = 7008;
constexpr int32_t kAimed = 7009;

// Starts from a zeroed row, so whatever a test does not name stays 0. The skill's id doubles as
// its script id, which is how a row made here meets its name and icon from ScriptRow. An
// alternative of 0 means the skill has no combat form to mark.
tb_Skill SkillRow(int32_t id, uint8_t requiredLevel = 1, uint32_t alternative = 0, const char16_t* animation = u"")
{
    tb_Skill row{};
    row.animationNames[0] = animation;
    row.id = static_cast<uint32_t>(id);
    row.scriptId = static_cast<uint16_t>(id);
    row.requiredLevel = requiredLevel;
    row.alternativeSkillId = alternative;
    return row;
}

tb_Skill ThreePartRow(int32_t id, uint32_t extraMs)
{
    tb_Skill row = SkillRow(id, 1, 0, u"Open_A");
    row.animationNames[1] = u"Middle_A";
    row.animationNames[2] = u"Slash_A"; // not part of the action's time
    row.animationNames[3] = u"Close_A";
    row.extraDurationMs = extraMs;
    return row;
}

// Makes a skill without an animation name, so its stages have nothing to play and the tests set
// the current action by hand. The step count is taken from the list, which keeps count and times
// in agreement; an empty list gives a charge without steps.
tb_Skill ActionRow(int32_t id, uint8_t actionType, uint8_t crossHairKind = 0, std::vector<uint32_t> stepTimes = {})
{
    tb_Skill row = SkillRow(id);
    row.actionType = actionType;
    row.crossHairKind = crossHairKind;
    row.chargeStepCount = static_cast<uint8_t>(stepTimes.size());
    // The copy does not check the size of the row's array, so a caller must pass no more steps
    // than chargeStepTimes holds.
    std::copy(stepTimes.begin(), stepTimes.end(), row.chargeStepTimes.begin());
    return row;
}

// The icon is given without an extension; the navigation's calls carry it with ".png" added, as in
// "Icon_Rising.png". The name matters beyond display, because SetChangeCombatType tells the movie
// which entry to change by that name.
tb_Skill_Script ScriptRow(int32_t id, const char16_t* name, const char16_t* icon)
{
    tb_Skill_Script row{};
    row.id = static_cast<uint16_t>(id);
    row.name = name;
    row.icon = icon;
    return row;
}

// One recorded call on a clip, with its arguments already turned to text. The defaulted comparison
// lets a test compare a whole vector at once, so an extra, missing or reordered call fails it as
// surely as a wrong argument.
struct Call
{
    std::string function;
    std::vector<std::string> args;
    bool operator==(const Call&) const = default;
};

// Drives the real skill list, player and panel, and reads the outcome from the calls recorded on
// the container's clips. The skill list, table manager and option manager are singletons that
// outlive a test, so what a test changes in them has to be put back.
class SkillHudTest : public InGamePanelFixture
{
protected:
    void SetUp() override
    {
        InGamePanelFixture::SetUp();
        // Order matters here: the two filled tables are written over the empty set, and everything
        // is on disk before LoadAll reads the directory.
        Testing::WriteEmptyTables(root);
        Testing::WriteTable<tb_Skill>(root, "tb_Skill",
                                      {SkillRow(kUsed, 1, 0, u"Slash_A"), SkillRow(kNext, 1, 9002, u"Rise_A"),
                                       SkillRow(kLast), SkillRow(kLocked, 90), ThreePartRow(kThreeParts, 0),
                                       ThreePartRow(kExtraTime, 1500), ActionRow(kSteppedCharge, 2, 7, {800, 1200}),
                                       ActionRow(kPlainCharge, 5), ActionRow(kAimed, 4)});
        Testing::WriteTable<tb_Skill_Script>(root, "tb_Skill_Script",
                                             {ScriptRow(kUsed, u"Slash", u"Icon_Slash"),
                                              ScriptRow(kNext, u"Rising Slash", u"Icon_Rising"),
                                              ScriptRow(kLast, u"Finisher", u"Icon_Finisher"),
                                              ScriptRow(kLocked, u"Locked", u"Icon_Locked")});
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use player,
        // navi and bar without checking them again. TearDown still runs in that case.
        ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(root)));
        for (const char* movie : {"skillnavi", "skillgage"})
            movies.RegisterMovieScript(std::string(movie) + ".gfx", Testing::SampleMovie(movie));
        Activate();
        PumpAndUpdate();
        objects.CreateStandAlonePlayer(hkvVec3(0.0f, 0.0f, 0.0f), "Tester");
        player = objects.GetMyPlayer();
        ASSERT_NE(player, nullptr);
        player->InitPlayer(player->GetID(), u"Tester", 1);
        // Level 20 lies between the required level 1 of the usable skills and the 90 of kLocked,
        // so kLocked alone is refused for its level.
        player->SetLevel(20);
        // Skills are offered only with the weapon drawn.
        player->Stance().SetBattlePose(1);
        // The skill list reaches the navigation widget and the quick-slot bar through this panel,
        // so it has to be set before a navigation is started.
        skills.SetInGamePanel(panel);
        navi = panel->Find<SkillNaviUI_cl>();
        bar = panel->Find<QuickSlotDialog_cl>();
        ASSERT_NE(navi, nullptr);
        ASSERT_NE(bar, nullptr);
    }
    void TearDown() override
    {
        // The cancel comes first, while the skill list still has its panel. The pointer is then
        // dropped before the base fixture takes the panel down, because the list lives on and
        // would otherwise keep it into the next test.
        skills.CancelSkillNavi();
        skills.SetInGamePanel(nullptr);
        // The tests fill row 0 and no other, so emptying it is enough to keep one test's skills
        // out of the next.
        skills.QuickRow(0) = {};
        InGamePanelFixture::TearDown();
    }

    // The calls on a widget's clip from the index on, each argument as text.
    std::vector<Call> CallsOn(const std::string& clip, size_t from = 0) const
    {
        std::vector<Call> calls;
        // An index at or past the end gives an empty list, which is what a test sees when nothing
        // was called since its snapshot.
        const auto invocations = Container()->InvocationsOn(clip);
        for (size_t i = from; i < invocations.size(); ++i)
        {
            Call call{invocations[i].function, {}};
            for (const auto& arg : invocations[i].args)
                call.args.push_back(Text(arg));
            calls.push_back(call);
        }
        return calls;
    }
    // Booleans and numbers are tested first, and everything else is read as a string. Numbers lose
    // their trailing zeros so that expectations can be written as "1.5" or "2000".
    static std::string Text(const VScaleformValue& value)
    {
        if (value.IsBool()) return value.GetBool() ? "true" : "false";
        if (value.IsNumber())
        {
            std::string text = std::to_string(value.GetNumber());
            // std::to_string prints six decimals: 1.5 becomes "1.500000" and is cut to "1.5". For
            // 2000 the trimming of "2000.000000" stops at the point, so the number's own zeros
            // stay, and the next line removes the point left at the end.
            text.erase(text.find_last_not_of('0') + 1);
            if (text.back() == '.') text.pop_back();
            return text;
        }
        return value.GetString();
    }
    // Taken before an action as the starting index for CallsOn, so that a test sees just the calls
    // the action made.
    size_t NaviCount() const { return Container()->InvocationsOn("SkillNavi").size(); }
    // A clip of the container stands for the cross-hair's clip, as its movie would hand it over; the number of
    // calls it had before.
    static constexpr const char* kCrossHair = "DialogClip";
    // The HUD finds its cross-hair in its dictionary under kCrossHairClip, so storing a clip there
    // directs its cross-hair calls to one the test can read. The count is returned after the clip
    // is set up, which keeps any calls made by the setup out of a later comparison.
    size_t StoreCrossHairClip(HeadUpDisplay_cl& hud) const
    {
        LendChildFunctions(kCrossHair, "crosshair", HeadUpDisplay_cl::kCrossHairClip);
        VScaleformValue clip;
        Container()->GetVariable(kCrossHair, clip);
        hud.StoreDictionaryValue(HeadUpDisplay_cl::kCrossHairClip, clip);
        return CallsOn(kCrossHair).size();
    }

    Testing::TempDir root;
    CObjectMng objects;
    // These three pointers are borrowed: the player is obtained from the object manager above, the
    // widgets from the panel.
    CMyPlayer* player = nullptr;
    CMySkillList& skills = CMySkillList::GetInstance();
    SkillNaviUI_cl* navi = nullptr;
    QuickSlotDialog_cl* bar = nullptr;
};

// The list is compared from index 0, so it also shows that setting up the panel makes no call on
// the gauge's clip. In SetSp the third value is what remains without the extra part: 80 less 30
// gives 50, and 100 less 0 gives 100. With a maximum of 100, points and per cent come to the same
// figure.
TEST_F(SkillHudTest, TheGaugeShowsAChargeAndTheSpBarWithItsExtraPart)
{
    SkillGageUI_cl* gauge = panel->Find<SkillGageUI_cl>();
    ASSERT_NE(gauge, nullptr);
    gauge->ShowSkillGage(1.5f);
    gauge->UpdateSp(80, 100, 30);
    gauge->UpdateSp(100, 100, 0);
    gauge->SetSkillGageDelete();
    EXPECT_EQ(CallsOn("SkillGage"), (std::vector<Call>{{"SetSkillGage", {"1", "1.5", ""}},
                                                       {"SetSp", {"80", "100", "50", "false"}},
                                                       {"SetSp", {"100", "100", "100", "false"}},
                                                       {"SetSkillGageDelete", {}}}));
}

TEST_F(SkillHudTest, AChargeSkillShowsItsLookAndItsStepsOnTheCrossHairAndTheEndPutsBackTheDefault)
{
    HeadUpDisplay_cl* hud = panel->Find<HeadUpDisplay_cl>();
    ASSERT_NE(hud, nullptr);
    // The cross-hair's clip, as its movie would hand it over.
    const size_t before = StoreCrossHairClip(*hud);
    // The clip's calls were counted before the action started, so the comparison below covers the
    // start, the change of the current action and the cast stage together.
    player->StartSkillAction(kSteppedCharge, 0);
    // The stages' animations are not there: the action is made current as its first stage would make it.
    player->CurrentAction().SetCurAction(GameTableManager::GetInstance()->FindSkill(kSteppedCharge));
    player->StartCastStage();
    EXPECT_EQ(hud->GetCrossHairTypeOverride(), 7);
    // Steps are numbered from 0 and their times passed in milliseconds as the table has them: the
    // maximum is 2, step 0 takes 800, and NextCastStep then sends step 1 with 1200.
    EXPECT_EQ(CallsOn(kCrossHair, before),
              (std::vector<Call>{
                  {"SetCrossHairType", {"7"}}, {"SetMaxSkillCharge", {"2"}}, {"SetSkillChargeTime", {"0", "800"}}}));
    size_t from = CallsOn(kCrossHair).size();
    player->NextCastStep();
    EXPECT_EQ(CallsOn(kCrossHair, from), (std::vector<Call>{{"SetSkillChargeTime", {"1", "1200"}}}));
    from = CallsOn(kCrossHair).size();
    // Ending the charge and ending the action are separate calls, and the expected list covers
    // both: the charge is reset, then look and mouse image return to 0.
    player->EndSkillCharge(1);
    player->EndSkillAction();
    EXPECT_EQ(hud->GetCrossHairTypeOverride(), 0);
    EXPECT_EQ(
        CallsOn(kCrossHair, from),
        (std::vector<Call>{{"SetSkillChargeReset", {}}, {"SetCrossHairType", {"0"}}, {"SetCrossMouseImage", {"0"}}}));

    // A new snapshot leaves out the calls made by the first skill's end. The second skill has look
    // 0, which the cross-hair already shows, so no SetCrossHairType is expected.
    from = CallsOn(kCrossHair).size();
    player->StartSkillAction(kPlainCharge, 0);
    player->CurrentAction().SetCurAction(GameTableManager::GetInstance()->FindSkill(kPlainCharge));
    EXPECT_EQ(CallsOn(kCrossHair, from),
              (std::vector<Call>{{"SetMaxSkillCharge", {"0"}}, {"SetSkillChargeTime", {"0", "0"}}}))
        << "no steps: an empty gauge, and look 0 is already shown";
    // The action was started by hand and would not end on its own here, so it is cancelled before
    // the fixture goes down.
    player->CancelSkillAction();
}

TEST_F(SkillHudTest, AnAimedSkillHidesTheCrossHairAndTheDamageNumbersUntilItEnds)
{
    HeadUpDisplay_cl* hud = panel->Find<HeadUpDisplay_cl>();
    ASSERT_NE(hud, nullptr);
    StoreCrossHairClip(*hud);
    // This value refers to the clip the HUD itself uses, so a visibility or position the HUD sets
    // can be read back through it.
    const VScaleformValue clip = hud->GetMovieValue(HeadUpDisplay_cl::kCrossHairClip);
    ASSERT_TRUE(clip.IsDisplayObject());
    // An action can finish normally or be cancelled, and both ways must bring back the cross-hair
    // and the damage numbers. The second pass also shows that the first left the player able to
    // start the skill again.
    for (const bool cancel : {false, true})
    {
        SCOPED_TRACE(cancel);
        player->StartSkillAction(kAimed, 0);
        player->CurrentAction().SetCurAction(GameTableManager::GetInstance()->FindSkill(kAimed));
        EXPECT_TRUE(VDamageVisualizer::GetInstance().m_bHidden);
        EXPECT_FALSE(clip.GetDisplayVisible());
        if (cancel)
            player->CancelSkillAction();
        else
            player->EndSkillAction();
        EXPECT_FALSE(VDamageVisualizer::GetInstance().m_bHidden);
        EXPECT_TRUE(clip.GetDisplayVisible());
    }
    // The mouse sensitivity is static state that the fixture's TearDown does not touch, so the
    // test sets it itself.
    DesktopMouse::SetMouseSensitivity(0);
}

TEST_F(SkillHudTest, TheCrossHairSitsAtTheCentreRaisedByTheCameraOffsetOrUnderTheMouse)
{
    HeadUpDisplay_cl* hud = panel->Find<HeadUpDisplay_cl>();
    ASSERT_NE(hud, nullptr);
    StoreCrossHairClip(*hud);
    const VScaleformValue clip = hud->GetMovieValue(HeadUpDisplay_cl::kCrossHairClip);
    // The position 5, 6 is an arbitrary mark: finding it unchanged after the update shows that the
    // HUD moved nothing, rather than moving the clip to some default.
    ASSERT_TRUE(clip.SetDisplayPosition(5.0, 6.0));
    hud->UpdateCrossHairPosition(true);
    double x = 0.0;
    double y = 0.0;
    ASSERT_TRUE(clip.GetDisplayPosition(x, y));
    EXPECT_EQ(std::pair(x, y), std::pair(5.0, 6.0)) << "nothing without the camera";

    CLogicCamera_cl* camera = CLogicCamera_cl::CreateMainCamera();
    // The offset is in screen pixels and is subtracted before the conversion to stage coordinates,
    // since y grows downwards. On a screen 1080 high the cross-hair would sit at 540 - 40 = 500.
    camera->m_fCrossHairOffset = 40.0f;
    const float width = static_cast<float>(Vision::Video::GetXRes());
    const float height = static_cast<float>(Vision::Video::GetYRes());
    hud->UpdateCrossHairPosition(true);
    ASSERT_TRUE(clip.GetDisplayPosition(x, y));
    StagePoint centre = InGamePanel_cl::ScreenToStage(width / 2.0f, height / 2.0f - 40.0f);
    EXPECT_EQ(std::pair(x, y), std::pair(double{centre.x}, double{centre.y}));
    Vision::Testing::SetMousePosition(100, 200);
    // With false the position comes from the mouse. The camera's offset is still 40 but is not
    // applied, so 100, 200 is converted as it stands.
    hud->UpdateCrossHairPosition(false);
    ASSERT_TRUE(clip.GetDisplayPosition(x, y));
    centre = InGamePanel_cl::ScreenToStage(100.0f, 200.0f);
    EXPECT_EQ(std::pair(x, y), std::pair(double{centre.x}, double{centre.y}));
    // The mouse position and the main camera are global, so both are put back for the tests that
    // follow.
    Vision::Testing::SetMousePosition(0, 0);
    CLogicCamera_cl::RemoveMainCamera();
}

TEST_F(SkillHudTest, ARowOffersItsNextSkillsStepsThroughThemAndEndsAfterTheLast)
{
    // A row has four places and 0 marks an empty one. The first place holds the skill that opens
    // the row, which leaves at most three to offer.
    skills.QuickRow(0) = {kUsed, kNext, kLast, 0};
    ASSERT_TRUE(skills.StartSkillNavi(0, kUsed));
    EXPECT_EQ(skills.m_nNaviRow, 0);
    // Step -1 means that the row is navigated but no offered skill has been used yet; the first
    // NextNaviStep makes it 0, the index of the first offered skill.
    EXPECT_EQ(skills.m_nNaviStep, -1);
    // The offered skills are stored from index 0 without the used one, so kNext from place 1 of
    // the row is at index 0 here. Unused entries are 0.
    EXPECT_EQ(skills.m_aNaviSkill, (std::array<int32_t, 4>{kNext, kLast, 0, 0}));
    EXPECT_EQ(bar->GetShownKeySkill(0), kNext) << "the key highlights the first offered skill";
    // The continuing key is the first skill key's ("1" by default); each skill shows for 2 s past its animation.
    EXPECT_EQ(CallsOn("SkillNavi"),
              (std::vector<Call>{{"AllClearSkillNavi", {}},
                                 {"SetKeyText", {"1"}},
                                 {"AddSkillNavi", {"Rising Slash", "Icon_Rising.png", "2000", "false", "false"}},
                                 {"SetKeyText", {"1"}},
                                 {"AddSkillNavi", {"Finisher", "Icon_Finisher.png", "2000", "false", "false"}}}));

    size_t before = NaviCount();
    // Using the offered skill at index 0 moves the highlight to the one at index 1. At step 1
    // index 2 is empty, so the highlight stays on kLast, and the third call finds nothing to move
    // to and ends the navigation.
    EXPECT_TRUE(skills.NextNaviStep());
    EXPECT_EQ(skills.m_nNaviStep, 0);
    EXPECT_EQ(bar->GetShownKeySkill(0), kLast);
    EXPECT_EQ(CallsOn("SkillNavi", before), (std::vector<Call>{{"NaxtSkillNavi", {}}}));
    EXPECT_TRUE(skills.NextNaviStep());
    EXPECT_EQ(bar->GetShownKeySkill(0), kLast) << "nothing further to highlight";

    before = NaviCount();
    EXPECT_FALSE(skills.NextNaviStep()) << "no third skill was offered";
    EXPECT_EQ(skills.m_nNaviRow, -1);
    EXPECT_EQ(skills.m_nNaviStep, -1);
    EXPECT_EQ(skills.m_aNaviSkill, (std::array<int32_t, 4>{}));
    EXPECT_EQ(bar->GetShownKeySkill(0), kUsed) << "the highlight went: the key shows its own skill again";
    EXPECT_EQ(CallsOn("SkillNavi", before), (std::vector<Call>{{"AllClearSkillNavi", {}}}));
}

TEST_F(SkillHudTest, WithTheOptionSetTheNavigationRunsOnTheKeysAndTheDisplayGetsNoEntries)
{
    COptionManager& options = COptionManager::GetInstance();
    // The option manager outlives the test, so the item is set back to 0 at the end; otherwise
    // later tests would find the navigation display without entries.
    options.SetServerOptionItem(19, 1);
    EXPECT_EQ(options.GetSkillNavigation(), 1) << "the server's item 19 is the option";
    EXPECT_EQ(options.GetServerOptionItem(19), "1");
    skills.QuickRow(0) = {kUsed, kNext, kLast, 0};
    ASSERT_TRUE(skills.StartSkillNavi(0, kUsed));
    EXPECT_EQ(skills.m_aNaviSkill, (std::array<int32_t, 4>{kNext, kLast, 0, 0}));
    EXPECT_EQ(bar->GetShownKeySkill(0), kNext);
    // The clear is still sent, but no key text or skill follows, although the offered skills and
    // the key's highlight are the same as without the option.
    EXPECT_EQ(CallsOn("SkillNavi"), (std::vector<Call>{{"AllClearSkillNavi", {}}}));
    options.SetServerOptionItem(19, 0);
    EXPECT_EQ(options.GetSkillNavigation(), 0);
}

TEST_F(SkillHudTest, ARowOfTheUsedSkillAnUnusableOneAndAnEmptyPlaceOffersNothing)
{
    // Each place fails for its own reason: the second repeats the used skill, the third needs
    // level 90 while the player has 20, and the fourth is empty. With nothing left to offer, no
    // row becomes the navigated one.
    skills.QuickRow(0) = {kUsed, kUsed, kLocked, 0};
    EXPECT_FALSE(skills.StartSkillNavi(0, kUsed));
    EXPECT_EQ(skills.m_nNaviRow, -1);
    skills.QuickRow(0) = {0, kNext, kLast, 0};
    const size_t before = NaviCount();
    EXPECT_FALSE(skills.StartSkillNavi(0, kUsed)) << "the row's first skill is missing";
    EXPECT_EQ(NaviCount(), before) << "and the display is left alone";
    EXPECT_FALSE(skills.StartSkillNavi(6, kUsed));
}

TEST_F(SkillHudTest, TheCombatFormMarksFollowTheTimedCombatStateOnceEachWay)
{
    // No navigated row: the update changes nothing.
    player->Status().CombatTimer().Set(5.0f);
    // The combat time is already running here, so it is the lack of a navigated row that keeps the
    // widget from sending anything.
    navi->Update(0.016f);
    EXPECT_EQ(NaviCount(), 0u);

    skills.QuickRow(0) = {kUsed, kNext, kLast, 0};
    ASSERT_TRUE(skills.StartSkillNavi(0, kUsed));
    // Index 2 is the first AddSkillNavi, after the clear and the key text; its fourth argument is
    // the combat form. It is true because the combat time was running when the skill was added and
    // kNext has an alternative.
    EXPECT_EQ(CallsOn("SkillNavi")[2].args[3], "true") << "the added skill shows its combat form";
    // The row becomes the navigated one only once its skills are added, so the first update marks it.
    EXPECT_EQ(navi->GetCombatMark(1), 0);
    size_t before = NaviCount();
    navi->Update(0.016f);
    EXPECT_EQ(CallsOn("SkillNavi", before), (std::vector<Call>{{"SetChangeCombatType", {"Rising Slash", "true"}}}));
    EXPECT_EQ(navi->GetCombatMark(1), 1);
    before = NaviCount();
    navi->Update(0.016f);
    EXPECT_EQ(NaviCount(), before) << "the mark already matches";

    player->Status().CombatTimer().Set(0.0f);
    navi->Update(0.016f);
    navi->Update(0.016f);
    // The snapshot was taken before the combat time was set to 0, so it spans both updates: the
    // first sends the change, and the second finds the mark matching and sends nothing.
    EXPECT_EQ(CallsOn("SkillNavi", before), (std::vector<Call>{{"SetChangeCombatType", {"Rising Slash", "false"}}}));
    EXPECT_EQ(navi->GetCombatMark(1), 0);
    // A clear leaves the marks.
    player->Status().CombatTimer().Set(5.0f);
    navi->Update(0.016f);
    // The marks are kept apart from the movie's entries, so code that clears the display cannot
    // count on them being 0 afterwards.
    navi->AllClearSkillNavi();
    EXPECT_EQ(navi->GetCombatMark(1), 1);
}

TEST_F(SkillHudTest, ASkillSlottedTwiceIsToldOnceWhenItsCombatFormComes)
{
    // Marks are kept by place in the row, not by skill. kNext in places 2 and 3 therefore gives
    // two calls with the same name in the first update and none in the second; kLast in place 1
    // has no alternative form and gives none.
    skills.QuickRow(0) = {kUsed, kLast, kNext, kNext};
    ASSERT_TRUE(skills.StartSkillNavi(0, kUsed));
    player->Status().CombatTimer().Set(5.0f);
    const size_t before = NaviCount();
    navi->Update(0.016f);
    navi->Update(0.016f);
    EXPECT_EQ(CallsOn("SkillNavi", before), (std::vector<Call>{{"SetChangeCombatType", {"Rising Slash", "true"}},
                                                               {"SetChangeCombatType", {"Rising Slash", "true"}}}));
    EXPECT_EQ(navi->GetCombatMark(2), 1);
    EXPECT_EQ(navi->GetCombatMark(3), 1);
}

TEST_F(SkillHudTest, TheMoviesReportOfTheEndCancelsOnlyWhenNoStepIsLeft)
{
    skills.QuickRow(0) = {kUsed, kNext, kLast, 0};
    ASSERT_TRUE(skills.StartSkillNavi(0, kUsed));
    // At step -1 both offered skills are still to come, so the movie's report leaves the row
    // navigated.
    Container()->CallExternal("RunTimeSkillNaviComplete", {});
    EXPECT_EQ(skills.m_nNaviRow, 0);
    // The step is set by hand to 3, one past the last index an offered skill can have (0 to 2), so
    // that the same report now cancels. The widget keeps its initialised flag and can serve the
    // next navigation.
    skills.m_nNaviStep = 3;
    Container()->CallExternal("RunTimeSkillNaviComplete", {});
    EXPECT_EQ(skills.m_nNaviRow, -1);
    EXPECT_TRUE(navi->GetNaviFlags() & SkillNaviUI_cl::kFlagInitialised);
}

// The local player's side: a used quick-slot skill starts its row's navigation, which offers each next skill for
// its animation's length plus 2 s and runs for the used skill's length plus 2 s; using the row again moves on,
// the time running out ends it, and the skill list's cancel clears the player's time.
TEST_F(SkillHudTest, TheLocalPlayerNavigatesARowForItsAnimationsLengthsPlusTwoSeconds)
{
    // The names must equal those in the skill rows, Slash_A for kUsed and Rise_A for kNext,
    // because a skill's length is looked up by animation name. A skill without one counts as 0 s.
    player->RegisterAnimInfo(60, 0, "Slash_A", 1);
    player->RegisterAnimInfo(61, 0, "Rise_A", 1);
    player->SetAnimSequence("Slash_A", 1.5f, false);
    player->SetAnimSequence("Rise_A", 0.75f, false);
    EXPECT_FLOAT_EQ(player->GetSkillAnimLength(kUsed), 1.5f);
    EXPECT_FLOAT_EQ(player->GetSkillAnimLength(kLast), 0.0f) << "no animation";
    EXPECT_FLOAT_EQ(player->GetSkillAnimLength(99), 0.0f) << "no row";

    skills.QuickRow(0) = {kUsed, kNext, kLast, 0};
    player->SkillStart().NavigateSkill(0, kUsed);
    EXPECT_EQ(skills.m_nNaviRow, 0);
    EXPECT_FLOAT_EQ(player->SkillStart().GetSkillNaviTime(), 3.5f);
    const std::vector<Call> calls = CallsOn("SkillNavi");
    // The five calls are the clear and then a key text and an entry for each of the two skills, so
    // the entries are at indices 2 and 4.
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[2].args[2], "2750") << "0.75 s of animation and 2 s";
    EXPECT_EQ(calls[4].args[2], "2000");

    // This leaves 2.5 of the 3.5 s. Using kNext then replaces the rest instead of adding to it:
    // 0.75 s of animation plus 2 s gives 2.75.
    player->SkillStart().UpdateSkillNaviTime(1.0f);
    player->SkillStart().NavigateSkill(0, kNext);
    EXPECT_EQ(skills.m_nNaviStep, 0) << "the navigated row moves on";
    EXPECT_FLOAT_EQ(player->SkillStart().GetSkillNaviTime(), 2.75f);
    // 2.75 less 2 leaves 0.75 s, so the row is still navigated. The next second goes below zero,
    // which cancels the navigation and leaves the time at 0 rather than negative.
    player->SkillStart().UpdateSkillNaviTime(2.0f);
    EXPECT_EQ(skills.m_nNaviRow, 0);
    player->SkillStart().UpdateSkillNaviTime(1.0f);
    EXPECT_EQ(skills.m_nNaviRow, -1) << "the time ran out";
    EXPECT_FLOAT_EQ(player->SkillStart().GetSkillNaviTime(), 0.0f);

    player->SkillStart().NavigateSkill(0, kUsed);
    // The cancel is called on the skill list, not on the player, so this covers the way back from
    // the list to the player's own timer.
    skills.CancelSkillNavi();
    EXPECT_FLOAT_EQ(player->SkillStart().GetSkillNaviTime(), 0.0f) << "the cancel clears the player's time";
}
// The navigation key is also the weapon key; while the navigation runs it is taken as the navigated row's skill key.
TEST_F(SkillHudTest, TheNavigationKeyIsTakenAsTheNavigatedRowsSkillKeyWhileTheNavigationRuns)
{
    // The code is read from the key options, so the test holds whatever key the navigation is
    // bound to.
    const int32_t naviKey = COptionManager::GetInstance().GetKeyOption().GetKeyCode(CKeyOption::kNaviSkill);
    skills.QuickRow(0) = {kUsed, kNext, kLast, 0};
    player->SkillStart().NavigateSkill(0, kUsed);
    // Without time left the same key would act as the weapon key, and the checks below would say
    // nothing about the navigation.
    ASSERT_GT(player->SkillStart().GetSkillNaviTime(), 0.0f);
    // The motion is noted before the key press; together with the unchanged pose it shows that the
    // key was consumed, as the result 1 says, without starting to sheathe the weapon.
    const int16_t motion = player->m_sMotion;
    EXPECT_EQ(player->InputProcess(naviKey, CKeyboardBuffer::kKeyStatePress), 1);
    EXPECT_EQ(player->Stance().GetBattlePose(), 1) << "the weapon stays drawn";
    EXPECT_EQ(player->m_sMotion, motion);
}

// A skill's action lasts its opening and closing animations and either its extra duration or, without one, its
// middle animation; missing animations add nothing. The navigation offers the row for that plus 2 s.
TEST_F(SkillHudTest, ASkillsActionLastsItsOpeningClosingAndMiddleOrExtraTime)
{
    // The lengths are chosen so that a wrong sum stands out. Slash_A, in the slot that must not
    // count, lasts 4 s and would turn 1.75 into 5.75 if it were added.
    const std::pair<const char*, float> animations[] = {
        {"Open_A", 0.5f}, {"Middle_A", 1.0f}, {"Close_A", 0.25f}, {"Slash_A", 4.0f}};
    // Each animation needs a motion number of its own, so the loop counts up from 60 to 63.
    int16_t motion = 60;
    for (const auto& [name, length] : animations)
    {
        player->RegisterAnimInfo(motion++, 0, name, 1);
        player->SetAnimSequence(name, length, false);
    }
    // 0.5 s of opening, 1 s of middle and 0.25 s of closing. With the extra duration the sum is
    // 0.5 + 1.5 + 0.25 = 2.25.
    EXPECT_FLOAT_EQ(player->SkillStart().GetSkillActionDuration(kThreeParts), 1.75f);
    EXPECT_FLOAT_EQ(player->SkillStart().GetSkillActionDuration(kExtraTime), 2.25f)
        << "1.5 s instead of the middle's 1 s";
    EXPECT_FLOAT_EQ(player->SkillStart().GetSkillActionDuration(kLast), 0.0f) << "no animation";
    EXPECT_FLOAT_EQ(player->SkillStart().GetSkillActionDuration(99), 0.0f) << "no row";

    skills.QuickRow(0) = {kExtraTime, kNext, kLast, 0};
    player->SkillStart().NavigateSkill(0, kExtraTime);
    // The navigation's time builds on the whole action and not on the opening animation alone:
    // 2.25 + 2 = 4.25, where the opening by itself would give 2.5.
    EXPECT_FLOAT_EQ(player->SkillStart().GetSkillNaviTime(), 4.25f);
}
} // namespace
