// The player market: searching, price histories, the interest list, registering, buying and recalling items,
// and the player's own registrations.
#include "GameClient/Network/Senders/RequestSend.h"

#include "GameClient/Network/Records/ItemRecords.h"

#include "GameClient/Network/Senders/ExchangeSenders.inc"
