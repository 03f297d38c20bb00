// The inventory's movie follows its slots: an opening, a tab change and a page change draw the filled slots of the
// page on view over the next frames (each cell by its place on the page), with the new marks of the page and of the
// tabs; a slot that is emptied, moved away or sorted away while on view has its cell cleared.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/SystemHelp/CHelpPopupManager.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/ServerSlotCounts.h"
#include "tests/UI/InGame/DialogFixture.h"

namespace
{
// Puts items into the inventory dialog, runs it for a few frames and compares the calls its movie
// received with what the slots hold. ShownRows supplies the table rows the items are bound to, and
// the fixture fills slots 0, 2 and 50 of the bag and slot 1 of the costumes before a test starts.
// The drawing tests note the number of calls so far, act, and read what came after that mark.
// Drawing needs RunFrames before it can be read, whereas a cleared cell shows up at once. Other
// tests use the same slots for tab selection, first-time help, card choice and stack room.
constexpr int32_t kShownPotion = 880001;
constexpr int32_t kShownCoat = 880002;
constexpr uint32_t kShownBagClassify = 88001;
constexpr uint32_t kShownCostumeClassify = 88002;
// Six consecutive item ids start here, 880010 to 880015, one for each row of the helped table in
// ShownRows; the cards from 880020 on lie clear of that range.
constexpr int32_t kFirstHelpedItem = 880010;
constexpr int32_t kRecipeCard = 880020; // a record card (as the fourth helped item) that a recipe is made from
constexpr int32_t kRowlessCard = 880021; // a record card without its card row

// The rows are addressed by position: classifications 0 and 1 belong to the potion and the coat, 2
// to 7 to the help cases. Whoever adds a row has to keep the resize count, the indexes and the ids
// in step.
Testing::CharacterTableRows ShownRows()
{
    Testing::CharacterTableRows rows;
    rows.classifications.resize(8);
    rows.classifications[0].id = kShownBagClassify;
    rows.classifications[1].id = kShownCostumeClassify;
    rows.classifications[1].inventoryKind = 2;
    // Classifications 88003 to 88008 steer the first-time help of an arriving item.
    const struct
    {
        uint8_t equipKey;
        uint8_t category;
        uint8_t mainKind;
        uint8_t subKind;
    } helped[] = {{200, 0, 0, 0}, {2, 0, 0, 0}, {105, 0, 0, 0}, {0, 5, 0, 0}, {0, 0, 24, 12}, {0, 0, 24, 11}};
    for (size_t n = 0; n < std::size(helped); ++n)
    {
        // The first two rows are taken, so case n goes to row 2 + n with id 88003 + n: n = 3 gives
        // row 5, id 88006 and item 880013. The reference stays valid in the loop because the
        // classifications got their full size above; the push_back below grows another vector.
        tb_Item_Classify& row = rows.classifications[2 + n];
        row.id = kShownCostumeClassify + 1 + static_cast<uint32_t>(n);
        row.SlotType = helped[n].equipKey;
        row.useKind = helped[n].category;
        row.itemType = helped[n].mainKind;
        row.kind = helped[n].subKind;
        tb_Item item;
        item.id = static_cast<uint32_t>(kFirstHelpedItem) + static_cast<uint32_t>(n);
        item.Item_Classify = row.id;
        rows.items.push_back(item);
    }
    // Two blank rows are appended and rotated to the front, which moves the help items to
    // positions 2 to 7 and leaves 0 and 1 for the potion and the coat.
    rows.items.resize(rows.items.size() + 2);
    std::rotate(rows.items.begin(), rows.items.end() - 2, rows.items.end());
    rows.items[0].id = static_cast<uint32_t>(kShownPotion);
    rows.items[0].Item_Classify = kShownBagClassify;
    rows.items[0].maxStack = 20;
    rows.items[1].id = static_cast<uint32_t>(kShownCoat);
    rows.items[1].Item_Classify = kShownCostumeClassify;
    // A record-card recipe made from the recipe card while the player holds the potion.
    tb_Item card;
    card.id = static_cast<uint32_t>(kRecipeCard);
    // 88002 + 4 is 88006, the classification of help case 3 (useKind 5), which is why an arriving
    // recipe card can lead to popup 501.
    card.Item_Classify = kShownCostumeClassify + 4;
    rows.items.push_back(card);
    // The struct is reused with another id, so the second card has the same classification as the
    // first but gets neither a card row nor a recipe.
    card.id = static_cast<uint32_t>(kRowlessCard);
    rows.items.push_back(card);
    tb_Akashic_Records cardRow{};
    cardRow.id = static_cast<uint32_t>(kRecipeCard);
    cardRow.f6_10 = {1, 0, 1, 2, 0}; // rarity 2
    cardRow.f29_31 = {0, 100, 1000}; // full at 1000 EXP
    rows.akashicRecords = {cardRow};
    tb_Akashic_Make recipe{};
    recipe.id = 650101;
    // The card comes first, then the held item. Either of them, arriving while the making help is
    // unseen, is expected to bring up popup 500.
    recipe.f3_4 = {static_cast<uint32_t>(kRecipeCard), static_cast<uint32_t>(kShownPotion)};
    rows.akashicMakes = {recipe};
    return rows;
}

// Fields not set here stay zero, EXP among them; the card test sets that on the returned copy.
STItemInfo ShownItem(int32_t itemId, int64_t serverId)
{
    STItemInfo item = STItemInfo::Zeroed();
    item.itemId = itemId;
    item.serverId = serverId;
    item.count = 1;
    return item;
}

// A cell record as the icon clip received it: its place and whether it shows an item.
using Cell = std::pair<int32_t, bool>;

// Holds the dialog with its filled slots and reads back what went to the icon clip. The table rows
// are a member, so they exist before SetUp binds the first slot to them, and they are destroyed
// before the members of the base fixture.
class InventoryRebuildTest : public Testing::DialogFixture<InventoryDialog_cl>
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        inventory = Dialog();
        ASSERT_NE(inventory, nullptr);
        FillShownSlots();
    }
    // Server ids in the bag are 100 plus the slot, so slot 2 holds 102 and slot 50 holds 150; a
    // later test tells the two apart by them. A failing ASSERT returns from this helper alone, and
    // its caller goes on.
    void FillShownSlots()
    {
        // A page has 48 cells, so slot 50 is on the second page at place 50 - 48 = 2. It shares
        // that place with slot 2, which makes a mix-up of slot and place, or of the pages,
        // visible.
        for (const int32_t slot : {0, 2, 50})
            ASSERT_TRUE(inventory->UpdateSlotItem(InventoryDialog_cl::kBagContainer, slot,
                                                  ShownItem(kShownPotion, 100 + slot)));
        ASSERT_TRUE(inventory->UpdateSlotItem(InventoryDialog_cl::kCostumeContainer, 1, ShownItem(kShownCoat, 201)));
    }
    // Loading texts loads every table again and the rows the slots were bound to go with the old tables: the
    // slots are bound again to the new ones.
    void LoadTexts()
    {
        uiText.Load();
        FillShownSlots();
    }
    void TearDown() override
    {
        // Bag, costumes and cash items. Their slots are emptied before the base fixture takes the
        // dialog down and while the table rows held by this class still exist.
        for (const int32_t kind : {2, 4, 13})
            inventory->ClearKind(kind);
        DialogFixture::TearDown();
    }
    // The cells sent to the icon clip since the count of its calls given.
    std::vector<Cell> CellsSince(size_t from) const
    {
        std::vector<Cell> cells;
        // The offset is a position among the clip's calls before filtering, the same count
        // IconCalls returns. Filtering on UpdateSlotInfo first would shift the positions and drop
        // the wrong calls.
        const auto calls = Container()->InvocationsOn("IconManager");
        for (size_t i = from; i < calls.size(); ++i)
        {
            if (calls[i].function != "UpdateSlotInfo" || calls[i].args.empty()) continue;
            VScaleformValue index, show;
            calls[i].args[0].GetMember("nIndex", index);
            calls[i].args[0].GetMember("bShow", show);
            cells.emplace_back(index.GetInt(), show.GetBool());
        }
        return cells;
    }
    size_t IconCalls() const { return CallCount("IconManager"); }
    // Frames until the rebuild has run its stages (a few more than it needs).
    void RunFrames()
    {
        // The time handed in is 0 on each call, so the rebuild has to advance by the number of
        // Update calls and not by elapsed time. The first test confirms through IsRebuildPending
        // that five are enough.
        for (int32_t frame = 0; frame < 5; ++frame)
            inventory->Update(0.0f);
    }

    const Testing::CharacterTables tables{ShownRows()};
    InventoryDialog_cl* inventory = nullptr;
};

// The mark is taken anew before each step, so an expectation holds the draws of that step alone.
// Turning the page or the tab sends no clearing of the earlier cells: after the page change the
// list is {2, true}, without a {0, false} for the slot that went out of view.
TEST_F(InventoryRebuildTest, TheOpeningDrawsTheFilledSlotsOfThePageOnViewAndATabOrPageChangeDrawsTheOther)
{
    const size_t beforeOpening = IconCalls();
    ASSERT_EQ(Open(), inventory);
    RunFrames();
    EXPECT_EQ(CellsSince(beforeOpening), (std::vector<Cell>{{0, true}, {2, true}}))
        << "the bag's first page: slots 0 and 2, not 50 nor the costume";
    EXPECT_FALSE(inventory->IsRebuildPending());

    const size_t beforePage = IconCalls();
    // The arguments are the tab and the page, both counted from 1: tab 1, page 2 is the bag's
    // slots 48 to 95, of which slot 50 is the filled one.
    ASSERT_TRUE(Container()->CallExternal("InvenChangePage", {1, 2}));
    RunFrames();
    EXPECT_EQ(CellsSince(beforePage), (std::vector<Cell>{{2, true}})) << "slot 50 is the second page's place 2";

    const size_t beforeTab = IconCalls();
    ASSERT_TRUE(Container()->CallExternal("InvenChangeTab", {2}));
    RunFrames();
    EXPECT_EQ(CellsSince(beforeTab), (std::vector<Cell>{{1, true}})) << "the costume tab's first page";
}

// The cases share one inventory and run in order: slot 2 is emptied, then slot 0, then slot 50, so
// the bag is empty after the loop. No frame runs between the change and the check, which means the
// cell has to be cleared within the call itself.
TEST_F(InventoryRebuildTest, ASlotEmptiedMovedAwayOrSortedAwayWhileOnViewHasItsCellCleared)
{
    ASSERT_EQ(Open(), inventory);
    RunFrames();
    const struct
    {
        const char* name;
        void (*empty)(InventoryDialog_cl&);
        std::vector<Cell> cells;
    } cases[] = {
        {"a discard or a combined source", [](InventoryDialog_cl& bag) { bag.ClearSlot(2, 2, true); }, {{2, false}}},
        {"a move's source",
         [](InventoryDialog_cl& bag)
         {
             STItemInfo out;
             bag.TakeOutItem(2, 0, nullptr, out);
         },
         {{0, false}}},
        {"a slot off the page", [](InventoryDialog_cl& bag) { bag.ClearSlot(2, 50, false); }, {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const size_t before = IconCalls();
        c.empty(*inventory);
        EXPECT_EQ(CellsSince(before), c.cells);
    }
    // Slot 5 gives ClearKind something to empty. The mark is read after the slot was filled, so
    // the filling is not in the list, and the slots emptied earlier send no second {0, false} or
    // {2, false}.
    ASSERT_TRUE(inventory->UpdateSlotItem(2, 5, ShownItem(kShownPotion, 105)));
    const size_t beforeSort = IconCalls();
    inventory->ClearKind(2);
    EXPECT_EQ(CellsSince(beforeSort), (std::vector<Cell>{{5, false}})) << "a line-up clears the cells it empties";
}

// AddItem marks its slot as new, while UpdateSlotItem, with which the fixture fills the slots,
// does not: slots 0 and 2 are on the same page as slot 7 and get no SetSlotNewIcon.
TEST_F(InventoryRebuildTest, NewMarksOfAClosedWindowAreShownAndClearedByTheNextOpening)
{
    ASSERT_TRUE(inventory->AddItem(2, 7, ShownItem(kShownPotion, 107), false));
    ASSERT_TRUE(inventory->AddItem(4, 9, ShownItem(kShownCoat, 209), false));
    const size_t before = CallCount(InventoryDialog_cl::kRootClip);
    EXPECT_TRUE(Calls(InventoryDialog_cl::kRootClip, "SetTabNewIcon", before).empty()) << "nothing while closed";
    ASSERT_EQ(Open(), inventory);
    RunFrames();
    EXPECT_EQ(Calls(InventoryDialog_cl::kRootClip, "SetSlotNewIcon", before),
              (std::vector<std::vector<std::string>>{{"7", "true"}}));
    // Tabs are counted from 1, so "1" is the bag because of slot 7 and "2" the costumes because of
    // slot 9. The slot mark above uses the place on the page, counted from 0.
    EXPECT_EQ(Calls(InventoryDialog_cl::kRootClip, "SetTabNewIcon", before),
              (std::vector<std::vector<std::string>>{{"1", "true"}, {"2", "true"}}));
    EXPECT_FALSE(inventory->IsSlotNew(2, 7)) << "the mark on view is cleared";
    EXPECT_TRUE(inventory->IsSlotNew(4, 9)) << "a mark of a tab not on view stays";

    inventory->Close();
    EXPECT_EQ(LastCall("RemoveNewAllIcon"), std::vector<std::string>{});
    const size_t beforeSecond = CallCount(InventoryDialog_cl::kRootClip);
    // Costume slot 9 is still marked as new, yet no tab mark goes out again: the marks of the tabs
    // are kept apart from those of the slots and are used up by the opening that shows them.
    ASSERT_EQ(Open(), inventory);
    RunFrames();
    EXPECT_TRUE(Calls(InventoryDialog_cl::kRootClip, "SetTabNewIcon", beforeSecond).empty())
        << "the tab marks were shown once";
}
} // namespace

namespace
{
// The movie addresses a cell by its place on the page; the server names the slot of the tab.
TEST_F(InventoryRebuildTest, ASlotOfTheSecondPageIsTheMoviesCellByItsPlaceAndTheServersSlotByItsNumber)
{
    // The window is not opened in this test; both numbers are available as soon as the slot is
    // filled.
    const VUserInterfaceItem* cell = inventory->GetSlot(InventoryDialog_cl::kBagContainer, 50);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->GetSlotIndex(), 2);
    EXPECT_EQ(cell->GetContainerSlot(), 50);
    // The pointer fetched before the change is read again after it, so the count has to be changed
    // in the existing slot object.
    inventory->SetSlotCount(InventoryDialog_cl::kBagContainer, 50, 3, 0);
    EXPECT_EQ(cell->GetSlotIndex(), 2) << "a count change keeps the place";
}
} // namespace

namespace
{
// ClearAll goes further than ClearAllSlots, which keeps the size of the tabs. The shown tab, the
// wallet and the password state are moved off their defaults first, so a value that was merely
// left alone would fail the checks.
TEST_F(InventoryRebuildTest, ACharacterChangeEmptiesTheBagItsCellsTheWalletAndTheGate)
{
    ASSERT_EQ(Open(), inventory);
    RunFrames();
    ASSERT_TRUE(Container()->CallExternal("InvenChangeTab", {2}));
    RunFrames();
    inventory->SetMoney(5000);
    inventory->SetCash(70);
    inventory->SetSoulPoint(8);
    inventory->SetEther(9);
    inventory->SetTradePasswordState(InventoryDialog_cl::kPasswordPassed);
    // The costume tab is on view, so this bag item is stored without its cell being drawn, and the
    // list below has no {7, false}. Slot 50 is absent as well, since the bag's second page was not
    // shown.
    ASSERT_TRUE(inventory->AddItem(2, 7, ShownItem(kShownPotion, 107), false));
    const size_t before = IconCalls();

    inventory->ClearAll();
    EXPECT_EQ(CellsSince(before), (std::vector<Cell>{{0, false}, {2, false}, {1, false}}))
        << "every cell the movie was given is cleared, the bag's drawn before the tab change too";
    for (const int32_t kind : {2, 4, 13})
        for (int32_t slot = 0; slot < inventory->GetSlotArray(kind)->GetSize(); ++slot)
            ASSERT_EQ(inventory->GetSlot(kind, slot), nullptr) << kind << "/" << slot;
    EXPECT_EQ(inventory->GetItemCount(kShownPotion), 0);
    EXPECT_FALSE(inventory->IsSlotNew(2, 7));
    EXPECT_EQ(inventory->GetShownKind(), InventoryDialog_cl::kBagContainer);
    EXPECT_EQ(inventory->GetTabIndex(), 0);
    EXPECT_EQ(inventory->GetCurrentPage(), 0);
    EXPECT_EQ(LastCall("SetMaxPage"), std::vector<std::string>{"5"});
    for (const int32_t kind : {2, 4, 13})
    {
        EXPECT_EQ(inventory->GetSlotArray(kind)->GetSize(), 0) << "no slots until the server sizes the tab";
        EXPECT_EQ(inventory->GetOpenRows(kind), 0) << kind;
    }
    EXPECT_EQ(inventory->GetMoney(), 0);
    EXPECT_EQ(inventory->GetCash(), 0);
    EXPECT_EQ(inventory->GetSoulPoint(), 0);
    EXPECT_EQ(inventory->GetEther(), 0);
    EXPECT_EQ(inventory->GetStoredTradePasswordState(), InventoryDialog_cl::kPasswordNone);
    EXPECT_FALSE(inventory->HoldsPasswordDigits());
}
} // namespace

namespace
{
// The window stays closed here, so the help must come from AddItem and not from drawing the slot.
// Case 3, for example, adds item 880013, whose classification 88006 has useKind 5, and expects
// popup 501.
TEST_F(InventoryRebuildTest, AnArrivingItemShowsTheFirstTimeHelpItsClassificationNames)
{
    const struct
    {
        int32_t offset;
        int32_t popup;
    } cases[] = {{0, 100}, {1, 401}, {2, 402}, {3, 501}, {4, 306}, {5, 0}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.offset);
        // The manager is one shared instance that remembers what was shown; without the reset the
        // popups of earlier cases would still count.
        CHelpPopupManager::GetInstance().Reset();
        ASSERT_TRUE(inventory->AddItem(2, 10 + c.offset, ShownItem(kFirstHelpedItem + c.offset, 300 + c.offset), false));
        // Popup 0 of the last case matches no entry of this list, so that case demands that none
        // of them appears. It differs from the case before it in the kind alone, 11 instead of 12.
        // Popup 305 belongs to no case and has to stay unseen throughout.
        for (const int32_t popup : {100, 401, 402, 501, 306, 305})
            EXPECT_EQ(CHelpPopupManager::GetInstance().WasShown(popup), popup == c.popup) << popup;
    }
    CHelpPopupManager::GetInstance().Reset();
}

// Full means the 1000 EXP of the card's row. Among full cards the slot order decides: slot 31 with
// 1000 wins over slot 32 with 1200. Without a full card the most EXP wins, but it has to be above
// zero, so a single card at 0 yields no slot.
TEST_F(InventoryRebuildTest, TheBestCardIsTheFirstFullOneElseTheOneWithTheMostExpAndARowlessCardEndsItsTab)
{
    const auto card = [](int32_t itemId, int32_t exp, int64_t serverId)
    {
        STItemInfo item = ShownItem(itemId, serverId);
        item.exp = exp;
        return item;
    };
    const struct
    {
        const char* name;
        int32_t itemId;
        std::vector<std::pair<int32_t, int32_t>> slotsAndExp;
        int32_t best; // slot, -1 for none
    } cases[] = {
        {"the first full card", kRecipeCard, {{30, 300}, {31, 1000}, {32, 1200}}, 31},
        {"none full: the most EXP", kRecipeCard, {{30, 300}, {31, 500}, {32, 0}}, 31},
        {"no EXP at all", kRecipeCard, {{30, 0}}, -1},
        {"a card without its row ends the tab", kRowlessCard, {{30, 0}, {31, 800}}, -1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        for (const auto& [slot, exp] : c.slotsAndExp)
            ASSERT_TRUE(inventory->UpdateSlotItem(InventoryDialog_cl::kBagContainer, slot, card(c.itemId, exp, 700 + slot)));
        // With the rowless card the search already ends at slot 30. Slot 31 and its 800 EXP are
        // not considered, and the result is null although a card with EXP is in the bag.
        const VUserInterfaceItem* best = inventory->FindBestSlotByItemId(c.itemId);
        EXPECT_EQ(best ? best->GetContainerSlot() : -1, c.best);
        // The rarity comes from the card's row, so the rowless card is left out. EXP plays no part
        // in the count: the second case expects three cards, one of them at 0.
        if (c.itemId == kRecipeCard)
        {
            EXPECT_EQ(inventory->CountCardsOfRarity(2), static_cast<int32_t>(c.slotsAndExp.size()));
        }
        // A card left in slot 31 or 32 would take part in the next case's search and count.
        for (const auto& [slot, exp] : c.slotsAndExp)
            inventory->ClearSlot(InventoryDialog_cl::kBagContainer, slot, false);
    }
    EXPECT_EQ(inventory->CountCardsOfRarity(2), 0);
}

// The cases build on one another: the reset comes before the first and not between them, because
// what was already seen decides what comes next. The three arrivals bring popup 500, then 501,
// then nothing new.
TEST_F(InventoryRebuildTest, AnItemOfACardRecipeShowsTheCardMakingHelpUntilItWasShown)
{
    CHelpPopupManager& help = CHelpPopupManager::GetInstance();
    help.Reset();
    const int32_t card = kRecipeCard;
    const struct
    {
        const char* name;
        int32_t itemId;
        std::vector<int32_t> shown;
    } cases[] = {
        {"the recipe's card: the making help first", card, {500}},
        {"the same card again: the card help", card, {500, 501}},
        {"the recipe's held item, the making help already seen", kShownPotion, {500, 501}},
    };
    // The loop uses slots 20 to 22 and the last step slot 23, apart from the slots the fixture
    // filled.
    int32_t slot = 20;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(inventory->AddItem(2, slot, ShownItem(c.itemId, 400 + slot), false));
        ++slot;
        for (const int32_t popup : {500, 501})
            EXPECT_EQ(help.WasShown(popup), std::count(c.shown.begin(), c.shown.end(), popup) == 1) << popup;
    }
    help.Reset();
    // With the history wiped, the same kind of item brings up popup 500. This shows that the third
    // case stayed silent because the help had been seen and not because of the item.
    ASSERT_TRUE(inventory->AddItem(2, slot, ShownItem(kShownPotion, 499), false));
    EXPECT_TRUE(help.WasShown(500)) << "the recipe's held item shows it to a character who has not seen it";
    help.Reset();
}
} // namespace

namespace
{
// A stack takes its maximum less its count: the potion stacks to 20 and each of the three in the
// bag holds 1, which gives 3 * 19 = 57. The empty slots of the bag add no room. A tab without the
// item and an unknown kind both give 0.
TEST_F(InventoryRebuildTest, TheStackRoomAddsWhatEachStackOfTheItemStillTakes)
{
    EXPECT_EQ(inventory->GetStackRoom(InventoryDialog_cl::kBagContainer, kShownPotion), 3 * 19);
    EXPECT_EQ(inventory->GetStackRoom(InventoryDialog_cl::kCostumeContainer, kShownPotion), 0);
    EXPECT_EQ(inventory->GetStackRoom(7, kShownPotion), 0) << "no such kind";
}

// SelectTab counts tabs from 0 and the movie from 1, so index 1 goes out as tab "2", page "1". The
// stored tab, page and kind are read without running a frame in between, as the movie's report
// arrives within the call.
TEST_F(InventoryRebuildTest, AnotherWindowSelectsATabAtItsFirstPageAndTheKindFollowsTheMoviesReport)
{
    ASSERT_EQ(Open(), inventory);
    RunFrames();
    const size_t before = CallCount(InventoryDialog_cl::kRootClip);
    inventory->SelectTab(1);
    EXPECT_EQ(Calls(InventoryDialog_cl::kRootClip, "SetSelectTab", before),
              (std::vector<std::vector<std::string>>{{"2", "1"}}));
    EXPECT_EQ(inventory->GetTabIndex(), 1);
    EXPECT_EQ(inventory->GetCurrentPage(), 0);
    EXPECT_EQ(inventory->GetShownKind(), InventoryDialog_cl::kCostumeContainer) << "as the movie reports the tab";
    inventory->SelectTab(3);
    EXPECT_EQ(inventory->GetTabIndex(), 1) << "no fourth tab";
}

// The window tells the movie the tab and page of a slot and takes its kind as the shown one; the stored tab and
// page are what the movie reports back (the shipped movie turns and reports at once). Nothing before the first
// opening, for the tab and page already stored, or for a kind of no tab.
TEST_F(InventoryRebuildTest, ShowingASlotTellsTheMovieItsTabAndPageWhichTheMovieReportsBack)
{
    const size_t unopened = CallCount(InventoryDialog_cl::kRootClip);
    inventory->ShowTabOfSlot(InventoryDialog_cl::kCostumeContainer, 100);
    EXPECT_TRUE(Calls(InventoryDialog_cl::kRootClip, "SetSelectTab", unopened).empty()) << "not opened yet";
    EXPECT_EQ(inventory->GetShownKind(), InventoryDialog_cl::kBagContainer);
    ASSERT_EQ(Open(), inventory);
    RunFrames();
    struct Case
    {
        const char* name;
        int32_t kind;
        int32_t slot;
        std::vector<std::vector<std::string>> told;
        int32_t tab;
        int32_t page;
        int32_t shownKind;
    };
    // Each case starts from the tab and page the one before it left, so their order matters. The
    // page is slot / 48, told to the movie plus one: slot 100 gives 2, sent as "3" and stored as
    // 2. Costume slot 100 holds no item, so an empty slot can be shown too.
    const Case kCases[] = {
        {"the stored tab and page", 2, 10, {}, 0, 0, 2},
        {"the costumes' third page", 4, 100, {{"2", "3"}}, 1, 2, 4},
        {"now stored", 4, 100, {}, 1, 2, 4},
        {"no tab of the kind", 7, 0, {}, 1, 2, 4},
        {"the cash items' first page", 13, 0, {{"3", "1"}}, 2, 0, 13},
        {"the bag's second page", 2, 50, {{"1", "2"}}, 0, 1, 2},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        const size_t before = CallCount(InventoryDialog_cl::kRootClip);
        inventory->ShowTabOfSlot(c.kind, c.slot);
        EXPECT_EQ(Calls(InventoryDialog_cl::kRootClip, "SetSelectTab", before), c.told);
        EXPECT_EQ(inventory->GetTabIndex(), c.tab);
        EXPECT_EQ(inventory->GetCurrentPage(), c.page);
        EXPECT_EQ(inventory->GetShownKind(), c.shownKind);
    }
    RunFrames();
    // Place 2 is filled on both pages of the bag, with server id 102 in slot 2 and 150 in slot 50.
    // Getting 150 proves that the place was resolved with the page reported last.
    ASSERT_NE(inventory->SearchItemFromScaleformIndex(2), nullptr) << "the page the movie shows is the bag's second";
    EXPECT_EQ(inventory->SearchItemFromScaleformIndex(2)->GetItem().serverId, 150);
}

// Here the clearing follows the filled slots of the shown tab, not the cells that were drawn: slot
// 50 was never on view and still sends {2, false}. The costume in slot 1 is emptied without a call
// to the icon clip.
TEST_F(InventoryRebuildTest, ClearingAllSlotsClearsTheCellsOnViewAndEmptiesEveryTab)
{
    ASSERT_EQ(Open(), inventory);
    RunFrames();
    const size_t before = IconCalls();
    inventory->ClearAllSlots();
    const std::vector<Cell> cleared = CellsSince(before);
    EXPECT_EQ(cleared, (std::vector<Cell>{{0, false}, {2, false}, {2, false}}))
        << "the shown tab's filled slots, the second page's slot 50 (place 2) too";
    EXPECT_EQ(inventory->GetItemCount(kShownPotion), 0);
    EXPECT_EQ(inventory->GetSlot(InventoryDialog_cl::kCostumeContainer, 1), nullptr);
    EXPECT_EQ(inventory->GetSlotArray(InventoryDialog_cl::kBagContainer)->GetSize(), Testing::kServerBagTabSlots)
        << "the tabs keep their size";
}
} // namespace

namespace
{
// The texts have to be set before LoadTexts and loaded before Open, since the labels go out once
// and a later change would not reach the movie. Their order is that of the ids 100, 102, 101, 338
// and 51, so cash precedes costume although the costumes are the second tab.
TEST_F(InventoryRebuildTest, TheFirstOpeningGivesTheMovieItsFiveLabels)
{
    uiStrings[100] = u"Bag";
    uiStrings[102] = u"Cash";
    uiStrings[101] = u"Costume";
    uiStrings[338] = u"Expand";
    uiStrings[51] = u"Discard";
    LoadTexts();
    ASSERT_EQ(Open(), inventory);
    const auto calls = Container()->InvocationsOn(InventoryDialog_cl::kRootClip);
    std::vector<std::string> labels;
    size_t count = 0;
    for (const auto& call : calls)
    {
        if (call.function != "SetInvenText" || call.args.empty()) continue;
        ++count;
        // The labels travel as one array argument. Collecting them across calls while counting the
        // calls separately tells one call with five labels from several calls with fewer.
        for (uint32_t n = 0; n < call.args[0].GetArraySize(); ++n)
        {
            VScaleformValue label;
            call.args[0].GetElement(n, label);
            labels.push_back(label.GetString());
        }
    }
    EXPECT_EQ(count, 1u);
    EXPECT_EQ(labels, (std::vector<std::string>{"Bag", "Cash", "Costume", "Expand", "Discard"}));
    inventory->Close();
    Open();
    EXPECT_EQ(Calls(InventoryDialog_cl::kRootClip, "SetInvenText").size(), 1u) << "only the first opening";
}
} // namespace
