#pragma once
// What the running action's input-flag entries leave for the keys: the bits of the keys that may interrupt the
// action (the kInput* bits), and whether the interface's start entry left the player free to act. The
// player reads the action data and the keys.
#include <cstdint>

class LocalPlayerInputWindow
{
public:
    static constexpr uint32_t kInputDiscardClick = 0x1;
    static constexpr uint32_t kInputMove = 0x2;
    static constexpr uint32_t kInputAttack = 0x4;
    static constexpr uint32_t kInputSkill = 0x8;
    static constexpr uint32_t kInputJump = 0x20;

    void SetFlags(uint32_t flags);
    uint32_t GetFlags() const { return m_flags; }
    bool Has(uint32_t bit) const { return (m_flags & bit) != 0; }
    // The interface's start entry found no move key held during an attack.
    void SetFreeToAct();
    bool IsFreeToAct() const { return m_freeToAct != 0; }

private:
    uint32_t m_flags = 0;
    uint8_t m_freeToAct = 0;
};
