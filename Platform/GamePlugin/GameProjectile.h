#pragma once
// The plug-in's projectile entities, created by class name: the instant "Bullet" and the flying missiles
// ("GuidedMissile", "CurveMissile", "GroundMissile", "Missile"). The stand-in keeps what the skill code hands
// over (owner, skill, judgment, launch velocity, life and the target bytes) and flies nothing itself.
#include "Platform/Engine/VisBaseEntity_cl.h"

#include <cstdint>

class GameProjectile : public VisBaseEntity_cl
{
    V_DECLARE_DYNCREATE(GameProjectile)

public:
    // The launch: velocity and owner.
    void Launch(const hkvVec3& velocity, uint32_t ownerId)
    {
        m_velocity = velocity;
        m_ownerId = ownerId;
    }
    const hkvVec3& GetVelocity() const { return m_velocity; }
    uint32_t GetOwnerID() const { return m_ownerId; }
    void SetOwnerInfo(int32_t skillId, const void* trigger)
    {
        m_skillId = skillId;
        m_trigger = trigger;
    }
    int32_t GetSkillID() const { return m_skillId; }
    const void* GetTrigger() const { return m_trigger; }

    float m_fLife = 0.0f;
    uint8_t m_byTargetKind = 0;
    uint8_t m_byHitFilter = 0;
    uint8_t m_byProjectileValue = 0;
    float m_fInterval = 0.0f;

private:
    hkvVec3 m_velocity{0.0f, 0.0f, 0.0f};
    uint32_t m_ownerId = 0xFFFFFFFFu;
    int32_t m_skillId = 0;
    const void* m_trigger = nullptr;
};

#define QM_DECLARE_PROJECTILE_KIND(Kind)                                                                             \
    class Kind : public GameProjectile                                                                              \
    {                                                                                                                \
        V_DECLARE_DYNCREATE(Kind)                                                                                    \
    };
QM_DECLARE_PROJECTILE_KIND(Bullet)
QM_DECLARE_PROJECTILE_KIND(GuidedMissile)
QM_DECLARE_PROJECTILE_KIND(CurveMissile)
QM_DECLARE_PROJECTILE_KIND(GroundMissile)
QM_DECLARE_PROJECTILE_KIND(Missile)
#undef QM_DECLARE_PROJECTILE_KIND
