// The marks of a marking skill, counted against its count and measured against its range.
#include "GameClient/GameObject/Player/LocalPlayerMarking.h"

#include <algorithm>

// Keeps a timed list of distinct object ids: Start sets the time and limits but leaves earlier
// marks in place, and only Clear empties the list. Mark tests neither time nor count; IsRunning
// and IsFull answer those.
void LocalPlayerMarking::Start(float seconds, int32_t maxMarks, float minRange, float maxRange)
{
    m_timeLeft = seconds;
    m_maxMarks = maxMarks;
    m_minRange = minRange;
    m_maxRange = maxRange;
}

bool LocalPlayerMarking::Run(float dt)
{
    m_timeLeft -= dt;
    return !IsRunning();
}

bool LocalPlayerMarking::IsMarked(uint32_t objectId) const
{
    return std::find(m_marked.begin(), m_marked.end(), objectId) != m_marked.end();
}

bool LocalPlayerMarking::Mark(uint32_t objectId, float distance)
{
    // With the default range, 10 and 1000 pass, 9.9 does not.
    if (IsMarked(objectId) || distance < m_minRange || distance > m_maxRange) return false;
    m_marked.push_back(objectId);
    return true;
}

void LocalPlayerMarking::Clear()
{
    m_marked.clear();
    m_timeLeft = 0.0f;
}
