// My-room visits, editing, items, doors, cultivation, recommendations and the board; support companions.
#include "GameClient/Network/Senders/RequestSend.h"

#include "GameClient/Manager/CForceMgr.h"
#include "GameClient/Manager/CMyRoomMgr.h"
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/Records/CommunityRecords.h"
#include "GameClient/Network/Records/HelperRecords.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "GameClient/Network/Senders/RequestPlayer.h"
#include "Platform/Engine/hkvVec3.h"

namespace
{
using Request::kLogsFirst;
using Request::kPendingGuard;

// The room text of the settings fills a field of this many characters.
constexpr size_t kRoomTextChars = 19;

constexpr RequestRow kMyroomEnterReq = QM_REQUEST(38, 17, MYROOM_ENTER_REQ);
constexpr RequestRow kHelperSummon =
    QM_REQUEST(39, 2, HELPER_SUMMON, "send_eSUB_CMD_HELPER_SUMMON id:%d, bSummon:%s", 2, kLogsFirst | kPendingGuard);

// A local player in this status (a state in which it may not call companions) refuses a summon.
constexpr uint32_t kNoSummonStatus = 2;

bool IsBlockedByForce()
{
    return CForceMgr::GetInstance().CheckActionBlocked(true);
}

bool LocalPlayerRefusesSummon()
{
    return (RequestPlayer::LocalStatus() & kNoSummonStatus) != 0;
}
} // namespace

bool CQMSocket::send_eSUB_CMD_MYROOM_ENTER_REQ(int32_t owner, int32_t roomData)
{
    CMyRoomMgr& rooms = CMyRoomMgr::GetInstance();
    if (IsBlockedByForce() || rooms.IsEnterRequestBlocked()) return false;
    // The wait starts before the request is built, so it holds even while the packet lock keeps the request.
    rooms.SetEnterRequestDelay(true);
    return Send(kMyroomEnterReq, roomData, owner);
}

bool CQMSocket::send_eSUB_CMD_HELPER_SUMMON(int32_t helperId, bool summon)
{
    if (LocalPlayerRefusesSummon()) return false;
    return SendLogged(kHelperSummon, LogArgs(helperId, summon ? "true" : "false"),
                      STHelperSummonRequest{static_cast<uint8_t>(summon ? 1 : 0), helperId});
}

#include "GameClient/Network/Senders/MyRoomSenders.inc"
