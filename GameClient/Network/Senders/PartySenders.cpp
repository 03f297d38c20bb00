// Party and force invitations, answers, leaders, kick-outs, matching, the recruitment board and the waiting list.
#include "GameClient/Network/Senders/RequestSend.h"

#include "GameClient/Network/Records/PartyRecords.h"

namespace
{
constexpr RequestRow kPartyInvite = QM_REQUEST(18, 1, PARTY_INVITE, "eSUB_CMD_PARTY_INVITE");
constexpr RequestRow kPartyAccept = QM_REQUEST(18, 2, PARTY_ACCEPT, "eSUB_CMD_PARTY_ACCEPT");
constexpr RequestRow kPartyChangeMaster = QM_REQUEST(18, 3, PARTY_CHANGE_MASTER, "eSUB_CMD_PARTY_CHANGE_MASTER");
constexpr RequestRow kPartyKickOut = QM_REQUEST(18, 4, PARTY_KICK_OUT, "eSUB_CMD_PARTY_KICK_OUT");
constexpr RequestRow kPartyLeave = QM_REQUEST(18, 5, PARTY_LEAVE, "eSUB_CMD_PARTY_LEAVE");
constexpr RequestRow kPartyCancel = QM_REQUEST(18, 8, PARTY_CANCEL, "eSUB_CMD_PARTY_CANCEL");
constexpr RequestRow kPartyUpdateInfo = QM_REQUEST(18, 9, PARTY_UPDATE_INFO, "eSUB_CMD_PARTY_UPDATE_INFO");
constexpr RequestRow kPartyMatchingEnter = QM_REQUEST(18, 48, PARTY_MATCHING_ENTER);
constexpr RequestRow kPartyMatchingExit = QM_REQUEST(18, 49, PARTY_MATCHING_EXIT);
constexpr RequestRow kPartyMatchingCheck = QM_REQUEST(18, 50, PARTY_MATCHING_CHECK);
constexpr RequestRow kPartyRecruitList = QM_REQUEST(18, 54, PARTY_RECRUIT_LIST);
constexpr RequestRow kPartyRecruitAdd = QM_REQUEST(18, 55, PARTY_RECRUIT_ADD);
constexpr RequestRow kPartyRecruitApply = QM_REQUEST(18, 56, PARTY_RECRUIT_APPLY);
constexpr RequestRow kPartyRecruitApplyAccept = QM_REQUEST(18, 57, PARTY_RECRUIT_APPLY_ACCEPT);
constexpr RequestRow kPartyRecruitApplyReject = QM_REQUEST(18, 58, PARTY_RECRUIT_APPLY_REJECT);
constexpr RequestRow kPartyRecruitDel = QM_REQUEST(18, 60, PARTY_RECRUIT_DEL);
constexpr RequestRow kPartyRecruitApplyList = QM_REQUEST(18, 61, PARTY_RECRUIT_APPLY_LIST);
constexpr RequestRow kPartyAwaiterAdd = QM_REQUEST(18, 64, PARTY_AWAITER_ADD);
constexpr RequestRow kPartyAwaiterDel = QM_REQUEST(18, 65, PARTY_AWAITER_DEL);
constexpr RequestRow kPartyAwaiterList = QM_REQUEST(18, 66, PARTY_AWAITER_LIST);
constexpr RequestRow kPartyRecruitApplyInfo = QM_REQUEST(18, 67, PARTY_RECRUIT_APPLY_INFO);
constexpr RequestRow kPartyAwaiterInfo = QM_REQUEST(18, 68, PARTY_AWAITER_INFO);
constexpr RequestRow kForceInvite = QM_REQUEST(46, 1, FORCE_INVITE);
constexpr RequestRow kForceAccept = QM_REQUEST(46, 2, FORCE_ACCEPT);
constexpr RequestRow kForceChangeMaster = QM_REQUEST(46, 3, FORCE_CHANGE_MASTER);
constexpr RequestRow kForceKickOut = QM_REQUEST(46, 4, FORCE_KICK_OUT);
constexpr RequestRow kForceLeave = QM_REQUEST(46, 5, FORCE_LEAVE);
constexpr RequestRow kForceCancel = QM_REQUEST(46, 8, FORCE_CANCEL);
constexpr RequestRow kForceMatchingEnter = QM_REQUEST(46, 48, FORCE_MATCHING_ENTER);
constexpr RequestRow kForceMatchingExit = QM_REQUEST(46, 49, FORCE_MATCHING_EXIT);
constexpr RequestRow kForceMatchingCheck = QM_REQUEST(46, 50, FORCE_MATCHING_CHECK);

// Names in party and force records hold at most this many characters.
constexpr size_t kPartyNameChars = 20;

// The invitation record as the dialogs fill it: the name and the value, the second name empty, the rest zero.
STPartyInviteInfo Invitation(int32_t value, const std::u16string& name)
{
    STPartyInviteInfo invite;
    invite.targetName = name;
    invite.inviterId = value;
    return invite;
}
} // namespace

bool CQMSocket::send_eSUB_CMD_PARTY_INVITE(int32_t targetValue, const std::u16string& targetName, uint8_t kind)
{
    if (targetName.size() > kPartyNameChars)
        return RefuseText(kPartyInvite);
    return Send(kPartyInvite, Invitation(targetValue, targetName), kind);
}

bool CQMSocket::send_eSUB_CMD_PARTY_ACCEPT(int32_t partyValue, const std::u16string&)
{
    return Send(kPartyAccept, partyValue);
}

bool CQMSocket::send_eSUB_CMD_PARTY_CHANGE_MASTER(int32_t memberId)
{
    return Send(kPartyChangeMaster, memberId);
}

bool CQMSocket::send_eSUB_CMD_PARTY_KICK_OUT(int32_t memberId)
{
    return Send(kPartyKickOut, memberId);
}

bool CQMSocket::send_eSUB_CMD_PARTY_LEAVE()
{
    return Send(kPartyLeave);
}

bool CQMSocket::send_eSUB_CMD_PARTY_CANCEL(int32_t partyValue, const std::u16string&, int32_t reason)
{
    return Send(kPartyCancel, partyValue, reason);
}

bool CQMSocket::send_eSUB_CMD_PARTY_UPDATE_INFO()
{
    return Send(kPartyUpdateInfo);
}

bool CQMSocket::send_eSUB_CMD_PARTY_MATCHING_ENTER(uint16_t target, int32_t value)
{
    return Send(kPartyMatchingEnter, int32_t{target}, value);
}

bool CQMSocket::send_eSUB_CMD_PARTY_MATCHING_EXIT()
{
    return Send(kPartyMatchingExit);
}

bool CQMSocket::send_eSUB_CMD_PARTY_MATCHING_CHECK(uint8_t answer)
{
    return Send(kPartyMatchingCheck, answer);
}

bool CQMSocket::send_eSUB_CMD_PARTY_RECRUIT_LIST()
{
    return Send(kPartyRecruitList);
}

bool CQMSocket::send_eSUB_CMD_PARTY_RECRUIT_ADD(const STPartyRecruitInfo& posting)
{
    return Send(kPartyRecruitAdd, posting);
}

bool CQMSocket::send_eSUB_CMD_PARTY_RECRUIT_APPLY(int32_t recruitId)
{
    return Send(kPartyRecruitApply, recruitId);
}

bool CQMSocket::send_eSUB_CMD_PARTY_RECRUIT_APPLY_ACCEPT(int32_t applicant)
{
    return Send(kPartyRecruitApplyAccept, applicant);
}

bool CQMSocket::send_eSUB_CMD_PARTY_RECRUIT_APPLY_REJECT(int32_t applicant)
{
    return Send(kPartyRecruitApplyReject, applicant);
}

bool CQMSocket::send_eSUB_CMD_PARTY_RECRUIT_DEL()
{
    return Send(kPartyRecruitDel);
}

bool CQMSocket::send_eSUB_CMD_PARTY_RECRUIT_APPLY_LIST()
{
    return Send(kPartyRecruitApplyList);
}

bool CQMSocket::send_eSUB_CMD_PARTY_AWAITER_ADD(int32_t value)
{
    return Send(kPartyAwaiterAdd, value);
}

bool CQMSocket::send_eSUB_CMD_PARTY_AWAITER_DEL()
{
    return Send(kPartyAwaiterDel);
}

bool CQMSocket::send_eSUB_CMD_PARTY_AWAITER_LIST()
{
    return Send(kPartyAwaiterList);
}

bool CQMSocket::send_eSUB_CMD_PARTY_RECRUIT_APPLY_INFO(int32_t value)
{
    return Send(kPartyRecruitApplyInfo, value);
}

bool CQMSocket::send_eSUB_CMD_PARTY_AWAITER_INFO(int32_t value, uint8_t kind)
{
    return Send(kPartyAwaiterInfo, value, kind);
}

bool CQMSocket::send_eSUB_CMD_FORCE_INVITE(int32_t targetValue, const std::u16string& targetName, uint8_t kind)
{
    if (targetName.size() > kPartyNameChars)
        return RefuseText(kForceInvite);
    return Send(kForceInvite, Invitation(targetValue, targetName), kind);
}

bool CQMSocket::send_eSUB_CMD_FORCE_ACCEPT(int32_t forceValue, const std::u16string& inviterName)
{
    return Send(kForceAccept, Invitation(forceValue, inviterName));
}

bool CQMSocket::send_eSUB_CMD_FORCE_CHANGE_MASTER(int32_t memberId)
{
    return Send(kForceChangeMaster, memberId);
}

bool CQMSocket::send_eSUB_CMD_FORCE_KICK_OUT(int32_t memberId)
{
    return Send(kForceKickOut, memberId);
}

bool CQMSocket::send_eSUB_CMD_FORCE_LEAVE()
{
    return Send(kForceLeave);
}

bool CQMSocket::send_eSUB_CMD_FORCE_CANCEL(int32_t forceValue, const std::u16string&, int32_t reason)
{
    return Send(kForceCancel, forceValue, reason);
}

bool CQMSocket::send_eSUB_CMD_FORCE_MATCHING_ENTER(uint16_t target, int32_t value)
{
    return Send(kForceMatchingEnter, int32_t{target}, value);
}

bool CQMSocket::send_eSUB_CMD_FORCE_MATCHING_EXIT()
{
    return Send(kForceMatchingExit);
}

bool CQMSocket::send_eSUB_CMD_FORCE_MATCHING_CHECK(uint8_t answer)
{
    return Send(kForceMatchingCheck, answer);
}
