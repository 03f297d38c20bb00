/*
 * Instantiates the record code for every type that QM_BATTLE_RECORDS lists.
 */
#include "GameClient/Network/Records/BattleRecords.h"

#include "GameClient/Network/Records/RecordIOImpl.h"

QM_BATTLE_RECORDS(QM_INSTANTIATE_RECORD)
