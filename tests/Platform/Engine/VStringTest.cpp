#include "Platform/Engine/VString.h"
#include "Platform/Engine/VHashString.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace
{
TEST(VStringTest, NullTextIsEmptyAndAsCharNeverNull)
{
    VString s(nullptr);
    EXPECT_TRUE(s.IsEmpty());
    EXPECT_STREQ(s.AsChar(), "");
    s = "name";
    s += nullptr;
    EXPECT_EQ(s, "name");
    s = nullptr;
    EXPECT_EQ(s.GetLength(), 0);
    EXPECT_EQ(VString().Compare(nullptr), 0);
}

TEST(VStringTest, FormatUsesTheWindowsMeanings)
{
    VString s;
    s.Format("Camera/%s/%s_L_Stand_Change.CAM", "Warrior", "Warrior");
    EXPECT_EQ(s, "Camera/Warrior/Warrior_L_Stand_Change.CAM");
    EXPECT_EQ(s.Format("%I64d|%ld|%S", int64_t(-5000000000), long(7), u"\u00e9"), "-5000000000|7|\xC3\xA9");
}

TEST(VStringTest, ComparisonsOrderAndFoldOnlyAsciiLetters)
{
    const VString a("Alpha");
    EXPECT_EQ(a.CompareNoCase("aLPHA"), 0);
    EXPECT_LT(a.CompareNoCase("alphab"), 0);
    EXPECT_GT(a.CompareNoCase("alph"), 0);
    EXPECT_NE(VString("\xC3\x89").CompareNoCase("\xC3\xA9"), 0);
    EXPECT_NE(a, "alpha");
    EXPECT_TRUE("Alpha" == a);
    const std::map<VString, int> sorted{{"b", 2}, {"a", 1}, {"B", 0}};
    EXPECT_EQ(sorted.begin()->first, "B");
    EXPECT_EQ(a + "/" + VString("x"), "Alpha/x");
}

TEST(VStringTest, EqualityWithATextNeedsTheSameLengthAndTheSameBytes)
{
    struct Case
    {
        const char* stored;
        const char* text;
        bool equal;
    };
    const Case cases[] = {
        {"PlayScene", "PlayScene", true}, {"PlayScene", "PlayScen", false}, {"PlayScene", "PlayScenes", false},
        {"PlayScene", "playscene", false}, {"", "", true},  {"", nullptr, true},
        {"a", nullptr, false},             {"\xC3\xA9", "\xC3\xA9", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.stored) + " / " + (c.text ? c.text : "null"));
        EXPECT_EQ(VString(c.stored) == c.text, c.equal);
    }
}

TEST(VStringTest, WholeWordSearchNeedsNoLetterOrDigitOnEitherSide)
{
    struct Case
    {
        const char* text;
        const char* word;
        int position;
    };
    const Case cases[] = {
        {"decal", "decal", 0},
        {"smoke_decal", "decal", 6},
        {"fx decal ring", "decal", 3},
        {"decals decal", "decal", 7},
        {"bigdecal", "decal", -1},
        {"decal2", "decal", -1},
        {"Camera/Boss.CAM", "Boss", 7},
        {"", "decal", -1},
        {"decal", "", -1},
        {"\xEB\x82\x98"
         "decal",
         "decal", -1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(VString(c.text).FindWholeWord(c.word), c.position);
    }
    EXPECT_EQ(VString("decal decal").FindWholeWord("decal", 1), 6);
    EXPECT_EQ(VString("abcabc").Find("c", 3), 5);
    EXPECT_EQ(VString("abc").Find("c", 9), -1);
}

TEST(VStringTest, CaseChangesTouchAsciiOnly)
{
    VString s("Smoke_DECAL \xC3\x89");
    s.ToLower();
    EXPECT_EQ(s, "smoke_decal \xC3\x89");
    s.ToUpper();
    EXPECT_EQ(s, "SMOKE_DECAL \xC3\x89");
}

TEST(VStringTest, Utf8ValidationIsStrict)
{
    struct Case
    {
        const char* text;
        bool valid;
    };
    const Case cases[] = {
        {"plain", true},
        {"\xEA\xB9\x83\xED\x84\xB8", true},
        {"\xF0\x9F\x98\x80", true},
        {nullptr, true},
        {"\xB1\xEA", false} /* CP949 bytes */,
        {"\xC0\xAF", false} /* overlong */,
        {"\xED\xA0\x80", false} /* surrogate */,
        {"\xF4\x90\x80\x80", false} /* above U+10FFFF */,
        {"\xE2\x82", false} /* cut short */,
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text ? c.text : "null");
        EXPECT_EQ(VString::IsValidUTF8String(c.text), c.valid);
    }
}

TEST(VStringTest, ConversionsCutBeforeAWholeCharacterAndTerminate)
{
    char16_t wide[22];
    EXPECT_EQ(VString::ConvertUTF8ToWCharString("\xEA\xB9\x83 ok", wide, 22), 4);
    EXPECT_EQ(std::u16string(wide), u"\uAE43 ok");
    EXPECT_EQ(VString::ConvertUTF8ToWCharString("abcdefghijklmnopqrstuvwxyz", wide, 22), 21);
    EXPECT_EQ(std::u16string(wide), u"abcdefghijklmnopqrstu");
    // The pair of U+1F600 would be split by a 3-unit buffer: only "a" is kept.
    EXPECT_EQ(VString::ConvertUTF8ToWCharString("a\xF0\x9F\x98\x80", wide, 3), 1);
    EXPECT_EQ(std::u16string(wide), u"a");
    EXPECT_EQ(VString::ConvertUTF8ToWCharString("abc", wide, 0), 0);

    char narrow[5];
    EXPECT_EQ(VString::ConvertWCharToUTF8String(u"ab\uAE43", narrow, 5), 2); // 2 + 3 bytes do not fit in 4
    EXPECT_STREQ(narrow, "ab");
    EXPECT_EQ(VString::ConvertWCharToUTF8String(u"a\uAE43", narrow, 5), 4);
    EXPECT_STREQ(narrow, "a\xEA\xB9\x83");
    EXPECT_EQ(VString::ConvertWCharToUTF8String(nullptr, narrow, 5), 0);
    EXPECT_STREQ(narrow, "");
}

TEST(VHashStringTest, HashIsStableAndCaseSensitive)
{
    EXPECT_EQ(VHashString::GetHash(""), 2166136261u);
    EXPECT_EQ(VHashString::GetHash("a"), 0xE40C292Cu);
    EXPECT_EQ(VHashString::GetHash(nullptr), VHashString::GetHash(""));
    EXPECT_NE(VHashString::GetHash("PlayScene"), VHashString::GetHash("playscene"));
}
} // namespace
