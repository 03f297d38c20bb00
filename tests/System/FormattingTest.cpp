/*
 * Covers number, grouping and remaining-time texts and the formatting into fixed buffers, and with
 * them the name of a screenshot, the desktop's mouse speed, the test for the mouse being in the
 * window and the screen centre. Tests on the fixture write a settings file, build a CGeneral from
 * it and steer the rest through the link object; the free functions are tested without it. The
 * clock, the application pointer and the centre's offset query belong to the process, so the tests
 * that set them put them back before they end.
 */
#include "GameClient/Core/CGeneral.h"

#include "GameClient/Core/DesktopMouse.h"
#include "GameClient/Core/GeneralServices.h"
#include "GameClient/Core/Testing.h"
#include "GameClient/System/GameWindow.h"
#include "GameClient/System/GlobalKeyHost.h"
#include "Platform/Engine/Testing.h"
#include "Platform/Engine/VisInput.h"
#include "Platform/Engine/VisMessage.h"
#include "Platform/Engine/VisionApp.h"
#include "Platform/OS/Desktop.h"
#include "Platform/OS/TextConvert.h"
#include "tests/System/GeneralFixture.h"

#include <climits>
#include <filesystem>

namespace Testing
{
namespace
{
class FormattingTest : public GeneralTest
{
protected:
    // Starts from an empty settings file; a test that needs settings writes the file again before
    // it calls Build.
    FormattingTest() { WriteIni(""); }
};

TEST_F(FormattingTest, FormatNumberOverItsEdgeCases)
{
    const CGeneral& g = Build();
    // The last rows hold the limits. 200 decimals are cut to 9, NaN reads as 0, and 1e300 stops at
    // 92000000000000000; times 100 for its two decimals that is 9.2e18, just below the largest
    // int64_t of about 9.22e18.
    const struct
    {
        double value;
        uint8_t decimals;
        // Without showZero the decimals go when all of them are zero: 3.0 gives "3", but 1234.5
        // keeps "1234.50". Without rounding the digits are cut off. A double holds 2.675 slightly
        // too low, so reaching "2.68" takes more than plain rounding of the stored value. -0.004
        // loses its decimals but keeps its sign, "-0".
        bool showZero, rounding;
        const char16_t* text;
    } cases[] = {
        {1234.5, 2, false, true, u"1234.50"},
        {3.0, 2, false, false, u"3"},
        {3.0, 2, true, false, u"3.00"},
        {-0.004, 2, false, true, u"-0"},
        {2.675, 2, true, false, u"2.67"},
        {2.675, 2, true, true, u"2.68"},
        {99.95, 1, true, true, u"100.0"},
        {-12.34, 1, true, false, u"-12.3"},
        {-12.36, 1, true, true, u"-12.4"},
        {0.05, 2, false, false, u"0.05"},
        {7.0, 0, true, false, u"7"},
        {7.6, 0, true, true, u"8"},
        {1.5, 200, false, false, u"1.500000000"},
        {1e300, 2, false, false, u"92000000000000000"},
        {std::numeric_limits<double>::quiet_NaN(), 2, false, false, u"0"},
    };
    for (const auto& c : cases)
    {
        // A uint8_t would be streamed as a character, hence the int.
        SCOPED_TRACE(testing::Message() << c.value << " decimals " << int(c.decimals));
        EXPECT_EQ(g.FormatNumber(c.value, c.decimals, c.showZero, c.rounding), c.text);
    }
}

TEST_F(FormattingTest, FormatNumberUsesTheLocaleDecimalSeparator)
{
    CGeneral& g = Build();
    // Set after Build, so the separator has to be read at each call.
    g.m_strDecimalSeparator = u",";
    EXPECT_EQ(g.FormatNumber(12.5, 1, true, false), u"12,5");
}

TEST_F(FormattingTest, GroupedIntegersFollowTheGroupingText)
{
    CGeneral& g = Build();
    // Separators appear for "3;0"; the other grouping texts here, "3;2;0", ";0" and "0", leave the
    // digits plain. The sign is not counted as a digit, so -123456 gives "-123,456" with no
    // separator behind the minus.
    const struct
    {
        const char16_t* grouping;
        const char16_t* separator;
        int64_t value;
        const char16_t* text;
    } cases[] = {
        {u"3;0", u",", 1234567, u"1,234,567"},
        {u"3;0", u",", 0, u"0"},
        {u"3;0", u",", 999, u"999"},
        {u"3;0", u",", 1000, u"1,000"},
        {u"3;0", u",", 100000, u"100,000"},
        {u"3;0", u".", 9876543210, u"9.876.543.210"},
        {u"3;0", u",", -1234, u"-1,234"},
        {u"3;0", u",", -123456, u"-123,456"},
        {u"3;0", u",", INT64_MAX, u"9,223,372,036,854,775,807"},
        {u"3;2;0", u",", 1234567, u"1234567"},
        {u";0", u",", 1234567, u"1234567"},
        {u"0", u",", 1234567, u"1234567"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.value << " " << OS::Utf16ToUtf8(c.grouping));
        g.m_strGrouping = c.grouping;
        g.m_strThousandSeparator = c.separator;
        // The old text must be replaced, unlike in the remaining-time functions, which append.
        std::u16string out = u"old";
        g.FormatGroupedInteger(out, c.value);
        EXPECT_EQ(out, c.text);
    }
}

// Parts of a second are dropped, so 999 gives zero, and a negative time counts as zero. Without a
// days part the hours run on: 90000000 ms are 25 hours. With days, 90061000 ms split into 1 day, 1
// hour, 1 minute and 1 second.
TEST(RemainTimeTest, SplitsMilliseconds)
{
    EXPECT_EQ(SplitHoursMinutesSeconds(3723000), (HoursMinutesSeconds{1, 2, 3}));
    EXPECT_EQ(SplitHoursMinutesSeconds(90000000), (HoursMinutesSeconds{25, 0, 0}));
    EXPECT_EQ(SplitHoursMinutesSeconds(999), (HoursMinutesSeconds{0, 0, 0}));
    EXPECT_EQ(SplitHoursMinutesSeconds(-5000), (HoursMinutesSeconds{0, 0, 0}));
    EXPECT_EQ(SplitHoursMinutesSeconds(2592000000), (HoursMinutesSeconds{720, 0, 0})) << "30 days, past 32 bits";
    EXPECT_EQ(SplitDaysHoursMinutesSeconds(90061000), (DaysHoursMinutesSeconds{1, 1, 1, 1}));
    EXPECT_EQ(SplitDaysHoursMinutesSeconds(INT32_MAX), (DaysHoursMinutesSeconds{24, 20, 31, 23}));
}

TEST(RemainTimeTest, HoursFormTexts)
{
    const TimeUnitWords words = {u"h", u"m", u"s"};
    // The short form leaves out leading zero parts but keeps what follows the first one shown:
    // 120000 ms give "02m 00s ", and zero still gives "00s ". An empty word removes its whole part
    // in the all-parts form, "01h 03s ", but just the word in the short form, "01h 02 03s ". Hours
    // have at least two digits and may grow, as 100000h shows.
    const struct
    {
        int64_t milliseconds;
        bool allParts;
        TimeUnitWords words;
        const char16_t* text;
    } cases[] = {
        {3723000, false, words, u"01h 02m 03s "},
        {59000, false, words, u"59s "},
        {0, false, words, u"00s "},
        {-1000, false, words, u"00s "},
        {120000, false, words, u"02m 00s "},
        {90000000, false, words, u"25h 00m 00s "},
        {2592000000, false, words, u"720h 00m 00s "},
        {3600000LL * 100000 + 61000, false, words, u"100000h 01m 01s "},
        {59000, true, words, u"00h 00m 59s "},
        {3723000, true, {u"h", u"", u"s"}, u"01h 03s "},
        {3723000, false, {u"h", u"", u"s"}, u"01h 02 03s "},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.milliseconds << (c.allParts ? " all" : " short"));
        // The mark must still stand in front afterwards, which proves that the text is appended.
        std::u16string out = u">";
        FormatRemainTimeParts(out, c.milliseconds, c.words, c.allParts);
        EXPECT_EQ(out, std::u16string(u">") + c.text);
    }
}

TEST(RemainTimeTest, DaysFormTexts)
{
    const DayTimeUnitWords words = {u"d", u"h", u"m", u"s"};
    // Days are not padded, while the other parts have two digits. The all-parts form ends without
    // a blank here, unlike the short form and unlike both hours forms.
    const struct
    {
        int32_t milliseconds;
        bool allParts;
        const char16_t* text;
    } cases[] = {
        {90061000, false, u"1d 01h 01m 01s "},
        {3723000, false, u"01h 02m 03s "},
        {0, false, u"00s "},
        {90061000, true, u"1d 01h 01m 01s"},
        {5000, true, u"0d 00h 00m 05s"},
        {1036800000, false, u"12d 00h 00m 00s "},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.milliseconds);
        std::u16string out;
        FormatRemainTimeWithDaysParts(out, c.milliseconds, words, c.allParts);
        EXPECT_EQ(out, c.text);
    }
}

TEST(BoundedFormatTest, CutsToTheBuffer)
{
    char narrow[260];
    // The 400 letters overflow the 260 characters, so 259 stay, the last place holds the
    // terminator, and the dash and the number are lost.
    SPrintf260(narrow, "%s-%I64d", std::string(400, 'a').c_str(), INT64_C(5));
    EXPECT_EQ(std::string(narrow), std::string(259, 'a'));
    char16_t wide[64];
    // In the wide form %s takes char16_t text. The buffer of 64 keeps 63 units of the 100 given
    // below.
    WideFormat64(wide, u"%s %d", u"abc", 42);
    EXPECT_EQ(std::u16string(wide), u"abc 42");
    WideFormat64(wide, u"%s", std::u16string(100, u'x').c_str());
    EXPECT_EQ(std::u16string(wide).size(), 63u);
}

TEST_F(FormattingTest, ScreenshotIsNamedByTheLocalTime)
{
    // 2015-03-07 09:05:01, with the local time zone held at UTC.
    OS::Testing::SetWallClockSeconds(1425719101);
    link.screenShotRoot = root.Path();
    Build();
    GlobalKeyHost keys;
    // Takes away shots that earlier tests may have left, so that the count below is this test's
    // own.
    Vision::Testing::TakeScreenShots();
    // Posted messages are not cleared, so the test checks how many were added.
    const size_t messagesBefore = Vision::Message.GetPostedMessages().size();

    keys.TakeScreenshot(false);
    const auto shots = Vision::Testing::TakeScreenShots();
    ASSERT_EQ(shots.size(), 1u);
    // Date and time are padded with zeros, and the time uses dashes because a Windows file name
    // may not hold a colon.
    EXPECT_EQ(shots[0].path, root.Path() + "/ScreenShot/QMScreenShot_20150307[09-05-01].bmp");
    EXPECT_FALSE(shots[0].includeUI);
    EXPECT_TRUE(std::filesystem::exists(shots[0].path));
    const auto& messages = Vision::Message.GetPostedMessages();
    ASSERT_EQ(messages.size(), messagesBefore + 1);
    EXPECT_EQ(messages.back(), "Saved screenshot ...");

    // With this value the key saves no picture and posts no message.
    link.keyCaptureKind = 2;
    keys.TakeScreenshot(true);
    EXPECT_TRUE(Vision::Testing::TakeScreenShots().empty());
    EXPECT_EQ(messages.size(), messagesBefore + 1);
    // The fixed time would otherwise hold for the tests that follow.
    OS::Testing::UseSystemClocks();
}

TEST_F(FormattingTest, MouseSpeedGoesBackToTheDesktopsWhenItDiffers)
{
    // Must precede Build, which remembers the desktop's speed of that moment, 7. The speed set
    // afterwards, 15, differs from it, so the restore goes back to 7.
    OS::SetMouseSpeed(7, false, false);
    Build();
    link.mouseSpeed = 15;
    OS::SetMouseSpeed(15, false, false);
    DesktopMouse::RestoreMouseSpeed(&link);
    EXPECT_EQ(OS::GetMouseSpeed(), 7);

    OS::SetMouseSpeed(12, false, false);
    // Takes the desktop's present speed, 12, as the one to go back to, and then has the link apply
    // its own again.
    DesktopMouse::RefreshMouseSpeed(&link);
    EXPECT_EQ(DesktopMouse::GetSavedMouseSpeed(), 12);
    EXPECT_EQ(link.calls.back(), "ApplyMouseSpeed");
}

TEST_F(FormattingTest, MouseCountsAsInTheWindowUpToItsEdges)
{
    VisionApp_cl application;
    application.m_appConfig.m_videoConfig.m_iXRes = 800;
    application.m_appConfig.m_videoConfig.m_iYRes = 600;
    Vision::SetApplication(&application);
    // In the middle of the window, so that the missing video is the reason for the false answer.
    VInputManagerPC::GetMouse().SetPosition(400, 300);
    EXPECT_FALSE(IsMouseInWindow()) << "the video is not up yet";
    ASSERT_TRUE(application.InitEngine());
    // The edges belong to the window on both sides: 0 and the full 800 or 600 count as inside,
    // although the last pixels are 799 and 599. 801, 601 and -1 are outside.
    const struct
    {
        int32_t x, y;
        bool inside;
    } cases[] = {{0, 0, true},      {800, 600, true}, {400, 300, true}, {801, 300, false},
                 {400, 601, false}, {-1, 300, false}, {400, -1, false}};
    for (const auto& c : cases)
    {
        VInputManagerPC::GetMouse().SetPosition(c.x, c.y);
        EXPECT_EQ(IsMouseInWindow(), c.inside) << c.x << "," << c.y;
    }
    VInputManagerPC::GetMouse().SetPosition(0, 0);
    application.DeInitEngine();
    // The application is a local object, so the engine's pointer to it must go before it does.
    Vision::SetApplication(nullptr);
}

// Answers the offset query with a fixed 40 and reports success.
bool CameraOffset(float& offset)
{
    offset = 40.0f;
    return true;
}

TEST_F(FormattingTest, ScreenCenterIsHalfTheResolutionLessTheCameraOffset)
{
    link.graphics.width = 1600;
    link.graphics.height = 900;
    float x = 0;
    float y = 0;
    GetScreenCenter(x, y);
    EXPECT_EQ(x, 800.0f);
    EXPECT_EQ(y, 450.0f);
    // The offset is taken from the height alone: 900 / 2 - 40 = 410.
    SetScreenCenterOffsetQuery(&CameraOffset);
    GetScreenCenter(x, y);
    EXPECT_EQ(y, 410.0f);
    SetScreenCenterOffsetQuery(nullptr);
}

TEST_F(FormattingTest, ScreenCenterWithoutTheOptionModelUsesTheConfiguredResolution)
{
    WriteIni("[Screen]\nWIDTH=1024\nHEIGHT=768\n");
    CGeneral& g = Build();
    // With the link gone, the size comes from the settings file: 1024 / 2 = 512 and 768 / 2 = 384.
    CGeneral::SetOptionLink(nullptr);
    // GetScreenCenter takes no CGeneral, so the one built here has to be made the current
    // instance, and is withdrawn again after the call.
    GeneralTesting::UseInstance(&g);
    float x = 0;
    float y = 0;
    GetScreenCenter(x, y);
    GeneralTesting::UseInstance(nullptr);
    EXPECT_EQ(x, 512.0f);
    EXPECT_EQ(y, 384.0f);
}
} // namespace
} // namespace Testing
