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

constexpr RequestRow kMyroomEditStart = QM_REQUEST(38, 5, MYROOM_EDIT_START);
constexpr RequestRow kMyroomEditEnd = QM_REQUEST(38, 6, MYROOM_EDIT_END);
constexpr RequestRow kMyroomCreateReq = QM_REQUEST(38, 16, MYROOM_CREATE_REQ);
constexpr RequestRow kMyroomEnterReq = QM_REQUEST(38, 17, MYROOM_ENTER_REQ);
constexpr RequestRow kMyroomExitReq = QM_REQUEST(38, 19, MYROOM_EXIT_REQ);
constexpr RequestRow kMyroomSetup = QM_REQUEST(38, 20, MYROOM_SETUP);
constexpr RequestRow kMyroomKickOut = QM_REQUEST(38, 21, MYROOM_KICK_OUT);
constexpr RequestRow kMyroomItemAdd = QM_REQUEST(38, 32, MYROOM_ITEM_ADD, "eSUB_CMD_MYROOM_ITEM_ADD");
constexpr RequestRow kMyroomItemDel = QM_REQUEST(38, 33, MYROOM_ITEM_DEL, "eSUB_CMD_MYROOM_ITEM_DEL", 2);
constexpr RequestRow kMyroomItemUse = QM_REQUEST(38, 34, MYROOM_ITEM_USE, "eSUB_CMD_MYROOM_ITEM_USE");
constexpr RequestRow kMyroomItemReleaseUsed =
    QM_REQUEST(38, 35, MYROOM_ITEM_RELEASE_USED, "eSUB_CMD_MYROOM_ITEM_RELEASE_USED", 2);
constexpr RequestRow kMyroomDoorState = QM_REQUEST(38, 38, MYROOM_DOOR_STATE);
constexpr RequestRow kMyroomPollenAdd = QM_REQUEST(38, 49, MYROOM_POLLEN_ADD);
constexpr RequestRow kMyroomPollenCultivation = QM_REQUEST(38, 50, MYROOM_POLLEN_CULTIVATION);
constexpr RequestRow kMyroomPollenHarvest = QM_REQUEST(38, 51, MYROOM_POLLEN_HARVEST);
constexpr RequestRow kMyroomPollenHelp = QM_REQUEST(38, 52, MYROOM_POLLEN_HELP);
constexpr RequestRow kMyroomPollenItemUse = QM_REQUEST(38, 53, MYROOM_POLLEN_ITEM_USE);
constexpr RequestRow kMyroomPlllenCancel = QM_REQUEST(38, 55, MYROOM_PLLLEN_CANCEL);
constexpr RequestRow kMyroomPollen56 = QM_REQUEST(38, 56, MYROOM_POLLEN_56, "send_eSUB_CMD_MYROOM_PLLLEN_CANCEL", 2);
constexpr RequestRow kMyroomRecommend = QM_REQUEST(38, 64, MYROOM_RECOMMEND);
constexpr RequestRow kMyroomFavorite = QM_REQUEST(38, 65, MYROOM_FAVORITE);
constexpr RequestRow kMyroomWriteBoard = QM_REQUEST(38, 66, MYROOM_WRITE_BOARD);
constexpr RequestRow kMyroomWriteInfo = QM_REQUEST(38, 67, MYROOM_WRITE_INFO);
constexpr RequestRow kMyroomBoardList = QM_REQUEST(38, 68, MYROOM_BOARD_LIST);
constexpr RequestRow kMyroomRankInfo = QM_REQUEST(38, 70, MYROOM_RANK_INFO);
constexpr RequestRow kMyroomFavoriteInfo = QM_REQUEST(38, 71, MYROOM_FAVORITE_INFO);
constexpr RequestRow kMyroomRankReward = QM_REQUEST(38, 72, MYROOM_RANK_REWARD);
constexpr RequestRow kHelperSummon =
    QM_REQUEST(39, 2, HELPER_SUMMON, "send_eSUB_CMD_HELPER_SUMMON id:%d, bSummon:%s", 2, kLogsFirst | kPendingGuard);
constexpr RequestRow kHelperSupportInfo = QM_REQUEST(39, 5, HELPER_SUPPORT_INFO, nullptr, 2, kLogsFirst);
constexpr RequestRow kHelperSupportRegister =
    QM_REQUEST(39, 6, HELPER_SUPPORT_REGISTER, nullptr, 2, kLogsFirst | kPendingGuard);
constexpr RequestRow kHelperSupportReward =
    QM_REQUEST(39, 7, HELPER_SUPPORT_REWARD, nullptr, 2, kLogsFirst | kPendingGuard);
constexpr RequestRow kHelperSupportList =
    QM_REQUEST(39, 8, HELPER_SUPPORT_LIST, nullptr, 2, kLogsFirst | kPendingGuard);
constexpr RequestRow kHelperSupportEquip =
    QM_REQUEST(39, 9, HELPER_SUPPORT_EQUIP, nullptr, 2, kLogsFirst | kPendingGuard);
constexpr RequestRow kHelperEquip = QM_REQUEST(39, 16, HELPER_EQUIP, nullptr, 2, kLogsFirst | kPendingGuard);
constexpr RequestRow kHelperChangeOrder = QM_REQUEST(39, 18, HELPER_CHANGE_ORDER, nullptr, 2, kLogsFirst);
constexpr RequestRow kHelperAllRelease = QM_REQUEST(39, 20, HELPER_ALL_RELEASE, nullptr, 2, kLogsFirst);
constexpr RequestRow kHelperAutoSummon = QM_REQUEST(39, 21, HELPER_AUTO_SUMMON, nullptr, 2, kLogsFirst);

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

bool CQMSocket::send_eSUB_CMD_MYROOM_EDIT_START()
{
    return Send(kMyroomEditStart);
}

bool CQMSocket::send_eSUB_CMD_MYROOM_EDIT_END(const STMyRoomItemList& placedItems)
{
    return Send(kMyroomEditEnd, placedItems);
}

bool CQMSocket::send_eSUB_CMD_MYROOM_CREATE_REQ(int32_t room)
{
    return Send(kMyroomCreateReq, room);
}

bool CQMSocket::send_eSUB_CMD_MYROOM_ENTER_REQ(int32_t owner, int32_t roomData)
{
    CMyRoomMgr& rooms = CMyRoomMgr::GetInstance();
    if (IsBlockedByForce() || rooms.IsEnterRequestBlocked()) return false;
    // The wait starts before the request is built, so it holds even while the packet lock keeps the request.
    rooms.SetEnterRequestDelay(true);
    return Send(kMyroomEnterReq, roomData, owner);
}

bool CQMSocket::send_eSUB_CMD_MYROOM_EXIT_REQ()
{
    return Send(kMyroomExitReq);
}

bool CQMSocket::send_eSUB_CMD_MYROOM_SETUP(uint8_t setting, const std::u16string& roomText)
{
    return Send(kMyroomSetup, setting, Rec::WText<kRoomTextChars>(roomText));
}

bool CQMSocket::send_eSUB_CMD_MYROOM_KICK_OUT(int32_t visitor)
{
    return Send(kMyroomKickOut, visitor);
}

bool CQMSocket::send_eSUB_CMD_MYROOM_ITEM_ADD(const STMyRoomItemInfo& item)
{
    return Send(kMyroomItemAdd, item);
}

bool CQMSocket::send_eSUB_CMD_MYROOM_ITEM_DEL(int64_t objectKey)
{
    return Send(kMyroomItemDel, objectKey);
}

bool CQMSocket::send_eSUB_CMD_MYROOM_ITEM_USE(int32_t playerId, int64_t objectKey, const hkvVec3& playerPosition,
                                              float playerYaw, const hkvVec3& point, float value, uint8_t slot)
{
    return Send(kMyroomItemUse, playerId, objectKey, playerPosition.x, playerPosition.y, playerPosition.z, playerYaw,
                point.x, point.y, point.z, value, slot);
}

bool CQMSocket::send_eSUB_CMD_MYROOM_ITEM_RELEASE_USED(int32_t playerId, int64_t objectKey)
{
    return Send(kMyroomItemReleaseUsed, playerId, objectKey);
}

bool CQMSocket::send_eSUB_CMD_MYROOM_DOOR_STATE(int32_t playerId, uint8_t door, uint8_t state)
{
    return Send(kMyroomDoorState, playerId, door, state);
}

bool CQMSocket::send_eSUB_CMD_MYROOM_POLLEN_ADD(int32_t slot, const STItemSlotRef& seed)
{
    return Send(kMyroomPollenAdd, slot, seed);
}

bool CQMSocket::send_eSUB_CMD_MYROOM_POLLEN_CULTIVATION(int32_t slot, const STItemSlotRef& item)
{
    return Send(kMyroomPollenCultivation, slot, item);
}

bool CQMSocket::send_eSUB_CMD_MYROOM_POLLEN_HARVEST(int32_t slot)
{
    return Send(kMyroomPollenHarvest, slot);
}

bool CQMSocket::send_eSUB_CMD_MYROOM_POLLEN_HELP(int32_t slot)
{
    return Send(kMyroomPollenHelp, slot);
}

bool CQMSocket::send_eSUB_CMD_MYROOM_POLLEN_ITEM_USE(int32_t slot, const STItemSlotRef& item)
{
    return Send(kMyroomPollenItemUse, slot, item);
}

bool CQMSocket::send_eSUB_CMD_MYROOM_PLLLEN_CANCEL(int32_t slot)
{
    return Send(kMyroomPlllenCancel, slot);
}

bool CQMSocket::send_eSUB_CMD_MYROOM_POLLEN_56(int32_t slot, uint8_t value)
{
    return Send(kMyroomPollen56, slot, value);
}

bool CQMSocket::send_eSUB_CMD_MYROOM_RECOMMEND(int32_t owner)
{
    return Send(kMyroomRecommend, owner);
}

bool CQMSocket::send_eSUB_CMD_MYROOM_FAVORITE(int32_t owner, uint8_t add)
{
    return Send(kMyroomFavorite, owner, add);
}

bool CQMSocket::send_eSUB_CMD_MYROOM_WRITE_BOARD(const STMyRoomBoardWriteRequest& post)
{
    return Send(kMyroomWriteBoard, post);
}

bool CQMSocket::send_eSUB_CMD_MYROOM_WRITE_INFO()
{
    return Send(kMyroomWriteInfo);
}

bool CQMSocket::send_eSUB_CMD_MYROOM_BOARD_LIST(int32_t owner, uint8_t page)
{
    return Send(kMyroomBoardList, owner, page);
}

bool CQMSocket::send_eSUB_CMD_MYROOM_RANK_INFO()
{
    return Send(kMyroomRankInfo);
}

bool CQMSocket::send_eSUB_CMD_MYROOM_FAVORITE_INFO()
{
    return Send(kMyroomFavoriteInfo);
}

bool CQMSocket::send_eSUB_CMD_MYROOM_RANK_REWARD()
{
    return Send(kMyroomRankReward);
}

bool CQMSocket::send_eSUB_CMD_HELPER_SUMMON(int32_t helperId, bool summon)
{
    if (LocalPlayerRefusesSummon()) return false;
    return SendLogged(kHelperSummon, LogArgs(helperId, summon ? "true" : "false"),
                      STHelperSummonRequest{static_cast<uint8_t>(summon ? 1 : 0), helperId});
}

bool CQMSocket::send_eSUB_CMD_HELPER_SUPPORT_INFO()
{
    return Send(kHelperSupportInfo);
}

bool CQMSocket::send_eSUB_CMD_HELPER_SUPPORT_REGISTER(uint8_t value)
{
    return Send(kHelperSupportRegister, value);
}

bool CQMSocket::send_eSUB_CMD_HELPER_SUPPORT_REWARD()
{
    return Send(kHelperSupportReward);
}

bool CQMSocket::send_eSUB_CMD_HELPER_SUPPORT_LIST()
{
    return Send(kHelperSupportList);
}

bool CQMSocket::send_eSUB_CMD_HELPER_SUPPORT_EQUIP(int32_t playerId, int32_t value, int32_t companion)
{
    return Send(kHelperSupportEquip, STThreeIntInfo{{playerId, value, companion}});
}

bool CQMSocket::send_eSUB_CMD_HELPER_EQUIP(const STHelperEquipRequest& equip)
{
    return Send(kHelperEquip, equip);
}

bool CQMSocket::send_eSUB_CMD_HELPER_CHANGE_ORDER(int32_t firstCompanion, int32_t secondCompanion)
{
    return Send(kHelperChangeOrder, STHelperOrderInfo{0, firstCompanion, 0, secondCompanion, 0, 0});
}

bool CQMSocket::send_eSUB_CMD_HELPER_ALL_RELEASE()
{
    return Send(kHelperAllRelease);
}

bool CQMSocket::send_eSUB_CMD_HELPER_AUTO_SUMMON(int32_t playerId, bool on)
{
    return Send(kHelperAutoSummon, playerId, static_cast<uint8_t>(on ? 1 : 0));
}
