// The global keys' view of the in-game panel and the game options: the UI-mode key reads the panel's own UI-mode flag
// after switching it, and a screenshot leaves the UI out when the game options' screenshot choice is not 0.
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/System/GlobalKeyHost.h"
#include "tests/Scene/PlaySceneFixture.h"

#include <gtest/gtest.h>

namespace
{
using GlobalKeyHostPanelTest = Testing::PlaySceneFixture;

TEST_F(GlobalKeyHostPanelTest, TheUIModeFlagIsThePanelsAndTheKeySwitchesItBothWays)
{
    GlobalKeyHost host;
    if (panel->IsUIMode()) panel->ToggleUIMode(false);
    ASSERT_FALSE(panel->IsUIMode());
    EXPECT_FALSE(host.IsUIModeFlagSet());
    host.ToggleUIMode();
    EXPECT_TRUE(panel->IsUIMode());
    EXPECT_TRUE(host.IsUIModeFlagSet());
    host.ToggleUIMode();
    EXPECT_FALSE(panel->IsUIMode());
    EXPECT_FALSE(host.IsUIModeFlagSet());
}

TEST_F(GlobalKeyHostPanelTest, AScreenshotLeavesTheUIOutWhenTheGameOptionsSayNotZero)
{
    const GlobalKeyHost host;
    CGameOption& options = COptionManager::GetInstance().GetGameOption();
    const int32_t saved = options.m_iScreenshotExt;
    for (const auto& [value, hidden] : {std::pair{0, false}, std::pair{1, true}, std::pair{2, true}})
    {
        options.m_iScreenshotExt = value;
        EXPECT_EQ(host.IsHideUIOnScreenshot(), hidden) << value;
    }
    options.m_iScreenshotExt = saved;
}
} // namespace
