/*
 * Instantiates the record code for the movement records listed in MovementRecords.h.
 */
#include "GameClient/Network/Records/MovementRecords.h"

#include "GameClient/Network/Records/RecordIOImpl.h"

QM_MOVEMENT_RECORDS(QM_INSTANTIATE_RECORD)
