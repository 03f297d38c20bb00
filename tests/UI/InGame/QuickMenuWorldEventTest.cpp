// The quick menu's world-event button: shown only while the configuration's switch is on and the server's clock
// stands strictly inside the current event's period, whose dates take the clock fields 0..23 and 0..59 only (the
// play scene's search for the running event also takes hour 24 and minute or second 60); its click opens the
// world-event window and checks the button again, and clicks during an item process open nothing.
#include "GameClient/Core/CGeneral.h"
#include "GameClient/Manager/CWorldEventManager.h"
#include "GameClient/Manager/WorldEventPeriod.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "GameClient/UI/Quest/WorldEventDialog_cl.h"
#include "GameClient/UI/System/QuickMenuDialog_cl.h"
#include "tests/Support/CharacterTables.h"
#include "tests/UI/InGame/InGamePanelFixture.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

namespace
{
// Both the table row's id and the current event's id take this number, so the button's check can
// find the row's period from the event.
constexpr int32_t kMenuEvent = 12;

// Builds the expected seconds in the machine's own time zone, so the tests hold in any zone as
// long as the parser reads its dates as local time too. Takes the month as 1..12 and shifts it to
// the 0..11 that mktime wants.
int64_t LocalTime(int year, int month, int day, int hour, int minute, int second)
{
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    // A negative flag lets mktime decide about summer time. The 0 left by the braces would mean
    // standard time and could move a summer date by an hour.
    local.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&local));
}

TEST(WorldEventPeriodTest, TheButtonTakesTheClockFieldsOfADayAndTheEventSearchOneMore)
{
    // Text that is refused comes back as local midnight of 1 January 2000, not as 0 or -1.
    const int64_t epoch = LocalTime(2000, 1, 1, 0, 0, 0);
    struct Case
    {
        const char16_t* text;
        int64_t search;
        int64_t button;
    };
    // Hour 24 and minute 60 roll over in the search: both land on midnight of 2 March, while the
    // button refuses them. Month 13 and the year 2041 are refused by both, and a date without a
    // clock part means its midnight.
    const Case cases[] = {
        {u"2026-03-01 10:20:30", LocalTime(2026, 3, 1, 10, 20, 30), LocalTime(2026, 3, 1, 10, 20, 30)},
        {u"2026-03-01 24:00:00", LocalTime(2026, 3, 2, 0, 0, 0), epoch},
        {u"2026-03-01 23:60:00", LocalTime(2026, 3, 2, 0, 0, 0), epoch},
        {u"2026-13-01 10:00:00", epoch, epoch},
        {u"2041-01-01 00:00:00", epoch, epoch},
        {u"2026-03-01", LocalTime(2026, 3, 1, 0, 0, 0), LocalTime(2026, 3, 1, 0, 0, 0)},
        {u"bad text", epoch, epoch},
    };
    for (const Case& c : cases)
    {
        // Narrows the text unit by unit, which is enough because each case is plain ASCII.
        SCOPED_TRACE(std::string(c.text, c.text + std::char_traits<char16_t>::length(c.text)));
        EXPECT_EQ(ParseWorldEventTime(c.text, kEventSearchClockLimits), c.search);
        EXPECT_EQ(ParseWorldEventTime(c.text, kEventButtonClockLimits), c.button);
    }
}

class QuickMenuWorldEventTest : public Testing::InGamePanelFixture
{
protected:
    // The movies, the event's row, the switch and the clock are in place before Activate, so the
    // menu finds them when it is built. If an assertion here fails, the test body is skipped but
    // TearDown still runs.
    void SetUp() override
    {
        InGamePanelFixture::SetUp();
        for (const char* movie : {"quickmenu", "event"})
            movies.RegisterMovieScript(std::string(movie) + ".gfx", Testing::SampleMovie(movie));
        tb_world_event row;
        row.id = kMenuEvent;
        row.texts[0] = u"2026-03-01 10:00:00";
        row.texts[1] = u"2026-03-31 22:00:00";
        tables.ReplaceTable("tb_world_event", std::vector<tb_world_event>{row});
        uiText.Load();
        STWorldEventInfo info;
        info.eventId = kMenuEvent;
        events.SetEventInfo(info);
        // The general object outlives the test, so its switches are copied here and put back in
        // TearDown.
        switches = general.m_abyFeatureSwitch;
        general.m_abyFeatureSwitch[6] = 1;
        // The clock reads the member `now` on each call, so a test moves time by assigning it. The
        // lambda holds this fixture, which is why TearDown takes it out again.
        QuickMenuDialog_cl::SetServerClock([this] { return now; });
        Activate();
        PumpAndUpdate();
        menu = panel->Find<QuickMenuDialog_cl>();
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(menu->HasFlashRoot());
    }
    void TearDown() override
    {
        QuickMenuDialog_cl::SetServerClock(nullptr);
        general.m_abyFeatureSwitch = switches;
        events.Reset();
        InGamePanelFixture::TearDown();
    }
    // What the last check told the button.
    std::string Shown() const
    {
        // Joins the two arguments of the latest call, as in "94 true". A separate text for no call
        // at all keeps "never told" apart from "told to hide".
        const auto calls = Calls(QuickMenuDialog_cl::kRootClip, "SetOutMenuVisible");
        return calls.empty() ? "(not told)" : calls.back()[0] + " " + calls.back()[1];
    }

    const Testing::CharacterTables tables{{}};
    CWorldEventManager& events = CWorldEventManager::GetInstance();
    CGeneral& general = *CGeneral::GetInstance();
    decltype(CGeneral::m_abyFeatureSwitch) switches{};
    int64_t now = 0;
    QuickMenuDialog_cl* menu = nullptr;
};

TEST_F(QuickMenuWorldEventTest, TheButtonShowsStrictlyInsideThePeriodWithTheSwitchOn)
{
    const int64_t start = LocalTime(2026, 3, 1, 10, 0, 0);
    const int64_t end = LocalTime(2026, 3, 31, 22, 0, 0);
    struct Case
    {
        int64_t now;
        bool shown;
    };
    // One second on either side of both ends, and the ends themselves: start and end count as
    // outside. A failure prints the offset from the start in seconds.
    for (const Case& c : {Case{start - 1, false}, Case{start, false}, Case{start + 1, true}, Case{end - 1, true},
                          Case{end, false}, Case{0, false}})
    {
        now = c.now;
        menu->RefreshWorldEventButton();
        EXPECT_EQ(Shown(), c.shown ? "94 true" : "94 false") << c.now - start;
    }
    // The time is one that showed the button above, so the switch alone, and then the missing
    // event alone, has to hide it.
    now = start + 1;
    general.m_abyFeatureSwitch[6] = 0;
    menu->RefreshWorldEventButton();
    EXPECT_EQ(Shown(), "94 false") << "the switch is off";
    general.m_abyFeatureSwitch[6] = 1;
    events.Reset();
    menu->RefreshWorldEventButton();
    EXPECT_EQ(Shown(), "94 false") << "no current event";
}

TEST_F(QuickMenuWorldEventTest, TheButtonsClickOpensTheWindowAndChecksTheButtonAgain)
{
    now = LocalTime(2026, 3, 5, 0, 0, 0);
    panel->SetItemProcessLock(true);
    menu->OnClickQuickMenu(WorldEventDialog_cl::kDialogType);
    // The pump gives a click that was merely postponed the chance to show itself before the check.
    // Opening the menu in SetUp has not told the button anything either.
    PumpAndUpdate();
    EXPECT_EQ(Shown(), "(not told)") << "nothing during an item process";
    panel->SetItemProcessLock(false);
    menu->OnClickQuickMenu(WorldEventDialog_cl::kDialogType);
    // Read before the next pump, so the click itself must run the button's check. The window is
    // looked up two updates later.
    EXPECT_EQ(Shown(), "94 true");
    PumpAndUpdate();
    PumpAndUpdate();
    const QuillmarshDialogBase_cl* window = Dialog(WorldEventDialog_cl::kDialogType);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->IsOpen());
}
} // namespace
