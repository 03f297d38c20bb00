#pragma once
// An arm of a character's model that turns toward an aim point (a mounted weapon's barrel): the bone it turns
// about, its rest rotation, and where it points. The stand-in turns it at once; what it points at is what the
// character reads back.
#include "Platform/Engine/hkvMat3.h"
#include "Platform/Engine/hkvVec3.h"

#include <cstdint>

class LookatArm
{
public:
    static constexpr int32_t kNoBone = -1;

    // The bone the arm turns about (kNoBone for none) and the arm's rotation at rest.
    void Attach(int32_t boneIndex, const hkvMat3& restRotation)
    {
        m_iBone = boneIndex;
        m_restRotation = restRotation;
        if (boneIndex == kNoBone) m_bAiming = false;
    }
    int32_t GetBoneIndex() const { return m_iBone; }
    const hkvMat3& GetRestRotation() const { return m_restRotation; }

    // Turns the arm toward the point: 0 when there is no bone to turn about.
    int32_t TurnToward(const hkvVec3& point)
    {
        if (m_iBone == kNoBone) return 0;
        m_vLookPoint = point;
        m_bAiming = true;
        return 1;
    }
    // The arm turns back to its rest rotation.
    void Restore() { m_bAiming = false; }

    bool IsAiming() const { return m_bAiming; }
    const hkvVec3& GetLookPoint() const { return m_vLookPoint; }

private:
    int32_t m_iBone = kNoBone;
    hkvMat3 m_restRotation;
    bool m_bAiming = false;
    hkvVec3 m_vLookPoint;
};
