// Attendance, coupons and world events, ranking lists, gestures, collections and click-to-collect objects.
#include "GameClient/Network/Senders/RequestSend.h"

#include "GameClient/Network/Records/BattleRecords.h"
#include "GameClient/Network/Records/FeatureRecords.h"

namespace
{
// A coupon code fills a field of this many characters.
constexpr size_t kCouponCodeChars = 21;

constexpr RequestRow kAttendanceReward = QM_REQUEST(42, 2, EVENT_ATTENDANCE_REWARD);
constexpr RequestRow kPlayTimeReward = QM_REQUEST(42, 5, EVENT_ATTENDANCE_PLAY_TIME_REWARD);
constexpr RequestRow kUseCouponCode = QM_REQUEST(42, 33, EVENT_USE_COUPON_CODE);
constexpr RequestRow kWorldEventInfo = QM_REQUEST(42, 34, EVENT_WORLD_EVENT_INFO);
constexpr RequestRow kWorldEventRegister = QM_REQUEST(42, 35, EVENT_WORLD_EVENT_REGISTER);
constexpr RequestRow kWorldEventReward = QM_REQUEST(42, 36, EVENT_WORLD_EVENT_REWARD);
constexpr RequestRow kWorldEventDailyReward = QM_REQUEST(42, 37, EVENT_WORLD_EVENT_DAILY_REWARD);
constexpr RequestRow kTimeAttackList = QM_REQUEST(44, 1, RANKING_TIME_ATTACK_LIST);
constexpr RequestRow kPvpList = QM_REQUEST(44, 2, RANKING_PVP_LIST);
constexpr RequestRow kInfiniteTowerList = QM_REQUEST(44, 3, RANKING_INFINITE_TOWER_LIST);
constexpr RequestRow kDoGesture = QM_REQUEST(35, 1, DO_GESTURE, "eSUB_CMD_DO_GESTURE");
constexpr RequestRow kGestureSlotUpdate = QM_REQUEST(35, 3, GESTURE_SLOT_UPDATE, "eSUB_CMD_GESTURE_SLOT_UPDATE");
constexpr RequestRow kSoulmetryComplete = QM_REQUEST(33, 5, SOULMETRY_COMPLETE);
constexpr RequestRow kVacuumClickStart = QM_REQUEST(37, 1, VACCUM_CLICK_START);
constexpr RequestRow kVacuumClickCancel = QM_REQUEST(37, 2, VACCUM_CLICK_CANCEL);
} // namespace

bool CQMSocket::send_eSUB_CMD_EVENT_ATTENDANCE_REWARD(uint8_t day)
{
    return Send(kAttendanceReward, day);
}

bool CQMSocket::send_eSUB_CMD_EVENT_ATTENDANCE_PLAY_TIME_REWARD()
{
    return Send(kPlayTimeReward);
}

bool CQMSocket::send_eSUB_CMD_EVENT_USE_COUPON_CODE(const std::string& code)
{
    return Send(kUseCouponCode, Rec::Text<kCouponCodeChars>(code));
}

bool CQMSocket::send_eSUB_CMD_EVENT_WORLD_EVENT_INFO(int32_t worldEvent)
{
    return Send(kWorldEventInfo, worldEvent);
}

bool CQMSocket::send_eSUB_CMD_EVENT_WORLD_EVENT_REGISTER(int32_t worldEvent)
{
    return Send(kWorldEventRegister, worldEvent);
}

bool CQMSocket::send_eSUB_CMD_EVENT_WORLD_EVENT_REWARD(int32_t eventId, int32_t rewardId, uint8_t value)
{
    return Send(kWorldEventReward, STWorldEventRewardInfo{eventId, value, rewardId});
}

bool CQMSocket::send_eSUB_CMD_EVENT_WORLD_EVENT_DAILY_REWARD(int32_t worldEvent)
{
    return Send(kWorldEventDailyReward, worldEvent);
}

bool CQMSocket::send_eSUB_CMD_RANKING_TIME_ATTACK_LIST(int32_t a, int32_t b)
{
    return Send(kTimeAttackList, a, b);
}

bool CQMSocket::send_eSUB_CMD_RANKING_PVP_LIST(int32_t a, uint8_t b)
{
    return Send(kPvpList, a, b);
}

bool CQMSocket::send_eSUB_CMD_RANKING_INFINITE_TOWER_LIST(int32_t a, int32_t b)
{
    return Send(kInfiniteTowerList, a, b);
}

bool CQMSocket::send_eSUB_CMD_DO_GESTURE(int32_t gestureId)
{
    return Send(kDoGesture, gestureId);
}

bool CQMSocket::send_eSUB_CMD_GESTURE_SLOT_UPDATE(const STGestureSlotInfo& slots)
{
    return Send(kGestureSlotUpdate, slots);
}

bool CQMSocket::send_eSUB_CMD_SOULMETRY_COMPLETE(int32_t collection)
{
    return Send(kSoulmetryComplete, collection);
}

bool CQMSocket::send_eSUB_CMD_VACCUM_CLICK_START(int32_t objectId)
{
    return Send(kVacuumClickStart, objectId);
}

bool CQMSocket::send_eSUB_CMD_VACCUM_CLICK_CANCEL(int32_t objectId)
{
    return Send(kVacuumClickCancel, objectId);
}
