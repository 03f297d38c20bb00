/*
 * Orders the episodes of an NPC's talk list by reducing each one to a single number, so that any
 * two entries can be compared, null ones included. The number packs the status group and the
 * type's place; the required level only decides between equal numbers.
 */
#include "GameClient/UI/Quest/NPCTalkQuestOrder.h"

#include "GameClient/Manager/CQuestMgr.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/UI/Quest/NPCTalkDialog_cl.h"

namespace
{
constexpr int32_t kTalkOrderGroupSize = 4;
// The place of episode types 0, 1, 2, 3 inside a group: type 0 first, then 3, 1, 2.
constexpr int32_t kTalkOrderTypePlace[] = {0, 2, 3, 1};
constexpr int32_t kTalkOrderGroup = 0;
constexpr int32_t kTalkOrderDoneGroup = 1;
constexpr int32_t kTalkOrderIssueGroup = 2;
constexpr int32_t kTalkOrderProgressGroup = 3;
} // namespace

int32_t NPCTalkQuestOrder::Rank(const EpisodeInfo* episode) const
{
    if (!episode || !episode->record) return kLastRank;
    const uint8_t type = episode->record->episodeType;
    if (type >= std::size(kTalkOrderTypePlace)) return kLastRank;
    int32_t group = 0;
    // Tested before the plain progress case below, which would otherwise take these episodes too.
    if (episode->status == CQuestMgr::kEpisodeProgress && m_dialog->_FindTalkCondition(*episode))
        group = kTalkOrderGroup;
    else if (episode->status == CQuestMgr::kEpisodeDone)
        group = kTalkOrderDoneGroup;
    else if (episode->status == CQuestMgr::kEpisodeIssue)
        group = kTalkOrderIssueGroup;
    else if (episode->status == CQuestMgr::kEpisodeProgress)
        group = kTalkOrderProgressGroup;
    else
        return kLastRank;
    // Four places per group keep the groups apart: a done episode of type 3 gives 1 * 4 + 1 = 5,
    // and the highest value, 3 * 4 + 3 = 15, stays below kLastRank.
    return group * kTalkOrderGroupSize + kTalkOrderTypePlace[type];
}

bool NPCTalkQuestOrder::operator()(const EpisodeInfo* a, const EpisodeInfo* b) const
{
    const int32_t rankA = Rank(a);
    const int32_t rankB = Rank(b);
    if (rankA != rankB) return rankA < rankB;
    const uint8_t levelA = a && a->record ? a->record->requiredLevel : 0;
    const uint8_t levelB = b && b->record ? b->record->requiredLevel : 0;
    return levelA > levelB;
}
