#pragma once
// The plug-in's projectile entities, created by class name: the instant "Bullet" and the flying missiles
// ("GuidedMissile", "CurveMissile", "GroundMissile", "Missile"). The stand-in keeps what the skill code hands
// over (owner, skill, judgment, launch velocity, life, effects, sounds, path animation and the target bytes). A
// missile flies in a straight line at its velocity: the first character other than its owner that it touches
// gets an entity hit (message 14) and the missile ends; a projectile whose life has run out leaves the world.
// The bullet's hit is the skill code's own. A projectile the server runs carries its session id; it may home on a
// target (it turns its flight toward the target at its own speed), stick to a character's bone (it then rides
// with the character) or have its remaining life cut short.
#include "Platform/Engine/VRefCounter.h"
#include "Platform/Engine/VisAnimSequence_cl.h"
#include "Platform/Engine/VisBaseEntity_cl.h"

#include <cstdint>
#include <string>

class VFmodEvent;

class GameProjectile : public VisBaseEntity_cl
{
    V_DECLARE_DYNCREATE(GameProjectile)

public:
    // What a missile takes beyond a bullet; the skill code hands the values over as they stand.
    struct MissileSettings
    {
        int32_t guideValueA = 0;
        int32_t guideValueB = 0;
        int32_t guideValueC = 0;
        int32_t guideFlag = 0;
        uint8_t localSimulation = 0;
        uint8_t motionFlag = 0;
        int16_t explodeType = 0;
        int32_t motionValue = 0;
        float gravity = 0.0f;
        int16_t targetMode = 0;
        uint8_t ground = 0;
        uint8_t flagD = 0;
        int32_t valueD = 0;
        uint8_t flagE = 0;
        uint8_t flagF = 0;
        uint8_t flagG = 0;
        int16_t valueB = 0;
        int32_t valueC = 0;
        uint8_t flagB = 0;
        uint8_t flagC = 0;
    };

    GameProjectile();
    ~GameProjectile() override;

    // The launch: velocity and owner.
    void Launch(const hkvVec3& velocity, uint32_t ownerId)
    {
        m_velocity = velocity;
        m_ownerId = ownerId;
    }
    const hkvVec3& GetVelocity() const { return m_velocity; }
    uint32_t GetOwnerID() const { return m_ownerId; }
    void SetOwnerInfo(int32_t skillId, const VRefCounter* trigger);
    int32_t GetSkillID() const { return m_skillId; }
    const VRefCounter* GetTrigger() const { return m_spTrigger.GetPtr(); }
    // Whether the projectile flies itself (the missiles) or is resolved when it is shot (the bullet).
    virtual bool IsFlying() const { return true; }

    // The sounds that play from the projectile; the loop sound stops when it leaves.
    void SetStartSound(VFmodEvent* sound);
    void SetLoopSound(VFmodEvent* sound);
    VFmodEvent* GetStartSound() const;
    VFmodEvent* GetLoopSound() const;
    // The sequence the projectile's flight path follows; null for a straight flight.
    void SetPathAnimation(VisAnimSequence_cl* sequence) { m_spPathAnimation = sequence; }
    VisAnimSequence_cl* GetPathAnimation() const { return m_spPathAnimation.GetPtr(); }
    // The angles (yaw, pitch, roll in degrees) the projectile's particle effect is turned by.
    void SetParticleOrientation(const hkvVec3& orientation) { m_particleOrientation = orientation; }
    const hkvVec3& GetParticleOrientation() const { return m_particleOrientation; }

    // The id the server files the projectile under.
    void SetSessionID(uint32_t sessionId) { m_sessionId = sessionId; }
    uint32_t GetSessionID() const { return m_sessionId; }
    // The character the projectile homes on; kNoTarget for none.
    static constexpr uint32_t kNoTarget = 0xFFFFFFFFu;
    void SetTargetID(uint32_t targetId) { m_targetId = targetId; }
    uint32_t GetTargetID() const { return m_targetId; }
    // Sticks to the character at the bone (an empty name: at the character's feet); it flies no more.
    void SetAttachedInfo(uint32_t targetId, const std::string& bone);
    bool IsAttached() const { return m_attached; }
    uint32_t GetAttachedID() const { return m_attachedId; }
    const std::string& GetAttachedBone() const { return m_attachedBone; }
    // The projectile ends once the seconds have passed from now.
    void SetRemainingLife(float seconds) { m_fLife = m_fElapsed + seconds; }
    float GetRemainingLife() const { return m_fLife - m_fElapsed; }

    void ThinkFunction() override;
    void DeInitFunction() override;

    float m_fLife = 0.0f;
    uint8_t m_byTargetKind = 0;
    uint8_t m_byHitFilter = 0;
    uint8_t m_byProjectileValue = 0;
    float m_fInterval = 0.0f;
    std::string m_particle;
    std::string m_effectB;
    std::string m_effectC;
    std::string m_soundName;
    std::string m_modelPath;
    MissileSettings m_missile;

private:
    // The first character other than the owner whose capsule the projectile is in; null for none.
    VisBaseEntity_cl* FindTouched() const;
    // Rides with the character it sticks to, or turns toward the one it homes on.
    void FollowAttached();
    void SteerToTarget();

    hkvVec3 m_velocity{0.0f, 0.0f, 0.0f};
    hkvVec3 m_particleOrientation{0.0f, 0.0f, 0.0f};
    uint32_t m_ownerId = 0xFFFFFFFFu;
    int32_t m_skillId = 0;
    VSmartPtr<VRefCounter> m_spTrigger;
    VSmartPtr<VRefCounter> m_spStartSound;
    VSmartPtr<VRefCounter> m_spLoopSound;
    VSmartPtr<VisAnimSequence_cl> m_spPathAnimation;
    float m_fElapsed = 0.0f;
    uint32_t m_sessionId = 0;
    uint32_t m_targetId = kNoTarget;
    bool m_attached = false;
    uint32_t m_attachedId = kNoTarget;
    std::string m_attachedBone;
};

class Bullet : public GameProjectile
{
    V_DECLARE_DYNCREATE(Bullet)

public:
    bool IsFlying() const override { return false; }
};

#define QM_DECLARE_MISSILE_KIND(Kind)                                                                                \
    class Kind : public GameProjectile                                                                              \
    {                                                                                                                \
        V_DECLARE_DYNCREATE(Kind)                                                                                    \
    };
QM_DECLARE_MISSILE_KIND(GuidedMissile)
QM_DECLARE_MISSILE_KIND(CurveMissile)
QM_DECLARE_MISSILE_KIND(GroundMissile)
QM_DECLARE_MISSILE_KIND(Missile)
#undef QM_DECLARE_MISSILE_KIND
