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
constexpr RequestRow kFriendDelete = QM_REQUEST(25, 21, FRIEND_DELETE);
constexpr RequestRow kFriendBlockAdd = QM_REQUEST(25, 33, FRIEND_BLOCK_ADD);
constexpr RequestRow kFriendBlockDel = QM_REQUEST(25, 34, FRIEND_BLOCK_DEL);
constexpr RequestRow kFriendInfo = QM_REQUEST(25, 50, FRIEND_INFO);
constexpr RequestRow kFriendFind = QM_REQUEST(25, 51, FRIEND_FIND);
constexpr RequestRow kFriendRecruitList = QM_REQUEST(25, 65, FRIEND_RECRUIT_LIST);
constexpr RequestRow kFriendRecruitAdd = QM_REQUEST(25, 66, FRIEND_RECRUIT_ADD);
constexpr RequestRow kFriendRecruitDel = QM_REQUEST(25, 67, FRIEND_RECRUIT_DEL);
constexpr RequestRow kFriendRecruitInfo = QM_REQUEST(25, 68, FRIEND_RECRUIT_INFO);
constexpr RequestRow kFriendRecommandList = QM_REQUEST(25, 81, FRIEND_RECOMMAND_LIST);
constexpr RequestRow kPostSendList = QM_REQUEST(32, 1, POST_SEND_LIST, nullptr, 2, kLogsFirst);
constexpr RequestRow kPostRecvList = QM_REQUEST(32, 2, POST_RECV_LIST, nullptr, 2, kLogsFirst);
constexpr RequestRow kPostSend = QM_REQUEST(32, 3, POST_SEND);
constexpr RequestRow kPostRead = QM_REQUEST(32, 4, POST_READ);
constexpr RequestRow kPostReceipt = QM_REQUEST(32, 5, POST_RECEIPT);
constexpr RequestRow kPostSendDel = QM_REQUEST(32, 6, POST_SEND_DEL);
constexpr RequestRow kPostRecvDel = QM_REQUEST(32, 7, POST_RECV_DEL);
constexpr RequestRow kPostSendBack = QM_REQUEST(32, 8, POST_SENDBACK);
constexpr RequestRow kPostInfo = QM_REQUEST(32, 16, POST_INFO, nullptr, 2, kNoLog);
constexpr RequestRow kPostSave = QM_REQUEST(32, 18, POST_SAVE, nullptr, 2, kLogsFirst);
constexpr RequestRow kPostSaveList = QM_REQUEST(32, 19, POST_SAVE_LIST, nullptr, 2, kLogsFirst);
constexpr RequestRow kPostAccountList = QM_REQUEST(32, 20, POST_ACCOUNT_LIST, nullptr, 2, kLogsFirst);
constexpr RequestRow kPostAccountRead = QM_REQUEST(32, 22, POST_ACCOUNT_READ);
constexpr RequestRow kPostAccountReceipt =
    QM_REQUEST(32, 23, POST_ACCOUNT_RECEIPT, nullptr, 2, kLogsFirst | kPendingGuard);
constexpr RequestRow kPostAccountDel =
    QM_REQUEST(32, 24, POST_ACCOUNT_DEL, "send_eSUB_CMD_POST_RECV_DEL", 2, kLogsFirst);
constexpr RequestRow kPostDeleteAll = QM_REQUEST(32, 25, POST_DELETE_ALL, "send_eSUB_CMD_POST_RECV_DEL", 2, kLogsFirst);
constexpr RequestRow kPostReceiptAll = QM_REQUEST(32, 32, POST_RECEIPT_ALL, nullptr, 2, kLogsFirst);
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

bool CQMSocket::send_eSUB_CMD_FRIEND_DELETE(int32_t friendValue, uint8_t flag)
{
    return Send(kFriendDelete, friendValue, flag);
}

bool CQMSocket::send_eSUB_CMD_FRIEND_BLOCK_ADD(const std::u16string& name)
{
    return SendName(kFriendBlockAdd, name, kFriendNameChars);
}

bool CQMSocket::send_eSUB_CMD_FRIEND_BLOCK_DEL(const std::u16string& name)
{
    return SendName(kFriendBlockDel, name, kFriendNameChars);
}

bool CQMSocket::send_eSUB_CMD_FRIEND_INFO(int32_t value)
{
    return Send(kFriendInfo, value);
}

bool CQMSocket::send_eSUB_CMD_FRIEND_FIND(const std::u16string& name)
{
    if (name.size() > kFriendSearchChars)
        return RefuseText(kFriendFind);
    return Send(kFriendFind, Rec::WText<kFriendSearchChars>(name));
}

bool CQMSocket::send_eSUB_CMD_FRIEND_RECRUIT_LIST(const STRecruitListRequest& request)
{
    return Send(kFriendRecruitList, request);
}

bool CQMSocket::send_eSUB_CMD_FRIEND_RECRUIT_ADD()
{
    return Send(kFriendRecruitAdd);
}

bool CQMSocket::send_eSUB_CMD_FRIEND_RECRUIT_DEL()
{
    return Send(kFriendRecruitDel);
}

bool CQMSocket::send_eSUB_CMD_FRIEND_RECRUIT_INFO()
{
    return Send(kFriendRecruitInfo);
}

bool CQMSocket::send_eSUB_CMD_FRIEND_RECOMMAND_LIST()
{
    return Send(kFriendRecommandList);
}

bool CQMSocket::send_eSUB_CMD_POST_SEND_LIST(int32_t owner)
{
    return Send(kPostSendList, owner);
}

bool CQMSocket::send_eSUB_CMD_POST_RECV_LIST(int32_t owner)
{
    return Send(kPostRecvList, owner);
}

bool CQMSocket::send_eSUB_CMD_POST_SEND(int32_t owner, const STMailSendRequest& mail)
{
    return Send(kPostSend, owner, mail);
}

bool CQMSocket::send_eSUB_CMD_POST_READ(int32_t owner, int64_t mailId)
{
    return Send(kPostRead, owner, mailId);
}

bool CQMSocket::send_eSUB_CMD_POST_RECEIPT(int32_t owner, int64_t mailId)
{
    return Send(kPostReceipt, owner, mailId);
}

bool CQMSocket::send_eSUB_CMD_POST_SEND_DEL(int32_t owner, int64_t mailId)
{
    return Send(kPostSendDel, owner, mailId);
}

bool CQMSocket::send_eSUB_CMD_POST_RECV_DEL(int32_t owner, int64_t mailId, uint8_t flag)
{
    return Send(kPostRecvDel, owner, mailId, flag);
}

bool CQMSocket::send_eSUB_CMD_POST_SENDBACK(int32_t owner, int64_t mailId)
{
    return Send(kPostSendBack, owner, mailId);
}

bool CQMSocket::send_eSUB_CMD_POST_INFO()
{
    return Send(kPostInfo);
}

bool CQMSocket::send_eSUB_CMD_POST_SAVE(int32_t owner, int64_t mailId)
{
    return Send(kPostSave, owner, mailId);
}

bool CQMSocket::send_eSUB_CMD_POST_SAVE_LIST(int32_t owner)
{
    return Send(kPostSaveList, owner);
}

bool CQMSocket::send_eSUB_CMD_POST_ACCOUNT_LIST(int32_t owner)
{
    return Send(kPostAccountList, owner);
}

bool CQMSocket::send_eSUB_CMD_POST_ACCOUNT_READ(int32_t owner, int64_t mailId)
{
    return Send(kPostAccountRead, owner, mailId);
}

bool CQMSocket::send_eSUB_CMD_POST_ACCOUNT_RECEIPT(int32_t owner, int64_t mailId)
{
    return Send(kPostAccountReceipt, owner, mailId);
}

bool CQMSocket::send_eSUB_CMD_POST_ACCOUNT_DEL(int32_t owner, int64_t mailId)
{
    return Send(kPostAccountDel, owner, mailId);
}

bool CQMSocket::send_eSUB_CMD_POST_DELETE_ALL(uint8_t mailBoxKind)
{
    return Send(kPostDeleteAll, mailBoxKind);
}

bool CQMSocket::send_eSUB_CMD_POST_RECEIPT_ALL(const STMailReceiptAllRequest& request)
{
    return Send(kPostReceiptAll, request);
}

bool CQMSocket::send_eSUB_CMD_POST_LIST_REFRESH(uint8_t listKind)
{
    return SendLogged(kPostListRefresh, LogArgs(int32_t{listKind}), listKind);
}
