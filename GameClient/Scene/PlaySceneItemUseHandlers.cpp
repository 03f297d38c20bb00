// The play scene's handlers of the item use counts (main 8): how often the player used each kind of
// limited-use item today, all of them as the character enters and single kinds as they change.
#include "GameClient/Manager/CGameItemUseInfoManager.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Network/Records/RecordIO.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"
#include "Platform/GamePlugin/CDebugLog.h"

namespace
{
void StoreUseCounts(const STItemSerialValueInfo& list)
{
    CGameItemUseInfoManager& uses = CGameItemUseInfoManager::GetInstance();
    for (const STItemSerialValueEntry& entry : list.entries)
    {
        const ItemUseInfo record{.useKind = entry.value, .useCount = entry.flag, .value = entry.serverId};
        uses.SetUseInfo(&record);
    }
}
} // namespace

// Every use count as the character enters: the ones kept before are forgotten.
void PlayScene::receive_eSUB_CMD_ITEM_USE_INFO_LOAD(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_ITEM_USE_INFO_LOAD");
    int64_t unused = 0;
    STItemSerialValueInfo list;
    if (!packet.Read(unused) || !ReadRecord(packet, list)) return;
    CGameItemUseInfoManager::GetInstance().Clear();
    StoreUseCounts(list);
}

void PlayScene::receive_eSUB_CMD_ITEM_USE_INFO_UPDATE(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_ITEM_USE_INFO_UPDATE");
    STItemSerialValueInfo list;
    if (!ReadRecord(packet, list)) return;
    StoreUseCounts(list);
}
