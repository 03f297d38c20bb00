#pragma once
// A character's authority level, a byte of the record the server sends (0 for an ordinary player). Above 0 the
// developer keys, the overlays and the operator commands act, and the character is kept out of the visibility
// limit; a chat command row asks for a level of its own.
#include <cstdint>

class PlayerPermission
{
public:
    int32_t GetLevel() const { return m_level; }
    void SetLevel(int32_t level) { m_level = level; }
    // The level is above 0.
    bool HasAuthority() const;
    // The level reaches the one asked for.
    bool Allows(int32_t required) const;

private:
    int32_t m_level = 0;
};
