// The ranking window's frame: the movie's tab report selects the page and the page's first list (a tab already
// shown changes nothing), and the raid and battle-operation switches of the server enable the window, closing it
// only when both are off.
#include "GameClient/Manager/CServerOptionManager.h"
#include "GameClient/Scene/ServerOptionWindows.h"
#include "GameClient/UI/Dungeon/RankingListDialog_cl.h"
#include "tests/UI/InGame/InGamePanelFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace
{
constexpr const char* kRankingRoot = RankingListDialog_cl::kRootClip;

class RankingListDialogTest : public Testing::InGamePanelFixture
{
protected:
    void SetUp() override
    {
        InGamePanelFixture::SetUp();
        ScaleformMovieScript script = ChildScript(kRankingRoot, RankingListDialog_cl::kLoadCallback);
        const std::string root = kRankingRoot;
        script.Clip(root + ".SteelGravePage").Clip(root + ".SteelGravePage.ChapterList");
        script.Member(root + ".SteelGravePage.ChapterList.selectedIndex", VScaleformValue(3));
        script.Clip(root + ".D6Page").Clip(root + ".D6Page.btnCategory0");
        script.Member(root + ".D6Page.btnCategory0.selected", VScaleformValue(false));
        movies.RegisterMovieScript("ranking.gfx", script);
        options.Release();
        options.Init();
        options.ClearListeners();
        options.SetView(&ServerOptionWindows::GetInstance());
        Activate();
        PumpAndUpdate();
        ranking = panel->Find<RankingListDialog_cl>();
        ASSERT_NE(ranking, nullptr);
    }
    void TearDown() override
    {
        options.SetView(nullptr);
        options.ClearListeners();
        options.Release();
        options.Init();
        InGamePanelFixture::TearDown();
    }
    // The window's movie loads on its first opening; the movie's clip starts hidden, as the window does.
    void OpenWindow()
    {
        panel->Toggle(RankingListDialog_cl::kDialogType, nullptr);
        PumpAndUpdate();
        PumpAndUpdate();
        ASSERT_TRUE(ranking->HasFlashRoot());
        ranking->SetVisible(false);
        ASSERT_TRUE(panel->Toggle(RankingListDialog_cl::kDialogType, nullptr));
        ASSERT_TRUE(ranking->IsOpen());
    }
    void ReportTab(int32_t page) const
    {
        Container()->CallExternal("ChangeRankingTab", {ScaleformScriptArg(static_cast<double>(page))});
    }
    VScaleformValue Member(const std::string& path) const
    {
        VScaleformValue value;
        ranking->GetMovieValue(kRankingRoot).GetMember(path, value);
        return value;
    }
    static std::array<uint8_t, CServerOptionManager::kOptionCount> AllOn()
    {
        std::array<uint8_t, CServerOptionManager::kOptionCount> values{};
        values.fill(1);
        return values;
    }

    CServerOptionManager& options = CServerOptionManager::GetInstance();
    RankingListDialog_cl* ranking = nullptr;
};

TEST_F(RankingListDialogTest, TheReportedTabSelectsItsPagesFirstListAndTheSameTabAgainNothing)
{
    OpenWindow();
    EXPECT_EQ(ranking->GetCurrentPage(), RankingListDialog_cl::kNoPage) << "no page before the movie reports one";
    ReportTab(RankingListDialog_cl::kDistrict6Page);
    EXPECT_EQ(ranking->GetCurrentPage(), RankingListDialog_cl::kDistrict6Page);
    EXPECT_TRUE(Member("D6Page.btnCategory0.selected").GetBool());
    EXPECT_EQ(ranking->GetSelectedId(), 2) << "the season-best list";
    ReportTab(RankingListDialog_cl::kTowerPage);
    EXPECT_EQ(ranking->GetCurrentPage(), RankingListDialog_cl::kTowerPage);
    EXPECT_EQ(Member("SteelGravePage.ChapterList.selectedIndex").GetNumber(), 0.0);
    ranking->GetMovieValue(kRankingRoot).SetMember("SteelGravePage.ChapterList.selectedIndex", VScaleformValue(4));
    ReportTab(RankingListDialog_cl::kTowerPage);
    EXPECT_EQ(Member("SteelGravePage.ChapterList.selectedIndex").GetNumber(), 4.0) << "the tab shown already";
}

TEST_F(RankingListDialogTest, TheWindowStaysUsableWhileEitherSwitchIsOnAndClosesWhenBothGoOff)
{
    OpenWindow();
    std::array<uint8_t, CServerOptionManager::kOptionCount> values = AllOn();
    values[CServerOptionManager::kRaidOption] = 0;
    options.ApplyServerOptions(values);
    EXPECT_TRUE(ranking->GetEnable()) << "the battle operations are still on";
    EXPECT_TRUE(ranking->IsOpen());
    values[CServerOptionManager::kBattleOperationOption] = 0;
    options.ApplyServerOptions(values);
    EXPECT_FALSE(ranking->GetEnable());
    EXPECT_FALSE(ranking->IsOpen()) << "both off close the open window";
    options.ApplyServerOptions(AllOn());
    EXPECT_TRUE(ranking->GetEnable());
}
} // namespace
