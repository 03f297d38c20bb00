// Attendance, coupons and world events, ranking lists, gestures, collections and click-to-collect objects.
#include "GameClient/Network/Senders/RequestSend.h"

#include "GameClient/Network/Records/BattleRecords.h"
#include "GameClient/Network/Records/FeatureRecords.h"

namespace
{
// A coupon code fills a field of this many characters.
constexpr size_t kCouponCodeChars = 21;

} // namespace

#include "GameClient/Network/Senders/EventSenders.inc"
