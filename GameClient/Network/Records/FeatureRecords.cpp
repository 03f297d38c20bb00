/*
 * Instantiates the feature records and merges a reward reply into a world event.
 */
#include "GameClient/Network/Records/FeatureRecords.h"

#include "GameClient/Network/Records/RecordIOImpl.h"

QM_FEATURE_RECORDS(QM_INSTANTIATE_RECORD)

bool STWorldEventInfo::ApplyReward(const STWorldEventRewardInfo& reply)
{
    if (reply.eventId != eventId)
        return false;
    for (auto& reward : rewards)
    {
        if (reward.rewardId == reply.rewardId)
        {
            // The reply's value replaces the listed one, so applying the same reply twice changes
            // nothing further.
            reward.value = reply.value;
            reward.state = STWorldEventReward::kReceived;
            return true;
        }
    }
    // Positional: id, value, state, unlike the reply's own order.
    rewards.push_back({reply.rewardId, reply.value, STWorldEventReward::kReceived});
    return true;
}
