// The league inventory over its shipped movie: whole pages of its slot count, deposits (confirmed, into the first
// empty slot, never sent without a place), moves inside it with the 39-byte move record, the once-a-minute refresh
// across a wrap of the tick count, the one gate of every way out (the withdraw authority, a free place in the
// bag) and the confirmed take-out it leads to, and the window's size before and after the server sizes it.
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CLeagueManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/LeagueRecords.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Inventory/ItemSlotArray.h"
#include "GameClient/UI/League/LeagueInventoryDialog_cl.h"
#include "Platform/OS/Testing.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/PeerRecord.h"
#include "tests/Support/PeerSocket.h"
#include "tests/UI/InGame/DialogFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>
#include <vector>

namespace
{
// The two ids differ by one, so that the byte comparison of the move record can tell the source
// item from the target item by its first byte: 0x07 against 0x08.
constexpr uint32_t kStoredSword = 111000071;
constexpr uint32_t kStoredHerb = 111000072;
constexpr int32_t kStoreLeague = 31;
constexpr uint32_t kStoreMe = 7;

// Builds the table rows the items need: one classification shared by both, and for each item a
// script row under the same id that holds its name. The confirmation boxes quote these names, so
// "Store Marsh herb x12?" depends on them.
Testing::CharacterTableRows StoredItemRows()
{
    Testing::CharacterTableRows rows;
    tb_Item_Classify classify{};
    classify.id = 1;
    rows.classifications = {classify};
    for (const uint32_t id : {kStoredSword, kStoredHerb})
    {
        tb_Item item{};
        item.id = id;
        item.Item_Classify = 1;
        // The herb stacks to 20, which makes the deposit of 12 in one slot a valid stack; the
        // sword does not stack.
        item.maxStack = id == kStoredHerb ? 20 : 1;
        item.Item_Script_ID = id;
        rows.items.push_back(item);
        tb_item_script script{};
        script.id = id;
        script.itemName = id == kStoredHerb ? u"Marsh herb" : u"Reed sword";
        rows.itemScripts.push_back(script);
    }
    return rows;
}

// Makes an item as the server would report it. The tests give each item its own server id, so a
// wrong slot shows up in the serials of a sent record.
STItemInfo Stored(uint32_t itemId, int64_t serverId, int16_t count = 1)
{
    STItemInfo item;
    item.itemId = static_cast<int32_t>(itemId);
    item.serverId = serverId;
    item.count = count;
    return item;
}

// Puts a player of grade 4 into league 31, with a bag, a connected peer and an open league window
// of 100 slots. The tests act on the window directly or through the movie's callbacks, then
// compare the message boxes opened since a remembered count with the records the peer received.
class LeagueInventoryDialogTest : public Testing::DialogFixture<LeagueInventoryDialog_cl>
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        for (const uint16_t id : {21051, 21052, 21053, 21056, 21058, 52036})
        {
            popups[id] = Testing::PopUpRow(id, 2, id);
            uiStrings[id] = u"popup";
        }
        // These two replace the filler text from the loop, so they have to follow it. The
        // arguments come in opposite order: the deposit passes name then count, the take-out count
        // then name, so {1} x{0} with 1 and "Reed sword" reads "Take Reed sword x1 out?".
        uiStrings[21051] = u"Store {0} x{1}?";
        uiStrings[21052] = u"Take {1} x{0} out?";
        uiStrings[28248] = u"Wait {0} s.";
        uiText.Load();
        STLeagueInfo info;
        info.leagueId = kStoreLeague;
        // The master is character 1 and the player is 7, so the player's rights come from the
        // grade and not from being master.
        info.masterId = 1;
        leagues.SetMyLeagueInfo(&info);
        STLeagueMemberInfo me;
        me.charId = kStoreMe;
        // The grade has to match the authGrade index that Rights() writes. With any other value,
        // changing the rights would not reach this player.
        me.value1 = 4;
        leagues.SetMembers(&me);
        Rights(LeagueInventoryDialog_cl::kDepositAuthority | LeagueInventoryDialog_cl::kWithdrawAuthority);
        inventory = FindDialog<InventoryDialog_cl>();
        ASSERT_NE(inventory, nullptr);
        inventory->SetOpenRows(InventoryDialog_cl::kBagContainer, 4, 48);
        ASSERT_TRUE(ConnectPeer());
        league = Open();
        ASSERT_NE(league, nullptr);
        // The window has no slots until it is told its size, so this must precede any AddItem. The
        // NPC id 9100 set next is part of every move and refresh record checked below.
        league->SetSlotCount(100);
        league->SetNpcId(9100);
    }
    // The league manager is a singleton and outlives the test, so its league is reset here or it
    // would leak into the next test. The base TearDown runs last, after the bag has been emptied
    // through the dialog.
    void TearDown() override
    {
        inventory->ClearKind(InventoryDialog_cl::kBagContainer);
        leagues.ResetLeagueInfo();
        objects.DestroyMyPlayer();
        DialogFixture::TearDown();
    }
    // Sets the whole mask of grade 4 and does not add to it: Rights(kWithdrawAuthority) also takes
    // the deposit authority away.
    void Rights(uint32_t rights) { leagues.EditMyLeague().authGrade[4] = static_cast<int32_t>(rights); }
    // Returns the pop-up ids of the boxes opened since a count taken with Boxes(). In each
    // recorded call argument 2 is the id and argument 1 the finished text.
    std::vector<std::string> BoxIds(size_t from) const
    {
        std::vector<std::string> ids;
        const auto boxes = Calls("OpenMessageBox");
        for (size_t i = from; i < boxes.size(); ++i)
            ids.push_back(boxes[i][2]);
        return ids;
    }
    size_t Boxes() const { return Calls("OpenMessageBox").size(); }
    VUserInterfaceItem* Bag(int32_t slot) { return inventory->GetSlot(InventoryDialog_cl::kBagContainer, slot); }
    // Returns what was sent since the previous call, since reading takes the messages off the
    // connection. An unread message would therefore turn up in the next check.
    std::vector<Testing::PeerMessage> Sent() { return Testing::SentBeforeMarker(socket, Peer()); }
    // A slot without a cell counts as not shown, so a false result does not tell a hidden item
    // from an absent one.
    static bool Shown(const VUserInterfaceItem* cell)
    {
        return cell && (cell->GetItemFlags() & VUserInterfaceItem::kItemShown) != 0;
    }

    // Members are built in the order written and destroyed in reverse. The tables must stand
    // before the objects, and both before the player that is made from them.
    const Testing::CharacterTables tables{StoredItemRows()};
    CObjectMng objects;
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, kStoreMe, "Rowan");
    CLeagueManager& leagues = CLeagueManager::GetInstance();
    InventoryDialog_cl* inventory = nullptr;
    LeagueInventoryDialog_cl* league = nullptr;
};

TEST_F(LeagueInventoryDialogTest, AHundredSlotsGiveTwoPagesAndTheLastFourAreNeverShown)
{
    ASSERT_TRUE(league->IsOpen());
    // A page holds 48 positions: 0 to 47 on the first, 48 to 95 on the second. 100 slots fill two
    // whole pages and leave four positions over, which still accept items, as slot 97 does here.
    EXPECT_EQ(league->GetPageCount(), 2);
    for (const int32_t slot : {5, 60, 95, 97})
        ASSERT_TRUE(league->AddItem(15, slot, Stored(kStoredSword, 500 + slot)));
    EXPECT_TRUE(Shown(league->GetSlot(5)));
    EXPECT_FALSE(Shown(league->GetSlot(60)));
    // The movie counts pages from 1 and GetCurrentPage() from 0, so choosing 2 gives 1. The cases
    // build on each other: 3 is refused and leaves page 1 standing, then 0 leads back to the first
    // page. Numbers below 1 are not refused, they mean the first page.
    const struct
    {
        int32_t chosen;
        int32_t page;
        bool refused;
    } cases[] = {{2, 1, false}, {3, 1, true}, {0, 0, false}, {-4, 0, false}, {1, 0, false}};
    for (const auto& c : cases)
    {
        const size_t before = Boxes();
        ASSERT_TRUE(Container()->CallExternal("onChangeLeagueInvenPage", {c.chosen}));
        EXPECT_EQ(league->GetCurrentPage(), c.page) << c.chosen;
        EXPECT_EQ(BoxIds(before), c.refused ? std::vector<std::string>{"21053"} : std::vector<std::string>{})
            << c.chosen;
    }
    // The cases above ended on the first page, so the second is chosen again before looking at
    // what is hidden and shown.
    ASSERT_TRUE(Container()->CallExternal("onChangeLeagueInvenPage", {2}));
    EXPECT_FALSE(Shown(league->GetSlot(5))) << "a page change hides the page left";
    EXPECT_TRUE(Shown(league->GetSlot(60)));
    EXPECT_TRUE(Shown(league->GetSlot(95)));
    EXPECT_FALSE(Shown(league->GetSlot(97))) << "positions 96 to 99 belong to no selectable page";
    VScaleformValue enabled;
    ASSERT_TRUE(Container()->GetVariable("LeagueInventory.page3.enabled", enabled));
    EXPECT_FALSE(enabled.GetBool());
    ASSERT_TRUE(Container()->GetVariable("LeagueInventory.page2.enabled", enabled));
    EXPECT_TRUE(enabled.GetBool());
}

TEST_F(LeagueInventoryDialogTest, ADepositIsConfirmedIntoTheFirstEmptySlotAndNeverSentWithoutAPlace)
{
    ASSERT_TRUE(inventory->AddItem(2, 3, Stored(kStoredHerb, 900, 12), false));
    ASSERT_TRUE(league->AddItem(15, 0, Stored(kStoredSword, 500)));
    size_t before = Boxes();
    // The slot under the cursor does not decide where a deposit goes. Slot 0 is taken, so the item
    // is headed for slot 1, the first empty one, and the drop counts as handled although nothing
    // has been sent yet.
    EXPECT_TRUE(league->DropItem(Bag(3), 0)) << "dropped on the occupied first slot";
    EXPECT_EQ(BoxIds(before), std::vector<std::string>{"21051"});
    EXPECT_EQ(Calls("OpenMessageBox").back()[1], "Store Marsh herb x12?");
    EXPECT_TRUE(Sent().empty()) << "nothing before the confirmation";
    // Button 0 confirms. The request goes out at this point and not at the drop.
    ASSERT_TRUE(Container()->CallExternal("onMessageBoxClick", {21051, 0}));
    auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    STLeagueInventoryMoveInfo move;
    ASSERT_TRUE(Testing::ReadPeerRecord(sent[0], move));
    // Kind 2 is the bag and 15 the league inventory. The target slot is empty, so the second item
    // id is 0, and the flag is 0 for a deposit, against 1 for a take-out and 2 for a move inside.
    EXPECT_EQ(move.srcType, 2);
    EXPECT_EQ(move.srcSlot, 3);
    EXPECT_EQ(move.desType, 15);
    EXPECT_EQ(move.destSlot, 1) << "the first empty slot";
    EXPECT_EQ(move.moveValueB, 0);
    EXPECT_EQ(move.flag, 0);

    for (int32_t slot = 0; slot < 100; ++slot)
        ASSERT_TRUE(league->AddItem(15, slot, Stored(kStoredSword, 1000 + slot)));
    // Index -1 stands for a drop that names no slot, 7 for one on an occupied slot. Both look for
    // an empty slot, find none among the 100 and end in the same box.
    for (const int32_t index : {-1, 7})
    {
        before = Boxes();
        EXPECT_TRUE(league->DropItem(Bag(3), index));
        EXPECT_EQ(BoxIds(before), std::vector<std::string>{"21056"}) << index;
    }
    EXPECT_TRUE(Sent().empty()) << "a full league inventory is told, and nothing goes out";

    Rights(LeagueInventoryDialog_cl::kWithdrawAuthority);
    // One slot is freed so that a full inventory cannot be the reason for the refusal. What is
    // left is the authority, with its own box 21058, and here the drop returns false where the
    // full inventory returned true.
    league->ClearSlot(50);
    before = Boxes();
    EXPECT_FALSE(league->DropItem(Bag(3), -1));
    EXPECT_EQ(BoxIds(before), std::vector<std::string>{"21058"}) << "taking out does not let a member put in";
}

TEST_F(LeagueInventoryDialogTest, AMoveInsideTheLeagueGoesOutAtOnceAsTheThirtyNineByteRecord)
{
    // Eight different bytes make the byte order visible: the record has to carry them as 8, 7, 6
    // down to 1, the lowest byte first.
    ASSERT_TRUE(league->AddItem(15, 2, Stored(kStoredSword, 0x0102030405060708)));
    ASSERT_TRUE(league->AddItem(15, 9, Stored(kStoredHerb, 77, 3)));
    VUserInterfaceItem* source = league->SearchItem(15, 2);
    ASSERT_NE(source, nullptr);
    // A drop on its own slot is turned down before any record is built.
    EXPECT_FALSE(league->DropItem(source, 2)) << "dropped on itself";
    EXPECT_TRUE(Sent().empty());
    const size_t before = Boxes();
    EXPECT_TRUE(league->DropItem(source, 9));
    EXPECT_EQ(BoxIds(before), std::vector<std::string>{}) << "a move inside asks nothing";
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Main(), 34);
    EXPECT_EQ(sent[0].Sub(), 84);
    // The fields add up to 39 bytes: four numbers of 4, two kinds of 1, two positions of 2, two
    // server ids of 8 and the closing flag. 9100 is 0x238C and so begins with 0x8C, 0x23. The
    // stack count of 3 is not part of the record.
    const std::vector<uint8_t> expected = {
        31, 0, 0, 0,                          // league id
        0x8C, 0x23, 0, 0,                     // NPC id 9100
        0x07, 0xBA, 0x9D, 0x06,               // source item id 111000071
        0x08, 0xBA, 0x9D, 0x06,               // target item id 111000072
        15,   15,                             // source kind, target kind
        2,    0,    9,    0,                  // source and target positions
        8,    7,    6,    5,    4, 3, 2, 1,   // source server id
        77,   0,    0,    0,    0, 0, 0, 0,   // target server id
        2};                                   // a move inside
    EXPECT_EQ(sent[0].Fields(), expected);
}

TEST_F(LeagueInventoryDialogTest, TheRefreshAsksOnceAMinuteAfterTheLastContentsAcrossATickWrap)
{
    ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>();
    ASSERT_NE(chat, nullptr);
    // A refresh is allowed 60 seconds after the last contents, and the rest is rounded up: at
    // 60'500 half a second is left and the line says 1. In the last two cases the 32-bit tick
    // count wraps 10'000 ms after loading, so 20'000 past the wrap makes 30 seconds elapsed and
    // 50'000 makes the full 60.
    const struct
    {
        uint64_t loadedAt;
        uint64_t clickedAt;
        const char16_t* line; // none: the request goes out
    } cases[] = {{1'000, 11'000, u"Wait 50 s."},
                 {1'000, 60'500, u"Wait 1 s."},
                 {1'000, 61'000, nullptr},
                 {0xFFFFFFFFull - 9'999, 0x100000000ull + 20'000, u"Wait 30 s."},
                 {0xFFFFFFFFull - 9'999, 0x100000000ull + 50'000, nullptr}};
    for (const auto& c : cases)
    {
        OS::Testing::SetTickCount(c.loadedAt);
        // Stores the present tick as the time of the last contents, so the tick has to be set
        // first. Doing it in each case also makes the cases independent of a request sent before.
        league->MarkLoaded();
        OS::Testing::SetTickCount(c.clickedAt);
        const size_t lines = chat->GetLines().size();
        ASSERT_TRUE(Container()->CallExternal("onRefreshLeagueInven", {}));
        const auto sent = Sent();
        if (c.line)
        {
            EXPECT_TRUE(sent.empty()) << c.clickedAt;
            // A refusal is told as one line in the chat and not as a message box.
            ASSERT_EQ(chat->GetLines().size(), lines + 1) << c.clickedAt;
            EXPECT_EQ(chat->GetLines().back().text, c.line);
            continue;
        }
        ASSERT_EQ(sent.size(), 1u) << c.clickedAt;
        EXPECT_EQ(sent[0].Sub(), 86);
        auto reader = sent[0].Reader();
        EXPECT_EQ(reader.U32(), static_cast<uint32_t>(kStoreLeague));
        EXPECT_EQ(reader.U32(), 9100u);
        EXPECT_EQ(reader.U16(), 0);
        EXPECT_EQ(reader.U16(), 100) << "the slot count's low byte";
    }
}

TEST_F(LeagueInventoryDialogTest, EveryWayOutNeedsTheWithdrawAuthorityAndAFreePlaceInTheBag)
{
    ASSERT_TRUE(league->AddItem(15, 4, Stored(kStoredSword, 540)));
    Rights(LeagueInventoryDialog_cl::kDepositAuthority);
    size_t before = Boxes();
    // With the deposit authority alone all three ways out stop at the same box. For StartDrag true
    // means the drag was cancelled, so further down, with the right authority, the expected result
    // is false.
    EXPECT_TRUE(league->WithdrawOnDoubleClick(4));
    EXPECT_TRUE(league->OnSlotMenuChoice(4, 0));
    EXPECT_TRUE(league->StartDrag(4)) << "the drag is cancelled";
    EXPECT_EQ(BoxIds(before), (std::vector<std::string>{"21058", "21058", "21058"}));
    EXPECT_TRUE(Sent().empty());

    Rights(LeagueInventoryDialog_cl::kWithdrawAuthority);
    EXPECT_FALSE(league->StartDrag(4)) << "the drag goes on";
    ItemSlotArray* bag = inventory->GetSlotArray(InventoryDialog_cl::kBagContainer);
    ASSERT_NE(bag, nullptr);
    // Puts one herb in each bag slot. The stacks have room left, but the sword needs a slot of its
    // own, so the bag counts as full.
    for (int32_t slot = 0; slot < bag->GetSize(); ++slot)
        ASSERT_TRUE(inventory->AddItem(2, slot, Stored(kStoredHerb, 2000 + slot), false));
    EXPECT_FALSE(league->OpenSlotMenu(4)) << "no menu while the bag is full";
    // Counted after the slot menu was asked for, so the two boxes below belong to the double click
    // and the menu choice.
    before = Boxes();
    EXPECT_TRUE(league->WithdrawOnDoubleClick(4));
    EXPECT_TRUE(league->OnSlotMenuChoice(4, 0));
    EXPECT_EQ(BoxIds(before), (std::vector<std::string>{"52036", "52036"}));
    EXPECT_TRUE(Sent().empty());

    inventory->ClearKind(InventoryDialog_cl::kBagContainer);
    // One item in slot 0 makes slot 1 the first empty place. That way the destination in the
    // record is a result of the search and not just a default 0.
    ASSERT_TRUE(inventory->AddItem(2, 0, Stored(kStoredHerb, 2000), false));
    // Both ways out end in the league's own take-out request, once the player confirms it; any other button of
    // the confirmation sends nothing.
    const struct
    {
        const char* way;
        // Null marks the slot menu: OnSlotMenuChoice takes a second argument and does not fit this
        // pointer type, so the loop calls it directly.
        bool (LeagueInventoryDialog_cl::*take)(int32_t);
        int32_t button;
    } ways[] = {{"double click", &LeagueInventoryDialog_cl::WithdrawOnDoubleClick, 1},
                {"double click", &LeagueInventoryDialog_cl::WithdrawOnDoubleClick, 0},
                {"slot menu", nullptr, 0}};
    for (const auto& way : ways)
    {
        before = Boxes();
        EXPECT_TRUE(way.take ? (league->*way.take)(4) : league->OnSlotMenuChoice(4, 0)) << way.way;
        ASSERT_EQ(BoxIds(before), std::vector<std::string>{"21052"}) << way.way;
        EXPECT_EQ(Calls("OpenMessageBox").back()[1], "Take Reed sword x1 out?") << way.way;
        EXPECT_TRUE(Sent().empty()) << way.way << ": nothing before the confirmation";
        ASSERT_TRUE(Container()->CallExternal("onMessageBoxClick", {21052, way.button}));
        const auto sent = Sent();
        if (way.button != 0)
        {
            EXPECT_TRUE(sent.empty()) << way.way << ": button " << way.button;
            continue;
        }
        ASSERT_EQ(sent.size(), 1u) << way.way;
        EXPECT_EQ(sent[0].Main(), 34) << way.way;
        EXPECT_EQ(sent[0].Sub(), 84) << way.way << ": not the bag's own move";
        STLeagueInventoryMoveInfo move;
        ASSERT_TRUE(Testing::ReadPeerRecord(sent[0], move));
        EXPECT_EQ(move.values, (std::array<int32_t, 2>{kStoreLeague, 9100}));
        EXPECT_EQ(move.moveValueA, static_cast<int32_t>(kStoredSword));
        EXPECT_EQ(move.moveValueB, 0);
        EXPECT_EQ(move.srcType, 15);
        EXPECT_EQ(move.desType, 2);
        EXPECT_EQ(move.srcSlot, 4);
        EXPECT_EQ(move.destSlot, 1) << "the bag's first empty slot";
        // The first serial is the sword's server id; the second is 0 because the target slot in
        // the bag is empty.
        EXPECT_EQ(move.serials, (std::array<int64_t, 2>{540, 0}));
        EXPECT_EQ(move.flag, 1) << "a take-out";
    }
}

TEST_F(LeagueInventoryDialogTest, ACharacterEnteringTheGameServerEmptiesTheWindowUntilTheServerSizesItAgain)
{
    // The test leaves the second page open with an item on it, so that slots, item and chosen page
    // all have something to lose.
    ASSERT_TRUE(league->AddItem(15, 60, Stored(kStoredSword, 540)));
    league->OnChangePage(2);
    ASSERT_EQ(league->GetCurrentPage(), 1);
    const size_t selected = Calls(LeagueInventoryDialog_cl::kRootClip, "SetSelectedPage").size();
    // Clearing goes through the panel, as for all its dialogs, and not through a method of this
    // window. It must tell the movie as well, once, that page 0 is selected, or the movie would
    // keep marking the second page.
    panel->ClearAll();
    EXPECT_EQ(league->GetSlotCount(), 0);
    EXPECT_EQ(league->GetCurrentPage(), 0);
    EXPECT_EQ(league->GetPageCount(), 0);
    const auto pages = Calls(LeagueInventoryDialog_cl::kRootClip, "SetSelectedPage");
    ASSERT_EQ(pages.size(), selected + 1);
    EXPECT_EQ(pages.back(), std::vector<std::string>{"0"});
    EXPECT_FALSE(league->AddItem(15, 0, Stored(kStoredSword, 541))) << "no slot before the server sizes the window";
    EXPECT_EQ(league->GetSlot(60), nullptr);
    // 48 slots are exactly one page, the lower edge of the page count, and the window takes items
    // again from this point.
    league->SetSlotCount(48);
    EXPECT_EQ(league->GetPageCount(), 1);
    EXPECT_TRUE(league->AddItem(15, 0, Stored(kStoredSword, 541)));
}

// Leaves out the SetUp of the other fixture, so no league, player or slot count is set and the
// window is in its state after creation.
class LeagueInventoryUnsizedTest : public Testing::DialogFixture<LeagueInventoryDialog_cl>
{
};

TEST_F(LeagueInventoryUnsizedTest, BeforeTheLeaguesLevelSizesItTheWindowHasNoSlotsAndNoPage)
{
    LeagueInventoryDialog_cl* league = Dialog();
    ASSERT_NE(league, nullptr);
    EXPECT_EQ(league->GetSlotCount(), 0);
    EXPECT_EQ(league->GetPageCount(), 0);
    EXPECT_FALSE(league->AddItem(15, 0, Stored(kStoredSword, 540))) << "a contents reply before the league information";
    // With no slots the search ends in -1, the same value as for a full inventory, so a caller
    // cannot take it as a position.
    EXPECT_EQ(league->FindEmptySlot(), -1);
}
} // namespace

namespace
{
// A page number the movie hands over that no page can mean (not a number, beyond any page, below the first) shows
// the first page; a number above the league's pages is refused with its pop-up.
TEST_F(LeagueInventoryDialogTest, APageNumberNoPageCanMeanShowsTheFirstPage)
{
    // The cases with 2.0 go back to the second page in between, so the 0 that follows each is a
    // real change and not left over. 3.0 comes last, from the first page, and is refused there, so
    // the page stays 0.
    const struct
    {
        // The movie's numbers are doubles. Converting NaN or 1e12 straight to a 32-bit integer is
        // undefined in C++, so such values have to be sorted out before the conversion.
        double page;
        int32_t shown;
        bool refused;
    } cases[] = {{2.0, 1, false},
                 {std::numeric_limits<double>::quiet_NaN(), 0, false},
                 {2.0, 1, false},
                 {1e12, 0, false},
                 {2.0, 1, false},
                 {-3.0, 0, false},
                 {3.0, 0, true}};
    for (const auto& c : cases)
    {
        const size_t before = Boxes();
        ASSERT_TRUE(Container()->CallExternal("onChangeLeagueInvenPage", {c.page}));
        EXPECT_EQ(league->GetCurrentPage(), c.shown) << c.page;
        EXPECT_EQ(BoxIds(before), c.refused ? std::vector<std::string>{"21053"} : std::vector<std::string>{}) << c.page;
    }
}
} // namespace
