/*
 * Covers the text helpers: filling placeholders, converting between UTF-16, UTF-8 and code page
 * 949 within fixed buffers, checking names, and finding the texts of classes, skills and buffs.
 * Each test starts from a reset UI environment and the same four text rows; tests that need
 * character, skill, buff or filter rows build a CharacterTables object of their own. Lookups that
 * fail are expected to give an empty text, not an error.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstring>

#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/UIEnvironment.h"
#include "Platform/Engine/VString.h"
#include "Platform/OS/TextConvert.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/UITextRows.h"

namespace
{
class UITextTest : public testing::Test
{
protected:
    void SetUp() override
    {
        GetUIEnvironment() = UIEnvironment{};
        // Text 10 repeats a placeholder, 391 is shared by the number, unit and class name checks,
        // 5330 is the one GetIndexedUIText(1) reads, and 20 has characters that take two bytes in
        // code page 949.
        uiText.texts = {{10, u"{0} hits {1}, {0} again"}, {391, u"{0} sec"}, {5330, u"indexed"}, {20, u"가나 {0}"}};
        uiText.Load();
    }
    void TearDown() override
    {
        GetUIEnvironment() = UIEnvironment{};
    }

    Testing::UITextRows uiText;
};

TEST_F(UITextTest, PlaceholdersAreFilledFromTheArguments)
{
    // The results are computed while this array is built, so the loop only compares them. Filling
    // goes argument by argument and stops at the first null, which leaves that placeholder and the
    // later ones in the text. The partial form takes the number of placeholders and the number to
    // fill, then renumbers the rest from zero: with one of three filled, "{1}-{2}" becomes
    // "{0}-{1}".
    const struct
    {
        const char* name;
        std::u16string result;
        std::u16string expected;
    } kCases[] = {
        {"every occurrence", FormatUIString(10, {u"A", u"B"}), u"A hits B, A again"},
        {"null first argument leaves the text", FormatUIString(10, {nullptr, u"B"}), u"{0} hits {1}, {0} again"},
        {"null later argument stops there", FormatUIString(10, {u"A", nullptr}), u"A hits {1}, A again"},
        {"argument holding a placeholder is inserted once", FormatUIString(10, {u"{0}", u"x"}),
         u"{0} hits x, {0} again"},
        {"missing row", FormatUIString(11, {u"A"}), u""},
        {"number", FormatUIStringNumber(391, -5), u"-5 sec"},
        {"unit kind 1", FormatUnitText(1, 3), u"3 sec"},
        {"unit kind 7 uses id 0", FormatUnitText(7, 3), u""},
        {"text", FormatUIStringText(391, u"x"), u"x sec"},
        {"null text", FormatUIStringText(391, nullptr), u""},
        {"empty given text", FormatText(u"", {u"A"}), u""},
        {"partial, one of three", FormatTextPartial(u"{0}-{1}-{2}", 3, 1, {u"a"}), u"a-{0}-{1}"},
        {"partial, two of four", FormatTextPartial(u"{0}{1}{2}{3}", 4, 2, {u"a", u"b"}), u"ab{0}{1}"},
        {"slot mask", GetSlotMaskIconPath(255), u"Icon/Item/System/slot_mask_255.png"},
    };
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.result, c.expected);
    }
}

TEST_F(UITextTest, ReplaceAllContinuesAfterTheReplacement)
{
    // The search resumes behind the inserted text. Each of the three letters is doubled once,
    // giving six; searching the inserted text again would never end.
    EXPECT_EQ(ReplaceAll(u"aaa", u"a", u"aa"), u"aaaaaa");
    // An empty search text matches nothing and leaves the input as it was.
    EXPECT_EQ(ReplaceAll(u"abc", u"", u"x"), u"abc");
    EXPECT_EQ(ReplaceAllIfBoth(u"", u"a", u"b"), u"");
}

TEST_F(UITextTest, MultiByteFormattingUsesTheCodePage)
{
    // Converting back proves the characters survived, and the length proves the encoding: 2 + 2 +
    // 1 + 2 is 7 bytes, while UTF-8 would need three for each Korean character and give 9.
    const std::string text = FormatUIStringMultiByte(20, {"ab"});
    std::u16string back;
    ASSERT_TRUE(OS::CodePageToUtf16(949, text, back));
    EXPECT_EQ(back, u"가나 ab");
    EXPECT_EQ(text.size(), 7u) << "two double-byte characters, a space and two letters";
}

TEST_F(UITextTest, ConversionsStayInsideTheirBuffersAndTerminate)
{
    char16_t wide[4];
    // The filler makes a missing terminator visible, since no element is zero beforehand. Four
    // elements leave room for three characters and the terminator.
    std::memset(wide, 0x55, sizeof(wide));
    EXPECT_EQ(MultiByteToWide(wide, "abcdef"), 3u);
    EXPECT_EQ(std::u16string(wide), u"abc");

    char narrow[4];
    // Each Korean character takes two bytes in code page 949; half a character is never written.
    EXPECT_EQ(WideToMultiByte(narrow, u"가나다"), 2u);
    EXPECT_EQ(std::strlen(narrow), 2u);

    // The letter, the two halves of the pair and the terminator would need four elements. With
    // three, the whole pair is dropped rather than its first half kept.
    char16_t pair[3];
    Utf8ToWide(pair, "a\xF0\x9F\x98\x80");
    EXPECT_EQ(std::u16string(pair), u"a") << "a surrogate pair is not split";

    // A null destination or a null source counts as nothing converted.
    EXPECT_EQ(MultiByteToWide(nullptr, 4, "a"), 0u);
    EXPECT_EQ(WideToMultiByte(narrow, nullptr), 0u);
    EXPECT_EQ(WideToStdString(u"가"), std::string("\xB0\xA1"));
    EXPECT_EQ(WideToVString(u"가"), VString("\xB0\xA1"));
    EXPECT_TRUE(WideToVString(nullptr).IsEmpty());
    // The size passed includes the terminator, so "indexed" is cut to three letters.
    char16_t indexed[4];
    GetIndexedUIText(1, indexed, 4);
    EXPECT_EQ(std::u16string(indexed), u"ind");
}

TEST_F(UITextTest, NameChecksFollowTheFilterWithoutTouchingTheProcessLocale)
{
    const auto row = [](uint32_t id, uint8_t matchType, const char16_t* word)
    {
        tb_NameFilter filter{};
        filter.id = id;
        filter.matchType = matchType;
        filter.word = word;
        return filter;
    };
    // Match type 1 compares the whole name and type 0 looks for the word inside it, both without
    // regard to case. So "admin" is refused but "admin1" and "éadmin" pass, while "xgMx" is
    // refused for the "gm" in it. The empty word would be found in every name; "Ria" passing shows
    // that such a row is skipped.
    const Testing::CharacterTables tables({.nameFilters = {row(1, 1, u"ADMIN"), row(2, 0, u"gm"), row(3, 0, u"")}});
    // Copied into a string because a later setlocale call may overwrite the text behind the
    // returned pointer.
    const std::string localeBefore = std::setlocale(LC_CTYPE, nullptr);
    const struct
    {
        const char16_t* name;
        bool passes;
    } kCases[] = {{u"admin", false}, {u"admin1", true}, {u"xgMx", false},
                  {u"Ria", true},    {nullptr, false},  {u"éadmin", true}};
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.name ? OS::Utf16ToUtf8(c.name) : "null");
        EXPECT_EQ(PassesNameFilter(c.name), c.passes);
    }
    EXPECT_EQ(std::setlocale(LC_CTYPE, nullptr), localeBefore);
    EXPECT_EQ(ToUpperText(u"éa"), u"ÉA");

    // A space at either end gives 1 and an acceptable name gives 0. Null also gives 0 here,
    // although PassesNameFilter refuses it.
    EXPECT_EQ(CheckNameCharacters(u" Ria"), 1);
    EXPECT_EQ(CheckNameCharacters(u"Ria "), 1);
    EXPECT_EQ(CheckNameCharacters(u"Ria"), 0);
    EXPECT_EQ(CheckNameCharacters(nullptr), 0);
}
TEST_F(UITextTest, AClassWhoseRowWouldNotFitTheSixteenBitKeyHasNoText)
{
    // Class 66's row would be 66000, which a 16-bit key cuts to 464, another row.
    const auto row = [](uint16_t id)
    {
        tb_Character_Info info{};
        info.id = id;
        info.nameTextId = 391;
        return info;
    };
    // Row 464 exists on purpose: if the key were cut, class 66 would find it and return its text
    // instead of nothing. Class 1 reads row 1000.
    const Testing::CharacterTables tables({.characters = {row(464), row(1000)}});
    uiText.Load();
    // The row's nameTextId leads to text 391, which is returned with its placeholder unfilled.
    EXPECT_EQ(GetCharacterInfoText(1), u"{0} sec");
    EXPECT_EQ(GetCharacterInfoText(2), u"") << "no row";
    EXPECT_EQ(GetCharacterInfoText(66), u"");
    EXPECT_EQ(GetCharacterInfoText(-1), u"");
}
TEST_F(UITextTest, ASkillOrBuffIsNamedAndDescribedThroughItsRowsScript)
{
    tb_Skill skill{};
    // Above 65535, so the skill is found only if its id is kept wider than 16 bits. The script ids
    // differ from the row ids, so a lookup that skipped scriptId would find nothing.
    skill.id = 70001;
    skill.scriptId = 12;
    tb_Skill_Script skillScript{};
    skillScript.id = 12;
    skillScript.name = u"Cleave";
    skillScript.description = u"Strikes all around";
    tb_Buff buff{};
    buff.id = 4464;
    buff.scriptId = 30;
    tb_Buff_Script buffScript{};
    buffScript.id = 30;
    buffScript.name = u"Stone skin";
    buffScript.description = u"Takes less damage";
    const Testing::CharacterTables tables(
        {.skills = {skill}, .skillScripts = {skillScript}, .buffs = {buff}, .buffScripts = {buffScript}});
    // Kinds 1 and 3 search the skills, 4 and 6 the buffs. An id that exists only in the other
    // table gives empty texts.
    const struct
    {
        int32_t kind;
        uint32_t id;
        const char16_t* name;
        const char16_t* description;
    } kCases[] = {{1, 70001, u"Cleave", u"Strikes all around"},
                  {3, 70001, u"Cleave", u"Strikes all around"},
                  {4, 4464, u"Stone skin", u"Takes less damage"},
                  {6, 4464, u"Stone skin", u"Takes less damage"},
                  {1, 4464, u"", u""},
                  {4, 70001, u"", u""},
                  // 4464 + 65536 would be buff 4464 if the id were cut to the buff table's key.
                  {4, 4464 + 65536, u"", u""}};
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.id);
        EXPECT_EQ(GetSkillOrBuffName(c.kind, c.id), c.name);
        EXPECT_EQ(GetSkillOrBuffDescription(c.kind, c.id), c.description);
    }
}
} // namespace
