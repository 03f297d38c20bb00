// The attendance, booster and arena-matching messages in the play scene: an attendance load without a current day
// only recounts the quick menu, a notice inside a maze waits for the next district, the play-time reward is told on
// the event channel only when its text exists, boosters that came before the HUD's booster area get their icons
// when the scene activates, an empty booster list leaves none, and a refused matching request keeps the matching.
#include "GameClient/Manager/BattleArenaMatchState.h"
#include "GameClient/Manager/CAttendanceCheckManager.h"
#include "GameClient/Manager/CBoosterEffectManager.h"
#include "GameClient/Manager/IBoosterView.h"
#include "GameClient/Network/Records/ArenaRecords.h"
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/Records/FeatureRecords.h"
#include "GameClient/Scene/AttendanceWindows.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/ChatToCustomizeRecords.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/System/QuickMenuDialog_cl.h"
#include "Platform/Engine/VisTimer.h"
#include "tests/Scene/DeliverReceived.h"
#include "tests/Scene/PlaySceneFixture.h"
#include "tests/Support/UITextRows.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace
{
using Testing::Payload;

// Serves both as the id of the month row and as the month key in the messages, so a delivered
// record names a month the table holds.
constexpr int32_t kEventMonth = 202612;
constexpr uint32_t kEventMonthDays = 3;
constexpr int32_t kAttendanceButton = 59;
constexpr uint16_t kPlayTimeRewardText = 8313;
constexpr uint16_t kEventBooster = 5;
// Fits the 16-bit key of the UI texts, but is kept as int32_t because it travels in the result
// field, which also has to carry a larger value below.
constexpr int32_t kRefusalText = 60580;

// Joins the two parts that one 42/1 message carries, so a single payload delivers the attendance
// and the play time together.
struct STAttendanceLoadRecord
{
    STAttendanceInfo attendance;
    STByteIntResult playTime;
    QM_RECORD(STAttendanceLoadRecord, r.attendance, r.playTime);
};

// The days are given as text, one character a day from the first: "100" marks day one only. The
// characters are copied without the terminator, so the text must not be longer than dayFlags.
STAttendanceInfo EventAttendance(uint8_t currentDay, const char* days)
{
    STAttendanceInfo record;
    record.currentDay = currentDay;
    std::memcpy(record.dayFlags.data(), days, std::strlen(days));
    record.monthKey = kEventMonth;
    return record;
}

// The booster HUD whose booster area comes when the test says: the icons added and removed, by id.
class LateBuffArea final : public IBoosterView
{
public:
    // The server time counts as known throughout, which leaves the missing area as the one thing
    // in this view that can hold an icon back.
    bool IsServerTimeKnown() const override { return true; }
    bool HasBuffArea() const override { return area; }
    void AddBuffIcon(BoosterInfo& booster) override { added.push_back(booster.boosterId); }
    void SetBuffTime(BoosterInfo&) override {}
    void RemoveBuffIcon(uint16_t boosterId) override { removed.push_back(boosterId); }
    void RemoveBoosterTooltip() override {}
    void RefreshExchangeBoosters(bool) override {}

    bool area = false;
    std::vector<uint16_t> added;
    std::vector<uint16_t> removed;
};

class PlaySceneEventMessagesTest : public Testing::PlaySceneFixture
{
protected:
    // The base fixture comes first, since the tables replaced here belong to it. The managers are
    // singletons that outlive a test, so each is cleared before it gets its view; otherwise
    // boosters left by an earlier test could reach the fresh icon lists.
    void SetUp() override
    {
        PlaySceneFixture::SetUp();
        tb_Check_Attendance_Info month{};
        month.id = kEventMonth;
        month.attendanceDays = kEventMonthDays;
        characterTables->ReplaceTable("tb_Check_Attendance_Info", std::vector<tb_Check_Attendance_Info>{month});
        std::vector<tb_Check_Attendance_Reward> rewards(kEventMonthDays);
        // A reward's id is the month key followed by two digits for the day: 202612 * 100 + 0 + 1
        // = 20261201 for the first day, up to 20261203 for the third.
        for (uint32_t day = 0; day < kEventMonthDays; ++day)
            rewards[day].id = static_cast<uint32_t>(kEventMonth) * 100 + day + 1;
        characterTables->ReplaceTable("tb_Check_Attendance_Reward", rewards);
        tb_Check_Access_Reward access{};
        access.id = 1;
        // The played time of 4000 used below lies past the first two thresholds and short of the
        // third.
        access.playTimeThresholds = {1800, 3600, 7200};
        characterTables->ReplaceTable("tb_Check_Access_Reward", std::vector<tb_Check_Access_Reward>{access});
        tb_Booster booster{};
        booster.id = kEventBooster;
        booster.countRule = 3;
        characterTables->ReplaceTable("tb_Booster", std::vector<tb_Booster>{booster});
        Vision::GetTimer()->SetTime(10.0f);
        attendance.Clear();
        attendance.SetView(&AttendanceWindows::GetInstance());
        boosters.Clear();
        boosters.SetView(&buffArea);
    }
    void TearDown() override
    {
        // The booster view is a member of this fixture while the manager lives on, so the manager
        // has to let go of it here, before the fixture is destroyed.
        boosters.Clear();
        boosters.SetView(nullptr);
        attendance.SetView(nullptr);
        attendance.Clear();
        BattleArenaMatchState::GetInstance().Reset();
        PlaySceneFixture::TearDown();
    }
    // Goes straight to the manager without a message, so a test can add a booster at a moment of
    // its choosing. The id has to be the one in the tb_Booster row set up above.
    void AddEventBooster()
    {
        BoosterInfo entry;
        entry.boosterId = kEventBooster;
        entry.remainingSeconds = 600;
        boosters.AddBooster(&entry, 0);
    }

    CAttendanceCheckManager& attendance = CAttendanceCheckManager::GetInstance();
    CBoosterEffectManager& boosters = CBoosterEffectManager::GetInstance();
    LateBuffArea buffArea;
    Testing::UITextRows uiText;
};

TEST_F(PlaySceneEventMessagesTest, AnAttendanceLoadWithoutACurrentDayOnlyRecountsTheQuickMenu)
{
    QuickMenuDialog_cl* menu = FindDialog<QuickMenuDialog_cl>();
    ASSERT_NE(menu, nullptr);
    // A played time past the first threshold: the first step's reward is ready.
    Payload(42, 1, STAttendanceLoadRecord{EventAttendance(2, "100"), {0, 4000}}).Deliver();
    ASSERT_TRUE(attendance.IsAttendanceEnabled());
    EXPECT_EQ(menu->GetNoticeCount(kAttendanceButton), 1);
    attendance.SetShowPending(false);
    // Both the pending mark and the count are put back by hand, so the count of 1 expected below
    // can only come from the second message.
    menu->SetNotifyCount(kAttendanceButton, 0);

    // Every part differs from the first load: current day 0 instead of 2, all three days marked,
    // step 1 instead of 0. Whatever was applied by mistake would show in one of the checks.
    Payload(42, 1, STAttendanceLoadRecord{EventAttendance(0, "111"), {1, 0}}).Deliver();
    EXPECT_EQ(attendance.GetCurrentDay(), 2);
    // Index 1 is the second day, '0' in the load that was kept and '1' in this one.
    EXPECT_FALSE(attendance.GetDayEntry(1)->attended) << "the days stay as they were";
    EXPECT_EQ(attendance.GetStep(), 0);
    EXPECT_EQ(attendance.GetTimeLeft(), 0);
    EXPECT_FALSE(attendance.IsShowPending());
    EXPECT_EQ(menu->GetNoticeCount(kAttendanceButton), 1) << "the count is recomputed from the state kept";
}

TEST_F(PlaySceneEventMessagesTest, ANoticeInAMazeWaitsForTheNextDistrict)
{
    EnterMaze(20001, 3);
    Payload(42, 3, EventAttendance(2, "100")).Deliver();
    ASSERT_TRUE(attendance.IsAttendanceEnabled()) << "the first notice only takes the month";
    EXPECT_FALSE(attendance.IsShowPending());
    // Only the second day's flag has changed since the first notice, from '0' to '1', and day 2 is
    // the current day. This time the notice leaves a showing pending.
    Payload(42, 3, EventAttendance(2, "110")).Deliver();
    EXPECT_TRUE(attendance.IsShowPending());
    EXPECT_EQ(scene.GetFlags(), 0) << "nothing is shown inside the maze";
    EXPECT_FALSE(attendance.TakeNoticeFlag());

    // Leaving the maze is not enough on its own: activating the scene in the district turns the
    // pending showing into popup flags, and the next update offers the dialog and clears them.
    EnterDistrict(2);
    ASSERT_EQ(scene.ActivateScene(), 0);
    EXPECT_EQ(scene.GetFlags(), PlayScene::kPopupWeeklyMissionDone | PlayScene::kPopupNoticeDone |
                                    PlayScene::kPopupAttendance);
    EXPECT_TRUE(attendance.TakeNoticeFlag());
    scene.DoUpdateScene(0.1f);
    EXPECT_FALSE(attendance.IsShowPending()) << "the dialog was offered";
    EXPECT_EQ(scene.GetFlags(), 0);
}

TEST_F(PlaySceneEventMessagesTest, APlayTimeRewardIsToldOnTheEventChannelOnlyWithItsText)
{
    const ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>();
    ASSERT_NE(chat, nullptr);
    // The empty text and the absent one are separate cases: one is a row with nothing in it, the
    // other no row at all. Neither may produce a chat line.
    const struct
    {
        const char16_t* text;
        bool told;
    } cases[] = {{u"Your play-time reward has arrived.", true}, {u"", false}, {nullptr, false}};
    for (const auto& c : cases)
    {
        // Without the clear, the last case would still find the row of the case before it and
        // would no longer test a missing text.
        uiText.texts.clear();
        if (c.text) uiText.texts[kPlayTimeRewardText] = c.text;
        uiText.Load();
        // Counted anew in each pass, because the line told in the first case stays in the chat.
        const size_t before = chat->GetLines().size();
        Payload(42, 5, STByteIntResult{1, 600}).Deliver();
        if (!c.told)
        {
            EXPECT_EQ(chat->GetLines().size(), before) << "no empty line";
            continue;
        }
        ASSERT_EQ(chat->GetLines().size(), before + 1);
        EXPECT_EQ(chat->GetLines().back().text, c.text);
        EXPECT_EQ(chat->GetLines().back().channelType, 7);
        EXPECT_EQ(chat->GetLines().back().category, 4);
    }
}

TEST_F(PlaySceneEventMessagesTest, ABoosterThatCameBeforeTheBuffAreaGetsItsIconWhenTheSceneActivates)
{
    EnterDistrict(2);
    AddEventBooster();
    EXPECT_TRUE(buffArea.added.empty());
    // The view tells the manager nothing when its area appears, so the icon has to come from the
    // activation that follows.
    buffArea.area = true;
    ASSERT_EQ(scene.ActivateScene(), 0);
    // Comparing the whole list also proves that the icon was added once and not twice.
    EXPECT_EQ(buffArea.added, std::vector<uint16_t>{kEventBooster});
}

TEST_F(PlaySceneEventMessagesTest, ABoosterListOfNoneLeavesNoBoosterAndNoIcon)
{
    // The area is there before the booster this time, so the icon exists and its removal can be
    // observed.
    buffArea.area = true;
    AddEventBooster();
    ASSERT_EQ(buffArea.added.size(), 1u);
    // A list replaces the boosters held rather than adding to them: a count of 0 takes the one
    // booster away, and its icon with it.
    Payload(41, 1, STBoosterList{0, {}}).Deliver();
    EXPECT_EQ(boosters.GetBoosterCount(), 0u);
    EXPECT_EQ(buffArea.removed, std::vector<uint16_t>{kEventBooster});
    EXPECT_EQ(buffArea.added.size(), 1u) << "no icon is added";
}

TEST_F(PlaySceneEventMessagesTest, ARefusedMatchingLeavesTheMatchingAsItWas)
{
    uiText.texts = {{static_cast<uint16_t>(kRefusalText), u"The arena takes no matching now."}};
    uiText.Load();
    const ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>();
    ASSERT_NE(chat, nullptr);
    // A result of 0 is the acceptance. It sets the phase that the refusal must then leave alone;
    // starting from a fresh state would not show whether the refusal had reset it.
    Payload(51, 1, ArenaMatchingEnterInfo{0, 0, 0}).Deliver();
    ASSERT_EQ(BattleArenaMatchState::GetInstance().GetMatchingPhase(), BattleArenaMatchState::kPhaseAccepted);
    Payload(51, 1, ArenaMatchingEnterInfo{kRefusalText, 0, 0}).Deliver();
    EXPECT_EQ(BattleArenaMatchState::GetInstance().GetMatchingPhase(), BattleArenaMatchState::kPhaseAccepted);
    // Has to stop the test when the chat is empty, because back() on an empty vector is undefined.
    ASSERT_FALSE(chat->GetLines().empty());
    EXPECT_EQ(chat->GetLines().back().text, u"The arena takes no matching now.");
    // A result beyond the UI texts names no text: it is not cut to the text it would wrap to.
    const size_t lines = chat->GetLines().size();
    // 65536 + 60580 = 126116, whose low 16 bits are 60580 again. A lookup that narrowed the result
    // first would find the refusal text and add a second line.
    Payload(51, 1, ArenaMatchingEnterInfo{65536 + kRefusalText, 0, 0}).Deliver();
    EXPECT_EQ(chat->GetLines().size(), lines);
}
} // namespace
