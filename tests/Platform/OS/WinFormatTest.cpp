/*
 * Checks printf-style formatting that follows the Windows meaning of length modifiers and string
 * kinds, for narrow and wide text, both as returned strings and in bounded buffers.
 */
#include "Platform/OS/WinFormat.h"

#include <cstdint>
#include <gtest/gtest.h>

namespace
{
TEST(WinFormatTest, WindowsLengthModifiersKeepTheirWidths)
{
    EXPECT_EQ(OS::Format("%I64d|%I64u|%I64x", int64_t{-5000000000}, uint64_t{18000000000000000000u},
                         uint64_t{0xABCDEF012345}),
              "-5000000000|18000000000000000000|abcdef012345");
    // The l modifier means 32 bits here even where the platform's long has 64, so the arguments
    // are 32-bit types.
    EXPECT_EQ(OS::Format("%ld %lu %lx", int32_t{-3}, uint32_t{4000000000u}, uint32_t{255}), "-3 4000000000 ff");
    EXPECT_EQ(OS::Format("<%02d/%02d %5.2f %-4s|%%>", 3, 7, 1.5, "ab"), "<03/07  1.50 ab  |%>");
}

TEST(WinFormatTest, StringWidthsFollowTheFormatKind)
{
    EXPECT_EQ(OS::Format("%s and %S", "narrow", u"wide"), "narrow and wide");
    // In a wide format the two swap roles: %s takes the wide string and %S the narrow one.
    EXPECT_EQ(OS::FormatWide(u"%s=%S (%d)", u"이름", "utf8", 7), u"이름=utf8 (7)");
    EXPECT_EQ(OS::FormatWide(u"%ls %hs %c", u"a", "b", 'c'), u"a b c");
    EXPECT_EQ(OS::Format("%s", static_cast<const char*>(nullptr)), "(null)");
}

TEST(WinFormatTest, BoundedFormsTerminateAndCut)
{
    char narrow[6];
    // "1234-xyz" is cut to five characters plus the terminator, and the result counts what was
    // written, not the full eight.
    EXPECT_EQ(OS::FormatTo(narrow, sizeof(narrow), "%d-%s", 1234, "xyz"), 5u);
    EXPECT_STREQ(narrow, "1234-");
    char16_t wide[4];
    EXPECT_EQ(OS::FormatWideTo(wide, 4, u"%s", u"abcdef"), 3u);
    EXPECT_EQ(std::u16string(wide), u"abc");
}

TEST(WinFormatTest, PercentNWritesNothing)
{
    int written = 99;
    EXPECT_EQ(OS::Format("ab%ncd", &written), "abcd");
    EXPECT_EQ(written, 99);
}
} // namespace
