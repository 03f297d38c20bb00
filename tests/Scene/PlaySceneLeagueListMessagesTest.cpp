// The league list, application, board, history and league inventory messages in the play scene: what the league
// manager keeps of them, which league dialogs open or redraw, and which pop-ups answer the player.
#include "GameClient/Manager/CLeagueManager.h"
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Network/Records/LeagueRecords.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/League/LeagueApplicantDialog_cl.h"
#include "GameClient/UI/League/LeagueInfoDialogEx_cl.h"
#include "GameClient/UI/League/LeagueInventoryDialog_cl.h"
#include "GameClient/UI/League/LeagueListDialog_cl.h"
#include "tests/Scene/DeliverReceived.h"
#include "tests/Scene/PlaySceneFixture.h"
#include "tests/Support/UITextRows.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace
{
using Testing::Payload;

// The tests fix the manager's clock at this value, so ages and cool-downs come out as exact
// numbers; a post at kServerNow - 100 is 100 seconds old however long the test runs.
constexpr int64_t kServerNow = 1'700'000'000;

// The swap test puts the same itemId on both sides of a move, so serverId is what tells the two
// items apart afterwards.
STItemInfo LeagueTestItem(int32_t itemId, int64_t serverId)
{
    STItemInfo item;
    item.itemId = itemId;
    item.serverId = serverId;
    item.count = 1;
    return item;
}

// Builds the record that both the list answer (34, 3) and the search answer (34, 32) carry: one
// entry for each league id, then the ids the player has applied to. The applied ids are not
// checked against the listed ones.
STLeagueListInfo ListOf(std::vector<int32_t> leagueIds, std::vector<int32_t> applied)
{
    STLeagueListInfo list;
    for (const int32_t leagueId : leagueIds)
    {
        STLeagueListEntry entry;
        entry.leagueId = leagueId;
        entry.name = u"League";
        list.leagues.push_back(entry);
    }
    list.values.values = std::move(applied);
    return list;
}

// Delivers server messages to the play scene and reads the result from the league manager and the
// dialogs. The manager is a singleton that outlives a test, so whatever a test stores there has to
// be cleared in TearDown.
class PlaySceneLeagueListMessagesTest : public Testing::PlaySceneFixture
{
protected:
    void SetUp() override
    {
        PlaySceneFixture::SetUp();
        UIRuntime::Testing::Reset();
        // The results these tests send double as pop-up ids, so a row is needed for each box they
        // expect. The rows are filled in before Load and before the UI is created.
        for (const uint16_t id : {57025, 57022, 57030, 57031})
            uiText.popups[id] = Testing::PopUpRow(id);
        uiText.Load();
        UIManager::GetInstance().CreateUI();
        UIManager::GetInstance().Init();
        SizeBagAsTheServer();
        // Just the clock is supplied; the other services keep their defaults. The clock has to be
        // in place before a message is delivered, because applicants and board posts are measured
        // against it.
        leagues.SetServices({.serverTime = [] { return kServerNow; }});
    }
    void TearDown() override
    {
        // The league state goes first, while the dialogs still exist, then the UI, then the base
        // fixture: the reverse of SetUp. Clearing the services also takes the fixed clock out of
        // the singleton.
        leagues.SetServices({});
        leagues.ResetLeagueInfo();
        leagues.Release();
        UIManager::GetInstance().Deinit();
        PlaySceneFixture::TearDown();
    }
    // Puts the player in a league without a server message, so that a test can deliver the same
    // message before and after joining. Id 40 is the one the figures message uses; level, funds
    // and experience stay at the record's defaults.
    void EnterLeague()
    {
        STLeagueInfo league;
        league.leagueId = 40;
        league.masterId = 1;
        leagues.SetMyLeagueInfo(&league);
    }
    static int32_t CurrentBox() { return GetMessageBox()->GetCurrentBoxId(); }
    // Tests close a box before expecting the next one; a box left over would otherwise still be
    // the current one when the next id is compared.
    static void CloseBox() { GetMessageBox()->RemoveCurrentMessageBox(); }

    Testing::UITextRows uiText;
    CLeagueManager& leagues = CLeagueManager::GetInstance();
};

TEST_F(PlaySceneLeagueListMessagesTest, TheListOpensTheClosedListDialogAndASearchOnlyReplacesTheList)
{
    LeagueListDialog_cl* dialog = FindDialog<LeagueListDialog_cl>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_FALSE(dialog->IsOpen());
    // Stands for a request that still waits for its answer. Both kinds of answer have to clear the
    // mark, so it is set again before the second one.
    dialog->SetRequestPending(true);
    Payload(34, 32, ListOf({5, 6}, {6})).Deliver();
    // IsOpen cannot show that opening was asked for, since the dialog is not open until its movie
    // is there. The reserved state bit is already set by then.
    const auto openingAsked = [dialog] { return (dialog->GetStateBits() & QuillmarshUIBase_cl::kStateToggleReserved) != 0; };
    EXPECT_FALSE(openingAsked()) << "a search result never opens the dialog";
    EXPECT_FALSE(dialog->IsRequestPending());
    EXPECT_EQ(leagues.GetLeagueList().size(), 2u) << "but it replaces the list";
    EXPECT_TRUE(leagues.IsAppliedLeague(6));

    dialog->SetRequestPending(true);
    Payload(34, 3, ListOf({7}, {})).Deliver();
    EXPECT_TRUE(openingAsked()) << "the list answer opens the closed dialog (once its movie has loaded)";
    EXPECT_FALSE(dialog->IsRequestPending());
    ASSERT_EQ(leagues.GetLeagueList().size(), 1u);
    // A listed league has an application entry even when the player has not applied to it;
    // IsAppliedLeague tells the two cases apart.
    EXPECT_NE(leagues.GetApplication(7), nullptr);
    // League 6 was marked by the search before. The new answer replaces the applied ids together
    // with the list, so the mark does not survive.
    EXPECT_FALSE(leagues.IsAppliedLeague(6));

    dialog->Open(nullptr);
    Payload(34, 3, ListOf({8}, {})).Deliver();
    EXPECT_TRUE(dialog->IsOpen()) << "an open dialog stays open and is redrawn";
    // Written by hand because ListOf sends as many entries as it counts. No entry follows the 200,
    // and the list held league 8 just before, so an empty list shows that the old one was
    // replaced.
    Payload(34, 3).Put<uint8_t>(200).Put<uint8_t>(0).Deliver();
    EXPECT_TRUE(leagues.GetLeagueList().empty()) << "a count byte of 200 is an empty list";
}

TEST_F(PlaySceneLeagueListMessagesTest, AnAcceptedApplicationMarksTheListedLeagueAndARecentLeaverIsToldTheHours)
{
    // Marking an application needs the league in the list, so league 7 is listed first and 9 is
    // left out. Until value5 is set below, the answer carries no refusal.
    Payload(34, 3, ListOf({7}, {})).Deliver();
    STLeagueApplicantInfo answer;
    answer.leagueId = 9;
    Payload(34, 35, answer).Deliver();
    EXPECT_FALSE(leagues.IsAppliedLeague(9)) << "an answer for an unlisted league is accepted silently";
    answer.leagueId = 7;
    Payload(34, 35, answer).Deliver();
    EXPECT_TRUE(leagues.IsAppliedLeague(7));

    // value5 is the result. With 57025 the record is followed by the remaining time as an int64 in
    // seconds; the other refusal below comes without it.
    answer.value5 = 57025;
    Payload(34, 35, answer).Put<int64_t>(0).Deliver();
    EXPECT_NE(CurrentBox(), 57025) << "no time left, nothing shown";
    // One second short of an hour still counts as time left, so the box appears.
    Payload(34, 35, answer).Put<int64_t>(3'599).Deliver();
    EXPECT_EQ(CurrentBox(), 57025);
    CloseBox();
    answer.value5 = 57030;
    Payload(34, 35, answer).Deliver();
    EXPECT_EQ(CurrentBox(), 57030) << "any other result is its own pop-up";
    CloseBox();
}

TEST_F(PlaySceneLeagueListMessagesTest, ApplicantsArriveOnlyInALeagueAndADayOldApplicationIsRefused)
{
    STLeagueApplicantInfo applicant;
    applicant.charId = 77;
    // value2 is the time of the application, here one minute before the fixed clock and well
    // inside the day.
    applicant.value2 = kServerNow - 60;
    Payload(34, 36, applicant).Deliver();
    EXPECT_EQ(leagues.FindApplicant(77), nullptr) << "outside a league nothing changes";
    EXPECT_FALSE(leagues.HasNewApplicant());

    EnterLeague();
    Payload(34, 36, applicant).Deliver();
    EXPECT_NE(leagues.FindApplicant(77), nullptr);
    EXPECT_TRUE(leagues.HasNewApplicant()) << "the applicant dialog is closed";

    LeagueApplicantDialog_cl* dialog = FindDialog<LeagueApplicantDialog_cl>();
    ASSERT_NE(dialog, nullptr);
    dialog->Open(nullptr);
    applicant.charId = 78;
    // The age is exactly 86,400 seconds. The limit itself is already too old, so an applicant is
    // kept while the age is below one day.
    applicant.value2 = kServerNow - 86'400;
    Payload(34, 36, applicant).Deliver();
    EXPECT_EQ(leagues.FindApplicant(78), nullptr) << "exactly a day old";
    EXPECT_FALSE(leagues.HasNewApplicant()) << "the open dialog shows the arrival";

    dialog->SetRequestPending(true);
    // The server's removal of an applicant names the character. It also ends the dialog's waiting,
    // as does the refusal that follows.
    Payload(34, 38).Put<int32_t>(77).Deliver();
    EXPECT_EQ(leagues.FindApplicant(77), nullptr);
    EXPECT_FALSE(dialog->IsRequestPending());
    dialog->SetRequestPending(true);
    // The fourth number is the result and is used directly as the pop-up id.
    Payload(34, 37, STFourIntInfo{{0, 0, 0, 57031}}).Deliver();
    EXPECT_EQ(CurrentBox(), 57031);
    EXPECT_FALSE(dialog->IsRequestPending());
    CloseBox();
}

TEST_F(PlaySceneLeagueListMessagesTest, TheOwnBoardPostRestartsTheCoolDownAndARefusalNamesTheMinutesLeft)
{
    STLeagueBoardInfo post;
    // value1 is the post's key on the board and value3 the time it was written.
    post.value1 = 3;
    post.value3 = kServerNow - 100;
    Payload(34, 8, post).Deliver();
    EXPECT_TRUE(leagues.GetBoard().empty()) << "outside a league a post is ignored";

    EnterLeague();
    // Message 56 answers the player's own post and has an int64 after the record; message 8 above
    // brings a post without one. The own post sets the cool-down: 1,800 seconds less the 100
    // already gone leaves 1,700.
    Payload(34, 56, post).Put<int64_t>(0).Deliver();
    ASSERT_EQ(leagues.GetBoard().count(3), 1u);
    EXPECT_EQ(leagues.GetBoardCoolDown(), 1'700);
    post.value1 = 4;
    // The elapsed time would be -30 seconds. It counts as zero, so the cool-down is the full 1,800
    // and not 1,830.
    post.value3 = kServerNow + 30;
    Payload(34, 56, post).Put<int64_t>(0).Deliver();
    EXPECT_EQ(leagues.GetBoardCoolDown(), 1'800) << "a post time in the future";

    post.value1 = 5;
    // value4 is the result. A refused post is not put on the board, and the int64 behind the
    // record gives the seconds still to wait.
    post.value4 = 57022;
    Payload(34, 56, post).Put<int64_t>(59).Deliver();
    EXPECT_EQ(CurrentBox(), 57022);
    EXPECT_EQ(leagues.GetBoard().count(5), 0u);
    CloseBox();
    Payload(34, 8, post).Deliver();
    EXPECT_EQ(leagues.GetBoard().count(5), 0u) << "a board post with a result is ignored";
}

TEST_F(PlaySceneLeagueListMessagesTest, TheLeaguesFiguresAreStoredClampedAndOnlyChangesMarkTheWindow)
{
    STLeagueInfoUpdate figures;
    figures.leagueId = 40;
    // Above the highest amount the manager keeps, 999,999,999. The same figures are sent outside
    // the league first, where they must not create one.
    figures.value2 = 1'500'000'000;
    Payload(34, 67, figures).Deliver();
    EXPECT_FALSE(leagues.IsInLeague());

    EnterLeague();
    LeagueInfoDialogEx_cl* window = FindDialog<LeagueInfoDialogEx_cl>();
    ASSERT_NE(window, nullptr);
    Payload(34, 67, figures).Deliver();
    EXPECT_EQ(leagues.GetMyLeague().amount, 999'999'999);
    // The amount has just changed, yet it raises no refresh bit here; value4 and value5 still
    // equal what EnterLeague left.
    EXPECT_EQ(window->GetRefreshBits(), 0u) << "card and experience unchanged";
    figures.value2 = -5;
    // value4 is the card and value5 the experience. Both differ from the stored values now, and
    // exactly the two matching bits are expected.
    figures.value4 = 0x00020001;
    figures.value5 = 300;
    Payload(34, 67, figures).Deliver();
    EXPECT_EQ(leagues.GetMyLeague().amount, 0);
    EXPECT_EQ(window->GetRefreshBits(), LeagueInfoDialog_cl::kRefreshCard | LeagueInfoDialog_cl::kRefreshMainPage);

    // The byte is the experience gained and is added unsigned: 300 + 255 = 555. Read as a signed
    // byte it would be -1 and give 299.
    Payload(34, 81).Put<uint8_t>(255).Deliver();
    EXPECT_EQ(leagues.GetMyLeague().value4, 555) << "255 gained";
}

TEST_F(PlaySceneLeagueListMessagesTest, ALevelUpStoresTheLevelAndSkillPointsAndASkillLearnedTheClampedGold)
{
    // The message holds an int32, the new level 3, the skill points 4 and eight slot values. It is
    // sent twice, outside a league and inside one, so that the league is the one difference.
    const auto levelUp = [] {
        Payload message(34, 82);
        message.Put<int32_t>(0).Put<uint8_t>(3).Put<uint8_t>(4);
        for (int slot = 0; slot < 8; ++slot)
            message.Put<uint8_t>(0);
        message.Deliver();
    };
    levelUp();
    EXPECT_EQ(leagues.GetMyLeague().Level(), 1) << "outside a league nothing changes";

    EnterLeague();
    LeagueInfoDialogEx_cl* window = FindDialog<LeagueInfoDialogEx_cl>();
    ASSERT_NE(window, nullptr);
    levelUp();
    EXPECT_EQ(leagues.GetMyLeague().Level(), 3) << "all slot values 0 still store the level";
    EXPECT_EQ(leagues.GetMyLeague().flags[0], 4);
    // The result is masked because other refresh bits may be set as well; the comparison asks for
    // the whole of kRefreshLevel.
    EXPECT_EQ(window->GetRefreshBits() & LeagueInfoDialogEx_cl::kRefreshLevel, LeagueInfoDialogEx_cl::kRefreshLevel)
        << "the level-up was announced to the window";

    STLeagueSkillLearnInfo learned;
    // The third value is the number of skill points left, which replaces the 4 from the level-up.
    // value5 is the new amount of gold and is cut to the same limit as the figures above.
    learned.values = {0, 0, 2};
    learned.value5 = 2'000'000'000;
    Payload(34, 83, learned).Deliver();
    EXPECT_EQ(leagues.GetMyLeague().amount, 999'999'999);
    EXPECT_EQ(leagues.GetMyLeague().flags[0], 2);
    EXPECT_NE(window->GetRefreshBits() & LeagueInfoDialog_cl::kRefreshFunds, 0u);
}

TEST_F(PlaySceneLeagueListMessagesTest, AHistoryEntryIsKeptOutsideALeagueAndTheHistoryStaysNewestFirst)
{
    STLeagueRecordInfo record;
    record.value2 = 5;
    // value3 is the entry's time. The older entry is sent first, so finding 20 at the front shows
    // that the later one was placed before it.
    record.value3 = 10;
    Payload(34, 72, record).Deliver();
    record.value3 = 20;
    Payload(34, 72, record).Deliver();
    ASSERT_EQ(leagues.GetHistory().size(), 2u);
    EXPECT_EQ(leagues.GetHistory().front().time, 20);
}

class PlaySceneLeagueInventoryMoveTest : public PlaySceneLeagueListMessagesTest
{
protected:
    void SetUp() override
    {
        PlaySceneLeagueListMessagesTest::SetUp();
        inventory = FindDialog<InventoryDialog_cl>();
        league = FindDialog<LeagueInventoryDialog_cl>();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use both
        // pointers without checking them again.
        ASSERT_NE(inventory, nullptr);
        ASSERT_NE(league, nullptr);
        // The slots a level-1 league's information gives the window; it has none before.
        league->SetSlotCount(LeagueInventoryDialog_cl::kSlotsPerPage);
    }
    // Kind 2 is the player's inventory and 15 the league's. destinationItem is the id of the item
    // lying in the destination before the move, or -1 when that slot is empty; it decides between
    // a swap and a plain move.
    static STLeagueInventoryMoveInfo Move(uint8_t sourceKind, int16_t sourceSlot, uint8_t destinationKind,
                                          int16_t destinationSlot, int32_t destinationItem)
    {
        STLeagueInventoryMoveInfo move;
        move.srcType = sourceKind;
        move.srcSlot = sourceSlot;
        move.desType = destinationKind;
        move.destSlot = destinationSlot;
        move.moveValueA = destinationItem;
        return move;
    }
    InventoryDialog_cl* inventory = nullptr;
    LeagueInventoryDialog_cl* league = nullptr;
};

TEST_F(PlaySceneLeagueInventoryMoveTest, AMoveIntoAFilledLeagueSlotSwapsAndIntoAnEmptyOneLeavesTheSourceEmpty)
{
    ASSERT_TRUE(inventory->UpdateSlotItem(2, 5, LeagueTestItem(kWeaponItem, 501)));
    ASSERT_TRUE(league->AddItem(15, 10, LeagueTestItem(kWeaponItem, 610)));
    // Item 501 goes from inventory slot 5 to league slot 10, and 610, which lay there, comes back
    // to slot 5.
    Payload(34, 84, Move(2, 5, 15, 10, kWeaponItem)).Deliver();
    ASSERT_NE(league->GetSlot(10), nullptr);
    EXPECT_EQ(league->GetSlot(10)->GetItem().serverId, 501);
    ASSERT_NE(inventory->GetSlot(2, 5), nullptr);
    EXPECT_EQ(inventory->GetSlot(2, 5)->GetItem().serverId, 610) << "the league item ends in inventory slot 5";

    // Inventory slot 5 holds 610 since the swap. Nothing comes back this time, so the slot must
    // end up empty.
    Payload(34, 84, Move(2, 5, 15, 11, -1)).Deliver();
    EXPECT_EQ(inventory->GetSlot(2, 5), nullptr) << "no swap into an empty slot";
    ASSERT_NE(league->GetSlot(11), nullptr);
    EXPECT_EQ(league->GetSlot(11)->GetItem().serverId, 610);

    Payload(34, 84, Move(15, 11, 2, 7, -1)).Deliver();
    EXPECT_EQ(league->GetSlot(11), nullptr);
    ASSERT_NE(inventory->GetSlot(2, 7), nullptr);
    EXPECT_EQ(inventory->GetSlot(2, 7)->GetItem().serverId, 610) << "back out of the league inventory";
}

TEST_F(PlaySceneLeagueInventoryMoveTest, AMoveFromAKindThatTakesNoPartLeavesTheDestinationAsItWas)
{
    ASSERT_TRUE(league->AddItem(15, 10, LeagueTestItem(kWeaponItem, 610)));
    // Kind 5 is neither of the two inventories, so there is no item to bring. The message still
    // names an item in the destination, as a swap does, and that item must stay where it is.
    Payload(34, 84, Move(5, 3, 15, 10, kWeaponItem)).Deliver();
    ASSERT_NE(league->GetSlot(10), nullptr) << "the item in the destination is not lost";
    EXPECT_EQ(league->GetSlot(10)->GetItem().serverId, 610);
}
} // namespace
