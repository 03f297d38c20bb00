/*
 * Checks text conversion between UTF-8, UTF-16 and numbered code pages in both directions, by
 * exact bytes and code units. Malformed or unmappable characters turn into substitutes, while an
 * unknown code page shows in the bool result.
 */
#include "Platform/OS/TextConvert.h"

#include <gtest/gtest.h>

namespace
{
TEST(TextConvertTest, Utf8AndUtf16RoundTripIncludingSurrogatePairs)
{
    const std::u16string wide = u"Quill 깃털 \U0001F600";
    EXPECT_EQ(OS::Utf8ToUtf16(OS::Utf16ToUtf8(wide)), wide);
    EXPECT_EQ(OS::Utf16ToUtf8(u"\u00e9"), "\xC3\xA9");
}

TEST(TextConvertTest, MalformedInputBecomesReplacementCharacters)
{
    // The literal is split because a hex escape swallows every hex digit after it: unsplit, the b
    // would join the FF.
    EXPECT_EQ(OS::Utf8ToUtf16("a\xFF" "b"), u"a\uFFFDb");
    // Each bad byte gets its own U+FFFD, so two bytes give two.
    EXPECT_EQ(OS::Utf8ToUtf16("\xC0\xAF"), u"\uFFFD\uFFFD"); // overlong slash
    EXPECT_EQ(OS::Utf8ToUtf16("\xE2\x82"), u"\uFFFD\uFFFD"); // cut short
    // A high surrogate with no partner comes out as EF BF BD, the UTF-8 form of U+FFFD.
    EXPECT_EQ(OS::Utf16ToUtf8(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");
}

TEST(TextConvertTest, CodePagesConvertToUtf16AndBack)
{
    struct Case
    {
        uint32_t codePage;
        std::string bytes;
        std::u16string wide;
    };
    const Case cases[] = {
        {949, "\xB0\xA1\xB3\xAA", u"가나"},
        {932, "\x82\xA0", u"あ"},
        {936, "\xC4\xE3\xBA\xC3", u"你好"},
        {950, "\xA7\x41", u"你"},
        {1252, "caf\xE9 \x80", u"café €"},
        {852, "\xA5", u"ą"},
        {850, "\x81", u"ü"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.codePage);
        std::u16string wide;
        ASSERT_TRUE(OS::CodePageToUtf16(c.codePage, c.bytes, wide));
        EXPECT_EQ(wide, c.wide);
        std::string bytes;
        ASSERT_TRUE(OS::Utf16ToCodePage(c.codePage, c.wide, bytes));
        EXPECT_EQ(bytes, c.bytes);
    }
}

TEST(TextConvertTest, UnknownCodePageFailsAndUnmappableCharactersBecomeQuestionMarks)
{
    std::u16string wide;
    EXPECT_FALSE(OS::CodePageToUtf16(12345, "abc", wide));
    std::string bytes;
    ASSERT_TRUE(OS::Utf16ToCodePage(1252, u"a가b", bytes));
    EXPECT_EQ(bytes, "a?b");
    // A bad byte does not fail the call. Only the first character is checked, which leaves the
    // replacement open.
    ASSERT_TRUE(OS::CodePageToUtf16(949, "a\xFF", wide));
    EXPECT_EQ(wide.substr(0, 1), u"a");
}
} // namespace
