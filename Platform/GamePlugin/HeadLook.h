#pragma once
// Where a character's head and upper body look: the pitch blend of the upper-body layer, the head turned
// toward a look point, and the head turned by the bones of a head-turn index. The stand-in keeps the values
// the animation would blend toward, which is what the character reads back; the drawn pose is an effect.
#include "Platform/Engine/hkvVec3.h"

#include <algorithm>
#include <cstdint>

class HeadLook
{
public:
    // The model's upper-body layer, which the pitch blend acts on; a model without one is not pitched.
    bool HasUpperBodyLayer() const { return m_bUpperBodyLayer; }
    void SetUpperBodyLayer(bool present) { m_bUpperBodyLayer = present; }
    void UpdatePitchBlendWeight(float weight)
    {
        m_fPitchBlendWeight = weight;
        ++m_iPitchBlendUpdates;
    }
    float GetPitchBlendWeight() const { return m_fPitchBlendWeight; }
    int32_t GetPitchBlendUpdateCount() const { return m_iPitchBlendUpdates; }

    // Turns the head toward the point: 0 without one. The stand-in turns it at once.
    int32_t UpdateLookatHeadRotation(const hkvVec3* point, float)
    {
        if (!point) return 0;
        m_vLookPoint = *point;
        m_bHeadLooking = true;
        return 1;
    }
    void RestoreLookatHeadRotation(float) { m_bHeadLooking = false; }
    bool IsHeadLooking() const { return m_bHeadLooking; }
    const hkvVec3& GetLookPoint() const { return m_vLookPoint; }

    // The bones that the head turn moves.
    void SetHeadTurnIndex(int32_t index) { m_iHeadTurnIndex = index; }
    int32_t GetHeadTurnIndex() const { return m_iHeadTurnIndex; }
    // The head's yaw (degrees) moves toward the target held within [low, high], by the share speed x dt of
    // what is left (all of it once that reaches 1).
    void TurnHead(float target, float dt, float low, float high, float speed)
    {
        Approach(std::clamp(target, std::min(low, high), std::max(low, high)), dt, speed);
    }
    // The head goes back toward straight ahead the same way.
    void RelaxHead(float dt, float speed) { Approach(0.0f, dt, speed); }
    float GetHeadYaw() const { return m_fHeadYaw; }

private:
    void Approach(float goal, float dt, float speed)
    {
        m_fHeadYaw += (goal - m_fHeadYaw) * std::min(1.0f, std::max(0.0f, speed * dt));
    }

    bool m_bUpperBodyLayer = true;
    float m_fPitchBlendWeight = 0.0f;
    int32_t m_iPitchBlendUpdates = 0;
    bool m_bHeadLooking = false;
    hkvVec3 m_vLookPoint;
    int32_t m_iHeadTurnIndex = -1;
    float m_fHeadYaw = 0.0f;
};
