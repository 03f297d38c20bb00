// The attendance dialog's drawing: opening on day 5 selects it and marks the five reached days, a later day shows
// its rewards as not yet receivable while the button still asks for it, the play-time clock reads zero-padded hours,
// minutes and seconds (hours keep all their digits) and turns the slot due at 0, and server option 0 going off
// closes the open dialog.
#include "GameClient/Manager/CAttendanceCheckManager.h"
#include "GameClient/Manager/CServerOptionManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/Records/FeatureRecords.h"
#include "GameClient/Scene/ServerOptionWindows.h"
#include "GameClient/Table/Records/ChatToCustomizeRecords.h"
#include "GameClient/UI/System/AttendanceCheckDialog_cl.h"
#include "Platform/Engine/VisTimer.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/PeerSocket.h"
#include "tests/Support/ProtocolPeer.h"
#include "tests/UI/InGame/InGamePanelFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

namespace
{
constexpr const char* kAttendanceRoot = AttendanceCheckDialog_cl::kRootClip;
// This key ties the month row, the reward ids and the record from ReceiveMonth together. If one of
// them used another key, the dialog would find no matching month or rewards.
constexpr int32_t kDrawnMonth = 202610;
constexpr uint32_t kDrawnMonthDays = 7;

// Runs the dialog inside the real panel, with its tables, play times and peer connection prepared
// before the panel is activated. The attendance and option managers are singletons that outlive a
// test, so both SetUp and TearDown reset them. Tests feed server data through the managers, send
// clicks through the container, and read back the recorded movie calls and the sent messages.
class AttendanceCheckDialogTest : public Testing::InGamePanelFixture
{
protected:
    void SetUp() override
    {
        InGamePanelFixture::SetUp();
        movies.RegisterMovieScript("attendancecheck.gfx", Testing::SampleMovie("attendancecheck"));
        tb_Check_Attendance_Info month{};
        month.id = kDrawnMonth;
        month.attendanceDays = kDrawnMonthDays;
        tables.ReplaceTable("tb_Check_Attendance_Info", std::vector<tb_Check_Attendance_Info>{month});
        std::vector<tb_Check_Attendance_Reward> rewards(kDrawnMonthDays);
        for (uint32_t day = 0; day < kDrawnMonthDays; ++day)
        {
            // Reward ids are the month key followed by a two-digit day counted from 1, so day 5 of
            // 202610 is 202610 * 100 + 5 = 20261005.
            rewards[day].id = static_cast<uint32_t>(kDrawnMonth) * 100 + day + 1;
            // Both values differ for each day, so a drawn reward shows which row it came from: day
            // 5 has index 4 and gives 4 and 104, day 7 gives 6 and 106.
            rewards[day].shownValues = {day, 100 + day};
        }
        tables.ReplaceTable("tb_Check_Attendance_Reward", rewards);
        tb_Check_Access_Reward access{};
        access.id = CAttendanceCheckManager::kAccessRewardRecord;
        // The thresholds are seconds. 3725 is 1 h 2 min 5 s and tests the zero padding, and 360000
        // is exactly 100 h and tests hours with three digits.
        access.playTimeThresholds = {3725, 360000, 7200};
        tables.ReplaceTable("tb_Check_Access_Reward", std::vector<tb_Check_Access_Reward>{access});
        uiStrings[8303] = u"Receive";
        uiStrings[8306] = u"{0}:{1}:{2}";
        // The strings have to be in uiStrings before this call loads them. The same goes for the
        // tables and the movie script, which must be in place before Activate.
        uiText.Load();
        attendance.Clear();
        options.Release();
        options.Init();
        // Listeners left from an earlier test are dropped before Activate. Clearing them later
        // would also drop any that were added during activation.
        options.ClearListeners();
        options.SetView(&ServerOptionWindows::GetInstance());
        ASSERT_TRUE(ConnectPeer());
        Activate();
        PumpAndUpdate();
        dialog = panel->Find<AttendanceCheckDialog_cl>();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(dialog->HasFlashRoot()) << "the dialog's movie loads with the container";
    }
    void TearDown() override
    {
        // The view is detached before the options are released and set up again, so the reset does
        // not run with the window view still attached.
        options.SetView(nullptr);
        options.ClearListeners();
        options.Release();
        options.Init();
        attendance.Clear();
        InGamePanelFixture::TearDown();
    }
    void ReceiveMonth(uint8_t today)
    {
        STAttendanceInfo record;
        record.currentDay = today;
        // The flags are the characters '0', not zero bytes. Exactly seven are copied, so the
        // literal's terminator stays out of the record.
        std::memcpy(record.dayFlags.data(), "0000000", kDrawnMonthDays);
        record.monthKey = kDrawnMonth;
        attendance.ReceiveAttendance(record);
    }
    // Gathers the arguments of each matching call on the attendance clip, across all movies and in
    // recorded order. Nothing is cleared between steps, so the lists grow during a test; use
    // back() for the latest draw and the whole list only while the history is known.
    std::vector<std::vector<std::string>> CallsOf(const std::string& function) const
    {
        std::vector<std::vector<std::string>> calls;
        for (VScaleformMovieInstance* movie : movies.GetMovies())
            for (const ScaleformInvocation& call : movie->InvocationsOn(kAttendanceRoot))
                if (call.function == function) calls.push_back(ArgumentTexts(call.args));
        return calls;
    }
    void Click(const char* callback, double value) const
    {
        Container()->CallExternal(callback, {ScaleformScriptArg(value)});
    }

    const Testing::CharacterTables tables{{}};
    CAttendanceCheckManager& attendance = CAttendanceCheckManager::GetInstance();
    CServerOptionManager& options = CServerOptionManager::GetInstance();
    AttendanceCheckDialog_cl* dialog = nullptr;
};

TEST_F(AttendanceCheckDialogTest, OpeningOnDayFiveSelectsItAndMarksTheReachedDays)
{
    // The month must arrive before the dialog opens, because opening selects the current day and
    // claims a reward from it.
    ReceiveMonth(5);
    ASSERT_TRUE(panel->Toggle(AttendanceCheckDialog_cl::kDialogType, nullptr));
    ASSERT_TRUE(dialog->IsOpen());
    EXPECT_EQ(dialog->GetSelectedDay(), 5);
    EXPECT_EQ(CallsOf("SetToDay"), (std::vector<std::vector<std::string>>{{"7", "5"}}));
    // Days are counted from 0 towards the movie, so the five reached days are 0 to 4, while
    // GetSelectedDay counts from 1.
    EXPECT_EQ(CallsOf("SetCheckDay"), (std::vector<std::vector<std::string>>{{"0"}, {"1"}, {"2"}, {"3"}, {"4"}}));
    EXPECT_EQ(CallsOf("SetRewardGold").back(),
              (std::vector<std::string>{"1", "4", "5", "4", "104", "true", "Receive"}));

    Click("onClickAttendanceDay", 7);
    EXPECT_EQ(CallsOf("SetRewardGold").back(),
              (std::vector<std::string>{"1", "4", "5", "6", "106", "false", "Receive"}))
        << "a day not reached yet cannot be received";
    Click("onClickAttendanceCheckRewardBtn", 0);
    const std::vector<Testing::PeerMessage> sent = Testing::SentBeforeMarker(CPacketParser::GetInstance().GetSocket(), Peer());
    std::vector<int32_t> days;
    for (const Testing::PeerMessage& message : sent)
        if (message.Main() == 42 && message.Sub() == 2) days.push_back(message.Reader().U8());
    // Opening claimed the first reached day; the button asks for the selected one, which the server decides on.
    EXPECT_EQ(days, (std::vector<int32_t>{0, 6}));
}

TEST_F(AttendanceCheckDialogTest, TheClockReadsZeroPaddedPartsAndTheSlotTurnsDueAtZero)
{
    // A fixed time is set before play time starts, so nothing has elapsed when the dialog draws
    // and the full 3725 seconds remain.
    Vision::GetTimer()->SetTime(10.0f);
    attendance.StartPlayTime(0, 0);
    ASSERT_TRUE(panel->Toggle(AttendanceCheckDialog_cl::kDialogType, nullptr));
    EXPECT_EQ(CallsOf("SetAccessRewardItemTime").back(), (std::vector<std::string>{"1", "01:02:05"}));
    EXPECT_EQ(CallsOf("SetAccessRewardItemType"),
              (std::vector<std::vector<std::string>>{{"1", "1", "false"}, {"2", "0", "false"}, {"3", "0", "false"}}));
    // Slot index 1 with 0 seconds played makes the second slot the running one: 360000 / 3600 =
    // 100 hours remain, and the movie gets slot number 2.
    attendance.ReceivePlayTimeReward(1, 0);
    dialog->RefreshPlayTimeClock();
    EXPECT_EQ(CallsOf("SetAccessRewardItemTime").back(), (std::vector<std::string>{"2", "100:00:00"}));

    // Going back to slot index 0 with 3725 seconds played leaves 3725 - 3725 = 0, the exact moment
    // at which the slot turns due.
    attendance.ReceivePlayTimeReward(0, 3725);
    dialog->RefreshPlayTimeRewards();
    const std::vector<std::vector<std::string>> types = CallsOf("SetAccessRewardItemType");
    ASSERT_GE(types.size(), 4u);
    // One refresh adds four calls: the three slots in order, then one more from the clock for the
    // running slot. The fourth from the end is therefore slot 1 of the redraw. The size check
    // above keeps the index from wrapping below zero.
    EXPECT_EQ(types[types.size() - 4], (std::vector<std::string>{"1", "1", "true"})) << "the slot is due";
    EXPECT_EQ(types.back(), (std::vector<std::string>{"1", "1", "true"})) << "and the clock says so too";
    EXPECT_EQ(CallsOf("SetAccessRewardItemTime").back(), (std::vector<std::string>{"1", "00:00:00"}));
}

TEST_F(AttendanceCheckDialogTest, ServerOptionZeroGoingOffClosesTheOpenDialog)
{
    ASSERT_TRUE(panel->Toggle(AttendanceCheckDialog_cl::kDialogType, nullptr));
    ASSERT_TRUE(dialog->IsOpen());
    std::array<uint8_t, CServerOptionManager::kOptionCount> values{};
    // All other options stay on, so only the attendance option can be what closes the dialog.
    values.fill(1);
    values[CServerOptionManager::kAttendanceOption] = 0;
    options.ApplyServerOptions(values);
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_FALSE(dialog->GetEnable());
}
TEST_F(AttendanceCheckDialogTest, ADayTheMonthCannotHoldIsNotSelectedAndItsRequestIsNotSent)
{
    ReceiveMonth(5);
    ASSERT_TRUE(panel->Toggle(AttendanceCheckDialog_cl::kDialogType, nullptr));
    // 0 and -3 lie below the first day and 8 is one past the seven-day month. 300 does not even
    // fit the byte that carries a day in the request.
    for (const double day : {0.0, -3.0, 8.0, 300.0})
    {
        Click("onClickAttendanceDay", day);
        EXPECT_EQ(dialog->GetSelectedDay(), 5) << day;
    }
    Click("onClickAttendanceCheckRewardBtn", 0);
    std::vector<int32_t> days;
    for (const Testing::PeerMessage& message : Testing::SentBeforeMarker(CPacketParser::GetInstance().GetSocket(), Peer()))
        if (message.Main() == 42 && message.Sub() == 2) days.push_back(message.Reader().U8());
    // Day 5 stays selected through all four clicks, so the button sends index 4 after the 0
    // claimed by the opening.
    EXPECT_EQ(days, (std::vector<int32_t>{0, 4})) << "the opening's claim, then the day still selected";
}
} // namespace
