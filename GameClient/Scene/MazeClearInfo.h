#pragma once
// The mazes the player has cleared in one clear group, as the server's clear records list them: the group's key
// and the maze ids, of which only those above 0 are kept.
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

class MazeClearInfo
{
public:
    MazeClearInfo(int32_t groupKey, const std::vector<int32_t>& mazeIds) : m_groupKey(groupKey)
    {
        SetMazeIds(mazeIds);
    }

    int32_t GetGroupKey() const { return m_groupKey; }
    const std::vector<int32_t>& GetMazeIds() const { return m_mazeIds; }
    void SetMazeIds(const std::vector<int32_t>& mazeIds)
    {
        m_mazeIds.clear();
        std::copy_if(mazeIds.begin(), mazeIds.end(), std::back_inserter(m_mazeIds), [](int32_t id) { return id > 0; });
    }
    bool HasMaze(int32_t mazeId) const
    {
        return std::find(m_mazeIds.begin(), m_mazeIds.end(), mazeId) != m_mazeIds.end();
    }

private:
    int32_t m_groupKey = 0;
    std::vector<int32_t> m_mazeIds;
};
