#pragma once
// The monster or NPC standing in the local player: its object id (kNoObjectID for none), the overlap last
// measured and how long that measure keeps pushing. The player switches the collisions, measures and moves.
#include <cstdint>

#include "GameClient/GameObject/ObjectIdentity.h"
#include "Platform/Engine/hkvVec3.h"

class CMyPlayer;

class LocalPlayerOverlap
{
public:
    explicit LocalPlayerOverlap(CMyPlayer& owner) : m_owner(owner) {}

    // How long one measured overlap keeps pushing before it is measured again.
    static constexpr float kPushSeconds = 0.05f;
    // Smaller pushes along an axis are noise of the capsule test.
    static constexpr float kSmallestPush = 0.1f;

    uint32_t GetMoverId() const { return m_moverId; }
    bool HasMover() const { return m_moverId != kNoObjectID; }
    // The mover found standing in the player; false when it is the one already overlapped.
    bool Take(uint32_t moverId);
    // The overlapped mover still touches the player this deep: the push goes on for its time.
    void Measured(float depth);
    // The two parted: nothing overlapped, nothing to push.
    void Part();
    // Whether a measured overlap still pushes.
    bool IsPushing() const { return m_time > 0.0f && m_depth > 0.0f; }
    void RunPushTime(float dt) { m_time -= dt; }
    float GetDepth() const { return m_depth; }
    float GetTime() const { return m_time; }
    // The frame's push on the ground plane: the depth away from the other mover (none when they share a point),
    // each axis's push below the smallest one dropped.
    hkvVec3 PushAway(const hkvVec3& player, const hkvVec3& other) const;

    void UpdateOverlapCollision(int32_t check);
    bool PushOutOfOverlap(float dt);

private:
    // The player that owns this part by value, so the reference holds exactly as long as the part.
    CMyPlayer& m_owner;
    uint32_t m_moverId = kNoObjectID;
    float m_time = 0.0f;
    float m_depth = 0.0f;
};
