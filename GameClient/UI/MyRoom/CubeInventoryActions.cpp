// What the player does to a cube slot: drops onto it, its right-click menu (place in the room, throw away),
// throwing an item away and tidying the cube. The server carries out each request; its replies change the slots.
#include "GameClient/UI/MyRoom/CubeInventoryDialog_cl.h"

#include <string>

#include "GameClient/Manager/CBatchLayer.h"
#include "GameClient/Manager/CMyRoomMgr.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

namespace
{
constexpr uint16_t kPlaceInRoomText = 29010;
constexpr uint16_t kDiscardText = 407;
constexpr uint16_t kNotDiscardableLine = 52028;
// Items of this classify kind stay in the cube.
constexpr uint8_t kKeptInCubeKind = 27;
constexpr int32_t kCubeRightMenuType = 1;
// Counted in UTF-16 units; CubeMenuText cuts longer labels to this length.
constexpr size_t kCubeMenuTextLength = 79;

CQMSocket& CubeSocket()
{
    return CPacketParser::GetInstance().GetSocket();
}

std::u16string CubeMenuText(uint16_t textId)
{
    std::u16string text = GetUIString(textId);
    if (text.size() > kCubeMenuTextLength) text.resize(kCubeMenuTextLength);
    return text;
}

// Hands the item to the room's placement layer. The menu entry starts it with BeginPlaceItem,
// while throwing an icon away in arrange mode passes atCursor and goes through PreviewItem. The
// placing state is set before the layer is looked up, so it is set even when there is no layer.
void StartPlacing(const VUserInterfaceItem& cell, bool atCursor)
{
    CMyRoomMgr& rooms = CMyRoomMgr::GetInstance();
    rooms.SetPlacing(true);
    CBatchLayer* layer = rooms.GetPlacementLayer();
    if (!layer) return;
    const STItemInfo& item = cell.GetItem();
    if (atCursor)
        layer->PreviewItem(item.serverId, static_cast<uint32_t>(item.itemId), 0);
    else
        layer->BeginPlaceItem(item.serverId, static_cast<uint32_t>(item.itemId), 0);
}
} // namespace

// Sorts a drop into one of three outcomes: an equipment place, a merge with an equal stack, or a
// move. Every path returns true, ignored drops included, so the result does not tell whether a
// request was sent.
bool CubeInventoryDialog_cl::DropItem(VUserInterfaceItem* sourceSlot, int32_t targetIndex)
{
    if (!sourceSlot || !sourceSlot->GetItemRow()) return true;
    if (IsCubeEquipIndex(targetIndex))
    {
        EquipCubeItem(targetIndex, sourceSlot->GetItem().serverId, sourceSlot->GetItemRow()->id);
        return true;
    }
    // The movie's index is relative to the page, while the requests below need the cube slot. A
    // negative result ends the drop.
    const int32_t target = PageSlot("OnMoveIcon", targetIndex);
    if (target < 0) return true;
    const VUserInterfaceItem* held = m_slots.Filled(target);
    const auto draggedId = static_cast<int32_t>(sourceSlot->GetItemRow()->id);
    const ItemSlotPos source{static_cast<uint8_t>(sourceSlot->GetContainerKind()), draggedId,
                             static_cast<int16_t>(sourceSlot->GetContainerSlot())};
    const ItemSlotPos destination{static_cast<uint8_t>(kCubeContainer), draggedId, static_cast<int16_t>(target)};
    if (held && held->GetItem().itemId == draggedId)
    {
        const int32_t maxStack = sourceSlot->GetItemRow()->maxStack;
        const int32_t dragged = sourceSlot->GetItem().count;
        const int32_t stacked = held->GetItem().count;
        // Merging needs a stackable item and a target stack that is not full. Otherwise an equal
        // item falls through to the move request, like a different item or an empty slot.
        if (maxStack >= 2 && stacked != maxStack)
        {
            // Only what fits is merged. With a maximum of 10 and 4 dragged, a stack of 3 takes all
            // 4, since 10 > 7; a stack of 8 takes 10 - 8 = 2.
            const int32_t count = maxStack > dragged + stacked ? dragged : maxStack - stacked;
            CubeSocket().send_eSUB_CMD_ITEM_COMBINE(
                {source, {static_cast<uint8_t>(kCubeContainer), held->GetItem().itemId, static_cast<int16_t>(target)},
                 static_cast<int16_t>(count)});
            return true;
        }
    }
    CubeSocket().send_eSUB_CMD_ITEM_MOVE({source, destination});
    // Only a move reaches this; a merge has returned already.
    TrackMovedItem(target);
    return true;
}

// The shared tooltip follows the moved item to its new cube slot.
void CubeInventoryDialog_cl::TrackMovedItem(int32_t slot) const
{
    InGamePanel_cl* panel = GetInGamePanel();
    if (ToolTip_cl* toolTip = panel ? panel->Find<ToolTip_cl>() : nullptr) toolTip->TrackMovedItem(kCubeContainer, slot);
}

void CubeInventoryDialog_cl::OnRightClickSlot(int32_t slotIndex)
{
    if (IsCubeEquipIndex(slotIndex))
        OpenCubeEquipMenu(slotIndex);
    else
        OpenRightMenu(slotIndex);
}

// False means that there is no item to show a menu for. A filled slot returns true even when the
// panel is absent and nothing opens.
bool CubeInventoryDialog_cl::OpenRightMenu(int32_t pageIndex)
{
    const int32_t slot = PageSlot("OnRClickIcon", pageIndex);
    if (slot < 0 || !GetItem(slot)) return false;
    InGamePanel_cl* panel = GetInGamePanel();
    if (!panel) return true;
    // The movie gets the arrange state along with both labels and entry ids.
    const bool arranging = CMyRoomMgr::GetInstance().IsArrangeMode();
    panel->ContextMenu().SetShown(true);
    panel->InvokeMovie(InGamePanel_cl::kIconManagerClip, "RightMenuType", VScaleformValueArg{kCubeRightMenuType});
    panel->InvokeMovie(InGamePanel_cl::kIconManagerClip, "RightMenuOpen",
                       VScaleformValueArg{VScaleformValue(CubeMenuText(kPlaceInRoomText)),
                                          VScaleformValue(CubeMenuText(kDiscardText)), VScaleformValue(kPlaceInRoomEntry),
                                          VScaleformValue(kDiscardEntry), VScaleformValue(arranging),
                                          VScaleformValue(true)});
    return true;
}

// The same entry number is read against a different menu depending on the index, so equipment
// places are handled first and never reach the cube entries.
void CubeInventoryDialog_cl::OnRightMenuSelect(int32_t slotIndex, int32_t entry)
{
    if (IsCubeEquipIndex(slotIndex))
    {
        if (entry == kTakeOutOfRoomEntry) UnequipCubeItem(slotIndex);
        return;
    }
    const int32_t slot = PageSlot("OnRightMenuClick", slotIndex);
    const VUserInterfaceItem* cell = slot < 0 ? nullptr : GetItem(slot);
    if (!cell) return;
    if (entry == kPlaceInRoomEntry) StartPlacing(*cell, false);
    if (entry != kDiscardEntry) return;
    // DeleteItem reads this flag to tell the menu from an icon thrown away: without it, discarding
    // in arrange mode would start placing the item. It can be cleared right after the call because
    // DeleteItem only opens the box and does not wait for the answer. The slot is already
    // converted, hence the absolute argument.
    m_discardFromMenu = true;
    DeleteItem(slot, true);
    m_discardFromMenu = false;
}

// Returns false on every path. With absolute set, index is a cube slot and skips both the
// equipment test and the page conversion; otherwise it comes from the movie and may name an
// equipment place.
bool CubeInventoryDialog_cl::DeleteItem(int32_t index, bool absolute)
{
    if (!absolute && IsCubeEquipIndex(index))
    {
        UnequipCubeItem(index);
        return false;
    }
    const int32_t slot = absolute ? index : PageSlot("OnDeleteIcon", index);
    const VUserInterfaceItem* cell = slot < 0 ? nullptr : GetItem(slot);
    if (!cell) return false;
    // Tested before arrange mode, so such an item is not placed by throwing it away either; the
    // player gets a chat line instead.
    if (cell->GetClassifyRow() && cell->GetClassifyRow()->kind == kKeptInCubeKind)
    {
        if (ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>()) chat->AddSystemMessage(kNotDiscardableLine);
        return false;
    }
    if (CMyRoomMgr::GetInstance().IsArrangeMode() && !m_discardFromMenu)
    {
        StartPlacing(*cell, true);
        return false;
    }
    MessageBoxDialog_cl* box = GetMessageBox();
    if (!box) return false;
    const std::u16string name = cell->GetScriptRow() ? std::u16string(cell->GetScriptRow()->itemName) : u"";
    const int64_t serverId = cell->GetItem().serverId;
    // The answer comes later, so the callback holds the slot number and server id by value rather
    // than the cell pointer, whose contents may have changed by then.
    box->OpenPopup(kDiscardPopup, kDiscardPopup,
                   [slot, serverId](int32_t button)
                   {
                       // Button 1 closes the box without a request and button 0 discards; other
                       // buttons are reported as not handled.
                       if (button == 1)
                       {
                           if (MessageBoxDialog_cl* current = GetMessageBox()) current->RemoveCurrentMessageBox();
                           return true;
                       }
                       if (button != 0) return false;
                       // The dialog is looked up again when the player answers, since it may be
                       // gone by then; in that case nothing is sent.
                       if (const CubeInventoryDialog_cl* cube = FindDialog<CubeInventoryDialog_cl>())
                           cube->SendDiscard(slot, serverId);
                       return true;
                   },
                   name.c_str());
    return false;
}

// The slot may have changed while the box was up: an item moved in, the server's line-up, another discard.
void CubeInventoryDialog_cl::SendDiscard(int32_t slot, int64_t serverId) const
{
    const VUserInterfaceItem* cell = m_slots.Filled(slot);
    // The server id identifies the very item the player confirmed. An equal item id would not be
    // enough, because another stack of the same kind could now lie in the slot.
    if (!cell || cell->GetItem().serverId != serverId)
    {
        CDebugLog::GetInstance()->ShowLog(0, "CubeInventoryDialog_cl::SendDiscard>> slot(%d) no longer holds the item",
                                          slot);
        return;
    }
    // The count is read now, not when the box opened, so a stack that grew or shrank meanwhile is
    // discarded at its present size.
    CubeSocket().send_eSUB_CMD_ITEM_BREAK(static_cast<uint8_t>(kCubeContainer), static_cast<int16_t>(slot), serverId,
                                          cell->GetItem().count);
}

// The request names just the container, so it covers the whole cube and not the page on display.
void CubeInventoryDialog_cl::OnMyroomInvenRangeClick(const VOnExternalInterfaceCall&)
{
    CubeSocket().send_eSUB_CMD_ITEM_LINE_UP(static_cast<uint8_t>(kCubeContainer));
}
