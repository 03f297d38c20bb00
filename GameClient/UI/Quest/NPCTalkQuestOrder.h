#pragma once
// The talk order of the NPC's quest list: talk conditions at this NPC first, then episodes to complete, to accept
// and in progress, each group by episode type 0, 3, 1, 2; a type outside 0..3 and any other status last. Ties
// go to the higher required level.
#include <cstdint>

class NPCTalkDialog_cl;
struct EpisodeInfo;

class NPCTalkQuestOrder
{
public:
    static constexpr int32_t kLastRank = 100;

    explicit NPCTalkQuestOrder(const NPCTalkDialog_cl& dialog) : m_dialog(&dialog) {}
    bool operator()(const EpisodeInfo* a, const EpisodeInfo* b) const;
    int32_t Rank(const EpisodeInfo* episode) const;

private:
    const NPCTalkDialog_cl* m_dialog;
};
