/*
 * Applies QM_INSTANTIATE_RECORD to each type that QM_ITEM_RECORDS names, within this one source
 * file.
 */
#include "GameClient/Network/Records/ItemRecords.h"

#include "GameClient/Network/Records/RecordIOImpl.h"

QM_ITEM_RECORDS(QM_INSTANTIATE_RECORD)
