// The personal shop window over its shipped movie and the real panel: a visitor's view opens with the owner's
// name and the shop's title and shows the title and the list, a title keeps at most 21 characters, the shop's
// states title the owner's list and empty the window, a price lists, reprices or takes off an entry, and an entry
// is found by its item's server id.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/PersonalTrade/PersonalShopDialog_cl.h"
#include "tests/UI/InGame/DialogFixture.h"

namespace PersonalShopDialogTests
{
constexpr int32_t kReedRod = 610001;
constexpr int32_t kBag = InventoryDialog_cl::kBagContainer;
constexpr const char* kShopClip = PersonalShopDialog_cl::kRootClip;

// The items differ only in their server id, which is what FindEntry and the inventory's look-up go
// by.
STItemInfo ShopItem(int64_t serverId)
{
    STItemInfo item;
    item.itemId = kReedRod;
    item.serverId = serverId;
    item.count = 1;
    return item;
}

// The slot and price of an entry, with a defaulted comparison so that whole lists can be compared.
// The container kind is left out, so a test that cares about it has to check it separately.
struct Listed
{
    int32_t slot;
    int64_t price;
    bool operator==(const Listed&) const = default;
};

class PersonalShopDialogTest : public Testing::DialogFixture<PersonalShopDialog_cl>
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        // The texts are entered before Load, which makes them available to the dialog.
        uiStrings[PersonalShopDialog_cl::kSettingUpTitleText] = u"Setting up";
        uiStrings[PersonalShopDialog_cl::kSellingTitleText] = u"On sale";
        uiText.Load();
        shop = Dialog();
        ASSERT_NE(shop, nullptr);
    }
    void TearDown() override
    {
        // Closing the shop empties its entries, so nothing a test listed is left when the base
        // fixture takes the dialog down.
        shop->SetState(PersonalShopDialog_cl::kStateClosed);
        shop->SetShopOwnerId(0);
        DialogFixture::TearDown();
    }
    // The view as the play scene opens it, with the panel's frames that bring the movie on its first opening.
    void OpenView(int32_t mode, const std::u16string& title)
    {
        shop->OpenShopView(mode, -1, u"Wren", title);
        PumpAndUpdate();
        PumpAndUpdate();
    }
    // Keeps the order of the shop's entries, so a comparison checks the order as well.
    std::vector<Listed> ListedEntries() const
    {
        std::vector<Listed> listed;
        for (const PersonalShopDialog_cl::Entry& entry : shop->GetEntries())
            listed.push_back({entry.slot, entry.price});
        return listed;
    }
    // One inner list for each call, holding its arguments as text. The calls pile up during a
    // test, so the title on show is the last one.
    std::vector<std::vector<std::string>> ShownTitles() const { return Calls(kShopClip, "SetPersonalShopName"); }
    // A running total for the whole test; to judge a single step, compare it with a count taken
    // before.
    size_t ListDrawings() const { return Calls(kShopClip, "SetPersonalshopList").size(); }

    PersonalShopDialog_cl* shop = nullptr;
};

TEST_F(PersonalShopDialogTest, AVisitorsViewOpensWithTheOwnersNameAndShowsTheTitleAndTheList)
{
    // Listed before the window opens: the shop keeps entries without a movie and draws them on
    // opening.
    shop->AddEntry(kBag, 0, ShopItem(81), 100);
    OpenView(PersonalShopDialog_cl::kVisitorMode, u"Wren's Rods");
    ASSERT_TRUE(shop->IsOpen()) << "the view opens dialog 35 once its movie has arrived";
    EXPECT_EQ(shop->GetMode(), PersonalShopDialog_cl::kVisitorMode);
    EXPECT_EQ(shop->GetOwnerName(), u"Wren");
    EXPECT_EQ(shop->GetTitle(), u"Wren's Rods");
    EXPECT_EQ(ShownTitles(), (std::vector<std::vector<std::string>>{{"Wren's Rods"}}));
    EXPECT_EQ(ListDrawings(), 1u);

    // Closed and opened again, the window shows what it keeps once more.
    panel->Toggle(PersonalShopDialog_cl::kDialogType, nullptr);
    ASSERT_FALSE(shop->IsOpen());
    OpenView(PersonalShopDialog_cl::kVisitorMode, u"Wren's Fine Rods");
    ASSERT_TRUE(shop->IsOpen());
    EXPECT_EQ(ShownTitles().back(), std::vector<std::string>{"Wren's Fine Rods"});
    // The total covers both openings, one drawing each.
    EXPECT_EQ(ListDrawings(), 2u);
}

TEST_F(PersonalShopDialogTest, ATitleKeepsAtMostTwentyOneCharactersAndIsShownAtOnce)
{
    // The window is opened first, because each title below is expected to reach the movie as soon
    // as it is set.
    OpenView(PersonalShopDialog_cl::kVisitorMode, u"Rods");
    ASSERT_TRUE(shop->IsOpen());
    struct Case
    {
        std::u16string title;
        std::u16string kept;
    };
    // A title of 21 characters stays whole and one of 22 loses its last. "Fine rods, reels and
    // marsh bait" is cut after its 21st character, which is the space behind "and", and that space
    // is kept. An empty title is sent to the movie too.
    const Case cases[] = {
        {u"Rods and reels", u"Rods and reels"},
        {u"123456789012345678901", u"123456789012345678901"},
        {u"1234567890123456789012", u"123456789012345678901"},
        {u"Fine rods, reels and marsh bait", u"Fine rods, reels and "},
        {u"", u""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(OS::Utf16ToUtf8(c.title));
        shop->SetTitle(c.title);
        EXPECT_EQ(shop->GetTitle(), c.kept);
        EXPECT_EQ(ShownTitles().back(), std::vector<std::string>{OS::Utf16ToUtf8(c.kept)});
    }
}

TEST_F(PersonalShopDialogTest, TheStatesTitleTheOwnersListAndStateZeroEmptiesTheWindow)
{
    struct Case
    {
        const char* what;
        int32_t mode;
        int32_t state;
        std::u16string listTitle;
        size_t entries;
    };
    // Only the owner's list gets a title from the state; a visitor's stays empty. The entry
    // survives setting up and selling in either mode and is dropped by closing.
    const Case cases[] = {
        {"the owner sets the shop up", PersonalShopDialog_cl::kOwnerMode, PersonalShopDialog_cl::kStateSettingUp,
         u"Setting up", 1},
        {"the owner sells", PersonalShopDialog_cl::kOwnerMode, PersonalShopDialog_cl::kStateSelling, u"On sale", 1},
        {"the owner's shop closes", PersonalShopDialog_cl::kOwnerMode, PersonalShopDialog_cl::kStateClosed, u"", 0},
        {"a visitor, setting up", PersonalShopDialog_cl::kVisitorMode, PersonalShopDialog_cl::kStateSettingUp, u"", 1},
        {"a visitor, selling", PersonalShopDialog_cl::kVisitorMode, PersonalShopDialog_cl::kStateSelling, u"", 1},
        {"a visitor's shop closes", PersonalShopDialog_cl::kVisitorMode, PersonalShopDialog_cl::kStateClosed, u"", 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        OpenView(c.mode, u"Rods");
        // Each case starts from the other title, so that the one it leaves is its own.
        shop->SetState(c.state == PersonalShopDialog_cl::kStateSettingUp ? PersonalShopDialog_cl::kStateSelling
                                                                         : PersonalShopDialog_cl::kStateSettingUp);
        // Added after the preparing state, so the entry count shows what the state under test does
        // to it.
        shop->AddEntry(kBag, 3, ShopItem(81), 100);
        shop->SetState(c.state);
        EXPECT_EQ(shop->GetState(), c.state);
        EXPECT_EQ(shop->GetListTitle(), c.listTitle);
        EXPECT_EQ(shop->GetEntries().size(), c.entries);
        // Empties the window again; otherwise the entry would still be listed when the next case
        // adds its own.
        shop->SetState(PersonalShopDialog_cl::kStateClosed);
    }
}

TEST_F(PersonalShopDialogTest, OnlySellingReleasesTheInventoryMarkOfTheItemBeingPlaced)
{
    InventoryDialog_cl* inventory = panel->Find<InventoryDialog_cl>();
    ASSERT_NE(inventory, nullptr);
    OpenView(PersonalShopDialog_cl::kOwnerMode, u"Rods");
    struct Case
    {
        int32_t state;
        uint8_t mark;
    };
    const Case cases[] = {{PersonalShopDialog_cl::kStateSettingUp, 1}, {PersonalShopDialog_cl::kStateSelling, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.state);
        // The same item is put in bag slot 4 for each case, and its mark is then set by hand to 1,
        // so both cases start alike.
        ASSERT_TRUE(inventory->UpdateSlotItem(kBag, 4, ShopItem(91)));
        VUserInterfaceItem* placed = inventory->FindByServerId(91);
        ASSERT_NE(placed, nullptr);
        placed->SetInUseMark(1);
        // Names the same slot and item as the marked one. Setting up must leave that mark at 1,
        // while selling clears it to 0.
        shop->SetPendingItem(kBag, 4, ShopItem(91));
        shop->SetState(c.state);
        EXPECT_EQ(placed->GetInUseMark(), c.mark);
        shop->SetState(PersonalShopDialog_cl::kStateClosed);
    }
    // Takes the item out of the bag again, since the inventory is a separate dialog that closing
    // the shop does not empty.
    inventory->ClearKind(kBag);
}

TEST_F(PersonalShopDialogTest, APriceListsTheItemBeingPlacedRepricesAListedEntryOrTakesItOff)
{
    OpenView(PersonalShopDialog_cl::kOwnerMode, u"Rods");
    ASSERT_TRUE(shop->IsOpen());
    struct Case
    {
        const char* what;
        std::vector<Listed> before;
        // Without a value no item is being placed in this case.
        std::optional<int32_t> pendingSlot;
        int32_t slot;
        int64_t price;
        std::vector<Listed> after;
        // Where the list is drawn again.
        bool redrawn;
    };
    // The price goes to the listed entry at the slot if there is one, otherwise to the item being
    // placed, if it is for that slot. In the last case both are at slot 4, and 150 replaces the
    // entry's 100 instead of adding a second entry. A price of 0 takes a listed entry off.
    const Case cases[] = {
        {"nothing there and nothing being placed", {}, std::nullopt, 4, 120, {}, false},
        {"the item being placed there", {}, 4, 4, 120, {{4, 120}}, false},
        {"an item being placed elsewhere", {}, 5, 4, 120, {}, false},
        {"a listed entry's new price", {{3, 90}, {4, 100}}, std::nullopt, 4, 150, {{3, 90}, {4, 150}}, true},
        {"a listed entry's price of 0", {{3, 90}, {4, 100}}, std::nullopt, 4, 0, {{3, 90}}, false},
        {"a listed entry beside the item being placed", {{4, 100}}, 4, 4, 150, {{4, 150}}, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Clears the entries of the previous case, so the list holds just what this case adds.
        shop->SetState(PersonalShopDialog_cl::kStateClosed);
        // Listed items get ids from 80 and the item being placed from 90, so at slot 4 they are 84
        // and 94, two different items.
        for (const Listed& entry : c.before)
            shop->AddEntry(kBag, entry.slot, ShopItem(80 + entry.slot), entry.price);
        if (c.pendingSlot) shop->SetPendingItem(kBag, *c.pendingSlot, ShopItem(90 + *c.pendingSlot));
        // Counted after the entries are in place, so only drawings caused by the price are
        // measured.
        const size_t drawn = ListDrawings();
        shop->SetItemPrice(kBag, c.slot, c.price, 1);
        EXPECT_EQ(ListedEntries(), c.after);
        // Only an expected drawing is checked; a false in the table leaves the number of drawings
        // open.
        if (c.redrawn)
        {
            EXPECT_EQ(ListDrawings() - drawn, 1u);
        }
    }
    // An entry of another inventory kind at the same slot number is another position.
    shop->SetState(PersonalShopDialog_cl::kStateClosed);
    // A price of 0 for slot 4 of the bag must not take off slot 4 of the other kind: an entry's
    // position is the container kind and the slot together.
    shop->AddEntry(kBag + 1, 4, ShopItem(84), 100);
    shop->SetItemPrice(kBag, 4, 0, 0);
    EXPECT_EQ(ListedEntries(), (std::vector<Listed>{{4, 100}}));
}

TEST_F(PersonalShopDialogTest, AnEntryIsFoundByItsItemsServerId)
{
    // The window is never opened here, since finding an entry needs no movie. The entries differ
    // in kind, slot and price, so a mix-up would show.
    shop->AddEntry(kBag, 0, ShopItem(81), 100);
    shop->AddEntry(kBag + 1, 1, ShopItem(82), 150);
    struct Case
    {
        int64_t serverId;
        bool found;
        int32_t kind;
        int32_t slot;
        int64_t price;
    };
    // An id that is not listed and the id 0 both find nothing; the zeros behind them are only
    // fillers.
    const Case cases[] = {{81, true, kBag, 0, 100}, {82, true, kBag + 1, 1, 150}, {83, false, 0, 0, 0}, {0, false, 0, 0, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.serverId);
        const PersonalShopDialog_cl::Entry* entry = shop->FindEntry(c.serverId);
        // Stops the test on a mismatch, so the code below never reads through an unexpected null.
        // The expected misses are skipped by the next line.
        ASSERT_EQ(entry != nullptr, c.found);
        if (!entry) continue;
        EXPECT_EQ(entry->containerKind, c.kind);
        EXPECT_EQ(entry->slot, c.slot);
        EXPECT_EQ(entry->price, c.price);
        EXPECT_EQ(entry->item.itemId, kReedRod);
    }
}
} // namespace PersonalShopDialogTests
