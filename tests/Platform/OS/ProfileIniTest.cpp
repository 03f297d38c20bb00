/*
 * Checks reading and writing of INI files under the Windows profile rules: defaults, error codes,
 * name matching, length limits, number parsing and the test for files that are not INI at all.
 * Each test writes exact bytes into a temporary General.ini and compares either the value returned
 * or the whole file afterwards. Reads also set a last-error code, which tells a default from a
 * stored value.
 */
#include "Platform/OS/ProfileIni.h"

#include "tests/Support/TempDir.h"

#include <gtest/gtest.h>

namespace
{
class ProfileIniTest : public ::testing::Test
{
protected:
    Testing::TempDir dir;
    std::string file = dir.File("General.ini");
};

TEST_F(ProfileIniTest, MissingFileGivesDefaultAndFileNotFound)
{
    // Cleared first so that the code checked below must come from the read itself.
    OS::SetLastError(0);
    EXPECT_EQ(OS::GetPrivateProfileString("NETWORK", "IP", "127.0.0.1", file), "127.0.0.1");
    EXPECT_EQ(OS::GetLastError(), OS::kErrorFileNotFound);
    EXPECT_EQ(OS::GetPrivateProfileInt("NETWORK", "PORT", 10001, file), 10001);
}

TEST_F(ProfileIniTest, MissingKeyInExistingFileGivesDefaultAndFileNotFound)
{
    dir.Write("General.ini", "[NETWORK]\r\nIP=10.0.0.1\r\n");
    EXPECT_EQ(OS::GetPrivateProfileString("NETWORK", "PORT", "x", file), "x");
    // A missing key gives the same code as a missing file, and the successful read that follows
    // must set it back to success.
    EXPECT_EQ(OS::GetLastError(), OS::kErrorFileNotFound);
    EXPECT_EQ(OS::GetPrivateProfileString("NETWORK", "IP", "x", file), "10.0.0.1");
    EXPECT_EQ(OS::GetLastError(), OS::kErrorSuccess);
}

TEST_F(ProfileIniTest, NamesMatchWithoutCaseAndValuesLoseBlanksAndQuotes)
{
    dir.Write("General.ini", "; comment=1\n[Screen]\n  Width = 1280 \nTitle=\"Quill marsh\"\n");
    // The line holds blanks before the name, around the equals sign and after the number; all of
    // them are dropped.
    EXPECT_EQ(OS::GetPrivateProfileString("SCREEN", "width", "", file), "1280");
    EXPECT_EQ(OS::GetPrivateProfileString("screen", "TITLE", "", file), "Quill marsh");
    // A line starting with a semicolon is no key, even though it contains an equals sign.
    EXPECT_EQ(OS::GetPrivateProfileString("screen", "; comment", "none", file), "none");
}

TEST_F(ProfileIniTest, ValueIsCutToTheBufferSizeLessOne)
{
    const std::string longValue(300, 'v');
    ASSERT_TRUE(OS::WritePrivateProfileString("A", "Long", longValue, file));
    // With no size given the limit is 260 characters, one of them kept for the terminating zero,
    // so 300 are cut to 259. A size of 10 leaves 9 in the same way, and defaults are cut too.
    EXPECT_EQ(OS::GetPrivateProfileString("A", "Long", "", file).size(), 259u);
    EXPECT_EQ(OS::GetPrivateProfileString("A", "Long", "", file, 10), std::string(9, 'v'));
    EXPECT_EQ(OS::GetPrivateProfileString("A", "Missing", longValue, file).size(), 259u);
}

TEST_F(ProfileIniTest, WriteReplacesInPlaceAndKeepsEverythingElse)
{
    dir.Write("General.ini", "[A]\r\nOne=1\r\nTwo=2\r\n\r\n[B]\r\nThree=3\r\n");
    ASSERT_TRUE(OS::WritePrivateProfileString("a", "one", "uno", file));
    ASSERT_TRUE(OS::WritePrivateProfileString("A", "Four", "4", file));
    ASSERT_TRUE(OS::WritePrivateProfileString("C", "Five", "5", file));
    // The replaced line takes the caller's spelling, one instead of One. Four goes after the
    // section's last key and before the blank line, so the gap ahead of [B] survives, and the
    // unknown section C is appended at the end.
    EXPECT_EQ(dir.Read("General.ini"), "[A]\r\none=uno\r\nTwo=2\r\nFour=4\r\n\r\n[B]\r\nThree=3\r\n[C]\r\nFive=5\r\n");
}

TEST_F(ProfileIniTest, WriteCreatesTheFileAndRemovesAKey)
{
    ASSERT_TRUE(OS::WritePrivateProfileString("NETWORK", "Account", "ria", file));
    EXPECT_EQ(OS::GetPrivateProfileString("NETWORK", "Account", "", file), "ria");
    ASSERT_TRUE(OS::WritePrivateProfileString("NETWORK", "Account", std::nullopt, file));
    EXPECT_EQ(OS::GetPrivateProfileString("NETWORK", "Account", "gone", file), "gone");
    // Missing folders are not created; the write fails instead.
    EXPECT_FALSE(OS::WritePrivateProfileString("A", "B", "C", dir.File("no/such/dir/x.ini")));
}

TEST_F(ProfileIniTest, IntegersFollowTheWindowsReading)
{
    dir.Write("General.ini", "[N]\nPlain=42\nNegative=-7\nHex=0x1F\nText=abc\nTrailing=12px\n");
    // Digits are read up to the first other character, so 12px gives 12. Text without digits gives
    // 0 and not the default 99, because the key does exist.
    const std::pair<const char*, int32_t> cases[] = {
        {"Plain", 42}, {"Negative", -7}, {"Hex", 31}, {"Text", 0}, {"Trailing", 12}};
    for (const auto& [key, expected] : cases)
    {
        SCOPED_TRACE(key);
        EXPECT_EQ(OS::GetPrivateProfileInt("N", key, 99, file), expected);
    }
}

TEST_F(ProfileIniTest, AFileIsNoIniFileWithAZeroByteOrWithTextButNoSection)
{
    const struct
    {
        const char* name;
        // A std::string, since one case contains a zero byte. Its explicit length 12 counts 4
        // bytes for the section line, 6 for the key line and the two control bytes; without it the
        // text would end at 10.
        std::string contents;
        bool notIni;
    } cases[] = {
        {"sections and keys", "[A]\r\nOne=1\r\n", false},
        {"a section after comments", "; mine\n\n  [A]\n", false},
        {"empty", "", false},
        {"blank lines and comments only", "\r\n  \r\n; nothing yet\r\n", false},
        {"plain text", "Settings of the game\nfast please\n", true},
        {"keys without a section", "File Archive=0\nMODE=0\n", true},
        {"a zero byte beside a section", std::string("[A]\nOne=1\n\0\x01", 12), true},
    };
    // A missing file is not flagged, just like an empty one or one with only comments, so a file
    // counts as foreign only by what it contains.
    EXPECT_FALSE(OS::IsNotIniFile(file)) << "a missing file";
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        dir.Write("General.ini", c.contents);
        EXPECT_EQ(OS::IsNotIniFile(file), c.notIni);
    }
}
} // namespace
