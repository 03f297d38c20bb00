// My-room visits, editing, items, doors, cultivation, recommendations and the board; support companions.
#include "GameClient/Network/Senders/RequestSend.h"

namespace
{
using Request::kLogsFirst;
using Request::kPendingGuard;

constexpr RequestRow kMyroomEditStart = QM_REQUEST(38, 5, MYROOM_EDIT_START);
constexpr RequestRow kMyroomCreateReq = QM_REQUEST(38, 16, MYROOM_CREATE_REQ);
constexpr RequestRow kMyroomExitReq = QM_REQUEST(38, 19, MYROOM_EXIT_REQ);
constexpr RequestRow kMyroomKickOut = QM_REQUEST(38, 21, MYROOM_KICK_OUT);
constexpr RequestRow kMyroomItemDel = QM_REQUEST(38, 33, MYROOM_ITEM_DEL, "eSUB_CMD_MYROOM_ITEM_DEL", 2);
constexpr RequestRow kMyroomItemReleaseUsed =
    QM_REQUEST(38, 35, MYROOM_ITEM_RELEASE_USED, "eSUB_CMD_MYROOM_ITEM_RELEASE_USED", 2);
constexpr RequestRow kMyroomDoorState = QM_REQUEST(38, 38, MYROOM_DOOR_STATE);
constexpr RequestRow kMyroomPollenHarvest = QM_REQUEST(38, 51, MYROOM_POLLEN_HARVEST);
constexpr RequestRow kMyroomPollenHelp = QM_REQUEST(38, 52, MYROOM_POLLEN_HELP);
constexpr RequestRow kMyroomPlllenCancel = QM_REQUEST(38, 55, MYROOM_PLLLEN_CANCEL);
constexpr RequestRow kMyroomPollen56 = QM_REQUEST(38, 56, MYROOM_POLLEN_56, "send_eSUB_CMD_MYROOM_PLLLEN_CANCEL", 2);
constexpr RequestRow kMyroomRecommend = QM_REQUEST(38, 64, MYROOM_RECOMMEND);
constexpr RequestRow kMyroomFavorite = QM_REQUEST(38, 65, MYROOM_FAVORITE);
constexpr RequestRow kMyroomWriteInfo = QM_REQUEST(38, 67, MYROOM_WRITE_INFO);
constexpr RequestRow kMyroomBoardList = QM_REQUEST(38, 68, MYROOM_BOARD_LIST);
constexpr RequestRow kMyroomRankInfo = QM_REQUEST(38, 70, MYROOM_RANK_INFO);
constexpr RequestRow kMyroomFavoriteInfo = QM_REQUEST(38, 71, MYROOM_FAVORITE_INFO);
constexpr RequestRow kMyroomRankReward = QM_REQUEST(38, 72, MYROOM_RANK_REWARD);
constexpr RequestRow kHelperSupportInfo = QM_REQUEST(39, 5, HELPER_SUPPORT_INFO, nullptr, 2, kLogsFirst);
constexpr RequestRow kHelperSupportRegister =
    QM_REQUEST(39, 6, HELPER_SUPPORT_REGISTER, nullptr, 2, kLogsFirst | kPendingGuard);
constexpr RequestRow kHelperSupportReward =
    QM_REQUEST(39, 7, HELPER_SUPPORT_REWARD, nullptr, 2, kLogsFirst | kPendingGuard);
constexpr RequestRow kHelperSupportList =
    QM_REQUEST(39, 8, HELPER_SUPPORT_LIST, nullptr, 2, kLogsFirst | kPendingGuard);
constexpr RequestRow kHelperAllRelease = QM_REQUEST(39, 20, HELPER_ALL_RELEASE, nullptr, 2, kLogsFirst);
} // namespace

bool CQMSocket::send_eSUB_CMD_MYROOM_EDIT_START()
{
    return Send(kMyroomEditStart);
}

bool CQMSocket::send_eSUB_CMD_MYROOM_CREATE_REQ(int32_t room)
{
    return Send(kMyroomCreateReq, room);
}

bool CQMSocket::send_eSUB_CMD_MYROOM_EXIT_REQ()
{
    return Send(kMyroomExitReq);
}

bool CQMSocket::send_eSUB_CMD_MYROOM_KICK_OUT(int32_t visitor)
{
    return Send(kMyroomKickOut, visitor);
}

bool CQMSocket::send_eSUB_CMD_MYROOM_ITEM_DEL(int64_t objectKey)
{
    return Send(kMyroomItemDel, objectKey);
}

bool CQMSocket::send_eSUB_CMD_MYROOM_ITEM_RELEASE_USED(int32_t playerId, int64_t objectKey)
{
    return Send(kMyroomItemReleaseUsed, playerId, objectKey);
}

bool CQMSocket::send_eSUB_CMD_MYROOM_DOOR_STATE(int32_t playerId, uint8_t door, uint8_t state)
{
    return Send(kMyroomDoorState, playerId, door, state);
}

bool CQMSocket::send_eSUB_CMD_MYROOM_POLLEN_HARVEST(int32_t slot)
{
    return Send(kMyroomPollenHarvest, slot);
}

bool CQMSocket::send_eSUB_CMD_MYROOM_POLLEN_HELP(int32_t slot)
{
    return Send(kMyroomPollenHelp, slot);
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

bool CQMSocket::send_eSUB_CMD_HELPER_ALL_RELEASE()
{
    return Send(kHelperAllRelease);
}
