#include "GameClient/UI/Party/PartyAutoSearchDialog_cl.h"

#include "GameClient/Manager/SPartyInfo.h"

void PartyAutoSearchDialog_cl::SetList(const SPartyInfo& member) const
{
    InvokeRoot("SetList", VScaleformValueArg{member.memberId, member.name, member.level, member.classId,
                                             member.classVariant, member.mapId});
}
