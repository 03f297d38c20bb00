/*
 * Applies QM_INSTANTIATE_RECORD to each chat record type that QM_CHAT_RECORDS lists.
 */
#include "GameClient/Network/Records/ChatRecords.h"

#include "GameClient/Network/Records/RecordIOImpl.h"

QM_CHAT_RECORDS(QM_INSTANTIATE_RECORD)
