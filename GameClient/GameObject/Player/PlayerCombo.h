#pragma once
// A player's combo count as the server's hits raise it, and the highest count it reached.
#include <cstdint>

class PlayerCombo
{
public:
    // The highest combo follows the count when the count passes it.
    void SetCount(uint16_t count);
    uint16_t GetComboCount() const { return m_count; }
    uint16_t GetHighest() const { return m_highest; }

private:
    uint16_t m_count = 0;
    uint16_t m_highest = 0;
};
