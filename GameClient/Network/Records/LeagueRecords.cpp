/*
 * Applies QM_INSTANTIATE_RECORD once to each type in the QM_LEAGUE_RECORDS list.
 */
#include "GameClient/Network/Records/LeagueRecords.h"

#include "GameClient/Network/Records/RecordIOImpl.h"

QM_LEAGUE_RECORDS(QM_INSTANTIATE_RECORD)
