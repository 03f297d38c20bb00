// The quick menu follows the server's content switches: once its movie is ready it listens to the switches of the
// contents it offers, and a switch that changes hides or shows that content's button.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "GameClient/Manager/CServerOptionManager.h"
#include "GameClient/Scene/ServerOptionWindows.h"
#include "GameClient/UI/Dungeon/RankingListDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/System/QuickMenuDialog_cl.h"
#include "tests/Support/LogCapture.h"
#include "tests/UI/InGame/InGamePanelFixture.h"

namespace
{
using MenuSwitches = std::array<uint8_t, CServerOptionManager::kOptionCount>;
using MenuCallArguments = std::vector<std::vector<std::string>>;

// Returned by value, so each test changes its own copy. Starting from all ones means the entries a
// test sets to 0 are the only ones switched off.
MenuSwitches EverySwitchOn()
{
    MenuSwitches values{};
    values.fill(1);
    return values;
}

// Works on the activated in-game panel and not on a lone dialog, because the raid switch also
// reaches the ranking window's tabs.
class QuickMenuServerOptionsTest : public Testing::InGamePanelFixture
{
protected:
    // The movie is registered and the switches are cleared of old listeners before the panel is
    // activated. Clearing them afterwards would also drop whatever the menu had registered while
    // loading.
    void SetUp() override
    {
        InGamePanelFixture::SetUp();
        movies.RegisterMovieScript("quickmenu.gfx", Testing::SampleMovie("quickmenu"));
        switches.Release();
        switches.Init();
        switches.ClearListeners();
        switches.SetView(&ServerOptionWindows::GetInstance());
        Activate();
        PumpAndUpdate();
        menu = Dialog(QuickMenuDialog_cl::kDialogType);
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(menu->HasFlashRoot());
        // The menu's first fill hides the buttons its configuration switches off; the tests count from after it.
        filled = CallCount(QuickMenuDialog_cl::kRootClip);
    }
    // The view and the listeners go before the base fixture takes the panel down, so the switch
    // singleton holds no listener of a menu that is gone. Release and Init then give the next test
    // fresh values.
    void TearDown() override
    {
        switches.SetView(nullptr);
        switches.ClearListeners();
        switches.Release();
        switches.Init();
        InGamePanelFixture::TearDown();
    }

    CServerOptionManager& switches = CServerOptionManager::GetInstance();
    QuillmarshDialogBase_cl* menu = nullptr;
    // Start index for Calls: the number of root clip calls recorded by the end of SetUp.
    size_t filled = 0;
};

TEST_F(QuickMenuServerOptionsTest, TheMarketAndRaidSwitchesHideAndShowTheirButtonsOnce)
{
    // If each call added another listener, one switch change would push the same button several
    // times, and the list of exactly "14" and "13" below would not match.
    menu->OnMovieReady();
    menu->OnMovieReady(); // ready again: still one listener per switch
    menu->OnMovieReady();
    MenuSwitches values = EverySwitchOn();
    values[CServerOptionManager::kRaidOption] = 0;
    values[CServerOptionManager::kExchangeOption] = 0;
    switches.ApplyServerOptions(values);
    EXPECT_EQ(Calls(QuickMenuDialog_cl::kRootClip, "PushHideBtnIndex", filled), (MenuCallArguments{{"14"}, {"13"}})) << "in switch order";
    EXPECT_TRUE(Calls(QuickMenuDialog_cl::kRootClip, "PopHideBtnIndex", filled).empty());
    values[CServerOptionManager::kExchangeOption] = 1;
    // Only the exchange entry differs from the values applied before, so only button 13 is popped.
    // Raid is still 0 and must not push 14 a second time.
    switches.ApplyServerOptions(values);
    EXPECT_EQ(Calls(QuickMenuDialog_cl::kRootClip, "PopHideBtnIndex", filled), (MenuCallArguments{{"13"}}));
    EXPECT_EQ(Calls(QuickMenuDialog_cl::kRootClip, "PushHideBtnIndex", filled).size(), 2u) << "the raid switch did not change";
}

TEST_F(QuickMenuServerOptionsTest, TheRaidSwitchHidesTheRankingWindowsRaidTowerAndDistrictTabsButNotItsOperationTab)
{
    RankingListDialog_cl* ranking = FindDialog<RankingListDialog_cl>();
    ASSERT_NE(ranking, nullptr);
    menu->OnMovieReady();
    MenuSwitches values = EverySwitchOn();
    values[CServerOptionManager::kRaidOption] = 0;
    switches.ApplyServerOptions(values);
    // The operation tab is checked while raid is off: it shares the window with the three hidden
    // tabs but does not depend on this switch.
    EXPECT_TRUE(ranking->IsTabVisible(RankingListDialog_cl::kOperationPage));
    for (const int32_t tab :
         {RankingListDialog_cl::kRaidPage, RankingListDialog_cl::kTowerPage, RankingListDialog_cl::kDistrict6Page})
        EXPECT_FALSE(ranking->IsTabVisible(tab)) << tab;
    // Hiding is not final: with the switch back at 1 the district tab has to return.
    switches.ApplyServerOptions(EverySwitchOn());
    EXPECT_TRUE(ranking->IsTabVisible(RankingListDialog_cl::kDistrict6Page));
}

TEST_F(QuickMenuServerOptionsTest, ASwitchTheMenuDoesNotOfferIsLogged)
{
    // Capturing starts before the call, since the message is written during it.
    const Testing::LogCapture& log = CaptureLog();
    // Index 5 belongs to no button of the menu, so the request ends in the log and nothing is
    // hidden in the movie.
    menu->SetEnableContents(5, false);
    EXPECT_TRUE(log.Contains("QuickMenuDialog_cl::SetEnableContents invalid index(5)"));
    EXPECT_TRUE(Calls(QuickMenuDialog_cl::kRootClip, "PushHideBtnIndex", filled).empty());
}
} // namespace
