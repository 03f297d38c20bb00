// The breakable parts take their share of the hit points and say which of them has broken off.
#include "GameClient/GameObject/Character/CharacterBreakableParts.h"

#include <algorithm>

bool CharacterBreakableParts::Arm(uint32_t tableId, uint8_t bodyPart, int32_t maxHp)
{
    // A table id of 0 marks a part as free, so only a row with a nonzero id occupies its part.
    // Part 0 is filled before part 1.
    const auto free =
        std::find_if(m_parts.begin(), m_parts.end(), [](const PartState& part) { return part.tableId == 0; });
    if (free == m_parts.end()) return false;
    free->tableId = tableId;
    free->bodyPart = bodyPart;
    free->maxHp = maxHp;
    free->hp = maxHp;
    return true;
}

void CharacterBreakableParts::SetPartHP(int32_t part, int32_t hp, int32_t maxHp)
{
    if (part != 0 && part != 1) return;
    PartState& state = m_parts[static_cast<size_t>(part)];
    // Only the upper bound is applied here; a value of 0 or less is kept and, with a maximum above
    // 0, counts as broken in FindBroken.
    state.hp = std::min(hp, maxHp);
    state.maxHp = maxHp;
}

bool CharacterBreakableParts::TakeDamage(uint8_t bodyPart, int32_t damage)
{
    bool taken = false;
    for (PartState& part : m_parts)
        if (part.tableId != 0 && part.bodyPart == bodyPart)
        {
            // With 30 of 100 left, a damage of 50 leaves 0, not -20. The result is still true for
            // a part already at 0, because being armed on that body part is what counts.
            part.hp = std::min(std::max(part.hp - damage, 0), part.maxHp);
            taken = true;
        }
    return taken;
}

const CharacterBreakableParts::PartState* CharacterBreakableParts::FindBroken(bool& otherStands) const
{
    const auto broken = [](const PartState& part) { return part.maxHp > 0 && part.hp <= 0; };
    otherStands = false;
    for (size_t index = 0; index < m_parts.size(); ++index)
        if (broken(m_parts[index]))
        {
            // The index 1 - index names the other part only because there are exactly two: 0 gives
            // 1 and 1 gives 0.
            otherStands = m_parts[1 - index].hp > 0;
            return &m_parts[index];
        }
    return nullptr;
}

void CharacterBreakableParts::SetChangeTarget(uint32_t objectId, int32_t tableId)
{
    m_changeObjectId = objectId;
    m_changeTableId = tableId;
}
