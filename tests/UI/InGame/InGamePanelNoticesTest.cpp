// The container's notices: the server notice lines and chat line, the booster time texts, the positions on the
// design stage, and the notice link, which reaches only the web opener.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameClient/Manager/ContentsSnapshot.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/SystemHelp/InGameNotices.h"
#include "Platform/OS/Shell.h"
#include "Platform/OS/Testing.h"
#include "tests/UI/InGame/InGamePanelFixture.h"

namespace
{
using Testing::InGamePanelFixture;

// Calls the notice functions on an activated panel and reads the outcome from the container's
// recorded calls, the chat's lines and the collected shell requests. Setup loads a small string
// table and drains old shell requests, so counts start from the test's own actions. The stage
// conversion is a static function and is tested without the fixture. The ether test goes through
// the shared drop handler and therefore resets its total before and after.
class InGamePanelNoticesTest : public InGamePanelFixture
{
protected:
    void SetUp() override
    {
        InGamePanelFixture::SetUp();
        Activate();
        PumpAndUpdate();
        // Holds the hour, minute and second patterns, one notice text under 7 and the ether label.
        // Id 8 is absent on purpose for the lookup that must show nothing; Load has to follow,
        // since it reads these rows.
        uiStrings = {{28194, u"{0} h"}, {28195, u"{0} min"}, {38000, u"{0} s"}, {7, u"Welcome"}, {3115, u"Ether"}};
        uiText.Load();
        OS::Testing::TakeShellRequests();
    }
    std::vector<std::vector<std::string>> NoticeCalls() const
    {
        std::vector<std::vector<std::string>> calls;
        for (const auto& call : Container()->Invocations())
        {
            // The movie's function is spelled this way, and the filter has to match it exactly;
            // other calls in the log are skipped.
            if (call.function != "SetNotics") continue;
            std::vector<std::string> args;
            for (const auto& arg : call.args)
                args.push_back(arg.GetString());
            calls.push_back(args);
        }
        return calls;
    }
};

TEST(InGamePanelStageTest, ScreenPositionsLandOnTheDesignStage)
{
    // The inputs are screen centres and must land on 960, 540. On the 2560 wide screen x shrinks
    // from 1280 to 960 while y stays 540; on the 1280 by 720 screen both coordinates grow by half.
    const struct
    {
        float x, y, screenWidth, screenHeight, stageWidth, stageHeight, stageX, stageY;
    } cases[] = {
        {960, 540, 1920, 1080, 1920, 1080, 960, 540},
        {1280, 540, 2560, 1080, 2560, 1080, 960, 540},
        {640, 360, 1280, 720, 1920, 1080, 960, 540},
    };
    for (const auto& c : cases)
    {
        const StagePoint point =
            InGamePanel_cl::ScreenToStage(c.x, c.y, c.screenWidth, c.screenHeight, c.stageWidth, c.stageHeight);
        EXPECT_FLOAT_EQ(point.x, c.stageX) << c.screenWidth;
        EXPECT_FLOAT_EQ(point.y, c.stageY) << c.screenWidth;
    }
}

TEST_F(InGamePanelNoticesTest, AServerNoticeOfChannelElevenShowsEachWordAndOneChatLine)
{
    // The text splits at the semicolons and the empty piece between them is dropped, so the movie
    // gets the colour, "a" and "b", while the chat gets the pieces joined as "ab".
    InGameNotices::ShowServerNotice(*panel, 1, u"a;;b", u"FF0000");
    EXPECT_EQ(NoticeCalls(), (std::vector<std::vector<std::string>>{{"FF0000", "a", "b"}}));
    ASSERT_FALSE(FindDialog<ChattingDialog_cl>()->GetLines().empty());
    EXPECT_EQ(FindDialog<ChattingDialog_cl>()->GetLines().back().text, u"ab");

    EXPECT_EQ(FindDialog<ChattingDialog_cl>()->GetLines().back().colorText, u"FF0000") << "the line keeps its colour";
    EXPECT_EQ(FindDialog<ChattingDialog_cl>()->GetLines().back().channelType, 11);
    // GetString gives the same text for narrow and wide values, so the comparison above cannot
    // tell them apart; the kind of string is checked separately.
    for (const auto& call : Container()->Invocations())
    {
        if (call.function != "SetNotics") continue;
        for (const auto& arg : call.args)
            EXPECT_TRUE(arg.IsStringW()) << "the notice's texts are wide";
    }

    InGameNotices::ShowServerNotice(*panel, 3, u"x;y", u"00FF00");
    EXPECT_EQ(NoticeCalls().back(), (std::vector<std::string>{"00FF00", "xy"})) << "other channels keep one line";
    InGameNotices::ShowServerNotice(*panel, 1, u"", u"FF0000");
    InGameNotices::SetNotics(*panel, u"", {});
    // The two calls counted are those of "a;;b" and "x;y"; the empty text and the empty line list
    // add nothing.
    EXPECT_EQ(NoticeCalls().size(), 2u) << "no text, no lines: nothing shown";
}

TEST_F(InGamePanelNoticesTest, NoticesByTextIdShowOnlyTextsThatExist)
{
    InGameNotices::NoticeMessage(*panel, uint16_t{7});
    InGameNotices::NoticeMessage(*panel, uint16_t{8});
    EXPECT_EQ(NoticeCalls(), (std::vector<std::vector<std::string>>{{"", "Welcome"}}));
}

TEST_F(InGamePanelNoticesTest, BoosterTimesShowTheirLargestWholeUnit)
{
    const struct
    {
        int64_t seconds;
        std::u16string text;
        int32_t shown;
    } cases[] = {{3600, u"1 h", 1}, {60, u"1 min", 1}, {59, u"59 s", 59}, {7322, u"2 h", 2}, {0, u"", 0}, {-5, u"", 0}};
    for (const auto& c : cases)
    {
        // Starts at -1, a value no case expects, so the 0 for zero and negative times proves that
        // the function wrote it.
        int32_t shown = -1;
        // The remainder is dropped, not rounded: 7322 seconds are 2 hours, 2 minutes and 2 seconds
        // and show as "2 h". 59 is still seconds, 60 is already one minute.
        EXPECT_EQ(InGameNotices::BoosterTimeText(c.seconds, shown), c.text) << c.seconds;
        EXPECT_EQ(shown, c.shown) << c.seconds;
    }
}

TEST_F(InGamePanelNoticesTest, TheNoticeLinkOpensOnlyAnAbsoluteWebAddressAsOneArgument)
{
    Container()->CallExternal("onClickInGameNoticeLink", {VScaleformValue("https://example.org/news")});
    // This and the two calls after it must leave no request: a text without a web scheme, a file
    // address, and a call without any argument.
    Container()->CallExternal("onClickInGameNoticeLink", {VScaleformValue("calc.exe & del x")});
    Container()->CallExternal("onClickInGameNoticeLink", {VScaleformValue("file:///etc/passwd")});
    Container()->CallExternal("onClickInGameNoticeLink", {});
    const std::vector<OS::ShellRequest> requests = OS::Testing::TakeShellRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].file, "https://example.org/news");
    // The address goes whole into the file field; empty parameters show that no part of it was
    // split off as an argument.
    EXPECT_EQ(requests[0].parameters, "");
}
// The ether notice shows the running total at the pick-up's point on the design stage; once the movie reports the
// notice closed, the next pick-up counts from nothing.
TEST_F(InGamePanelNoticesTest, TheEtherNoticeShowsTheTotalUntilTheMovieClosesIt)
{
    DropObjectHandler& drops = ContentsSnapshot::GetInstance().GetDropObjectHandler();
    drops.ResetEtherTotal();
    EXPECT_EQ(drops.AddEther(3), 3);
    // Adds 4 to the 3 already counted, so the notice must show the total "+7" and not the last
    // pick-up.
    InGameNotices::SetEtherInfo(*panel, drops.AddEther(4), 960.0f, 540.0f);
    const auto calls = Container()->Invocations();
    ASSERT_FALSE(calls.empty());
    const auto& call = calls.back();
    EXPECT_EQ(call.function, "SetEtherInfo");
    ASSERT_EQ(call.args.size(), 4u);
    EXPECT_EQ(call.args[0].GetString(), "+7");
    EXPECT_EQ(call.args[1].GetString(), "Ether");
    // The expected point comes from the same conversion with its default sizes, so the check holds
    // whatever stage size is in effect.
    const StagePoint at = InGamePanel_cl::ScreenToStage(960.0f, 540.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(call.args[2].GetNumber()), at.x);
    EXPECT_FLOAT_EQ(static_cast<float>(call.args[3].GetNumber()), at.y);

    // The movie's report resets the total, so the next pick-up of 2 gives 2 where a kept total
    // would give 9.
    Container()->CallExternal("DeleteEtherInfo", {});
    EXPECT_EQ(drops.GetEtherTotal(), 0);
    EXPECT_EQ(drops.AddEther(2), 2);
    drops.ResetEtherTotal();
}
} // namespace
