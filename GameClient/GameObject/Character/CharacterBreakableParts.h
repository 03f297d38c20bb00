#pragma once
// A monster's two breakable parts: each holds the broken-parts row it was armed from, the body part its hits
// strike and its share of the hit points. A worn-down part breaks off: the break motion plays, and the monster
// is replaced by the one its change target names (its own object id and the new monster's table id). The
// character owns one; the monster arms the parts, and the character plays the break and asks the tables.
#include <array>
#include <cstddef>
#include <cstdint>

class CharacterBreakableParts
{
public:
    struct PartState
    {
        uint32_t tableId = 0;
        uint8_t bodyPart = 0;
        int32_t hp = 0;
        int32_t maxHp = 0;
    };

    // ---- the parts ----
    // Part 0 or 1; what the target frame shows of it.
    const PartState& GetPart(int32_t part) const { return m_parts[static_cast<size_t>(part)]; }
    // The first free part takes the row, the body part and the share of hit points, whole; false when both parts
    // are armed already.
    bool Arm(uint32_t tableId, uint8_t bodyPart, int32_t maxHp);
    // Parts 0 and 1 only: the part keeps the maximum and at most that much as its hit points.
    void SetPartHP(int32_t part, int32_t hp, int32_t maxHp);
    // A damage on the body part: every armed part there loses it, down to 0 at the least; true when a part took
    // it (the monster's own hit points then keep theirs).
    bool TakeDamage(uint8_t bodyPart, int32_t damage);
    // The part that has broken (a maximum above 0 and no hit points left), part 0 first; null when neither has.
    // `otherStands` tells whether the other part still has hit points.
    const PartState* FindBroken(bool& otherStands) const;

    // ---- the break ----
    // A break motion was started: motion changes are refused until the monster is replaced.
    bool IsBreakMotionPlaying() const { return m_breakMotion != 0; }
    void StartBreakMotion() { m_breakMotion = 1; }
    void EndBreakMotion() { m_breakMotion = 0; }
    // The object id and the monster table id of the monster that replaces this one.
    void SetChangeTarget(uint32_t objectId, int32_t tableId);
    uint32_t GetChangeObjectID() const { return m_changeObjectId; }
    int32_t GetChangeTableID() const { return m_changeTableId; }

private:
    std::array<PartState, 2> m_parts{};
    uint8_t m_breakMotion = 0;
    uint32_t m_changeObjectId = 0;
    int32_t m_changeTableId = 0;
};
