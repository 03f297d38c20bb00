/*
 * Instantiates the record templates for the shop family, so other sources can link to them.
 */
#include "GameClient/Network/Records/ShopRecords.h"

#include "GameClient/Network/Records/RecordIOImpl.h"

QM_SHOP_RECORDS(QM_INSTANTIATE_RECORD)
