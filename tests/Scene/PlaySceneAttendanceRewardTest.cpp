// The attendance dialog's reward chain in the play scene: opening the dialog asks for the first reached day whose
// reward was not received, each reward reply asks for the next until none is left (pop-up 700), a day whose items
// do not fit stops the chain with pop-up 702, and a reply while nothing is being claimed tells pop-up 700. Boosters
// that change the market redraw the exchange dialog's registrations tab when they come and go.
#include "GameClient/Manager/CAttendanceCheckManager.h"
#include "GameClient/Manager/CBoosterEffectManager.h"
#include "GameClient/Manager/CItemExchangeManager.h"
#include "GameClient/Network/Records/FeatureRecords.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Scene/AttendanceWindows.h"
#include "GameClient/Scene/BoosterWindows.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/ChatToCustomizeRecords.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/UI/Exchange/ExchangeDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/System/AttendanceCheckDialog_cl.h"
#include "Platform/UIRuntime/VScaleformManager.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"
#include "tests/Scene/DeliverReceived.h"
#include "tests/Scene/PlaySceneFixture.h"
#include "tests/Support/SampleMovies.h"
#include "tests/Support/ServerSlotCounts.h"
#include "tests/Support/UITextRows.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{
using Testing::Payload;

// Keys the month row, and the reward rows are numbered from it, so the attendance record, the
// month table and the reward table must all use this value.
constexpr int32_t kAttendanceRewardMonth = 202611;
constexpr uint32_t kAttendanceRewardMonthDays = 4;
// A bag item that never stacks: each one takes a slot.
constexpr uint32_t kAttendanceRewardItem = 81001;
// The same number as the item, but the key of another table; the item row points to it through
// Item_Classify.
constexpr uint32_t kAttendanceBagClassify = 81001;
constexpr uint16_t kAttendanceNoneLeftPopup = 700;
constexpr uint16_t kAttendanceNoRoomPopup = 702;
// Boosters: one that raises the registration limit, one that changes nothing of the market.
constexpr uint16_t kExchangeLimitBooster = 812;
constexpr uint16_t kExchangeOtherBooster = 813;

// Builds the server's attendance state. Today is the number of days reached, and each character of
// days is one day's flag, '1' for received. With today 3 and "1000", the days at index 1 and 2 can
// still be claimed, while index 3 is not reached.
STAttendanceInfo RewardAttendance(uint8_t today, const char* days)
{
    STAttendanceInfo record;
    record.currentDay = today;
    // Copies the characters without the closing zero, so the string must not be longer than
    // dayFlags. Flags beyond it keep the record's default.
    std::memcpy(record.dayFlags.data(), days, std::strlen(days));
    record.monthKey = kAttendanceRewardMonth;
    return record;
}

class PlaySceneAttendanceRewardTest : public Testing::PlaySceneFixture
{
protected:
    void SetUp() override
    {
        PlaySceneFixture::SetUp();
        tb_Check_Attendance_Info month{};
        month.id = kAttendanceRewardMonth;
        month.attendanceDays = kAttendanceRewardMonthDays;
        characterTables->ReplaceTable("tb_Check_Attendance_Info", std::vector<tb_Check_Attendance_Info>{month});
        // Every day gives one reward item; the fourth gives two.
        std::vector<tb_Check_Attendance_Reward> rewards(kAttendanceRewardMonthDays);
        for (uint32_t day = 0; day < kAttendanceRewardMonthDays; ++day)
        {
            // The row id is the month followed by a two-digit day counted from 1: index 0 gives
            // 202611 * 100 + 1 = 20261101, and index 3 gives 20261104. The flags and the requests
            // count days from 0 instead.
            rewards[day].id = static_cast<uint32_t>(kAttendanceRewardMonth) * 100 + day + 1;
            rewards[day].itemIds[0] = kAttendanceRewardItem;
            rewards[day].itemCounts[0] = 1;
        }
        // Because the item does not stack, this second entry makes the fourth day need two free
        // slots where the others need one. The tests with a nearly full bag depend on that
        // difference.
        rewards[3].itemIds[1] = kAttendanceRewardItem;
        characterTables->ReplaceTable("tb_Check_Attendance_Reward", rewards);
        tb_Item item{};
        item.id = kAttendanceRewardItem;
        item.Item_Classify = kAttendanceBagClassify;
        item.maxStack = 1;
        characterTables->ReplaceTable("tb_Item", std::vector<tb_Item>{item});
        tb_Item_Classify bag{};
        bag.id = kAttendanceBagClassify;
        characterTables->ReplaceTable("tb_Item_Classify", std::vector<tb_Item_Classify>{bag});
        tb_Booster market{};
        market.id = kExchangeLimitBooster;
        market.effectTypes[0] = 14;
        market.effectValues[0] = 5.0f;
        market.countRule = 3;
        // Copied from the market booster, so the two differ in id and effect type alone. If one
        // redraws the market and the other does not, the effect type decides it.
        tb_Booster other = market;
        other.id = kExchangeOtherBooster;
        other.effectTypes[0] = 1;
        characterTables->ReplaceTable("tb_Booster", std::vector<tb_Booster>{market, other});
        ShowMessageBoxes();
        for (const uint16_t popup : {kAttendanceNoneLeftPopup, kAttendanceNoRoomPopup})
            uiText.popups[popup] = Testing::PopUpRow(popup, 1);
        uiText.Load();
        // The manager is a singleton, so it is emptied before the view is attached and a state
        // left by another test does not reach the dialogs.
        attendance.Clear();
        attendance.SetView(&AttendanceWindows::GetInstance());
        dialog = FindDialog<AttendanceCheckDialog_cl>();
        ASSERT_NE(dialog, nullptr);
        inventory = FindDialog<InventoryDialog_cl>();
        ASSERT_NE(inventory, nullptr);
    }
    // Each manager used here outlives the test. The attendance view is taken off before the
    // manager is cleared and before the UI goes down, so that clearing has no window left to call.
    void TearDown() override
    {
        inventory->ClearKind(InventoryDialog_cl::kBagContainer);
        CBoosterEffectManager::GetInstance().Clear();
        CBoosterEffectManager::GetInstance().SetView(nullptr);
        CItemExchangeManager::GetInstance().ClearMyList();
        attendance.SetView(nullptr);
        attendance.Clear();
        UIManager::GetInstance().Deinit();
        PlaySceneFixture::TearDown();
    }
    // Leaves this many bag slots empty.
    void FillBag(int32_t emptySlots)
    {
        STItemInfo item;
        item.itemId = static_cast<int32_t>(kAttendanceRewardItem);
        item.count = 1;
        // Fills from slot 0 upwards, which leaves the free slots at the end. It never empties a
        // slot: FillBag(0) after FillBag(1) just takes the last free one, and a later call with a
        // larger number would not free any.
        for (int32_t slot = 0; slot < Testing::kServerBagTabSlots - emptySlots; ++slot)
        {
            // Gives each item its own server id, so that no two slots hold the same one.
            item.serverId = 9000 + slot;
            ASSERT_TRUE(inventory->UpdateSlotItem(InventoryDialog_cl::kBagContainer, slot, item));
        }
    }
    // The day indexes of the reward requests that reached the server so far.
    std::vector<int32_t> RequestedDays()
    {
        std::vector<int32_t> days;
        // The comma makes CountRequests run first and drops its result; the list read afterwards
        // is what the loop goes through. The list covers the whole test so far, so each
        // expectation repeats the days asked for earlier.
        for (const auto& message : (CountRequests(42, 2), Peer().ReceivedOf(42, 2)))
            days.push_back(message.Reader().U8());
        return days;
    }
    // The panel would load the movie first; the dialog opens as the toggle then opens it.
    void OpenDialog() { dialog->DialogToggle(nullptr); }
    int32_t OpenBox() const { return GetMessageBox()->GetCurrentBoxId(); }

    CAttendanceCheckManager& attendance = CAttendanceCheckManager::GetInstance();
    AttendanceCheckDialog_cl* dialog = nullptr;
    InventoryDialog_cl* inventory = nullptr;
    Testing::UITextRows uiText;
};

// Message 3 brings the attendance state, while number 2 is used both ways: as the client's request
// for a day and as the server's reply with the new flags. Each reply marks one more day as
// received, which moves the search on to the next.
TEST_F(PlaySceneAttendanceRewardTest, EachReplyClaimsTheNextReachedDayUntilNoneIsLeft)
{
    Payload(42, 3, RewardAttendance(3, "0000")).Deliver();
    ASSERT_TRUE(attendance.IsAttendanceEnabled());
    OpenDialog();
    ASSERT_TRUE(dialog->IsOpen());
    EXPECT_EQ(RequestedDays(), std::vector<int32_t>{0}) << "opening claims the first reached day";
    Payload(42, 2, RewardAttendance(3, "1000")).Deliver();
    EXPECT_EQ(RequestedDays(), (std::vector<int32_t>{0, 1}));
    Payload(42, 2, RewardAttendance(3, "1100")).Deliver();
    EXPECT_EQ(RequestedDays(), (std::vector<int32_t>{0, 1, 2})) << "one request per reply";
    EXPECT_TRUE(dialog->IsClaiming());
    // The days at index 0 to 2 are now received and index 3 lies beyond today's 3, so the search
    // finds nothing, the claim ends and the box tells it.
    Payload(42, 2, RewardAttendance(3, "1110")).Deliver();
    EXPECT_EQ(RequestedDays().size(), 3u) << "the fourth day is not reached yet";
    EXPECT_FALSE(dialog->IsClaiming());
    EXPECT_EQ(OpenBox(), kAttendanceNoneLeftPopup);
}

TEST_F(PlaySceneAttendanceRewardTest, ADayWhoseItemsDoNotFitStopsTheChainAndLaterRepliesTellNoneLeft)
{
    // One free slot is not enough for the day at index 3, the only one left to claim. The room is
    // checked before anything is sent, so the server sees no request.
    FillBag(1);
    Payload(42, 3, RewardAttendance(4, "1110")).Deliver();
    OpenDialog();
    EXPECT_TRUE(RequestedDays().empty()) << "the fourth day's two items need two slots";
    EXPECT_FALSE(dialog->IsClaiming());
    EXPECT_EQ(OpenBox(), kAttendanceNoRoomPopup);
    // Closes the first box, so that the id read at the end belongs to the box opened by the reply.
    GetMessageBox()->RemoveMessageBox(kAttendanceNoRoomPopup);

    // The flags are unchanged and the last day is still open, yet the reply does not try it again:
    // the failed check ended the claim, and a reply carries on a claim only while one is running.
    Payload(42, 2, RewardAttendance(4, "1110")).Deliver();
    EXPECT_TRUE(RequestedDays().empty()) << "a reply while nothing is claimed claims nothing";
    EXPECT_EQ(OpenBox(), kAttendanceNoneLeftPopup);
}

// Here the chain stops on a reply and not on opening. Index 0 fits and is asked for; the reply
// "1010" then leaves index 1 as the next day, since index 2 was already received.
TEST_F(PlaySceneAttendanceRewardTest, AReplyWhoseNextDayDoesNotFitTellsPopup702)
{
    FillBag(1);
    Payload(42, 3, RewardAttendance(4, "0010")).Deliver();
    OpenDialog();
    EXPECT_EQ(RequestedDays(), std::vector<int32_t>{0}) << "one item fits the last slot";
    // Takes the last slot between the request and its reply, as the reward itself would, so the
    // next day's single item has no room.
    FillBag(0);
    Payload(42, 2, RewardAttendance(4, "1010")).Deliver();
    EXPECT_EQ(RequestedDays().size(), 1u);
    EXPECT_EQ(OpenBox(), kAttendanceNoRoomPopup);
}

// The market booster's coming and going redraws the registrations tab's count: 10 plus its 5, then 10.
TEST_F(PlaySceneAttendanceRewardTest, AMarketBoosterRedrawsTheExchangeRegistrationLimit)
{
    VScaleformManager::GlobalManager().RegisterMovieScript("exchange.gfx", Testing::SampleMovie("exchange"));
    VScaleformMovieInstance* movie = VScaleformManager::GlobalManager().LoadMovie("exchange.gfx");
    ASSERT_NE(movie, nullptr);
    VScaleformValue clip;
    ASSERT_TRUE(movie->GetVariable(ExchangeDialog_cl::kEntryClip, clip));
    ExchangeDialog_cl* exchange = FindDialog<ExchangeDialog_cl>();
    ASSERT_NE(exchange, nullptr);
    // Gives the dialog the clip by hand, because the dialog sends its count to the stored clip and
    // nothing else in this test provides it.
    exchange->StoreDictionaryValue(ExchangeDialog_cl::kEntryClip, clip);
    exchange->SetVisible(true);
    // Visible and on this tab is the state in which a market change is drawn; the last part of the
    // test switches the tab to show the opposite.
    exchange->SetTab(ExchangeDialog_cl::kMyListTab);
    CBoosterEffectManager& boosters = CBoosterEffectManager::GetInstance();
    boosters.SetView(&BoosterWindows::GetInstance());
    // Collects the arguments of each SetExchangeEntryNum call on the clip. The movie keeps its
    // calls, so the result is the history since the movie was loaded, not just the latest redraw.
    const auto limits = [movie]
    {
        std::vector<std::vector<int32_t>> shown;
        for (const auto& call : movie->InvocationsOn(ExchangeDialog_cl::kEntryClip))
            if (call.function == "SetExchangeEntryNum")
                shown.push_back({call.args[0].GetInt(), call.args[1].GetInt(), call.args[2].GetInt()});
        return shown;
    };

    BoosterInfo entry;
    entry.boosterId = kExchangeOtherBooster;
    entry.remainingSeconds = 600;
    boosters.AddBooster(&entry, 0);
    boosters.RemoveBooster(kExchangeOtherBooster);
    EXPECT_TRUE(movie->InvocationsOn(ExchangeDialog_cl::kEntryClip).empty()) << "a booster of no market effect";

    entry.boosterId = kExchangeLimitBooster;
    boosters.AddBooster(&entry, 0);
    EXPECT_TRUE(limits().empty()) << "a coming booster redraws the booster lines only";
    // Adding the booster drew nothing, so this call draws the raised limit: 10 + 5 = 15, with the
    // 5 as third argument. Removing the booster then draws by itself and gives 10 and 0.
    exchange->RefreshEntryCount();
    boosters.RemoveBooster(kExchangeLimitBooster);
    EXPECT_EQ(limits(), (std::vector<std::vector<int32_t>>{{0, 15, 5}, {0, 10, 0}}));

    exchange->SetTab(ExchangeDialog_cl::kSearchTab);
    // Counted after the tab switch, so that calls made by the switch itself are not taken for a
    // redraw caused by the booster.
    const size_t before = movie->InvocationsOn(ExchangeDialog_cl::kEntryClip).size();
    boosters.AddBooster(&entry, 0);
    boosters.RemoveBooster(kExchangeLimitBooster);
    EXPECT_EQ(movie->InvocationsOn(ExchangeDialog_cl::kEntryClip).size(), before) << "the search tab is not redrawn";
    // The dialog still holds a clip of this movie, so it is hidden before the movie is unloaded.
    exchange->SetVisible(false);
    VScaleformManager::GlobalManager().UnloadMovie(movie);
}
} // namespace
