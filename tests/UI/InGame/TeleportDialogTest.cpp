// The teleport list over the shipped "transport" movie: the district transports a teleport item reaches, by kind,
// level and episode, named by their destination districts; a click sends one district transport request with
// the item until the server answers or the list closes, and without an item none.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Map/TeleportDialog_cl.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/PeerSocket.h"
#include "tests/UI/InGame/DialogFixture.h"

namespace
{
// The movie a dialog loaded on demand lives in: the one its root clip came from.
VScaleformMovieInstance* TeleportMovie(const QuillmarshUIBase_cl& dialog)
{
    // Needs the dialog's root clip, so the tests ask for the movie only once the list has been
    // opened.
    return dialog.GetMovieValue(dialog.GetRootClipName()).GetMovie();
}

// Two districts that get a row and a name. A transport to a district without a row, such as 77,
// must not be listed.
constexpr int16_t kHarbourDistrict = 41;
constexpr int16_t kPeakDistrict = 42;
constexpr uint16_t kHarbourName = 9201;
constexpr uint16_t kPeakName = 9202;
constexpr int32_t kTeleportScroll = 700123;
// A teleport item of the bag (category 112) that needs level 5, and its classification.
constexpr uint32_t kTeleportClassify = 7001;
constexpr uint8_t kTeleportCategory = 112;
// The tests try the level just below this one and this one itself, to fix the limit as inclusive.
constexpr uint16_t kTeleportItemLevel = 5;
constexpr int32_t kTeleportBagSlot = 3;
// A costume teleport item: its classification puts it in the inventory's costume tab (kind 4).
constexpr int32_t kCostumeTeleportScroll = 870101;
constexpr uint32_t kCostumeTeleportClassify = 87101;
// Goes into the classification's inventoryKind; the container argument of the inventory calls is
// InventoryDialog_cl::kCostumeContainer instead.
constexpr uint8_t kCostumeTabValue = 2;
// A slot past the first page, so its position on the page differs from its slot number.
constexpr int32_t kCostumeSlotOnPageTwo = 60;

// Fields not set here stay zero. The required level defaults to 0, which any player meets.
tb_Transport_Info TeleportLine(uint16_t id, uint8_t kind, int16_t district, uint8_t level = 0)
{
    tb_Transport_Info row{};
    row.id = id;
    row.kind = kind;
    row.destinationDistrictId = static_cast<uint16_t>(district);
    row.requiredLevel = level;
    return row;
}

// Two scrolls and six transports, chosen so that one list shows each reason for leaving a
// transport out.
Testing::CharacterTableRows TeleportRows()
{
    Testing::CharacterTableRows rows;
    rows.classifications.resize(1);
    rows.classifications[0].id = kTeleportClassify;
    rows.classifications[0].useKind = kTeleportCategory;
    // Usable in districts and mazes while the player stands.
    rows.classifications[0].f13 = 7;
    rows.items.resize(1);
    rows.items[0].id = static_cast<uint32_t>(kTeleportScroll);
    rows.items[0].Item_Classify = kTeleportClassify;
    rows.items[0].requiredLevel = kTeleportItemLevel;
    // The costume scroll starts as a copy of the plain one and changes only its ids and its
    // inventory kind, so level and use conditions stay equal for both.
    rows.classifications.push_back(rows.classifications[0]);
    rows.classifications.back().id = kCostumeTeleportClassify;
    rows.classifications.back().inventoryKind = kCostumeTabValue;
    rows.items.push_back(rows.items[0]);
    rows.items.back().id = static_cast<uint32_t>(kCostumeTeleportScroll);
    rows.items.back().Item_Classify = kCostumeTeleportClassify;
    // Transports 3 and 7 are of kind 2, need no level and lead to a named district. 4 and 5 fall
    // out by kind, 6 by its level of 99, and 8 because district 77 has no row.
    rows.transports = {TeleportLine(3, 2, kHarbourDistrict), TeleportLine(4, 0, kHarbourDistrict),
                       TeleportLine(5, 1, kPeakDistrict),    TeleportLine(6, 2, kPeakDistrict, 99),
                       TeleportLine(7, 2, kPeakDistrict),    TeleportLine(8, 2, 77)};
    return rows;
}

// Opens the list in a panel with a local player and a connected peer. What the list shows is read
// from the calls on its movie, what it asks of the server from the peer's end of the socket.
class TeleportDialogTest : public Testing::DialogFixture<TeleportDialog_cl>
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        uiStrings[kHarbourName] = u"Harbour";
        uiStrings[kPeakName] = u"Peak";
        uiText.Load();
        std::vector<tb_district> districts(2);
        districts[0].id = kHarbourDistrict;
        districts[0].nameTextId = kHarbourName;
        districts[1].id = kPeakDistrict;
        districts[1].nameTextId = kPeakName;
        tables.ReplaceTable("tb_district", districts);
        uiText.Load();
        // Without a connected peer Sent() would have nothing to read from.
        ASSERT_TRUE(ConnectPeer());
    }
    void TearDown() override
    {
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        DialogFixture::TearDown();
    }
    // Gives the list its item before opening it, as the choice of transports and the later request
    // go by that item. Slot 12 is just a filler; a test that cares sets its own. Null if the panel
    // has no such dialog.
    TeleportDialog_cl* OpenList(int32_t itemId)
    {
        auto* list = panel->Find<TeleportDialog_cl>();
        if (!list) return nullptr;
        list->SetTravelItem(itemId, 12);
        panel->Toggle(TeleportDialog_cl::kDialogType, nullptr);
        // The movie is loaded on demand, so the panel is updated before a caller reaches for it.
        PumpAndUpdate();
        PumpAndUpdate();
        return list;
    }
    // The entries of the last list the dialog sent, as "label:id".
    std::vector<std::string> ListedEntries(const TeleportDialog_cl& list) const
    {
        std::vector<std::string> entries;
        // Walks the calls from the newest back and stops at the first "SetTransportList", so lists
        // sent earlier do not mix in. The result is empty if none was sent.
        const auto calls = TeleportMovie(list)->InvocationsOn("TeleportDialog");
        for (auto call = calls.rbegin(); call != calls.rend(); ++call)
        {
            if (call->function != "SetTransportList") continue;
            const VScaleformValue& array = call->args.at(0);
            for (uint32_t i = 0; i < array.GetArraySize(); ++i)
            {
                VScaleformValue entry, label, id;
                array.GetElement(i, entry);
                entry.GetMember("label", label);
                entry.GetMember("nId", id);
                // Transport 3 to the harbour becomes "Harbour:3".
                entries.push_back(label.GetString() + ":" + std::to_string(id.GetInt()));
            }
            break;
        }
        return entries;
    }
    // Returns what was sent since the previous call, not since the start of the test: after one
    // request has been read, the next one counts as 1 again.
    std::vector<Testing::PeerMessage> Sent() { return Testing::SentBeforeMarker(socket, Peer()); }

    // The order of these three members matters: the player is made in objects, and both are made
    // with the tables already loaded.
    const Testing::CharacterTables tables{TeleportRows()};
    CObjectMng objects;
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, 7, "me");
};

// At level 10, transport 6 with its level of 99 is out of reach. The two that remain appear in
// table order.
TEST_F(TeleportDialogTest, OnlyDistrictTransportsWithinTheLevelAndWithANamedDistrictAreListed)
{
    player.SetLevel(10);
    TeleportDialog_cl* list = OpenList(kTeleportScroll);
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->IsOpen());
    EXPECT_EQ(ListedEntries(*list), (std::vector<std::string>{"Harbour:3", "Peak:7"}));
}

// The first click marks a request as pending, and the second is taken by the movie's handler
// without sending. Once the mark is cleared, a click on transport 7 goes out.
TEST_F(TeleportDialogTest, ADoubleClickSendsOneRequestUntilTheListIsOpenedAgain)
{
    TeleportDialog_cl* list = OpenList(kTeleportScroll);
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(TeleportMovie(*list)->CallExternal("onClickTransport", {3}));
    ASSERT_TRUE(TeleportMovie(*list)->CallExternal("onClickTransport", {3}));
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Main(), 4);
    EXPECT_EQ(sent[0].Sub(), 64);
    EXPECT_TRUE(list->IsRequestPending());
    list->SetRequestPending(false); // the server refused it
    TeleportMovie(*list)->CallExternal("onClickTransport", {7});
    EXPECT_EQ(Sent().size(), 1u);
}

// The movie passes numbers as doubles, so a click can carry values that fit no id. 65539 lies in
// range and keeps its low 16 bits: 65539 - 65536 = 3.
TEST_F(TeleportDialogTest, AClickWithANumberOutOfRangeSendsNothingAndALargeNumberGoesByItsLowSixteenBits)
{
    TeleportDialog_cl* list = OpenList(kTeleportScroll);
    ASSERT_NE(list, nullptr);
    TeleportMovie(*list)->CallExternal("onClickTransport", {std::numeric_limits<double>::quiet_NaN()});
    TeleportMovie(*list)->CallExternal("onClickTransport", {1.0e12});
    EXPECT_TRUE(Sent().empty());
    // A click that was dropped must not leave the mark set, or the valid click below would be held
    // back as well.
    EXPECT_FALSE(list->IsRequestPending());
    TeleportMovie(*list)->CallExternal("onClickTransport", {65536.0 + 3.0});
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u) << "transport 3";
    EXPECT_EQ(sent[0].Sub(), 64);
}

// Item 0 means that no item is in use: the list is filled all the same, but neither a listed id
// nor 0 leads to a request.
TEST_F(TeleportDialogTest, WithoutAnItemTheListShowsButAClickSendsNothingAndClosingForgetsTheItem)
{
    TeleportDialog_cl* list = OpenList(0);
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(ListedEntries(*list).empty());
    TeleportMovie(*list)->CallExternal("onClickTransport", {3});
    TeleportMovie(*list)->CallExternal("onClickTransport", {0});
    EXPECT_TRUE(Sent().empty());
    // Gives the list an item after all, so that closing it has something to forget; 0 and -1 below
    // are the values for none.
    list->SetTravelItem(kTeleportScroll, 4);
    EXPECT_TRUE(list->OnEscapeEvent());
    EXPECT_FALSE(list->IsOpen()) << "closed at once";
    PumpAndUpdate();
    EXPECT_FALSE(list->IsOpen());
    EXPECT_EQ(list->GetItemId(), 0);
    EXPECT_EQ(list->GetItemSlot(), -1);
}

// Follows one scroll from the bag to the request: refused at level 4, accepted at level 5, marked
// in use while the list is open and released when it closes.
TEST_F(TeleportDialogTest, ADoubleClickedTeleportItemOpensTheListWithItselfMarkedInUseUntilTheListCloses)
{
    // The refusal is shown in message box 21042, so its text row must exist and be loaded before
    // the first double click.
    popups[21042].id = 21042;
    uiText.Load();
    auto* inventory = panel->Find<InventoryDialog_cl>();
    auto* list = panel->Find<TeleportDialog_cl>();
    ASSERT_NE(inventory, nullptr);
    ASSERT_NE(list, nullptr);
    STItemInfo scroll = STItemInfo::Zeroed();
    scroll.itemId = kTeleportScroll;
    scroll.serverId = 55;
    scroll.count = 1;
    ASSERT_TRUE(inventory->SetItem(kTeleportBagSlot, scroll));

    player.SetLevel(kTeleportItemLevel - 1);
    ASSERT_TRUE(Container()->CallExternal("onDoubleClick", {InventoryDialog_cl::kDialogType, kTeleportBagSlot}));
    PumpAndUpdate();
    EXPECT_FALSE(list->IsOpen()) << "a player below the item's level may not use it";
    EXPECT_EQ(GetMessageBox()->GetCurrentBoxId(), 21042);
    // Takes the refusal away, so the second attempt starts without a box on screen.
    GetMessageBox()->RemoveMessageBox(21042);

    player.SetLevel(kTeleportItemLevel);
    ASSERT_TRUE(Container()->CallExternal("onDoubleClick", {InventoryDialog_cl::kDialogType, kTeleportBagSlot}));
    PumpAndUpdate();
    PumpAndUpdate();
    ASSERT_TRUE(list->IsOpen());
    EXPECT_EQ(list->GetItemId(), kTeleportScroll);
    EXPECT_EQ(list->GetItemSlot(), kTeleportBagSlot);
    // The mark sits on the item in the bag itself, so it is read back through the inventory and
    // not from the list.
    EXPECT_EQ(inventory->SearchItemFromSlotIndex(kTeleportBagSlot)->GetInUseMark(), 1);
    ASSERT_TRUE(TeleportMovie(*list)->CallExternal("onClickTransport", {3}));
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u) << "the choice asks with the item";

    // Closing releases the item although the request just sent has had no answer.
    EXPECT_TRUE(list->OnEscapeEvent());
    EXPECT_EQ(inventory->SearchItemFromSlotIndex(kTeleportBagSlot)->GetInUseMark(), 0);
    EXPECT_EQ(list->GetItemId(), 0);
}
} // namespace

namespace
{
// The item's classification picks the costume tab and the list supplies the slot. Both have to be
// right for the redraw to reach the scroll in slot 60.
TEST_F(TeleportDialogTest, TheListsItemSlotIsDrawnAgainInTheTabOfTheItemsKindAtTheSlotTheListKept)
{
    auto* inventory = panel->Find<InventoryDialog_cl>();
    ASSERT_NE(inventory, nullptr);
    STItemInfo scroll = STItemInfo::Zeroed();
    scroll.itemId = kCostumeTeleportScroll;
    scroll.serverId = 56;
    scroll.count = 1;
    ASSERT_TRUE(inventory->UpdateSlotItem(InventoryDialog_cl::kCostumeContainer, kCostumeSlotOnPageTwo, scroll));
    ASSERT_TRUE(panel->Toggle(InventoryDialog_cl::kDialogType, nullptr));
    // Brings the page with slot 60 into view, since the redraw is expected at a place on the shown
    // page.
    inventory->ShowTabOfSlot(InventoryDialog_cl::kCostumeContainer, kCostumeSlotOnPageTwo);
    TeleportDialog_cl* list = OpenList(kCostumeTeleportScroll);
    ASSERT_NE(list, nullptr);
    // OpenList() has set slot 12, so the real slot is put in afterwards.
    list->SetTravelItem(kCostumeTeleportScroll, kCostumeSlotOnPageTwo);

    // Opening the inventory has already drawn slots; counting from here leaves just the calls
    // RefreshItemSlot() causes.
    const size_t before = Container()->InvocationsOn("IconManager").size();
    list->RefreshItemSlot();
    std::vector<int32_t> redrawn;
    const auto calls = Container()->InvocationsOn("IconManager");
    for (size_t i = before; i < calls.size(); ++i)
    {
        VScaleformValue index;
        // Calls without an "nIndex" member are passed over, so index is read only after
        // GetMember() has filled it.
        if (calls[i].function == "UpdateSlotInfo" && calls[i].args.at(0).GetMember("nIndex", index))
            redrawn.push_back(index.GetInt());
    }
    EXPECT_EQ(redrawn, std::vector<int32_t>{kCostumeSlotOnPageTwo % InventoryDialog_cl::kSlotsPerPage})
        << "the costume tab's slot, shown on page 2 at its place on the page";
    EXPECT_FALSE(list->IsUsedForThisTrip()) << "no request sent yet";
    // Sending the request is what turns the item into one used for this trip; having the list open
    // with it was not enough.
    ASSERT_TRUE(TeleportMovie(*list)->CallExternal("onClickTransport", {3}));
    EXPECT_TRUE(list->IsUsedForThisTrip());
}
} // namespace
