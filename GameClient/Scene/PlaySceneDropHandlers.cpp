// The play scene's handlers of the drop messages (main 20): drops announced, a pick-up's reply and the drops
// of an owner taken away.
#include "GameClient/Manager/ContentsSnapshot.h"
#include "GameClient/Manager/IContentsUiHost.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Network/Records/RecordIO.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"
#include "Platform/GamePlugin/CDebugLog.h"

namespace
{
constexpr int32_t kDropHelpAlarm = 11;
} // namespace

// A boss's drops wait for its death directing; the others fall at once.
void PlayScene::receive_eSUB_CMD_DROP_INFOS(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_DROP_INFOS : ");
    STDropListInfo record;
    if (!ReadRecord(packet, record)) return;
    ContentsSnapshot& contents = ContentsSnapshot::GetInstance();
    if (IContentsUiHost* host = contents.GetUiHost()) host->CompleteHelpAlarm(kDropHelpAlarm);
    if (record.bossDrop != 0)
    {
        contents.HoldBossDrops(record);
        CDebugLog::GetInstance()->ShowLog(2, "DROP_INFOS : Boss drop item!");
        return;
    }
    contents.SpawnDrops(record);
}

// The reply frees the drop tick at once, granted or not.
void PlayScene::receive_eSUB_CMD_DROP_PICK_UP(XPacket& packet)
{
    STDropPickUpInfo reply;
    if (!ReadRecord(packet, reply)) return;
    ContentsSnapshot& contents = ContentsSnapshot::GetInstance();
    const auto serial = static_cast<uint64_t>(reply.dropSerial);
    if (reply.result != 0)
        contents.OnPickupFailed(serial, reply.result);
    else
        contents.ShowPickupPop(serial);
    contents.GetDropObjectHandler().SetSendLockEnd(0.0f);
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_DROP_PICK_UP");
}

void PlayScene::receive_eSUB_CMD_DROP_DELETE(XPacket& packet)
{
    STDropDeleteInfo record;
    if (!ReadRecord(packet, record)) return;
    ContentsSnapshot::GetInstance().GetDropObjectHandler().RemoveDropsOfOwner(record.ownerId);
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_DROP_DELETE");
}
