// Key texts and pad texts of the option files: parsing them into codes and bindings and writing them back.
#include <gtest/gtest.h>

#include <string>

#include "GameClient/Manager/COptionManager.h"
#include "GameClient/System/CKeyboardBuffer.h"
#include "Platform/Engine/InputTesting.h"
#include "Platform/OS/TextConvert.h"

namespace
{
// Codes used here: 127 stands for no key and no modifier, 131 for the modifier written "c". Only
// the first two pieces count: "a+b+c" gives the key of b (193) and no modifier, as "a" names none.
// With a single piece the text is the key, so "c+" is the key C (194). The two halves fail
// separately: "x+Q" keeps its key and "c+nothing" keeps its modifier. Digits such as "125" are
// looked up as a name, not taken as a code.
TEST(OptionKeyNamesTest, AKeyTextParsesIntoItsKeyAndModifier)
{
    const COptionManager options;
    const struct
    {
        const char* text;
        int32_t key;
        int32_t modifier;
    } cases[] = {
        {"c+Q", 208, 131}, {"Q", 208, 127},      {"q", 208, 127},  {"+", 127, 127},   {"c+", 194, 127},
        {"a+b+c", 193, 127}, {"", 127, 127},     {"125", 127, 127}, {"C+f12", 248, 131}, {"Left Click", 100, 127},
        {"c+Print Screen", 188, 131}, {"x+Q", 208, 127}, {"c+nothing", 127, 131},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(options.ParseKeyText(c.text), c.key);
        EXPECT_EQ(options.ParseModifierText(c.text), c.modifier);
    }
    EXPECT_EQ(options.ParseKeyText(nullptr), 127);
    EXPECT_EQ(options.ParseModifierText(nullptr), 127);
}

// A modifier without a name, such as 129, is left out of the text. The no-key code has an empty
// name, so 127 with 131 still writes "c+", while a key without any name, such as 105, leaves the
// caller's string alone.
TEST(OptionKeyNamesTest, AKeyTextIsWrittenWithTheModifierNameOnlyWhenItHasOne)
{
    const COptionManager options;
    const struct
    {
        int32_t key;
        int32_t modifier;
        std::string expected;
    } cases[] = {
        {208, 131, "c+Q"}, {208, 127, "Q"}, {208, 129, "Q"}, {127, 131, "c+"}, {105, 131, "untouched"},
        {262, 127, "\\"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.expected);
        // The starting text tells a string that was not written from one that was written empty.
        std::string text = "untouched";
        options.FormatKeyText(c.key, c.modifier, text);
        EXPECT_EQ(text, c.expected);
    }
}

// Both lookups answer 127 for a name they do not know, the same value that means no key or no
// modifier.
TEST(OptionKeyNamesTest, NamesAreFoundWithoutRegardToCase)
{
    const COptionManager options;
    EXPECT_EQ(options.FindKeyCodeByName(u"page UP"), 152);
    EXPECT_EQ(options.FindKeyCodeByName(u"keypad 7"), 231);
    EXPECT_EQ(options.FindKeyCodeByName(u"nothing"), 127);
    EXPECT_EQ(options.FindModifierCodeByName(u"C"), 131);
    EXPECT_EQ(options.FindModifierCodeByName(u"d"), 127);
}

TEST(OptionKeyNamesTest, TheHeldModifierIsTheLeftControlKeyOfTheKeyboardBuffer)
{
    const COptionManager options;
    CKeyboardBuffer::CreateInstance();
    EXPECT_EQ(options.GetHeldModifier(), 127);
    // The second argument 0 leaves the key held and 1 releases it, as the two readings after the
    // calls show.
    CKeyboardBuffer::Get()->PushKey(131, 0);
    EXPECT_EQ(options.GetHeldModifier(), 131);
    CKeyboardBuffer::Get()->PushKey(131, 1);
    EXPECT_EQ(options.GetHeldModifier(), 127);
    // The buffer is a shared instance, so it must go before the test ends; the last check uses its
    // absence to show that the lookup copes without one.
    CKeyboardBuffer::DestroyInstance();
    EXPECT_EQ(options.GetHeldModifier(), 127) << "no buffer";
}

// A stick with a suffix becomes an axis: UP and LEFT give -1, DOWN and RIGHT give 1, so "LS_DOWN"
// is axis 85 with 1. A bare "LS" or "rs" is the stick's button (86 or 89) with direction 0. Plain
// button names match in either case, and unknown text gives -1.
TEST(OptionKeyNamesTest, APadTextParsesIntoAControlAndADirection)
{
    const COptionManager options;
    const struct
    {
        const char* text;
        int32_t code;
        int32_t direction;
    } cases[] = {
        {"LS_UP", 85, -1},   {"LS_DOWN", 85, 1},  {"LS_LEFT", 84, -1}, {"LS_RIGHT", 84, 1}, {"RS_LEFT", 87, -1},
        {"RS_UP", 88, -1},   {"dpad_left", 82, 0}, {"l2", 96, 0},      {"R1", 99, 0},      {"LS", 86, 0},
        {"rs", 89, 0},       {"ls_UP", 88, -1},   {"", -1, 0},         {"Q", -1, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        // 7 is no valid direction, so a parse that left the output unwritten would be noticed,
        // also where 0 is expected.
        int32_t direction = 7;
        EXPECT_EQ(options.ParsePadButton(c.text, direction), c.code);
        EXPECT_EQ(direction, c.direction);
    }
    int32_t direction = 7;
    EXPECT_EQ(options.ParsePadButton(nullptr, direction), -1);
    EXPECT_EQ(direction, 0);
}

// The binding's values are, in order, 1 for a button or 0 for an axis, the control held with it
// (-1 for none), the main control and the axis direction. "L2+RS_RIGHT" is therefore {0, 96, 87,
// 1}.
TEST(OptionKeyNamesTest, APadBindingRoundTripsThroughItsStoredText)
{
    const COptionManager options;
    const struct
    {
        const char* text;
        PadKeyBinding binding;
    } cases[] = {
        {"DPAD_LEFT+A", {1, 82, 92, 0}},
        {"LS_UP", {0, -1, 85, -1}},
        {"L2+RS_RIGHT", {0, 96, 87, 1}},
        {"L1", {1, -1, 98, 0}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        PadKeyBinding binding;
        options.ParsePadBinding(&binding, c.text);
        EXPECT_EQ(binding, c.binding);
        std::u16string text;
        // The last argument asks for the stored form, which does not depend on a connected pad, so
        // the text can be compared with the input.
        ASSERT_TRUE(options.FormatPadBinding(&binding, &text, true));
        EXPECT_EQ(OS::Utf16ToUtf8(text), c.text);
    }
}

TEST(OptionKeyNamesTest, APadTextThatNamesNothingGivesAButtonWithoutControl)
{
    const COptionManager options;
    const PadKeyBinding kept{0, 96, 87, 1};
    PadKeyBinding binding = kept;
    // The trailing plus leaves only one piece, and such a text does not touch the binding.
    options.ParsePadBinding(&binding, "A+");
    EXPECT_EQ(binding, kept) << "one piece after the split: unchanged";
    options.ParsePadBinding(&binding, "");
    EXPECT_EQ(binding, (PadKeyBinding{1, -1, -1, 0}));
    std::u16string text = u"old";
    EXPECT_TRUE(options.FormatPadBinding(&binding, &text, true));
    EXPECT_EQ(text, u"");
    // A default binding is refused and the text stays, unlike the parsed one above, which is a
    // button without control and is written as an empty text.
    const PadKeyBinding empty;
    text = u"old";
    EXPECT_FALSE(options.FormatPadBinding(&empty, &text, true));
    EXPECT_EQ(text, u"old");
    EXPECT_FALSE(options.FormatPadBinding(nullptr, &text, true));
    // Without a target there is nothing to compare; the call only has to return.
    options.ParsePadBinding(nullptr, "A");
}

TEST(OptionKeyNamesTest, TheDisplayNameFollowsThePadKind)
{
    const COptionManager options;
    const struct
    {
        const char* device;
        int32_t code;
        const char16_t* display;
    } cases[] = {
        {"Xbox 360 Controller", 96, u"LB"},
        {"DualSense Edge", 99, u"RT"},
        {"Wireless Controller", 96, u"L1"},
        {"Wireless Controller", 92, u"\u25CB"},
        {"Wireless Controller", 80, u"D_UP"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.device);
        Vision::Testing::ConnectPad(0, c.device);
        std::u16string name;
        // The second argument is the axis direction, 0 for a button. The false asks for the
        // display form, which depends on the device name: code 96 is "LB" on the Xbox pad and "L1"
        // on the wireless one.
        options.GetPadButtonName(c.code, 0, name, false);
        EXPECT_EQ(name, c.display);
        options.GetPadButtonName(c.code, 0, name, true);
        EXPECT_NE(name, u"");
    }
    // The wireless pad of the last case is still connected here, and its display name for 96 was
    // "L1".
    std::u16string name;
    options.GetPadButtonName(96, 0, name, true);
    EXPECT_EQ(name, u"L2") << "the stored form does not follow the pad";
    options.GetPadButtonName(85, 0, name, true);
    EXPECT_EQ(name, u"LS") << "an axis without a direction has no suffix";
    options.GetPadButtonName(100, 0, name, true);
    EXPECT_EQ(name, u"");
    // The simulated pad outlives the test's objects, so it is removed for the tests that follow.
    Vision::Testing::DisconnectPad(0);
}
} // namespace
