#include "GameClient/System/AccessibilityShortcutKeys.h"
#include "GameClient/System/LowLevelKeyboardHook.h"

#include "Platform/OS/Testing.h"

#include <gtest/gtest.h>

namespace
{

TEST(LowLevelKeyboardHookTest, FullScreenSwallowsTheWindowsKeysAndAltTabOnly)
{
    struct Case
    {
        const char* name;
        int32_t screenMode;
        uint32_t message;
        uint32_t vk;
        uint32_t flags;
        bool swallowed;
    };
    const Case cases[] = {
        {"left Windows key in full screen", 2, OS::kWmKeyDown, OS::kVkLeftWindows, 0, true},
        {"right Windows key released in full screen", 2, OS::kWmKeyUp, OS::kVkRightWindows, 0, true},
        {"Alt+Tab in full screen", 2, OS::kWmSysKeyDown, OS::kVkTab, OS::kLlkhfAltDown, true},
        {"Alt+Tab released in full screen", 2, OS::kWmSysKeyUp, OS::kVkTab, OS::kLlkhfAltDown, true},
        {"Tab without Alt in full screen", 2, OS::kWmKeyDown, OS::kVkTab, 0, false},
        {"another key in full screen", 2, OS::kWmKeyDown, 'A', OS::kLlkhfAltDown, false},
        {"Windows key in a window", 0, OS::kWmKeyDown, OS::kVkLeftWindows, 0, false},
        {"Alt+Tab in a borderless window", 1, OS::kWmSysKeyDown, OS::kVkTab, OS::kLlkhfAltDown, false},
        {"not a key message", 2, 0x0200, OS::kVkLeftWindows, 0, false},
    };
    int32_t screenMode = 0;
    ASSERT_TRUE(LowLevelKeyboardHook::Install([&screenMode] { return screenMode; }));
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        screenMode = c.screenMode;
        EXPECT_EQ(OS::Testing::FeedKeyboardHook(c.message, c.vk, c.flags), c.swallowed);
    }
    LowLevelKeyboardHook::Uninstall();
    EXPECT_FALSE(OS::Testing::IsKeyboardHookInstalled());
}

struct Settings
{
    OS::StickyKeys sticky;
    OS::ToggleKeys toggle;
    OS::FilterKeys filter;
};

Settings ReadSettings()
{
    Settings now;
    OS::GetStickyKeys(now.sticky);
    OS::GetToggleKeys(now.toggle);
    OS::GetFilterKeys(now.filter);
    return now;
}

TEST(AccessibilityShortcutKeysTest, ShortcutsOfFeaturesThatAreOffAreDisabledAndEverythingIsRestored)
{
    OS::Testing::ResetDesktop();
    const OS::StickyKeys sticky{8, OS::kAccessAvailable | OS::kAccessHotKeyActive | OS::kAccessConfirmHotKey};
    const OS::ToggleKeys toggle{8, OS::kAccessOn | OS::kAccessHotKeyActive};
    const OS::FilterKeys filter{24, OS::kAccessAvailable | OS::kAccessHotKeyActive, 1000, 500, 30, 0};
    ASSERT_TRUE(OS::SetStickyKeys(sticky) && OS::SetToggleKeys(toggle) && OS::SetFilterKeys(filter));

    AccessibilityShortcutKeys keys;
    keys.Save();
    keys.AllowAccessibilityShortcutKeys(false);
    const Settings during = ReadSettings();
    EXPECT_EQ(during.sticky, (OS::StickyKeys{8, OS::kAccessAvailable}));
    EXPECT_EQ(during.toggle, toggle) << "toggle keys are on, so their shortcut stays";
    EXPECT_EQ(during.filter, (OS::FilterKeys{24, OS::kAccessAvailable, 1000, 500, 30, 0})) << "only the flags change";

    keys.AllowAccessibilityShortcutKeys(false);
    keys.AllowAccessibilityShortcutKeys(true);
    const Settings after = ReadSettings();
    EXPECT_EQ(after.sticky, sticky);
    EXPECT_EQ(after.toggle, toggle);
    EXPECT_EQ(after.filter, filter);
    OS::Testing::ResetDesktop();
}
// Start-up takes the shortcuts off and the world services do so again over what it left; they give back in
// the reverse order, so the user gets their own settings, not the game's.
TEST(AccessibilityShortcutKeysTest, ASecondSaveOverTheFirstGivesTheUsersSettingsBackWhenEndedInReverse)
{
    OS::Testing::ResetDesktop();
    const OS::StickyKeys sticky{8, OS::kAccessAvailable | OS::kAccessHotKeyActive | OS::kAccessConfirmHotKey};
    ASSERT_TRUE(OS::SetStickyKeys(sticky));
    AccessibilityShortcutKeys startUp;
    AccessibilityShortcutKeys world;
    startUp.Save();
    startUp.AllowAccessibilityShortcutKeys(false);
    world.Save();
    world.AllowAccessibilityShortcutKeys(false);
    EXPECT_EQ(ReadSettings().sticky, (OS::StickyKeys{8, OS::kAccessAvailable}));
    world.AllowAccessibilityShortcutKeys(true);
    EXPECT_EQ(ReadSettings().sticky, (OS::StickyKeys{8, OS::kAccessAvailable})) << "the game's, until start-up ends";
    startUp.AllowAccessibilityShortcutKeys(true);
    EXPECT_EQ(ReadSettings().sticky, sticky);
    OS::Testing::ResetDesktop();
}

TEST(AccessibilityShortcutKeysTest, WritingBackWithoutASaveChangesNothing)
{
    OS::Testing::ResetDesktop();
    const OS::FilterKeys filter{24, OS::kAccessAvailable | OS::kAccessHotKeyActive, 1000, 500, 30, 0};
    ASSERT_TRUE(OS::SetFilterKeys(filter));
    AccessibilityShortcutKeys keys;
    keys.AllowAccessibilityShortcutKeys(true);
    keys.AllowAccessibilityShortcutKeys(false);
    EXPECT_EQ(ReadSettings().filter, filter);
    OS::Testing::ResetDesktop();
}
} // namespace
