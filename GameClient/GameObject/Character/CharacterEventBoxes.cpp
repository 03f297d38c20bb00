// The lists hold each box once; the draw of a position box never repeats the last one.
#include "GameClient/GameObject/Character/CharacterEventBoxes.h"

#include "Platform/OS/Random.h"

#include <algorithm>

namespace
{
void AddOnce(std::vector<int32_t>& list, int32_t id)
{
    if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
}
} // namespace

void CharacterEventBoxes::AddTestedBox(int32_t id)
{
    AddOnce(m_testedBoxes, id);
}

void CharacterEventBoxes::AddPositionBox(int32_t id)
{
    AddOnce(m_positionBoxes, id);
}

int32_t CharacterEventBoxes::DrawPositionBox()
{
    const auto count = static_cast<int32_t>(m_positionBoxes.size());
    // With one box there is nothing to draw from.
    if (count < 2) return 0;
    int32_t chosen = 0;
    do
        chosen = OS::Rand() % count;
    while (chosen == m_lastPositionBox);
    m_lastPositionBox = chosen;
    return chosen;
}

int32_t CharacterEventBoxes::NextPositionGroup(int32_t group)
{
    const auto count = static_cast<int32_t>(m_positionBoxes.size());
    m_lastPositionBox = m_lastPositionBox == kNoPositionBox ? group : (m_lastPositionBox + 1) % count;
    return m_lastPositionBox;
}

void CharacterEventBoxes::Clear()
{
    m_testedBoxes.clear();
    m_positionBoxes.clear();
}
