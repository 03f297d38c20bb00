// The right-click menu over another player: which entries are enabled for a friend, a blocked player and a
// stranger, that picking oneself opens nothing, and that an arena match being entered shows a pop-up instead.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "GameClient/GameObject/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/BattleArenaMatchState.h"
#include "GameClient/Manager/CCommunityManager.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Widgets/QuillmarshContextMenu_cl.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/UI/InGame/InGamePanelFixture.h"

namespace
{
using Testing::InGamePanelFixture;

constexpr uint32_t kOwnId = 7;
constexpr uint32_t kOther = 42;

class InGamePanelContextMenuTest : public InGamePanelFixture
{
protected:
    void SetUp() override
    {
        InGamePanelFixture::SetUp();
        Activate();
        PumpAndUpdate();
        Testing::MakeLocalPlayer(objects, kOwnId);
        menu = panel->GetHudWidgetAs<QuillmarshContextMenu_cl>(5);
        popups[29114].id = 29114;
        popups[29114].buttonCount = 1;
    }
    void TearDown() override
    {
        CCommunityManager::GetInstance().SetFriend(kOther, false);
        CCommunityManager::GetInstance().SetBlocked(kOther, false);
        BattleArenaMatchState::GetInstance().SetMatchingState(0);
        InGamePanelFixture::TearDown();
    }
    // The enabled byte of each entry, by key, in the menu's order.
    std::vector<std::pair<int32_t, int>> Enabled() const
    {
        std::vector<std::pair<int32_t, int>> shown;
        for (const ContextMenuEntry& entry : menu->GetEntries())
            shown.emplace_back(entry.key, entry.enabled);
        return shown;
    }

    CObjectMng objects;
    QuillmarshContextMenu_cl* menu = nullptr;
};

using Shown = std::vector<std::pair<int32_t, int>>;

TEST_F(InGamePanelContextMenuTest, TheEntriesFollowTheFriendAndBlockLists)
{
    ASSERT_TRUE(panel->OpenPlayerContextMenu(kOther));
    EXPECT_EQ(Enabled(), (Shown{{10001, 1}, {10002, 1}, {10004, 1}, {10006, 1}, {10008, 1}})) << "a stranger";
    EXPECT_EQ(menu->GetTargetId(), static_cast<int32_t>(kOther));
    EXPECT_TRUE(panel->IsUIMode());

    CCommunityManager::GetInstance().SetFriend(kOther, true);
    ASSERT_TRUE(panel->OpenPlayerContextMenu(kOther));
    EXPECT_EQ(Enabled(), (Shown{{10001, 1}, {10002, 0}, {10004, 1}, {10006, 1}, {10008, 0}})) << "a friend";

    CCommunityManager::GetInstance().SetFriend(kOther, false);
    CCommunityManager::GetInstance().SetBlocked(kOther, true);
    ASSERT_TRUE(panel->OpenPlayerContextMenu(kOther));
    EXPECT_EQ(Enabled(), (Shown{{10001, 1}, {10002, 0}, {10004, 1}, {10006, 0}, {10008, 0}})) << "a blocked player";
}

TEST_F(InGamePanelContextMenuTest, OneselfTheItemLockAndAnArenaEntryOpenNoMenu)
{
    EXPECT_FALSE(panel->OpenPlayerContextMenu(kOwnId));
    panel->SetItemProcessLock(true);
    EXPECT_FALSE(panel->OpenPlayerContextMenu(kOther));
    panel->SetItemProcessLock(false);
    EXPECT_TRUE(menu->GetEntries().empty());

    BattleArenaMatchState::GetInstance().SetMatchingState(2);
    EXPECT_FALSE(panel->OpenPlayerContextMenu(kOther));
    EXPECT_EQ(GetMessageBox()->GetCurrentBoxId(), 29114);
    EXPECT_TRUE(menu->GetEntries().empty());
}

TEST_F(InGamePanelContextMenuTest, TradeIsBlockedWhileAShopIsOpenOrAnArenaMatchingRuns)
{
    EXPECT_FALSE(panel->IsTradeBlocked());
    BattleArenaMatchState::GetInstance().SetMatchingState(1);
    EXPECT_TRUE(panel->IsTradeBlocked());
    ASSERT_TRUE(panel->OpenPlayerContextMenu(kOther));
    EXPECT_EQ(Enabled()[2], (std::pair<int32_t, int>{10004, 0}));
    EXPECT_EQ(Enabled()[3], (std::pair<int32_t, int>{10006, 0}));
}
} // namespace
