// The container's character events and HUD notices: the booster icons with their time texts, the new-title signal
// and its queued alarm, the grade-up and class-up effects, the maze and pop-up notices, the wait message, the
// subtitle and the UI scale.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "GameClient/Manager/BoosterInfo.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "GameClient/UI/SystemHelp/CGeneralMessageAlarmManager.h"
#include "GameClient/UI/SystemHelp/InGameNotices.h"
#include "Platform/OS/Testing.h"
#include "tests/Support/TableFiles.h"
#include "tests/UI/InGame/InGamePanelFixture.h"

namespace
{
using CallList = std::vector<std::vector<std::string>>;
constexpr uint16_t kBoosterId = 7;
constexpr uint16_t kBoosterWithoutScript = 8;

class InGamePanelEventsTest : public Testing::InGamePanelFixture
{
protected:
    void SetUp() override
    {
        InGamePanelFixture::SetUp();
        OS::Testing::SetMessageBoxEcho(false);
        WriteTables();
        Activate();
        PumpAndUpdate();
        uiStrings = {{28194, u"{0} h"}, {28195, u"{0} min"}, {38000, u"{0} s"}, {2005, u"New title"},
                     {5060, u"Grade up"}, {5061, u"Grade"}, {5090, u"Skills"}};
        uiText.Load();
        CGeneralMessageAlarmManager::GetInstance().Init();
        Container()->ClearCallLog();
    }
    void TearDown() override
    {
        CGeneralMessageAlarmManager::GetInstance().Init();
        COptionManager::GetInstance().SetUIScalePer(100);
        InGamePanelFixture::TearDown();
    }

    void WriteTables()
    {
        Testing::WriteEmptyTables(root);
        tb_Booster booster{};
        booster.id = kBoosterId;
        booster.scriptId = 70;
        tb_Booster orphan{};
        orphan.id = kBoosterWithoutScript;
        orphan.scriptId = 80;
        tb_Booster_Script script{};
        script.id = 70;
        script.texts[0] = u"buff_exp";
        Testing::WriteTable<tb_Booster>(root, "tb_Booster", {booster, orphan});
        Testing::WriteTable<tb_Booster_Script>(root, "tb_Booster_Script", {script});
        tb_Title_String title{};
        title.id = 300;
        title.texts[0] = u"Dragon Slayer";
        Testing::WriteTable<tb_Title_String>(root, "tb_Title_String", {title});
        tb_MessageNotifyer notifyer{};
        notifyer.id = 11;
        Testing::WriteTable<tb_MessageNotifyer>(root, "tb_MessageNotifyer", {notifyer});
        ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(root)));
    }

    // The special-buff area arrives as the container's buff clip does.
    void LoadBuffArea() { ASSERT_TRUE(Container()->CallExternal("onLoadSpecialbuff", {ClipArg("InGamePanel.m_mcSpecialBuff")})); }
    CallList BuffCalls(const std::string& function) const { return Calls("InGamePanel.m_mcSpecialBuff", function); }
    CallList RootCalls(const std::string& function) const { return Calls("InGamePanel", function); }

    Testing::TempDir root;
};

TEST_F(InGamePanelEventsTest, ABoosterIconIsReplacedAndShowsItsLargestTimeUnit)
{
    LoadBuffArea();
    ASSERT_TRUE(panel->HasSpecialBuffClip());
    const struct
    {
        int64_t seconds;
        std::string text;
        int32_t shown;
    } cases[] = {{3600, "1 h", 1}, {60, "1 min", 1}, {59, "59 s", 59}};
    for (const auto& c : cases)
    {
        Container()->ClearCallLog();
        BoosterInfo booster{kBoosterId, c.seconds};
        panel->AddSpecialbuff(&booster);
        EXPECT_EQ(BuffCalls("DeleteSpecialbuff"), (CallList{{"7"}})) << "the old icon goes first";
        EXPECT_EQ(BuffCalls("AddSpecialbuff"), (CallList{{"buff_exp.png", "7"}}));
        EXPECT_EQ(BuffCalls("SetSpecialbuffText"), (CallList{{"7", c.text}})) << c.seconds;
        EXPECT_EQ(booster.shownValue, c.shown) << c.seconds;
    }
}

TEST_F(InGamePanelEventsTest, BoostersWithoutTheirRowsOrWithoutTheBuffAreaShowNoIcon)
{
    LoadBuffArea();
    BoosterInfo orphan{kBoosterWithoutScript, 100};
    BoosterInfo unknown{99, 100};
    panel->AddSpecialbuff(nullptr);
    panel->AddSpecialbuff(&orphan);
    panel->AddSpecialbuff(&unknown);
    EXPECT_EQ(CallCount("InGamePanel.m_mcSpecialBuff"), 0u);

    BoosterInfo expired{kBoosterId, 0, false, false, 0.0f, 4};
    panel->SetSpecialbuffText(expired);
    EXPECT_EQ(BuffCalls("SetSpecialbuffText"), (CallList{{"7", ""}}));
    EXPECT_EQ(expired.shownValue, 4) << "an empty text keeps the number last shown";

    panel->RemoveDictionaryEntry("BoosterEffectBuff");
    Container()->ClearCallLog();
    BoosterInfo booster{kBoosterId, 120};
    panel->AddSpecialbuff(&booster);
    EXPECT_FALSE(panel->HasSpecialBuffClip());
    EXPECT_EQ(CallCount("InGamePanel.m_mcSpecialBuff"), 0u);
    EXPECT_EQ(booster.shownValue, 2) << "the time is still counted for the icon to come";
}

TEST_F(InGamePanelEventsTest, ANewTitleIsSignalledAndQueuedAsAGeneralMessage)
{
    tb_Title_Info title{};
    title.id = 3;
    title.titleStringId = 300;
    panel->SetTitleSignal(title);
    EXPECT_EQ(RootCalls("SetTitleSignal"), (CallList{{"Dragon Slayer", "New title"}}));
    const auto& queue = CGeneralMessageAlarmManager::GetInstance().GetQueue();
    ASSERT_EQ(queue.size(), 1u);
    EXPECT_EQ(queue[0].type, 11);
    EXPECT_EQ(queue[0].text, u"Dragon Slayer");

    title.titleStringId = 301;
    panel->SetTitleSignal(title);
    EXPECT_EQ(RootCalls("SetTitleSignal").back(), (std::vector<std::string>{"", "New title"}));
    EXPECT_EQ(queue.size(), 1u) << "no title string: nothing queued";
    EXPECT_FALSE(CGeneralMessageAlarmManager::GetInstance().AddNameAlarm(12, u"x", false)) << "a type without a row";
}

TEST_F(InGamePanelEventsTest, GradeAndClassUpEffectsCarryTheirTexts)
{
    panel->SetGradeUp(2);
    const auto grade = Container()->InvocationsOn("InGamePanel");
    ASSERT_FALSE(grade.empty());
    ASSERT_EQ(grade.back().function, "SetGradeUp");
    ASSERT_EQ(grade.back().args.size(), 3u);
    EXPECT_EQ(grade.back().args[0].GetString(), "Grade") << "no local player";
    EXPECT_EQ(grade.back().args[1].GetString(), "Skills");
    EXPECT_TRUE(grade.back().args[2].IsArray());

    panel->SetClassUp({u"a", u"b", u"c", u"d", u"e", u"f"});
    EXPECT_EQ(RootCalls("SetClassUp"), (CallList{{"a", "b", "c", "d", "e", "f"}}));
}

TEST_F(InGamePanelEventsTest, MazeAndPopupNoticesReachTheContainer)
{
    InGameNotices::SetWarlordEndNotics(*panel, u"Warlord down", 2);
    InGameNotices::SetUnityStartNotics(*panel, 3);
    InGameNotices::SetUnityPointNotics(*panel, u"Red", u"Blue");
    InGameNotices::SetUpdateUnityPoint(*panel, 10, 20);
    panel->DeleteUnityPointNotics();
    InGameNotices::SetPopupNoticeVisible(*panel, true);
    InGameNotices::AddPopupNotice(*panel, u"Event", u"Double drops");
    panel->SetCasualRaidNoticeTime(5.0f);
    panel->DeleteCasualraidNotics();
    std::vector<std::pair<std::string, std::vector<std::string>>> seen;
    for (const auto& call : Container()->InvocationsOn("InGamePanel"))
        seen.emplace_back(call.function, ArgumentTexts(call.args));
    const std::vector<std::pair<std::string, std::vector<std::string>>> expected = {
        {"SetWarlordEndNotics", {"Warlord down", "2"}},
        {"SetUnityStartNotics", {"3"}},
        {"SetUnityPointNotics", {"Red", "Blue"}},
        {"SetUpdateUnityPoint", {"10", "20"}},
        {"DeleteUnityPointNotics", {}},
        {"SetPopupNoticeVisible", {"true"}},
        {"AddPopupNotice", {"Event", "Double drops"}},
        {"DeleteCasualraidNotics", {}},
    };
    EXPECT_EQ(seen, expected);
    EXPECT_FLOAT_EQ(panel->GetCasualRaidNoticeTime(), 0.0f);
}

TEST_F(InGamePanelEventsTest, TheWaitMessageStartsAndEnds)
{
    panel->StartWaitMessage(u"Please wait", u"A cut-scene is playing");
    EXPECT_EQ(panel->GetWaitMessage(), 1);
    EXPECT_EQ(RootCalls("StartWaitMessage"), (CallList{{"Please wait", "A cut-scene is playing"}}));
    panel->EndWaitMessage();
    EXPECT_EQ(panel->GetWaitMessage(), 0);
    EXPECT_EQ(RootCalls("EndWaitMessage").size(), 1u);

    panel->RemoveDictionaryEntry("InGamePanel");
    panel->StartWaitMessage(u"Please wait", u"");
    EXPECT_EQ(panel->GetWaitMessage(), 0) << "no container clip: no wait message";
}

TEST_F(InGamePanelEventsTest, ASubtitleNeedsATextATimeAndANumber)
{
    InGameNotices::SetSubtitle(*panel, 1, u"Run!", 2.5f);
    InGameNotices::SetSubtitle(*panel, 1, u"Run!", 0.0f);
    InGameNotices::SetSubtitle(*panel, -1, u"Run!", 2.0f);
    InGameNotices::SetSubtitle(*panel, 2, u"", 2.0f);
    const auto calls = Container()->InvocationsOn("InGamePanel");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].function, "SetSubtitle");
    ASSERT_EQ(calls[0].args.size(), 3u);
    EXPECT_EQ(calls[0].args[0].GetString(), "Run!");
    EXPECT_DOUBLE_EQ(calls[0].args[1].GetNumber(), 2.5);
    EXPECT_EQ(calls[0].args[2].GetInt(), 1);
}

TEST_F(InGamePanelEventsTest, TheUIScaleIsClampedToItsRange)
{
    const struct
    {
        int32_t option;
        int32_t applied;
    } cases[] = {{100, 100}, {10, 30}, {30, 30}, {500, 220}, {150, 150}};
    for (const auto& c : cases)
    {
        COptionManager::GetInstance().SetUIScalePer(c.option);
        panel->SetUIScale();
        VScaleformValue value;
        ASSERT_TRUE(panel->GetMovieValue("InGamePanel").GetMember("UIScaleValue", value));
        EXPECT_EQ(value.GetInt(), c.applied) << c.option;
    }
}
} // namespace
