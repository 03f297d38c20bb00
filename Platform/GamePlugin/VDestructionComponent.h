#pragma once
// The plug-in's break-apart component of destructible monsters: when its monster dies the body breaks into
// pieces that fade out. The stand-in keeps the two states the object manager waits for; the breaking itself
// is an effect.
#include "Platform/Engine/IVObjectComponent.h"
#include "Platform/Engine/hkvVec3.h"

class VDestructionComponent : public IVObjectComponent
{
    V_DECLARE_DYNAMIC(VDestructionComponent)

public:
    explicit VDestructionComponent(int32_t mode = 0) : m_mode(mode) {}

    int32_t GetMode() const { return m_mode; }
    // The pieces are still fading out.
    bool IsFadeOut() const { return m_fadeOut; }
    void SetFadeOut(bool fading) { m_fadeOut = fading; }
    // The break-apart has run to its end.
    bool IsComplete() const { return m_complete; }
    void SetComplete(bool complete) { m_complete = complete; }
    // The push that breaks the body: the pieces fly along the direction and start fading.
    void ApplyForce(const hkvVec3& direction, float force)
    {
        m_pushDirection = direction;
        m_pushForce = force;
        m_fadeOut = true;
    }
    const hkvVec3& GetPushDirection() const { return m_pushDirection; }
    float GetPushForce() const { return m_pushForce; }
    // Seconds the break-apart takes.
    float GetDestructionTime() const { return m_destructionTime; }
    void SetDestructionTime(float seconds) { m_destructionTime = seconds; }

private:
    int32_t m_mode;
    bool m_fadeOut = false;
    bool m_complete = false;
    float m_destructionTime = 0.0f;
    hkvVec3 m_pushDirection;
    float m_pushForce = 0.0f;
};
