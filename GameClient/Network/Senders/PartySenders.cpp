// Party and force invitations, answers, leaders, kick-outs, matching, the recruitment board and the waiting list.
#include "GameClient/Network/Senders/RequestSend.h"

#include "GameClient/Network/Records/PartyRecords.h"

namespace
{
constexpr RequestRow kPartyInvite = QM_REQUEST(18, 1, PARTY_INVITE, "eSUB_CMD_PARTY_INVITE");
constexpr RequestRow kForceInvite = QM_REQUEST(46, 1, FORCE_INVITE);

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

bool CQMSocket::send_eSUB_CMD_FORCE_INVITE(int32_t targetValue, const std::u16string& targetName, uint8_t kind)
{
    if (targetName.size() > kPartyNameChars)
        return RefuseText(kForceInvite);
    return Send(kForceInvite, Invitation(targetValue, targetName), kind);
}

#include "GameClient/Network/Senders/PartySenders.inc"
