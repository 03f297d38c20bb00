// The display texts of the key bindings: key names, the Ctrl modifier and unbound actions.
#include <gtest/gtest.h>

#include <string>

#include "GameClient/Manager/COptionManager.h"

namespace
{
// The one action kJump is rebound for each case. A modifier shows only if it has a name, so 159
// with 130 reads "Space". Without a key name the whole text is empty, even with Ctrl: no key plus
// kCtrl gives "" here, where FormatKeyText writes "c+".
TEST(OptionKeyTextTest, AnActionsTextIsItsKeysNameWithTheModifierBeforeIt)
{
    COptionManager options;
    constexpr int32_t kNone = CKeyOption::kNoKey;
    constexpr int32_t kCtrl = CKeyOption::kModifierKey;
    const struct
    {
        int32_t key;
        int32_t modifier;
        std::u16string text;
    } kCases[] = {
        {214, kNone, u"W"},          {208, kCtrl, u"c+Q"},       {204, kNone, u"M"},
        {205, kNone, u"N"},          {206, kNone, u"O"},         {207, kNone, u"P"},
        {217, kNone, u"Z"},          {175, kNone, u"0"},         {184, kNone, u"9"},
        {229, kNone, u"KeyPad 5"},   {237, kNone, u"F1"},        {248, kCtrl, u"c+F12"},
        {262, kNone, u"\\"},         {100, kNone, u"Left Click"}, {107, kNone, u"Extra2 Click"},
        {188, kNone, u"Print Screen"}, {159, 130, u"Space"},     {105, kNone, u""},
        {131, kNone, u""},           {kNone, kCtrl, u""},
    };
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.key);
        ASSERT_TRUE(options.GetKeyOption().SetKey(CKeyOption::kJump, c.key, c.modifier));
        EXPECT_EQ(options.GetKeyText(CKeyOption::kJump), c.text);
    }
    // kActionCount and -1 lie just outside the range of actions on either side.
    EXPECT_EQ(options.GetKeyText(CKeyOption::kActionCount), u"") << "no action";
    EXPECT_EQ(options.GetKeyText(-1), u"");
}

// A null pointer means the code has no name, while the no-key code has a name that is empty.
// Callers must test the pointer before reading it, as the assertions do here.
TEST(OptionKeyTextTest, TheNoKeyCodeHasTheEmptyNameAndAnUnnamedCodeHasNone)
{
    const COptionManager options;
    ASSERT_NE(options.GetKeyName(CKeyOption::kNoKey), nullptr);
    EXPECT_EQ(*options.GetKeyName(CKeyOption::kNoKey), u"");
    EXPECT_EQ(options.GetKeyName(132), nullptr) << "the control keys have no key name";
    ASSERT_NE(options.GetModifierName(CKeyOption::kModifierKey), nullptr);
    EXPECT_EQ(*options.GetModifierName(CKeyOption::kModifierKey), u"c");
    EXPECT_EQ(options.GetModifierName(129), nullptr);
}

TEST(OptionKeyTextTest, AFirstRegistrationKeepsItsName)
{
    COptionManager options;
    // 214 already has the name "W", so the second registration is ignored; 105 had none and takes
    // the new one.
    options.AddKeyName(u"Other", 214);
    EXPECT_EQ(*options.GetKeyName(214), u"W");
    options.AddKeyName(u"Spare", 105);
    EXPECT_EQ(*options.GetKeyName(105), u"Spare");
}
} // namespace
