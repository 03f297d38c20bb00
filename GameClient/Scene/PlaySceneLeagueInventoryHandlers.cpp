// The play scene's handlers of the league's shared inventory (main 34): the whole inventory as the server sends
// it, and the changes other members make, with the socket and brooch records of the items.
#include "GameClient/Manager/CMyBroachManager.h"
#include "GameClient/Manager/CMySocketManager.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Network/Records/LeagueRecords.h"
#include "GameClient/Network/Records/RecordIO.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/League/LeagueInventoryDialog_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"

#include <vector>

namespace
{
enum MemberChange : uint8_t
{
    kAdded = 0,
    kRemoved = 1,
    kMoved = 2,
};

void StoreItemRecords(const std::vector<STBroochInfo>& brooches, const std::vector<STSocketInfo>& sockets)
{
    for (const STBroochInfo& record : brooches)
        CMyBroachManager::GetInstance().SetBroachInfo(&record);
    for (const STSocketInfo& record : sockets)
        CMySocketManager::GetInstance().SetSocketInfo(&record);
}
} // namespace

// The whole league inventory: the window is filled anew (every item as a league item, whatever kind it came
// with) and opened; without the window nothing is kept, not even the items' sockets and brooches.
void PlayScene::receive_eSUB_CMD_LEAGUE_INVENTORY_INFO(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_LEAGUE_INVENTORY_INFO");
    STItemListInfo items;
    STBroochList brooches;
    STSocketList sockets;
    if (!ReadRecord(packet, items) || !ReadRecord(packet, brooches) || !ReadRecord(packet, sockets)) return;
    InGamePanel_cl* panel = GetInGamePanel();
    LeagueInventoryDialog_cl* dialog = panel ? FindDialog<LeagueInventoryDialog_cl>() : nullptr;
    if (!dialog) return;
    dialog->ReloadItems();
    for (const STItemSlotItemInfo& entry : items.items)
        dialog->AddItem(LeagueInventoryDialog_cl::kContainerKind, entry.slot, entry.item);
    dialog->MarkLoaded();
    StoreItemRecords(brooches.brooches, sockets.sockets);
    if (!dialog->IsOpen()) panel->Toggle(LeagueInventoryDialog_cl::kDialogType, nullptr);
}

namespace
{
bool IsInventoryKind(int32_t kind)
{
    return InventoryDialog_cl::TabOfKind(kind) >= 0;
}
} // namespace

// The answer to the player's own move between the inventory and the league inventory, or inside the league
// inventory: the item leaves its source slot (taking the destination's item in a swap) and lands in the
// destination slot. A move from a kind that takes no part leaves both sides as they were: writing the empty
// record into the destination would lose the item there.
void PlayScene::receive_eSUB_CMD_LEAGUE_INVENTORY_MOVE(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_LEAGUE_INVENTORY_MOVE");
    STLeagueInventoryMoveInfo move;
    if (!ReadRecord(packet, move)) return;
    InGamePanel_cl* panel = GetInGamePanel();
    InventoryDialog_cl* inventory = panel ? FindDialog<InventoryDialog_cl>() : nullptr;
    LeagueInventoryDialog_cl* league = panel ? FindDialog<LeagueInventoryDialog_cl>() : nullptr;
    if (!inventory || !league) return;
    constexpr int32_t kLeague = LeagueInventoryDialog_cl::kContainerKind;
    const int32_t source = move.srcType;
    const int32_t destination = move.desType;
    STItemInfo scratch;
    if (IsInventoryKind(source))
    {
        const VUserInterfaceItem* swapped =
            move.moveValueA != -1 ? league->FindItemAt(destination, move.destSlot) : nullptr;
        const STItemInfo swappedItem = swapped ? swapped->GetItem() : STItemInfo();
        inventory->TakeOutItem(source, move.srcSlot, swapped ? &swappedItem : nullptr, scratch);
    }
    else if (source == kLeague)
    {
        league->TakeOutItem(source, move.srcSlot, move.moveValueA, destination, move.destSlot, scratch);
    }
    else
    {
        CDebugLog::GetInstance()->ShowLog(1, "LeagueInventory Item Move Error SrcType[%d]  DesType[%d]", source,
                                          destination);
        return;
    }
    if (IsInventoryKind(destination))
        inventory->PutInItem(destination, move.destSlot, scratch);
    else if (destination == kLeague)
        league->PutInItem(kLeague, move.destSlot, scratch);
}

// Another member's change of the league inventory, once the inventory has been received.
void PlayScene::receive_eSUB_CMD_LEAGUE_INVENTORY_MOVE_CAST(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_LEAGUE_INVENTORY_MOVE_CAST");
    STLeagueInventoryMoveCastInfo record;
    if (!ReadRecord(packet, record)) return;
    LeagueInventoryDialog_cl* dialog = GetInGamePanel() ? FindDialog<LeagueInventoryDialog_cl>() : nullptr;
    if (!dialog || !FindDialog<InventoryDialog_cl>() || !dialog->IsLoaded()) return;
    constexpr int32_t kLeague = LeagueInventoryDialog_cl::kContainerKind;
    const int32_t source = record.shorts[0];
    const int32_t destination = record.shorts[1];
    switch (record.flag)
    {
    case kAdded:
        dialog->AddItem(kLeague, destination, record.item);
        StoreItemRecords(record.brooches, record.sockets);
        break;
    case kRemoved:
        dialog->RemoveItemAndTooltip(source);
        break;
    case kMoved:
    {
        STItemInfo scratch;
        dialog->TakeOutItem(kLeague, source, -1, kLeague, destination, scratch);
        dialog->PutInItem(kLeague, destination, scratch);
        break;
    }
    default:
        CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_LEAGUE_INVENTORY_MOVE_CAST  undefined type(%d)",
                                          record.flag);
        break;
    }
}
