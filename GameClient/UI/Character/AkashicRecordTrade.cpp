// The record-card window's trade page, the sub-movie "AkashicTradePage": the exchanges of the NPC's exchange
// groups, the selected exchange with the most the player can afford, and the confirmed exchange request (24,3).
#include "GameClient/UI/Character/AkashicRecordDialog_cl.h"

#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/Table/TableView.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/IconDrag.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/WinFormat.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

#include <algorithm>

namespace
{
constexpr uint16_t kTradeListText = 969;
constexpr uint16_t kTradeConfirmPopup = 6056;

// Both pointers are set or script is null: script is looked up only through a found item. Callers
// therefore test script alone and may then read item as well.
struct TradeItemRows
{
    const tb_Item* item = nullptr;
    const tb_item_script* script = nullptr;
};

// Goes from the item id to the item row and from its Item_Script_ID to the script row. An unknown
// item id gives two null pointers.
TradeItemRows TradeRowsOf(uint32_t itemId)
{
    GameTableManager* tables = GameTableManager::GetInstance();
    TradeItemRows rows;
    rows.item = tables->GetItem(itemId);
    rows.script = rows.item ? tables->FindItemScript(rows.item->Item_Script_ID) : nullptr;
    return rows;
}

std::u16string TradeIconPath(const tb_item_script& script)
{
    return std::u16string(script.iconName) + u".png";
}

// The five blanks stand in the order that ShowTradeSelection uses for a real item: name, icon,
// slot mask, item id, grade. A change to one order needs the same change in the other.
VScaleformValueArg NoSelectedItem()
{
    return VScaleformValueArg{VScaleformValue(u""), VScaleformValue(u""), VScaleformValue(u""), VScaleformValue(0),
                              VScaleformValue(0)};
}
} // namespace

// Rebuilds the movie's list and m_tradeEntries in one pass, so that a position in one is the same
// position in the other. SelectTradeListEntry and OnClickAkashicrecordTradeEvent depend on this.
// Without an inventory or an NPC row it returns before clearing, and the former list stays.
void AkashicRecordDialog_cl::FillTradeList()
{
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    const tb_NPC* npc = m_npcTableId ? GameTableManager::GetInstance()->FindNpc(m_npcTableId) : nullptr;
    if (!inventory || !npc) return;
    InvokeMovie(kTradePageClip, "SetListClear", VScaleformValueArg{});
    m_tradeEntries.clear();
    for (const tb_Reinforce_Exchange& row : GameTableManager::GetInstance()->GetTable<tb_Reinforce_Exchange>())
    {
        const TradeItemRows get = TradeRowsOf(row.GetItemId());
        // A row is listed when its group is one of the NPC's and the received item has its script
        // row. With rows 5, 8 and 9, where 8 belongs to another group, m_tradeEntries becomes {5,
        // 9} and position 1 means row 9.
        if (std::ranges::find(npc->exchangeGroups, row.Group()) == npc->exchangeGroups.end() || !get.script) continue;
        InvokeMovie(kTradePageClip, "SetList",
                    VScaleformValueArg{VScaleformValue(std::u16string(get.script->itemName)),
                                       VScaleformValue(GetUIString(kTradeListText)),
                                       VScaleformValue(OS::FormatWide(u"%d", inventory->GetItemCount(static_cast<int32_t>(get.item->id)))),
                                       VScaleformValue(TradeIconPath(*get.script)),
                                       VScaleformValue(GetSlotMaskIconPath(get.item->grade)),
                                       VScaleformValue(static_cast<int32_t>(row.id)),
                                       VScaleformValue(static_cast<int32_t>(get.item->grade))});
        // Must stay paired with the SetList call above; adding the id for a row that was not sent
        // would shift the positions after it.
        m_tradeEntries.push_back(row.id);
    }
    // Only the display goes back to nothing selected. m_selectedTradeEntry keeps its value, and
    // TradeEntry decides later whether that id is still listed.
    InvokeMovie(kTradePageClip, "SetSelectedMaterialTop", NoSelectedItem());
    InvokeMovie(kTradePageClip, "SetSelectedMaterialBottom", NoSelectedItem());
    InvokeMovie(kTradePageClip, "SetAkashicrecordTradeButtonEnabled", VScaleformValueArg{VScaleformValue(false)});
    InvokeMovie(kTradePageClip, "SetMaxNum", VScaleformValueArg{VScaleformValue(0), VScaleformValue(0)});
}

// Resolves an id only if the present list holds it, so an exchange that exists in the table but
// not at this NPC gives null.
const tb_Reinforce_Exchange* AkashicRecordDialog_cl::TradeEntry(uint32_t entryId) const
{
    if (std::ranges::find(m_tradeEntries, entryId) == m_tradeEntries.end()) return nullptr;
    return GameTableManager::GetInstance()->Find<tb_Reinforce_Exchange>(entryId);
}

// Draws the exchange in m_selectedTradeEntry from the current item counts. With no inventory or no
// listed row it leaves the page as it is.
void AkashicRecordDialog_cl::ShowTradeSelection()
{
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    const tb_Reinforce_Exchange* row = TradeEntry(m_selectedTradeEntry);
    if (!inventory || !row) return;
    // The limit comes from the item to be given, not from the one received, which is what the list
    // shows as owned.
    const int32_t most = row->MaxGetCount(inventory->GetItemCount(static_cast<int32_t>(row->GiveItemId())));
    InvokeMovie(kTradePageClip, "SetAkashicrecordTradeButtonEnabled", VScaleformValueArg{VScaleformValue(most > 0)});
    // The first value is the unit of the exchange, the second the limit. When nothing can be
    // afforded the unit is sent as 0, as FillTradeList does for an empty selection.
    InvokeMovie(kTradePageClip, "SetMaxNum",
                VScaleformValueArg{VScaleformValue(most > 0 ? int32_t{row->GetUnit()} : 0), VScaleformValue(most)});
    InvokeMovie(kTradePageClip, "SetExchangeText",
                VScaleformValueArg{VScaleformValue(int32_t{row->GiveCount()}), VScaleformValue(int32_t{row->GetUnit()})});
    // An item without a script row sends nothing, so that half of the page keeps its former
    // content.
    const auto selected = [this](const char* function, uint32_t itemId)
    {
        const TradeItemRows rows = TradeRowsOf(itemId);
        if (!rows.script) return;
        InvokeMovie(kTradePageClip, function,
                    VScaleformValueArg{VScaleformValue(std::u16string(rows.script->itemName)),
                                       VScaleformValue(TradeIconPath(*rows.script)),
                                       VScaleformValue(GetSlotMaskIconPath(rows.item->grade)),
                                       VScaleformValue(static_cast<int32_t>(itemId)),
                                       VScaleformValue(static_cast<int32_t>(rows.item->grade))});
    };
    // The received item belongs in the bottom half, the given item in the top half.
    selected("SetSelectedMaterialBottom", row->GetItemId());
    selected("SetSelectedMaterialTop", row->GiveItemId());
}

// Turns a row id into the list position the movie expects: with entries {5, 9}, id 9 selects
// position 1. An id that is not listed sends nothing.
void AkashicRecordDialog_cl::SelectTradeListEntry(uint32_t entryId) const
{
    const auto found = std::ranges::find(m_tradeEntries, entryId);
    if (found == m_tradeEntries.end()) return;
    InvokeMovie(kTradePageClip, "SetListSelected",
                VScaleformValueArg{VScaleformValue(static_cast<int32_t>(found - m_tradeEntries.begin()))});
}

// The argument is a row id, not a position. It is stored unchecked, because ShowTradeSelection
// looks it up through TradeEntry and ignores an unlisted one.
void AkashicRecordDialog_cl::OnClickAkashicrecordTradeList(const VOnExternalInterfaceCall& call)
{
    m_selectedTradeEntry = call.Arg(0).GetUInt();
    ShowTradeSelection();
}

// Here the movie sends the wanted count and a list position, unlike the click on a list row, which
// sends the row id. The request itself goes out only from the popup's callback.
void AkashicRecordDialog_cl::OnClickAkashicrecordTradeEvent(const VOnExternalInterfaceCall& call)
{
    const int32_t count = call.Arg(0).GetInt();
    const int32_t index = call.Arg(1).GetInt();
    // The range test has to come before the cast to size_t, where -1 would turn into a huge index.
    if (index < 0 || index >= static_cast<int32_t>(m_tradeEntries.size()))
    {
        CDebugLog::GetInstance()->ShowLog(1, "AkashicRecordDialog_cl::OnClickAkashicrecordTradeEvent: no entry %d", index);
        return;
    }
    const uint32_t entryId = m_tradeEntries[static_cast<size_t>(index)];
    const tb_Reinforce_Exchange* row = GameTableManager::GetInstance()->Find<tb_Reinforce_Exchange>(entryId);
    // A row of no rate cannot be confirmed: its give amount would divide by 0.
    if (!row || !row->IsTradable() || count <= 0) return;
    const TradeItemRows given = TradeRowsOf(row->GiveItemId());
    const TradeItemRows got = TradeRowsOf(row->GetItemId());
    MessageBoxDialog_cl* box = GetMessageBox();
    if (!given.script || !got.script || !box) return;
    // The amount to give is derived from the count by the row's rate; the count itself is the
    // amount to receive.
    const std::u16string giveText = OS::FormatWide(u"%d", row->GiveAmount(count));
    const std::u16string countText = OS::FormatWide(u"%d", count);
    // The callback captures copies and not this dialog, so the answer sends the NPC, exchange and
    // count shown in the popup even if the list or the NPC has changed since.
    const uint32_t npcId = m_npcObjectId;
    box->OpenPopup(kTradeConfirmPopup, kTradeConfirmPopup,
                   [npcId, entryId, count](int32_t button)
                   {
                       // Button 0 confirms; another button sends nothing.
                       if (button == 0)
                           CPacketParser::ClientSocket().send_eSUB_CMD_ITEM_EXCHANGE(static_cast<int32_t>(npcId),
                                                                                    static_cast<int32_t>(entryId), count);
                       return true;
                   },
                   std::u16string(given.script->itemName).c_str(), giveText.c_str(),
                   std::u16string(got.script->itemName).c_str(), countText.c_str());
}

// Shows the tooltip of the received item. It stays away while an icon is being dragged or when the
// row is not in the present list.
void AkashicRecordDialog_cl::OnOverAkashicrecordTradeList(const VOnExternalInterfaceCall& call)
{
    const InGamePanel_cl* panel = GetInGamePanel();
    const tb_Reinforce_Exchange* row = TradeEntry(call.Arg(0).GetUInt());
    const tb_Item* item = row ? GameTableManager::GetInstance()->GetItem(row->GetItemId()) : nullptr;
    if (!item || !panel || panel->Icons().IsDraggingIcon(false)) return;
    SetRuntimeFlags(GetRuntimeFlags() | kRuntimePointerOver);
    // Closes a tooltip left from another row before the new one opens.
    CloseToolTip();
    OpenToolTip(*item, nullptr, nullptr, nullptr, nullptr, 0);
}
