#pragma once
// What a character is, beyond its object type: the class and kind bytes of its monster row, the form it has taken
// (a variant of its animations, 0 for none), the state word of the character code (0 in the normal state) and
// whether this client drives it (the local player, the summons it owns, the monsters whose AI runs here). The
// character owns one; the rules that read only these bytes are here.
#include <cstdint>

class CharacterIdentity
{
public:
    // The character kind that players answer.
    static constexpr int32_t kCharacterKindPlayer = 3;

    uint8_t GetMoverClass() const { return m_moverClass; }
    void SetMoverClass(uint8_t moverClass) { m_moverClass = moverClass; }
    // Classes 2 and 3 stand fixed: hits neither turn nor push them, an attacker's action area stops at them, a
    // skill's moves leave them out, and the end of a grab does not hand their controller the owner's updates again.
    bool IsFixedClass() const;
    // Classes 2 and 4 do not turn to their target while they stand.
    bool TurnsToTargetStanding() const;

    uint8_t GetMonsterKind() const { return m_monsterKind; }
    void SetMonsterKind(uint8_t kind) { m_monsterKind = kind; }

    uint8_t GetFormVariant() const { return m_formVariant; }
    bool HasFormVariant() const { return m_formVariant > 0; }
    void SetFormVariant(uint8_t variant) { m_formVariant = variant; }

    int32_t GetMoverState() const { return m_moverState; }
    bool IsInNormalState() const { return m_moverState == 0; }
    void SetMoverState(int32_t state) { m_moverState = state; }

    int32_t IsLocalControl() const { return m_localControl; }
    void SetLocalControl(int32_t local) { m_localControl = local; }

private:
    uint8_t m_moverClass = 0;
    uint8_t m_monsterKind = 0;
    uint8_t m_formVariant = 0;
    int32_t m_moverState = 0;
    int32_t m_localControl = 0;
};
