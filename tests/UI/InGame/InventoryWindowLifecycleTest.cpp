// The inventory window's opening and closing over the shipped "inventory" movie: the window sounds, the bag's
// quick-menu notice, the wallet shown at the first opening, the divide box and a cursor action that end with the
// window, the pad's buttons of the page, the movie unloaded; and an item the server takes away (a period item says
// so in the chat, the tooltip showing it closes).
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/IUISoundPlayer.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/Framework/VUserInterfaceHandler.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Shop/TradeBoxes.h"
#include "GameClient/UI/System/QuickMenuDialog_cl.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "GameClient/UI/Widgets/VScaleformGamePadManager.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/PeerSocket.h"
#include "tests/Support/ServerSlotCounts.h"
#include "tests/UI/InGame/DialogFixture.h"

namespace
{
// The two categories decide the removal test: the pass is announced when it runs out, the tonic is
// not, though both have a period.
constexpr int32_t kLifecyclePass = 883001;    // a period item of category 84
constexpr int32_t kLifecycleTonic = 883002;   // a usable item (category 11) with a period kind
constexpr int32_t kLifecycleScript = 883001;

// Both items share period, stack size and script, so category 84 against 11 is the only difference
// that matters to the tests. The shared script also gives them the same name, so a wrong notice
// for the tonic would be found by the same chat search. The icon name "pass" comes back as
// "pass.png" in the locked block test.
Testing::CharacterTableRows LifecycleRows()
{
    Testing::CharacterTableRows rows;
    rows.classifications.resize(2);
    rows.classifications[0].id = 88301;
    rows.classifications[0].useKind = 84;
    rows.classifications[1].id = 88302;
    rows.classifications[1].useKind = 11;
    rows.items.resize(2);
    rows.items[0].id = static_cast<uint32_t>(kLifecyclePass);
    rows.items[0].Item_Classify = 88301;
    rows.items[1].id = static_cast<uint32_t>(kLifecycleTonic);
    rows.items[1].Item_Classify = 88302;
    for (tb_Item& item : rows.items)
    {
        item.periodKind = 1;
        item.periodValue = 30;
        item.maxStack = 5;
        item.Item_Script_ID = static_cast<uint32_t>(kLifecycleScript);
    }
    tb_item_script name;
    name.id = static_cast<uint32_t>(kLifecycleScript);
    name.itemName = u"Ferry Pass";
    name.iconName = u"pass";
    rows.itemScripts = {name};
    return rows;
}

// An expireTime of 0 serves as a record without a limit date, even when the item's row has a
// period.
STItemInfo LifecycleItem(int32_t itemId, int64_t serverId, int64_t expireTime)
{
    STItemInfo item = STItemInfo::Zeroed();
    item.itemId = itemId;
    item.serverId = serverId;
    item.count = 1;
    item.expireTime = expireTime;
    return item;
}

// The sounds the window asks for, by name and variant.
class LifecycleSoundLog final : public IUISoundPlayer
{
public:
    using Sounds = std::vector<std::pair<std::string, int32_t>>;
    // The three play calls write to one list, which keeps their order but not which of them was
    // used; stopping a sound leaves no entry.
    void PlayButtonSound(const std::string& name, int32_t variant) override { played.emplace_back(name, variant); }
    void PlayActSound(const std::string& name, int32_t variant) override { played.emplace_back(name, variant); }
    void PlayInSound(const std::string& name, int32_t variant) override { played.emplace_back(name, variant); }
    void StopActSound(const std::string&) override {}
    // Hands over the list and leaves it empty, so a check sees only the sounds since the previous
    // Take.
    Sounds Take() { return std::exchange(played, {}); }
    Sounds played;
};

class InventoryWindowLifecycleTest : public Testing::DialogFixture<InventoryDialog_cl>
{
protected:
    // Texts and popups are filled in before uiText.Load. Level 20 is the bound the purchase and
    // locked block tests lean on: a step of level 20 is open to the player, one of 21 or 25 is
    // not. The sound log goes in last, after the previous player has been remembered for TearDown.
    void SetUp() override
    {
        DialogFixture::SetUp();
        uiStrings[18051] = u"{0} has run out.";
        uiStrings[339] = u"Level {0}";
        for (const uint16_t id : {327, 328, 329})
        {
            popups[id].id = id;
            popups[id].buttonCount = 2;
        }
        uiText.Load();
        player.SetLevel(20);
        ASSERT_TRUE(ConnectPeer());
        inventory = Dialog();
        ASSERT_NE(inventory, nullptr);
        previousSounds = IUISoundPlayer::Get();
        IUISoundPlayer::Install(&sounds);
    }
    // The sound player is put back because the installed log is a member that dies with the
    // fixture. The cursor belongs to the shared UIManager, so a test that stops halfway must not
    // leave its cursor to the next one. The tabs are emptied while the dialog still exists, before
    // the base class tears down.
    void TearDown() override
    {
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        IUISoundPlayer::Install(previousSounds);
        UIManager::GetInstance().GetInputHandler().SetCursorType(0, true);
        for (const int32_t kind : {2, 4, 13})
            inventory->ClearKind(kind);
        DialogFixture::TearDown();
    }
    size_t ChatLinesWith(const std::u16string& text) const
    {
        const ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>();
        size_t count = 0;
        // A missing chat window counts as no lines. A line counts once however often it holds the
        // text.
        for (const ChatMessageLine& line : chat ? chat->GetLines() : std::vector<ChatMessageLine>{})
            count += line.text.find(text) != std::u16string::npos;
        return count;
    }

    // Expansion step 1 of the bag's group, the first block beyond the three open rows.
    void PriceStep(uint8_t step, uint8_t level, uint8_t costKind, uint32_t cost) const
    {
        tb_Inven_Slot_Extend row{};
        row.id = step;
        // The second value is the level needed and the third the kind of price: 1 gold, 2 cash, 3
        // an item. The cost in f5 is an amount for the first two and an item id for the third. The
        // table is replaced whole, so this step is then its only row.
        row.f2_4 = {0, level, costKind};
        row.f5 = cost;
        tables.ReplaceTable<tb_Inven_Slot_Extend>("tb_Inven_Slot_Extend", {row});
    }
    std::vector<Testing::PeerMessage> Sent() { return Testing::SentBeforeMarker(socket, Peer()); }

    const Testing::CharacterTables tables{LifecycleRows()};
    CObjectMng objects;
    // Must stay below objects: members are initialised in the order they are declared, and the
    // player is made from that manager.
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, 7, "Rowan");
    InventoryDialog_cl* inventory = nullptr;
    LifecycleSoundLog sounds;
    IUISoundPlayer* previousSounds = nullptr;
};

TEST_F(InventoryWindowLifecycleTest, OpeningShowsTheWalletClearsTheBagsNoticeAndBothWaysPlayTheWindowSound)
{
    QuickMenuDialog_cl* menu = FindDialog<QuickMenuDialog_cl>();
    ASSERT_NE(menu, nullptr);
    // The notice starts at 3 so that the 0 after the opening shows it was cleared.
    menu->SetNotifyCount(InventoryDialog_cl::kDialogType, 3);
    inventory->SetMoney(5000);
    // Counted after SetMoney, so the one call expected below has to come from the opening itself.
    const size_t before = CallCount(InventoryDialog_cl::kRootClip);
    ASSERT_EQ(Open(), inventory);
    EXPECT_EQ(Calls(InventoryDialog_cl::kRootClip, "SetMoney", before), (std::vector<std::vector<std::string>>{{"5000"}}))
        << "the money the server sent before the first opening";
    EXPECT_EQ(menu->GetNoticeCount(InventoryDialog_cl::kDialogType), 0);
    EXPECT_EQ(sounds.Take(), (LifecycleSoundLog::Sounds{{"Window_Normal", 2}}));
    inventory->Close();
    EXPECT_EQ(sounds.Take(), (LifecycleSoundLog::Sounds{{"Window_Normal", 3}}));
    const size_t beforeSecond = CallCount(InventoryDialog_cl::kRootClip);
    ASSERT_EQ(Open(), inventory);
    // The money has not changed between the two openings, so a second call could only be a repeat
    // of the first.
    EXPECT_TRUE(Calls(InventoryDialog_cl::kRootClip, "SetMoney", beforeSecond).empty()) << "only the first opening";
}

TEST_F(InventoryWindowLifecycleTest, ClosingEndsTheBagsDivideBoxAndARunningCursorAction)
{
    ASSERT_TRUE(inventory->UpdateSlotItem(2, 0, LifecycleItem(kLifecycleTonic, 71, 0)));
    ASSERT_EQ(Open(), inventory);
    // The first row has both things to end: cursor 3 goes back to 0 and the bag's own box closes.
    // The second starts with cursor 0 and a box of kind 5, which is not the bag's and must
    // survive.
    const struct
    {
        const char* name;
        int32_t cursor;
        int32_t divideKind;
        bool divideStays;
    } cases[] = {
        {"the repair cursor and the bag's divide box", 3, InventoryDialog_cl::kDialogType, false},
        {"no cursor, another window's divide box", 0, 5, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each row ends with the window closed, so the second one has to open it again.
        if (!inventory->IsOpen()) Open();
        panel->CountBoxes().OpenDivideBox(c.divideKind, 0, 5, 0, 0, false);
        ASSERT_TRUE(Container()->CallExternal("DivideBoxPoint", {400, 300})) << "the movie shows the box";
        ASSERT_EQ(panel->CountBoxes().GetDivideBoxKind(), c.divideKind);
        UIManager::GetInstance().GetInputHandler().SetCursorType(c.cursor, true);
        inventory->Close();
        EXPECT_EQ(UIManager::GetInstance().GetInputHandler().GetCursorType(), 0);
        EXPECT_EQ(panel->CountBoxes().GetDivideBoxKind() == c.divideKind, c.divideStays);
        // The second row's box outlives the window, so it is removed by hand.
        panel->CountBoxes().RemoveDivideBox();
    }
}

TEST_F(InventoryWindowLifecycleTest, AnItemTheServerTakesAwayClosesItsTooltipAndAPeriodItemSaysItRanOut)
{
    ToolTip_cl* tooltip = panel->Find<ToolTip_cl>();
    ASSERT_NE(tooltip, nullptr);
    ASSERT_EQ(Open(), inventory);
    // The rows change one condition at a time: the pass with a limit date gives one line, the pass
    // without one gives none, and the tonic with a date gives none because of its category.
    const struct
    {
        const char* name;
        int32_t itemId;
        int64_t expireTime;
        bool tooltipOnIt;
        size_t lines;
    } cases[] = {
        {"a period item of its category, its tooltip shown", kLifecyclePass, 1900000000, true, 1},
        {"the same item without a limit date", kLifecyclePass, 0, false, 0},
        {"a period item of another category", kLifecycleTonic, 1900000000, true, 0},
    };
    int64_t serverId = 80;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The removed item gets a new server id per row, 81 to 83, while its neighbour in slot 4
        // keeps 900. The tooltip is checked by server id, so the two cannot be confused.
        ASSERT_TRUE(inventory->UpdateSlotItem(2, 3, LifecycleItem(c.itemId, ++serverId, c.expireTime)));
        ASSERT_TRUE(inventory->UpdateSlotItem(2, 4, LifecycleItem(kLifecycleTonic, 900, 0)));
        ASSERT_TRUE(inventory->ItemMouseOver(c.tooltipOnIt ? 3 : 4));
        ASSERT_EQ(tooltip->GetShownServerId(), c.tooltipOnIt ? serverId : 900);
        // Chat lines pile up over the rows, so the check uses the difference from this count and
        // not the total.
        const size_t before = ChatLinesWith(u"Ferry Pass has run out.");
        inventory->RemoveItem(2, 3, true);
        EXPECT_EQ(inventory->GetSlot(2, 3), nullptr);
        EXPECT_EQ(ChatLinesWith(u"Ferry Pass has run out.") - before, c.lines);
        EXPECT_EQ(tooltip->GetShownServerId(), c.tooltipOnIt ? 0 : 900) << "only a tooltip of the item removed closes";
        inventory->ClearSlot(2, 4, false);
    }
}

TEST_F(InventoryWindowLifecycleTest, ThePadGetsAButtonForEachSlotFromThePagesFirstAndTheLockedRowsOfTheFirstPage)
{
    VScaleformGamePadManager& pad = VScaleformGamePadManager::GlobalManager();
    // The pad manager is global; remembering whether it was empty lets the end of the test unload
    // only a layout that was loaded here.
    const bool emptyBefore = pad.GetPanelCount() == 0;
    const std::filesystem::path layout = std::filesystem::temp_directory_path() / "inventory-pad-layout.xml";
    // The stream is a temporary, closed at the end of this statement, so the layout is complete on
    // disk before LoadLayout reads it.
    std::ofstream(layout) << "<GamePadData><ScaleformPanel PanelName=\"Inventory\"/></GamePadData>\n";
    ASSERT_TRUE(pad.LoadLayout(layout.string().c_str()));
    std::filesystem::remove(layout);
    inventory->SetOpenRows(InventoryDialog_cl::kBagContainer, 1, 0);
    // Navigation is switched on before the window opens, so the panel's buttons are there to
    // inspect straight after the opening.
    panel->SetGamePadNavigation(true);
    ASSERT_EQ(Open(), inventory);
    const GamePadPanelDesc* shown = pad.FindPanel("Inventory");
    ASSERT_NE(shown, nullptr);
    // Group 2 holds the slot buttons and group 3 the ones over locked rows. The slot buttons run
    // past the first page to the tab's last slot.
    const std::vector<GamePadButton>& slots = shown->groups.at(2);
    ASSERT_EQ(slots.size(), static_cast<size_t>(Testing::kServerBagTabSlots)) << "to the end of the tab";
    EXPECT_EQ(slots[7].bounds.left, 1553.0f + 55.0f);
    EXPECT_EQ(slots[7].bounds.top, 300.0f + 53.0f);
    const std::vector<GamePadButton>& locked = shown->groups.at(3);
    ASSERT_EQ(locked.size(), 2u) << "rows 1 and 2 of the first page are locked";
    EXPECT_EQ(locked[0].bounds.top, 462.0f + 107.0f);

    ASSERT_TRUE(Container()->CallExternal("InvenChangePage", {1, 2}));
    // The panel is looked up again after the page change, as the earlier pointer need not describe
    // the new buttons. The second page begins at slot 48, so the slot group is 48 buttons shorter.
    const GamePadPanelDesc* second = pad.FindPanel("Inventory");
    EXPECT_EQ(second->groups.at(2).size(), static_cast<size_t>(Testing::kServerBagTabSlots - 48));
    ASSERT_EQ(second->groups.at(3).size(), 1u) << "one button over the locked second page";
    EXPECT_EQ(second->groups.at(3)[0].bounds.bottom - second->groups.at(3)[0].bounds.top, 478.0f);
    panel->SetGamePadNavigation(false);
    if (emptyBefore) pad.Unload();
}

// One item, some money and some ether are put in first, so the empty results come from
// Deinitialize and not from an untouched window. The slot array itself must remain and keep its
// length.
TEST_F(InventoryWindowLifecycleTest, TheMovieUnloadedEmptiesTheTabsAndTheWallet)
{
    ASSERT_TRUE(inventory->UpdateSlotItem(2, 6, LifecycleItem(kLifecycleTonic, 76, 0)));
    inventory->SetMoney(300);
    inventory->SetEther(4);
    inventory->Deinitialize();
    EXPECT_EQ(inventory->GetSlot(2, 6), nullptr);
    EXPECT_EQ(inventory->GetMoney(), 0);
    EXPECT_EQ(inventory->GetEther(), 0);
    EXPECT_EQ(inventory->GetSlotArray(2)->GetSize(), Testing::kServerBagTabSlots) << "the tabs keep their size";
}
TEST_F(InventoryWindowLifecycleTest, TheNextBlockIsBoughtAtItsPriceOrRefusedForTheLevelTheMoneyOrAMissingItem)
{
    ASSERT_EQ(Open(), inventory);
    // Set once for the whole list, with prices right at the edge: 100 gold and 50 cash are enough,
    // 101 and 51 are not.
    inventory->SetMoney(100);
    inventory->SetCash(50);
    // The box is the one left on screen by the click: 328 refuses the level, 329 the missing item,
    // 327 asks before an item is spent, and 0 means none. Too little gold or cash is refused
    // without a box, and a price in gold or cash that can be paid is sent without a question. The
    // first row costs only 10 gold, so nothing but its level 21 against the player's 20 can refuse
    // it.
    const struct
    {
        const char* name;
        uint8_t level;
        uint8_t costKind;
        uint32_t cost;
        bool itemInBag;
        int32_t box;
        bool sent;
    } cases[] = {
        {"a level beyond the player's", 21, 1, 10, false, 328, false},
        {"more gold than the player has", 1, 1, 101, false, 0, false},
        {"the gold the player has", 20, 1, 100, false, 0, true},
        {"the cash the player has", 1, 2, 50, false, 0, true},
        {"more cash than the player has", 1, 2, 51, false, 0, false},
        {"an item the bag lacks", 1, 3, kLifecyclePass, false, 329, false},
        {"an item the bag holds, confirmed", 1, 3, kLifecyclePass, true, 327, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        PriceStep(1, c.level, c.costKind, c.cost);
        if (c.itemInBag)
        {
            ASSERT_TRUE(inventory->UpdateSlotItem(2, 9, LifecycleItem(kLifecyclePass, 99, 0)));
        }
        ASSERT_TRUE(Container()->CallExternal("onClickInvenSlotExpand", {}));
        EXPECT_EQ(GetMessageBox()->GetCurrentBoxId(), c.box);
        // Only box 327 is answered with yes, and the request is sent after that answer. The
        // refusals are dismissed so that no box is left over for the next row.
        if (c.box == 327) GetMessageBox()->AnswerCurrent(true);
        else if (c.box != 0) GetMessageBox()->AnswerCurrent(false);
        const auto sent = Sent();
        ASSERT_EQ(sent.size(), c.sent ? 1u : 0u);
        if (c.sent)
        {
            EXPECT_EQ(sent[0].Fields(), std::vector<uint8_t>{2}) << "the bag's kind";
        }
        // The test gives no server answer to the request, so the pending reply is cleared by hand
        // before the next row clicks again.
        socket.ClearPendingReply(8, 15);
        // Takes the pass out again, so a row whose item should be missing does not find one from
        // an earlier row.
        inventory->ClearKind(2);
    }
}

// The table holds two steps that differ in all the texts show: step 1 needs level 25 and is paid
// with the pass, step 0 needs level 1 and is paid with 100 gold.
TEST_F(InventoryWindowLifecycleTest, ThePagesLockedBlocksShowTheLevelTheyNeedWhetherItIsReachedAndTheItemThatPays)
{
    tb_Inven_Slot_Extend second{};
    second.id = 1;
    second.f2_4 = {0, 25, 3};
    second.f5 = kLifecyclePass;
    tb_Inven_Slot_Extend first{};
    first.id = 0;
    first.f2_4 = {0, 1, 1};
    first.f5 = 100;
    tables.ReplaceTable<tb_Inven_Slot_Extend>("tb_Inven_Slot_Extend", {first, second});
    const size_t before = CallCount(InventoryDialog_cl::kRootClip);
    ASSERT_EQ(Open(), inventory);
    // The updates pass no time. The checks below expect exactly one call of each function, so the
    // further frames must not send the blocks again.
    for (int32_t frame = 0; frame < 5; ++frame)
        inventory->Update(0.0f);
    EXPECT_EQ(Calls(InventoryDialog_cl::kRootClip, "SetSlotExpand", before),
              (std::vector<std::vector<std::string>>{{"1", "true"}}))
        << "the first page's fourth row is locked";
    // "Level 25" is text 339, "Level {0}", filled with the level of step 1. The last two places
    // have no row in the table and stay empty.
    EXPECT_EQ(Calls(InventoryDialog_cl::kRootClip, "SetSlotExpandText", before),
              (std::vector<std::vector<std::string>>{{"Level 25", "", "", ""}}))
        << "step 1, then step 0 of level 1, which names no level";
    // The icon comes from the script of the item that pays, so only step 1 has one; the gold price
    // of step 0 leaves its place empty.
    EXPECT_EQ(Calls(InventoryDialog_cl::kRootClip, "SetSlotExpandIcon", before),
              (std::vector<std::vector<std::string>>{{"pass.png", "", "", ""}}));
    // The player's level 20 is below 25, hence false for step 1, and above 1, hence true for step
    // 0. The two places without a row are false.
    EXPECT_EQ(Calls(InventoryDialog_cl::kRootClip, "SetSlotExpandColorEnabled", before),
              (std::vector<std::vector<std::string>>{{"false", "true", "false", "false"}}));
    // A new count, so the single call expected after EndSlotExpandOpen is not the one made at the
    // opening.
    const size_t beforeEnd = CallCount(InventoryDialog_cl::kRootClip);
    ASSERT_TRUE(Container()->CallExternal("EndSlotExpandOpen", {}));
    EXPECT_EQ(Calls(InventoryDialog_cl::kRootClip, "SetSlotExpand", beforeEnd).size(), 1u)
        << "the end of the opening animation shows the blocks again";
}
} // namespace
