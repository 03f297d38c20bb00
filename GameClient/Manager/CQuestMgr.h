#pragma once
// Quests and episodes: the quest index built from the quest tables and the player's quest state.
// Start-up and shutdown already call it; its features grow with their subsystem.
#include <cstdint>
#include <set>

class CQuestMgr
{
public:
    virtual ~CQuestMgr() = default;

    static CQuestMgr& GetInstance();

    void Init();
    void Release();

    // Whether the player has the episode (in progress or done); the quest handlers record them.
    bool HasEpisode(uint32_t episodeId) const { return m_episodes.count(episodeId) != 0; }
    void AddEpisode(uint32_t episodeId) { m_episodes.insert(episodeId); }
    void RemoveEpisode(uint32_t episodeId) { m_episodes.erase(episodeId); }

private:
    std::set<uint32_t> m_episodes;
};
