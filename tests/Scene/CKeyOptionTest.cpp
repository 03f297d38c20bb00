/*
 * Checks the bindings of CKeyOption in two ways: the plain tests read them back or search them
 * after SetDefault, and the fixture tests ask whether an action counts as held or triggered on a
 * simulated pad. Pad values go from Vision::Testing through the triggers of a VInputMap to the
 * binding of an action, so the fixture maps its triggers before a test moves a control. The input
 * state is global, which is why the fixture resets it both before and after a test.
 */
#include <gtest/gtest.h>

#include "GameClient/Manager/CKeyOption.h"
#include "Platform/Engine/InputTesting.h"
#include "Platform/Engine/VisInput.h"
#include "Platform/Engine/VisInputMap.h"

namespace
{
TEST(CKeyOptionTest, DefaultsKeepThePrintScreenKeyModifiersAndTwoPadBindings)
{
    CKeyOption keys;
    const PadKeyBinding custom{PadKeyBinding::kKindButton, -1, 86, 0};
    keys.SetPadBinding(30, custom);
    keys.SetPadBinding(33, custom);
    // Key 77 keeps 188 because the defaults do not touch it. Key 13 goes from 100 to its default
    // 176 but keeps modifier 131, so SetDefault rewrites the key code alone.
    keys.SetKey(77, 188, 131);
    keys.SetKey(13, 100, 131);
    keys.SetDefault();
    EXPECT_EQ(keys.GetPadBinding(30), custom);
    EXPECT_EQ(keys.GetPadBinding(33), custom);
    EXPECT_EQ(keys.GetKeyCode(77), 188);
    EXPECT_EQ(keys.GetKeyCode(13), 176);
    EXPECT_EQ(keys.GetModifierCode(13), 131);
    EXPECT_EQ(keys.GetKeyCode(56), 154);
    EXPECT_EQ(keys.GetPadBinding(13), (PadKeyBinding{PadKeyBinding::kKindButton, 96, 82, 0}));
    // The -1 in second place means no modifier, and the -1 at the end picks the negative half of
    // trigger 85.
    EXPECT_EQ(keys.GetPadBinding(0), (PadKeyBinding{PadKeyBinding::kKindAxis, -1, 85, -1}));
    EXPECT_TRUE(keys.GetPadBinding(41).IsEmpty());
    EXPECT_EQ(keys.GetKeyCode(78), CKeyOption::kNoKey);
    EXPECT_FALSE(keys.SetKey(-1, 1, 1));
}

// Triggers 85 (an axis over controls 0 and 1), 82 and 96 (buttons on controls 2 and 3).
class CKeyOptionPadTest : public testing::Test
{
protected:
    void SetUp() override
    {
        Vision::Testing::ResetInput();
        Vision::Testing::ConnectPad(0, "pad");
        VJoypad& pad = VInputManagerPC::GetPad(0);
        map.MapInputDeviceControlAxis(85, pad, 0, 1, VInputOptions{});
        map.MapInputDeviceControl(82, pad, 2);
        map.MapInputDeviceControl(96, pad, 3);
        keys.SetDefault();
    }
    void TearDown() override { Vision::Testing::ResetInput(); }

    VInputMap map{100, 2};
    CKeyOption keys;
};

TEST_F(CKeyOptionPadTest, AnAxisIsHeldOnItsOwnHalfOnly)
{
    const struct
    {
        float value;
        bool up;
        bool down;
    } cases[] = {{-0.5f, true, false}, {0.5f, false, true}, {0.0f, false, false}};
    for (const auto& c : cases)
    {
        Vision::Testing::SetPadAxis(0, 0, 1, c.value);
        EXPECT_EQ(keys.IsPadActionHeld(&map, CKeyOption::kUp), c.up) << c.value;
        EXPECT_EQ(keys.IsPadActionHeld(&map, CKeyOption::kDown), c.down) << c.value;
    }
    EXPECT_FALSE(keys.IsPadActionHeld(nullptr, CKeyOption::kUp));
}

TEST_F(CKeyOptionPadTest, ACombinationNeedsItsModifierHeld)
{
    CKeyOption::PressedSet pressed{};
    // The set is indexed from trigger 80, so trigger 82 sits in slot 2.
    pressed[82 - 80] = 1;
    Vision::Testing::SetPadControl(0, 2, 1.0f);
    EXPECT_FALSE(keys.IsPadActionHeld(&map, 13)) << "first skill: d-pad left with L2";
    EXPECT_FALSE(keys.IsPadActionTriggered(pressed, &map, 13));
    EXPECT_TRUE(keys.IsPadActionTriggered(pressed, &map, 19)) << "first item: d-pad left alone";
    // Control 3 drives trigger 96, the modifier of action 13. The pressed set stays as it was, so
    // the modifier is read from the map.
    Vision::Testing::SetPadControl(0, 3, 1.0f);
    EXPECT_TRUE(keys.IsPadActionHeld(&map, 13));
    EXPECT_TRUE(keys.IsPadActionTriggered(pressed, &map, 13));
}

TEST_F(CKeyOptionPadTest, AStickBindingCountsInThePressedSetOnlyThroughItsModifier)
{
    CKeyOption::PressedSet pressed{};
    // Even with all slots set and the stick pushed up, a stick binding without a modifier does not
    // trigger.
    pressed.fill(1);
    Vision::Testing::SetPadAxis(0, 0, 1, -1.0f);
    EXPECT_FALSE(keys.IsPadActionTriggered(pressed, &map, CKeyOption::kUp));
    Vision::Testing::SetPadControl(0, 3, 1.0f);
    keys.SetPadBinding(CKeyOption::kUp, PadKeyBinding{PadKeyBinding::kKindAxis, 96, 85, -1});
    EXPECT_TRUE(keys.IsPadActionTriggered(pressed, &map, CKeyOption::kUp));
}

TEST(CKeyOptionFindTest, AButtonPairIsFoundInEitherOrder)
{
    CKeyOption keys;
    keys.SetDefault();
    EXPECT_EQ(keys.FindPadBinding(0, {PadKeyBinding::kKindButton, 96, 82, 0}), 13);
    EXPECT_EQ(keys.FindPadBinding(0, {PadKeyBinding::kKindButton, 82, 96, 0}), 13);
    EXPECT_EQ(keys.FindPadBinding(0, {PadKeyBinding::kKindAxis, -1, 84, 1}), 3);
    // A pair that no default uses gives -1.
    EXPECT_EQ(keys.FindPadBinding(0, {PadKeyBinding::kKindButton, 86, 92, 0}), -1);
}
} // namespace
