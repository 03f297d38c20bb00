#pragma once
// How a character dies: the die type the killing hit chose (0 the ordinary death; the types below delay, keep the
// motion, time the removal by the death animation or start no removal), whether the killing blow came while it
// flew, and whether the death has been reported to the scene script, which happens once. The character owns one;
// it carries the death out and the monster chooses the type.
#include <cstdint>

class CMoverEx;

class CharacterDeath
{
public:
    explicit CharacterDeath(CMoverEx& owner) : m_owner(owner) {}

    // The death waits for the hit's reaction and then a delay.
    static constexpr int32_t kAfterReaction = 1;
    // The body is knocked down dead.
    static constexpr int32_t kKnockedDown = 2;
    static constexpr int32_t kKeepMotion = 3;
    // The death animation's length times the removal.
    static constexpr int32_t kByAnimation = 4;
    // No reaction and no removal timer; the targeting marks go.
    static constexpr int32_t kNoReaction = 5;
    // The variant of the down death that ends lying flat.
    static constexpr int32_t kDeathFlatVariant = 10;

    // ---- the die type ----
    int32_t GetDieType() const { return m_dieType; }
    void SetDieType(int32_t type) { m_dieType = type; }
    void ResetDieType() { m_dieType = 0; }
    // A dead character of these types still reacts to hits and motions until its death is carried out.
    bool ReactsWhileDying() const { return m_dieType == kAfterReaction || m_dieType == kKnockedDown; }
    // The death motion does not replace the motion playing.
    bool KeepsMotion() const { return ReactsWhileDying() || m_dieType == kKeepMotion; }

    // ---- the death in the air ----
    bool DiedInAir() const { return m_diedInAir != 0; }
    void MarkDiedInAir() { m_diedInAir = 1; }

    // Whether the character's directing component runs a death directing; false without the component.
    bool IsDeathDirecting() const;

    // ---- the report to the scene script ----
    bool IsRealDieSent() const { return m_realDieSent != 0; }
    // True when this is the first report; later ones are refused until a revival clears it.
    bool MarkRealDieSent();
    void ClearRealDieSent() { m_realDieSent = 0; }

private:
    // The character that owns this part by value, so the reference holds exactly as long as the part.
    CMoverEx& m_owner;
    int32_t m_dieType = 0;
    uint8_t m_diedInAir = 0;
    uint8_t m_realDieSent = 0;
};
