/*
 * Instantiates the party record code; ReadPartyMember forwards to ReadRecord and returns its
 * result.
 */
#include "GameClient/Network/Records/PartyRecords.h"

#include "GameClient/Network/Records/RecordIOImpl.h"

QM_PARTY_RECORDS(QM_INSTANTIATE_RECORD)

bool ReadPartyMember(XPacket& packet, STPartyMemberInfo& member)
{
    return ReadRecord(packet, member);
}
