/*
 * Expands the community record list once, with RecordIOImpl.h's definitions in view.
 */
#include "GameClient/Network/Records/CommunityRecords.h"

#include "GameClient/Network/Records/RecordIOImpl.h"

QM_COMMUNITY_RECORDS(QM_INSTANTIATE_RECORD)
