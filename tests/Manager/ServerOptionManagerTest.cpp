// The server's content switches: the defaults before the server speaks, and which changes reach the listening
// windows and the player market's option item.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Manager/CServerOptionManager.h"
#include "GameClient/Manager/IServerOptionView.h"

namespace
{
using Switches = std::array<uint8_t, CServerOptionManager::kOptionCount>;
// These numbers are labels to the test: RecordedWindows writes them into its text, so the expected
// strings below spell out 32, 59 and 16 and must change together with the constants.
constexpr int32_t kQuickMenu = 32;
constexpr int32_t kAttendanceDialog = 59;
constexpr int32_t kCashShopWidget = 16;

// Records what each window was told, as "dialog 32: 11=0".
class RecordedWindows final : public IServerOptionView
{
public:
    bool HasPanel() const override { return panel; }
    bool IsPlaySceneCurrent() const override { return false; }
    void EnableDialogContents(int32_t type, int32_t id, uint8_t value) override
    {
        // std::to_string promotes the uint8_t to int, so a value of 0 is recorded as the digit 0
        // and not as a null character.
        told.push_back("dialog " + std::to_string(type) + ": " + std::to_string(id) + "=" + std::to_string(value));
    }
    void EnableHudContents(int32_t index, int32_t id, uint8_t value) override
    {
        told.push_back("hud " + std::to_string(index) + ": " + std::to_string(id) + "=" + std::to_string(value));
    }
    bool panel = true;
    std::vector<std::string> told;
};

// The result equals the values Init sets, so a test that clears one entry changes exactly that id.
// The fill is needed because a local std::array of integers starts uninitialised.
Switches AllOn()
{
    Switches values;
    values.fill(1);
    return values;
}

// An item missing from the group reads as disabled, so a test has to see true first before a later
// false proves that the switch did it.
bool MarketItemEnabled()
{
    const auto& group = COptionManager::GetInstance().GetOptionItemGroup(4);
    const auto item = std::find_if(group.begin(), group.end(), [](const auto& entry) { return entry.id == 54; });
    return item != group.end() && item->enabled;
}

class ServerOptionManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The manager is a singleton and keeps what the previous test applied. Release empties the
        // values and Init sets them back to 1, so the pair has to run in this order.
        switches.Release();
        switches.Init();
        switches.ClearListeners();
        switches.SetView(&windows);
        COptionManager::GetInstance().BuildOptionItemTable();
    }
    void TearDown() override
    {
        // The singleton outlives the fixture, so it must let go of windows before that member is
        // destroyed.
        switches.SetView(nullptr);
        switches.Release();
        switches.Init();
    }

    CServerOptionManager& switches = CServerOptionManager::GetInstance();
    RecordedWindows windows;
};

TEST_F(ServerOptionManagerTest, EverySwitchIsOnUntilTheServerSpeaks)
{
    // The loop and the check on 14 together hold kOptionCount to at most 14: an id below the count
    // must read 1, and 14 must read 0.
    for (int32_t id = 0; id < CServerOptionManager::kOptionCount; ++id)
        EXPECT_EQ(switches.GetServerOption(id), 1) << id;
    EXPECT_EQ(switches.GetServerOption(14), 0) << "an id without a value";
    EXPECT_EQ(switches.GetServerOption(-1), 0);
    EXPECT_FALSE(switches.IsLoaded());
    switches.Release();
    EXPECT_EQ(switches.GetServerOption(0), 0) << "shutdown empties the values";
}

TEST_F(ServerOptionManagerTest, ALoadOfAllOnesTellsNobody)
{
    switches.AddListener(CServerOptionManager::kExchangeOption, kQuickMenu);
    // Listeners are told of differences from the values held, and all ones match the defaults. The
    // load still counts, so IsLoaded turns true.
    switches.ApplyServerOptions(AllOn());
    EXPECT_TRUE(windows.told.empty());
    EXPECT_TRUE(switches.IsLoaded());
}

TEST_F(ServerOptionManagerTest, TheMarketSwitchedOffTellsItsListenersAndDisablesItsOptionItem)
{
    ASSERT_TRUE(MarketItemEnabled());
    switches.AddListener(CServerOptionManager::kExchangeOption, kQuickMenu);
    // This widget's switch stays 1 in the first load, so it must not appear until the second.
    switches.AddHudListener(CServerOptionManager::kCashShopOption, kCashShopWidget);
    Switches values = AllOn();
    values[CServerOptionManager::kExchangeOption] = 0;
    switches.ApplyServerOptions(values);
    EXPECT_EQ(windows.told, std::vector<std::string>{"dialog 32: 11=0"});
    EXPECT_FALSE(MarketItemEnabled());
    values[CServerOptionManager::kExchangeOption] = 1;
    values[CServerOptionManager::kCashShopOption] = 0;
    switches.ApplyServerOptions(values);
    // The record grows over both loads. In the second, id 4 drops to 0 and id 11 returns to 1, so
    // 4 is told first although 11 was assigned first.
    EXPECT_EQ(windows.told, (std::vector<std::string>{"dialog 32: 11=0", "hud 16: 4=0", "dialog 32: 11=1"}))
        << "each changed id in id order";
    EXPECT_TRUE(MarketItemEnabled());
}

TEST_F(ServerOptionManagerTest, AListenerRegisteredTwiceIsToldOnce)
{
    for (int32_t i = 0; i < 2; ++i)
    {
        switches.AddListener(CServerOptionManager::kAttendanceOption, kAttendanceDialog);
        switches.AddHudListener(CServerOptionManager::kAttendanceOption, kCashShopWidget);
    }
    // Registered after the widget, yet told before it.
    switches.AddListener(CServerOptionManager::kAttendanceOption, kQuickMenu);
    Switches values = AllOn();
    values[CServerOptionManager::kAttendanceOption] = 0;
    switches.ApplyServerOptions(values);
    EXPECT_EQ(windows.told, (std::vector<std::string>{"dialog 59: 0=0", "dialog 32: 0=0", "hud 16: 0=0"}))
        << "the dialogs in the order they registered, then the widgets";
}

TEST_F(ServerOptionManagerTest, WithoutThePanelOnlyTheValuesChange)
{
    windows.panel = false;
    switches.AddListener(CServerOptionManager::kRaidOption, kQuickMenu);
    Switches values = AllOn();
    values[CServerOptionManager::kRaidOption] = 0;
    switches.ApplyServerOptions(values);
    EXPECT_TRUE(windows.told.empty());
    EXPECT_EQ(switches.GetServerOption(CServerOptionManager::kRaidOption), 0);
}
} // namespace
