/*
 * Instantiates the record code for the shared small records and wraps STIntResult's stream write.
 */
#include "GameClient/Network/Records/CommonRecords.h"

#include "GameClient/Network/Records/RecordIOImpl.h"

QM_COMMON_RECORDS(QM_INSTANTIATE_RECORD)

XPacket& WriteInt32Record(XPacket& packet, const STIntResult& record)
{
    return packet << record;
}
