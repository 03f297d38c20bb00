#pragma once
// What the server gives a trace user's trace follower, kept on the character as it comes: the target the follower
// heads for (a relayed move's destination, a stop's or a correction's place, the trace's own target), where the
// character's last hit struck it, and the route of the server's last trace: the points, the mode, the eleven values
// in their two groups, the 16-bit value and the two parallel lists. The character owns one; the play scene's move,
// battle and trace messages fill it.
#include "Platform/Engine/hkvVec3.h"

#include <array>
#include <cstdint>
#include <vector>

class CharacterTrace
{
public:
    // The server's trace but its target.
    struct Route
    {
        std::vector<hkvVec3> points;
        uint8_t mode = 0;
        std::array<int32_t, 4> firstValues{};
        std::array<int32_t, 7> secondValues{};
        uint16_t value = 0;
        std::vector<uint32_t> keys;
        std::vector<float> amounts;
    };

    const hkvVec3& GetTarget() const { return m_target; }
    void SetTarget(const hkvVec3& target) { m_target = target; }
    // Where the character's last hit struck it (its push's end, or its place pushed along the attacker's facing).
    const hkvVec3& GetHitPoint() const { return m_hitPoint; }
    void SetHitPoint(const hkvVec3& point) { m_hitPoint = point; }
    // A new trace replaces the route whole, its lists included, and gives the target.
    void TakeTrace(Route route, const hkvVec3& target);
    const Route& GetRoute() const { return m_route; }

private:
    hkvVec3 m_target{0.0f, 0.0f, 0.0f};
    hkvVec3 m_hitPoint{0.0f, 0.0f, 0.0f};
    Route m_route;
};
