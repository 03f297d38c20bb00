/*
 * Instantiates the record code for every type that QM_ARENA_RECORDS lists.
 */
#include "GameClient/Network/Records/ArenaRecords.h"

#include "GameClient/Network/Records/RecordIOImpl.h"

QM_ARENA_RECORDS(QM_INSTANTIATE_RECORD)
