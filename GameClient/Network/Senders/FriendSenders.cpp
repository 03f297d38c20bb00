// Friends, the block list, friend recruitment, and mail for the character's and the account's mail box.
#include "GameClient/Network/Senders/RequestSend.h"

#include "GameClient/Network/Records/CommunityRecords.h"

namespace
{
using Request::kLogsFirst;
using Request::kNoLog;
using Request::kPendingGuard;

// Friend and block names hold at most 21 characters; the search field 20.
constexpr size_t kFriendNameChars = 21;
constexpr size_t kFriendSearchChars = 20;

constexpr RequestRow kFriendInvite = QM_REQUEST(25, 17, FRIEND_INVITE);
constexpr RequestRow kFriendInviteAccept = QM_REQUEST(25, 19, FRIEND_INVITE_ACCEPT);
constexpr RequestRow kFriendBlockAdd = QM_REQUEST(25, 33, FRIEND_BLOCK_ADD);
constexpr RequestRow kFriendBlockDel = QM_REQUEST(25, 34, FRIEND_BLOCK_DEL);
constexpr RequestRow kFriendFind = QM_REQUEST(25, 51, FRIEND_FIND);
constexpr RequestRow kPostListRefresh =
    QM_REQUEST(32, 33, POST_LIST_REFRESH, "send_eSUB_CMD_POST_LIST_REFRESH -[%d]", 2, kLogsFirst);
} // namespace

// A request that names another player is dropped without a name; a name too long for its field is refused.
bool CQMSocket::SendName(const RequestRow& row, const std::u16string& name, size_t limit)
{
    if (name.empty())
        return false;
    if (name.size() > limit)
        return RefuseText(row);
    return Send(row, Rec::WText<Rec::kAnyWideLength>(name));
}

bool CQMSocket::send_eSUB_CMD_FRIEND_INVITE(const std::u16string& name)
{
    return SendName(kFriendInvite, name, kFriendNameChars);
}

bool CQMSocket::send_eSUB_CMD_FRIEND_INVITE_ACCEPT(const STInviteAcceptRequest& answer)
{
    return !answer.name.empty() && Send(kFriendInviteAccept, answer);
}

bool CQMSocket::send_eSUB_CMD_FRIEND_BLOCK_ADD(const std::u16string& name)
{
    return SendName(kFriendBlockAdd, name, kFriendNameChars);
}

bool CQMSocket::send_eSUB_CMD_FRIEND_BLOCK_DEL(const std::u16string& name)
{
    return SendName(kFriendBlockDel, name, kFriendNameChars);
}

bool CQMSocket::send_eSUB_CMD_FRIEND_FIND(const std::u16string& name)
{
    if (name.size() > kFriendSearchChars)
        return RefuseText(kFriendFind);
    return Send(kFriendFind, Rec::WText<kFriendSearchChars>(name));
}

bool CQMSocket::send_eSUB_CMD_POST_LIST_REFRESH(uint8_t listKind)
{
    return SendLogged(kPostListRefresh, LogArgs(int32_t{listKind}), listKind);
}

#include "GameClient/Network/Senders/FriendSenders.inc"
