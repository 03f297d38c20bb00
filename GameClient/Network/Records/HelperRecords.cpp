/*
 * Applies QM_INSTANTIATE_RECORD to each type that QM_HELPER_RECORDS names, within this one source
 * file.
 */
#include "GameClient/Network/Records/HelperRecords.h"

#include "GameClient/Network/Records/RecordIOImpl.h"

QM_HELPER_RECORDS(QM_INSTANTIATE_RECORD)
