// The container's HUD notices: the maze and pop-up notices, the wait message, the subtitle and the UI scale.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameClient/Manager/COptionManager.h"
#include "GameClient/UI/SystemHelp/InGameNotices.h"
#include "Platform/OS/Testing.h"
#include "tests/UI/InGame/InGamePanelFixture.h"

namespace
{
using CallList = std::vector<std::vector<std::string>>;

// Each test calls a notice function and then reads which functions were called on the container's
// "InGamePanel" clip, and with which arguments. The checks therefore cover what reaches the movie,
// plus the little state that the panel keeps itself.
class InGamePanelEventsTest : public Testing::InGamePanelFixture
{
protected:
    void SetUp() override
    {
        InGamePanelFixture::SetUp();
        OS::Testing::SetMessageBoxEcho(false);
        Activate();
        PumpAndUpdate();
        // Has to come last: loading the container makes calls of its own, and the tests compare
        // whole call lists and exact counts.
        Container()->ClearCallLog();
    }
    void TearDown() override
    {
        // The option manager is shared and the scale test ends with 150, so the scale is set back
        // to 100 for later tests.
        COptionManager::GetInstance().SetUIScalePer(100);
        InGamePanelFixture::TearDown();
    }

    CallList RootCalls(const std::string& function) const { return Calls("InGamePanel", function); }
};

TEST_F(InGamePanelEventsTest, MazeAndPopupNoticesReachTheContainer)
{
    InGameNotices::SetWarlordEndNotics(*panel, u"Warlord down", 2);
    InGameNotices::SetUnityStartNotics(*panel, 3);
    InGameNotices::SetUnityPointNotics(*panel, u"Red", u"Blue");
    InGameNotices::SetUpdateUnityPoint(*panel, 10, 20);
    panel->DeleteUnityPointNotics();
    InGameNotices::SetPopupNoticeVisible(*panel, true);
    InGameNotices::AddPopupNotice(*panel, u"Event", u"Double drops");
    // SetTime makes no call on the clip, as the expected list has none for it. The 5 seconds are
    // there so that the final check can see the deletion set the time back to 0.
    panel->CasualRaidNotice().SetTime(5.0f);
    panel->CasualRaidNotice().DeleteCasualraidNotics();
    // Collects every call on the clip in order, so an extra, missing or swapped call fails the
    // comparison. Arguments are compared as text: 2 becomes "2" and true becomes "true".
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
    EXPECT_FLOAT_EQ(panel->CasualRaidNotice().GetTime(), 0.0f);
}

TEST_F(InGamePanelEventsTest, TheWaitMessageStartsAndEnds)
{
    panel->StartWaitMessage(u"Please wait", u"A cut-scene is playing");
    EXPECT_EQ(panel->GetWaitMessage(), 1);
    EXPECT_EQ(RootCalls("StartWaitMessage"), (CallList{{"Please wait", "A cut-scene is playing"}}));
    panel->EndWaitMessage();
    EXPECT_EQ(panel->GetWaitMessage(), 0);
    EXPECT_EQ(RootCalls("EndWaitMessage").size(), 1u);

    // Takes away the stored root clip, so the next start has nothing to call and the state must
    // stay 0. It comes last because the earlier steps need the clip.
    panel->RemoveDictionaryEntry("InGamePanel");
    panel->StartWaitMessage(u"Please wait", u"");
    EXPECT_EQ(panel->GetWaitMessage(), 0) << "no container clip: no wait message";
}

TEST_F(InGamePanelEventsTest, ASubtitleNeedsATextATimeAndANumber)
{
    // Only this call has all it needs. The next three each break one condition: a time of 0, a
    // number of -1 and an empty text.
    InGameNotices::SetSubtitle(*panel, 1, u"Run!", 2.5f);
    InGameNotices::SetSubtitle(*panel, 1, u"Run!", 0.0f);
    InGameNotices::SetSubtitle(*panel, -1, u"Run!", 2.0f);
    InGameNotices::SetSubtitle(*panel, 2, u"", 2.0f);
    const auto calls = Container()->InvocationsOn("InGamePanel");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].function, "SetSubtitle");
    ASSERT_EQ(calls[0].args.size(), 3u);
    // The clip receives text, time, number, whereas SetSubtitle takes number, text, time.
    EXPECT_EQ(calls[0].args[0].GetString(), "Run!");
    EXPECT_DOUBLE_EQ(calls[0].args[1].GetNumber(), 2.5);
    EXPECT_EQ(calls[0].args[2].GetInt(), 1);
}

TEST_F(InGamePanelEventsTest, TheUIScaleIsClampedToItsRange)
{
    // The range is 30 to 220: 10 is raised to 30, 500 is lowered to 220, the limit 30 itself
    // stays, and 100 and 150 pass unchanged.
    const struct
    {
        int32_t option;
        int32_t applied;
    } cases[] = {{100, 100}, {10, 30}, {30, 30}, {500, 220}, {150, 150}};
    for (const auto& c : cases)
    {
        COptionManager::GetInstance().SetUIScalePer(c.option);
        // Changing the option alone is not relied on; this call brings the scale to the movie.
        panel->SetUIScale();
        VScaleformValue value;
        // Reads the value back from the clip's member, so the check covers what the movie holds
        // and not just the option.
        ASSERT_TRUE(panel->GetMovieValue("InGamePanel").GetMember("UIScaleValue", value));
        EXPECT_EQ(value.GetInt(), c.applied) << c.option;
    }
}
} // namespace
