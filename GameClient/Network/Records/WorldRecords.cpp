/*
 * Applies QM_INSTANTIATE_RECORD to each record type that QM_WORLD_RECORDS lists.
 */
#include "GameClient/Network/Records/WorldRecords.h"

#include "GameClient/Network/Records/RecordIOImpl.h"

QM_WORLD_RECORDS(QM_INSTANTIATE_RECORD)
