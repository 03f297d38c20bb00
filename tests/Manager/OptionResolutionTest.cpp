// The window sizes and screen modes the option manager offers, and the resolution index of a size.
#include <gtest/gtest.h>

#include <filesystem>

#include "GameClient/Manager/COptionManager.h"
#include "Platform/OS/Testing.h"
#include "tests/Support/TempDir.h"

namespace
{
// The resolution list is found by a path relative to the working directory, so each test runs
// inside its own temporary folder. The tests set up the list and the display modes first and
// construct their manager afterwards.
class OptionResolutionTest : public testing::Test
{
protected:
    void SetUp() override
    {
        previous = std::filesystem::current_path();
        std::filesystem::current_path(folder.Path());
        OS::Testing::SetPrimaryDisplaySize(1600, 900);
    }
    void TearDown() override
    {
        // Leaves the folder before the TempDir member is destroyed, so the process does not stand
        // in a directory that is being removed.
        std::filesystem::current_path(previous);
        OS::Testing::ResetDesktop();
        OS::Testing::SetDisplayModes({{800, 600}, {1024, 768}, {1280, 720}, {1366, 768}, {1600, 900}, {1920, 1080}});
    }
    void WriteList(const std::string& sections) const
    {
        folder.Write("GameEtc/SupportWindowResolutionList.ini", sections);
    }

    Testing::TempDir folder;
    std::filesystem::path previous;
};

TEST_F(OptionResolutionTest, TheSupportedListStopsAtTheFirstMissingSectionAndSkipsWhatDoesNotFit)
{
    // On the 1600 x 900 desktop section 0 is too large and section 1 has no height; both are
    // skipped and reading goes on. Section 3 is missing and ends it, so the fitting size in
    // section 4 is not reached.
    WriteList("[0]\nWidth=1920\nHeight=1080\n[1]\nWidth=800\nHeight=0\n[2]\nWidth=1280\nHeight=720\n"
              "[4]\nWidth=1024\nHeight=768\n");
    COptionManager options;
    const std::vector<COptionManager::Resolution> expected = {{1280, 720}};
    EXPECT_EQ(options.GetSupportedList(), expected) << "oversize and 800 x 0 skipped, stopped at section 3";
}

TEST_F(OptionResolutionTest, NoSectionAfterFiftyOneIsRead)
{
    std::string sections;
    for (int32_t i = 0; i <= 60; ++i)
        sections += "[" + std::to_string(i) + "]\nWidth=1024\nHeight=" + std::to_string(600 + i) + "\n";
    WriteList(sections);
    COptionManager options;
    ASSERT_EQ(options.GetSupportedList().size(), 52u);
    EXPECT_EQ(options.GetSupportedList().back(), (COptionManager::Resolution{1024, 651}));
}

TEST_F(OptionResolutionTest, TheModeListIsUniqueSortedByWidthAndAtLeast1024By768)
{
    // 800 x 600, 1024 x 700 and both 1280 x 720 modes fall below the minimum width or height. The
    // 1600 x 900 mode is reported first but gets index 1 after sorting.
    OS::Testing::SetDisplayModes({{1600, 900}, {800, 600}, {1280, 720}, {1024, 700}, {1280, 720}, {1024, 768}});
    COptionManager options;
    const std::vector<COptionManager::Resolution> expected = {{1024, 768}, {1600, 900}};
    EXPECT_EQ(options.GetModeList(), expected);
    EXPECT_EQ(options.FindModeIndex(1600, 900), 1);
    EXPECT_EQ(options.FindModeIndex(1280, 720), -1);
}

// Every size here meets the minimum, so a refusal comes from the colour depth or the refresh rate.
// The first mode is taller than the 900 lines of the desktop and is still offered.
TEST_F(OptionResolutionTest, OnlyThirtyTwoBitSixtyHertzModesAreOffered)
{
    const struct
    {
        OS::DisplayMode mode;
        bool offered;
    } cases[] = {
        {{1280, 1024, 32, 60}, true},  {{1440, 900, 16, 60}, false}, {{1600, 900, 32, 75}, false},
        {{1680, 1050, 32, 59}, false}, {{1920, 1080, 24, 60}, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mode.width);
        OS::Testing::SetDisplayModes({c.mode});
        COptionManager options;
        EXPECT_EQ(options.FindModeIndex(c.mode.width, c.mode.height), c.offered ? 0 : -1);
    }
}

// The modes are all the same, so 2047 of them fold into one entry. One more gives an empty list,
// not a shortened one.
TEST_F(OptionResolutionTest, AnAdapterReporting2048ModesOrMoreOffersNone)
{
    const struct
    {
        size_t count;
        size_t offered;
    } cases[] = {{2047, 1}, {2048, 0}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.count);
        OS::Testing::SetDisplayModes(std::vector<OS::DisplayMode>(c.count, OS::DisplayMode{1280, 1024, 32, 60}));
        COptionManager options;
        EXPECT_EQ(options.GetModeList().size(), c.offered);
    }
}

// 1360 is 6 away from 1366 and counts as near. In the second list neither size is near, since 1280
// x 720 is off by 86 and 48, so the last entry is taken.
TEST_F(OptionResolutionTest, ASizeTakesTheExactTheNearOrTheLastEntry)
{
    const struct
    {
        const char* list;
        int32_t width, height, index;
    } cases[] = {
        {"[0]\nWidth=1360\nHeight=768\n", 1366, 768, 0},
        {"[0]\nWidth=1280\nHeight=720\n[1]\nWidth=1600\nHeight=900\n", 1366, 768, 1},
        {"[0]\nWidth=1280\nHeight=720\n[1]\nWidth=1366\nHeight=768\n", 1366, 768, 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.list);
        WriteList(c.list);
        COptionManager options;
        options.FindResolutionIndex(c.width, c.height);
        EXPECT_EQ(options.GetResolutionIndex(), c.index);
        // The requested width is stored, not the one of the entry found: 1366 stays although the
        // entry says 1360.
        EXPECT_EQ(options.GetWidth(), c.width);
    }
    WriteList("[0]\nWidth=1280\nHeight=720\n");
    COptionManager options;
    EXPECT_EQ(options.FindSupportedResolutionIndex(1366, 700), 0) << "the height alone is within 30";
    // Off by 220 and 80, so neither side is near. Unlike FindResolutionIndex, this lookup reports
    // -1 and does not fall back to the last entry.
    EXPECT_EQ(options.FindSupportedResolutionIndex(1500, 800), -1);
}
} // namespace
