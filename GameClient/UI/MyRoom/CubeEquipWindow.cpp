// The cube inventory's equipment window: six places beside the slots, one per furniture category that a room holds
// once, each showing the piece the room has of it. What a place shows always comes from the room's placement
// layer; dropping an item on a place puts it into the room, and taking a piece off (its menu, throwing its icon
// away, dragging it onto the cube) asks the server to take it out of the room.
#include "GameClient/UI/MyRoom/CubeInventoryDialog_cl.h"

#include <string>

#include "GameClient/Manager/CBatchLayer.h"
#include "GameClient/Manager/CBatchObject.h"
#include "GameClient/Manager/CMyRoomMgr.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

namespace
{
constexpr int32_t kCubeEquipCategories[CubeInventoryDialog_cl::kCubeEquipCount] = {0, 3, 4, 5, 6, 7};
constexpr uint16_t kTakeOutOfRoomText = 29024;
constexpr int32_t kCubeEquipMenuType = 1;
constexpr size_t kCubeEquipIconLength = 1022;

int32_t CubeEquipEntry(int32_t index)
{
    return index - CubeInventoryDialog_cl::kFirstCubeEquipIndex;
}

CBatchLayer* CubeRoomLayer()
{
    return CMyRoomMgr::GetInstance().GetPlacementLayer();
}

void SendCubePieceOutOfRoom(int64_t serial)
{
    CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_MYROOM_ITEM_DEL(serial);
}
} // namespace

int32_t CubeInventoryDialog_cl::GetCubeEquipCategory(int32_t index)
{
    return IsCubeEquipIndex(index) ? kCubeEquipCategories[CubeEquipEntry(index)] : -1;
}

int64_t CubeInventoryDialog_cl::GetCubeEquipSerial(int32_t entry) const
{
    return entry >= 0 && entry < kCubeEquipCount ? m_cubeEquipSerials[static_cast<size_t>(entry)] : 0;
}

// Without the room's layer the places keep what they showed.
void CubeInventoryDialog_cl::RefreshFromMyRoom()
{
    const CBatchLayer* layer = CubeRoomLayer();
    if (!layer) return;
    for (int32_t entry = 0; entry < kCubeEquipCount; ++entry)
    {
        const auto category = static_cast<uint32_t>(kCubeEquipCategories[entry]);
        const CBatchObject* piece = layer->FindNextOfCategory(category, nullptr);
        m_cubeEquipSerials[static_cast<size_t>(entry)] = piece ? piece->m_serial : 0;
        SetCubeEquipIcon(entry, piece ? piece->m_itemId : 0);
    }
}

// An item without its rows (0 among them) empties the place.
void CubeInventoryDialog_cl::SetCubeEquipIcon(int32_t entry, uint32_t itemId)
{
    std::u16string icon;
    std::u16string mask;
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Item* item = tables ? tables->GetItem(itemId) : nullptr;
    const tb_item_script* script = item ? tables->FindItemScript(item->Item_Script_ID) : nullptr;
    if (script)
    {
        icon = std::u16string(script->iconName) + u".png";
        if (icon.size() > kCubeEquipIconLength) icon.resize(kCubeEquipIconLength);
        mask = GetSlotMaskIconPath(item->grade);
    }
    InvokeRoot("SetCubeEquipIcon", VScaleformValueArg{entry, VScaleformValue(icon), VScaleformValue(mask)});
}

VUserInterfaceCubeEquip* CubeInventoryDialog_cl::GetCubeEquipSlot(int32_t index)
{
    if (!IsCubeEquipIndex(index)) return nullptr;
    const CBatchLayer* layer = CubeRoomLayer();
    const CBatchObject* piece = layer ? layer->GetBatchObject(GetCubeEquipSerial(CubeEquipEntry(index))) : nullptr;
    if (!piece) return nullptr;
    if (!m_cubeEquipSlot) m_cubeEquipSlot = std::make_unique<VUserInterfaceCubeEquip>();
    const auto serial = static_cast<uint64_t>(piece->m_serial);
    m_cubeEquipSlot->Init(kDialogType, index, static_cast<int32_t>(serial & 0xFFFFFFFFu),
                          static_cast<int32_t>(serial >> 32), piece->m_itemId);
    return m_cubeEquipSlot.get();
}

// The place is not compared with the item's category: the room replaces the piece of whatever category it is,
// and its replies redraw the window.
void CubeInventoryDialog_cl::EquipCubeItem(int32_t index, int64_t serial, uint32_t itemId)
{
    if (!IsCubeEquipIndex(index)) return;
    if (CBatchLayer* layer = CubeRoomLayer()) layer->PreviewItem(serial, itemId, 0);
}

void CubeInventoryDialog_cl::UnequipCubeItem(int32_t index) const
{
    if (!IsCubeEquipIndex(index)) return;
    const int64_t serial = GetCubeEquipSerial(CubeEquipEntry(index));
    if (serial > 0) SendCubePieceOutOfRoom(serial);
}

// Where on the cube it lands does not matter, an equipment place included.
void CubeInventoryDialog_cl::OnDropCubeItem(VUserInterfaceSlot* cubeItem, int32_t)
{
    const auto* piece = dynamic_cast<const VUserInterfaceCubeEquip*>(cubeItem);
    if (!piece) return;
    const VUserInterfaceCubeEquip dropped = *piece;
    if (dropped.GetFurnitureRow() && CubeRoomLayer()) SendCubePieceOutOfRoom(dropped.GetSerial());
}

bool CubeInventoryDialog_cl::OpenCubeEquipMenu(int32_t index)
{
    if (!GetCubeEquipSlot(index)) return false;
    InGamePanel_cl* panel = GetInGamePanel();
    if (!panel) return true;
    std::u16string text = GetUIString(kTakeOutOfRoomText);
    panel->ContextMenu().SetShown(true);
    panel->InvokeMovie(InGamePanel_cl::kIconManagerClip, "RightMenuType", VScaleformValueArg{kCubeEquipMenuType});
    panel->InvokeMovie(InGamePanel_cl::kIconManagerClip, "RightMenuOpen",
                       VScaleformValueArg{VScaleformValue(text), VScaleformValue(kTakeOutOfRoomEntry),
                                          VScaleformValue(true)});
    return true;
}

bool CubeInventoryDialog_cl::ShowCubeEquipToolTip(int32_t index)
{
    const VUserInterfaceCubeEquip* piece = GetCubeEquipSlot(index);
    if (!piece || !piece->GetItemRow()) return false;
    if (ToolTip_cl* toolTip = GetToolTip())
    {
        const tb_Item row = *piece->GetItemRow();
        toolTip->ShowItemRecordTooltip(row, nullptr, nullptr, nullptr, nullptr, 0, false);
        SetRuntimeFlags(GetRuntimeFlags() | kRuntimeTooltipOpen);
    }
    return true;
}
