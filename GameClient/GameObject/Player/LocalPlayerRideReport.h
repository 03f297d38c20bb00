#pragma once
// What the ridden monster's movement reports keep: the time since the last one, the direction (yaw, pitch) and
// move target it reported, the direction keys held then, and whether it reported a move (a stop follows); and
// the reports themselves, read from the mount of its player.
#include <array>
#include <cstdint>

#include "Platform/GamePlugin/CMover.h"

class CMyPlayer;

class LocalPlayerRideReport
{
public:
    explicit LocalPlayerRideReport(CMyPlayer& owner) : m_owner(owner) {}

    using Direction = std::array<int16_t, 2>;
    // Reports keep at least this spacing; a mount that neither turned nor moved reports again after the idle
    // time; a stop starts the spacing this far along.
    static constexpr float kMinSeconds = 0.033f;
    static constexpr float kIdleSeconds = 0.1f;
    static constexpr float kStopPause = 0.05f;

    void AddTime(float dt) { m_time += dt; }
    float GetTime() const { return m_time; }
    bool IsTurned(const Direction& direction) const { return direction != m_direction; }
    // Nothing to report this frame: unforced, no attacking turn after the spacing, and either within the idle
    // time or with the same keys, unturned and not moving. Only a reported yaw below 0.6 lets a report wait.
    bool Waits(const Direction& direction, bool attacking, uint8_t keys, bool force) const;
    // A moving mount reports a target it did not report yet, forced or after the spacing.
    bool IsMoveDue(const CMover::MovePoint& target, bool force) const;
    void SentMove(const Direction& direction, const CMover::MovePoint& target, uint8_t keys);
    // A standing mount reports its stop when it turned or had moved, or when forced.
    bool IsStopDue(const Direction& direction, bool force) const { return IsTurned(direction) || m_moving || force; }
    void SentStop(const Direction& direction);
    bool IsMoving() const { return m_moving; }
    uint8_t GetKeys() const { return m_keys; }
    void CheckSendRideMovePacket(int32_t force);

private:
    // The player that owns this part by value, so the reference holds exactly as long as the part.
    CMyPlayer& m_owner;
    float m_time = 0.0f;
    Direction m_direction{};
    CMover::MovePoint m_target{};
    uint8_t m_keys = 0;
    bool m_moving = false;
};
