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

#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/IUISoundPlayer.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/Framework/VUserInterfaceHandler.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/System/QuickMenuDialog_cl.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "GameClient/UI/Widgets/VScaleformGamePadManager.h"
#include "tests/Support/CharacterTables.h"
#include "tests/UI/InGame/DialogFixture.h"

namespace
{
constexpr int32_t kLifecyclePass = 883001;    // a period item of category 84
constexpr int32_t kLifecycleTonic = 883002;   // a usable item (category 11) with a period kind
constexpr int32_t kLifecycleScript = 883001;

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
        item.maxStack = 5;
        item.Item_Script_ID = static_cast<uint32_t>(kLifecycleScript);
    }
    tb_item_script name;
    name.id = static_cast<uint32_t>(kLifecycleScript);
    name.itemName = u"Ferry Pass";
    rows.itemScripts = {name};
    return rows;
}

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
    void PlayButtonSound(const std::string& name, int32_t variant) override { played.emplace_back(name, variant); }
    void PlayActSound(const std::string& name, int32_t variant) override { played.emplace_back(name, variant); }
    void PlayInSound(const std::string& name, int32_t variant) override { played.emplace_back(name, variant); }
    void StopActSound(const std::string&) override {}
    Sounds Take() { return std::exchange(played, {}); }
    Sounds played;
};

class InventoryWindowLifecycleTest : public Testing::DialogFixture<InventoryDialog_cl>
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        uiStrings[18051] = u"{0} has run out.";
        uiText.Load();
        inventory = Dialog();
        ASSERT_NE(inventory, nullptr);
        previousSounds = IUISoundPlayer::Get();
        IUISoundPlayer::Install(&sounds);
    }
    void TearDown() override
    {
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
        for (const ChatMessageLine& line : chat ? chat->GetLines() : std::vector<ChatMessageLine>{})
            count += line.text.find(text) != std::u16string::npos;
        return count;
    }

    const Testing::CharacterTables tables{LifecycleRows()};
    InventoryDialog_cl* inventory = nullptr;
    LifecycleSoundLog sounds;
    IUISoundPlayer* previousSounds = nullptr;
};

TEST_F(InventoryWindowLifecycleTest, OpeningShowsTheWalletClearsTheBagsNoticeAndBothWaysPlayTheWindowSound)
{
    QuickMenuDialog_cl* menu = FindDialog<QuickMenuDialog_cl>();
    ASSERT_NE(menu, nullptr);
    menu->SetNotifyCount(InventoryDialog_cl::kDialogType, 3);
    inventory->SetMoney(5000);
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
    EXPECT_TRUE(Calls(InventoryDialog_cl::kRootClip, "SetMoney", beforeSecond).empty()) << "only the first opening";
}

TEST_F(InventoryWindowLifecycleTest, ClosingEndsTheBagsDivideBoxAndARunningCursorAction)
{
    ASSERT_TRUE(inventory->UpdateSlotItem(2, 0, LifecycleItem(kLifecycleTonic, 71, 0)));
    ASSERT_EQ(Open(), inventory);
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
        if (!inventory->IsOpen()) Open();
        panel->OpenDivideBox(c.divideKind, 0, 5, 0, 0, false);
        ASSERT_TRUE(Container()->CallExternal("DivideBoxPoint", {400, 300})) << "the movie shows the box";
        ASSERT_EQ(panel->GetDivideBoxKind(), c.divideKind);
        UIManager::GetInstance().GetInputHandler().SetCursorType(c.cursor, true);
        inventory->Close();
        EXPECT_EQ(UIManager::GetInstance().GetInputHandler().GetCursorType(), 0);
        EXPECT_EQ(panel->GetDivideBoxKind() == c.divideKind, c.divideStays);
        panel->RemoveDivideBox();
    }
}

TEST_F(InventoryWindowLifecycleTest, AnItemTheServerTakesAwayClosesItsTooltipAndAPeriodItemSaysItRanOut)
{
    ToolTip_cl* tooltip = panel->Find<ToolTip_cl>();
    ASSERT_NE(tooltip, nullptr);
    ASSERT_EQ(Open(), inventory);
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
        ASSERT_TRUE(inventory->UpdateSlotItem(2, 3, LifecycleItem(c.itemId, ++serverId, c.expireTime)));
        ASSERT_TRUE(inventory->UpdateSlotItem(2, 4, LifecycleItem(kLifecycleTonic, 900, 0)));
        ASSERT_TRUE(inventory->ItemMouseOver(c.tooltipOnIt ? 3 : 4));
        ASSERT_EQ(tooltip->GetShownServerId(), c.tooltipOnIt ? serverId : 900);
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
    const bool emptyBefore = pad.GetPanelCount() == 0;
    const std::filesystem::path layout = std::filesystem::temp_directory_path() / "inventory-pad-layout.xml";
    std::ofstream(layout) << "<GamePadData><ScaleformPanel PanelName=\"Inventory\"/></GamePadData>\n";
    ASSERT_TRUE(pad.LoadLayout(layout.string().c_str()));
    std::filesystem::remove(layout);
    inventory->SetOpenRows(InventoryDialog_cl::kBagContainer, 1, 0);
    panel->SetGamePadNavigation(true);
    ASSERT_EQ(Open(), inventory);
    const GamePadPanelDesc* shown = pad.FindPanel("Inventory");
    ASSERT_NE(shown, nullptr);
    const std::vector<GamePadButton>& slots = shown->groups.at(2);
    ASSERT_EQ(slots.size(), static_cast<size_t>(InventoryDialog_cl::kSlotCount)) << "to the end of the tab";
    EXPECT_EQ(slots[7].bounds.left, 1553.0f + 55.0f);
    EXPECT_EQ(slots[7].bounds.top, 300.0f + 53.0f);
    const std::vector<GamePadButton>& locked = shown->groups.at(3);
    ASSERT_EQ(locked.size(), 2u) << "rows 1 and 2 of the first page are locked";
    EXPECT_EQ(locked[0].bounds.top, 462.0f + 107.0f);

    ASSERT_TRUE(Container()->CallExternal("InvenChangePage", {1, 2}));
    const GamePadPanelDesc* second = pad.FindPanel("Inventory");
    EXPECT_EQ(second->groups.at(2).size(), static_cast<size_t>(InventoryDialog_cl::kSlotCount - 48));
    ASSERT_EQ(second->groups.at(3).size(), 1u) << "one button over the locked second page";
    EXPECT_EQ(second->groups.at(3)[0].bounds.bottom - second->groups.at(3)[0].bounds.top, 478.0f);
    panel->SetGamePadNavigation(false);
    if (emptyBefore) pad.Unload();
}

TEST_F(InventoryWindowLifecycleTest, TheMovieUnloadedEmptiesTheTabsAndTheWallet)
{
    ASSERT_TRUE(inventory->UpdateSlotItem(2, 6, LifecycleItem(kLifecycleTonic, 76, 0)));
    inventory->SetMoney(300);
    inventory->SetEther(4);
    inventory->Deinitialize();
    EXPECT_EQ(inventory->GetSlot(2, 6), nullptr);
    EXPECT_EQ(inventory->GetMoney(), 0);
    EXPECT_EQ(inventory->GetEther(), 0);
    EXPECT_EQ(inventory->GetSlotArray(2)->GetSize(), InventoryDialog_cl::kSlotCount) << "the tabs keep their size";
}
} // namespace
