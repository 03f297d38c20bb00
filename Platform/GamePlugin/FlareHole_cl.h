#pragma once
// The plug-in's trap entity: a lasting hit area placed in the world. The stand-in keeps the set-up the skill
// code gives it (particles, sounds, life, influence interval and radius, hit filter, area shape, explosion,
// owner and the judgment that made it); once its explosion delay has run it explodes once and reports the
// nearest character within its radius (or the ground, when none) to its owner as a trap scope report, and when
// its life has run out it leaves the world.
#include "Platform/Engine/VRefCounter.h"
#include "Platform/Engine/VisBaseEntity_cl.h"

#include <array>
#include <cstdint>
#include <string>

class VFmodEvent;

class FlareHole_cl : public VisBaseEntity_cl
{
    V_DECLARE_DYNCREATE(FlareHole_cl)

public:
    // The three particle effects a trap shows.
    enum VTrapParticleShape_e : int32_t
    {
        eTRAP_PARTICLE_MAIN = 0,
        eTRAP_PARTICLE_SECOND = 1,
        eTRAP_PARTICLE_THIRD = 2,
    };
    static constexpr int32_t kParticleShapeCount = 3;

    FlareHole_cl();
    ~FlareHole_cl() override;

    void Start(const hkvVec3& position, uint32_t ownerId);
    uint32_t GetOwnerID() const { return m_ownerId; }
    void SetOwnerInfo(int32_t skillId, const VRefCounter* trigger, int32_t localSimulation);
    int32_t GetSkillID() const { return m_skillId; }
    const VRefCounter* GetTrigger() const { return m_spTrigger.GetPtr(); }
    int32_t GetLocalSimulation() const { return m_localSimulation; }

    // A shape outside 0..2 is ignored.
    void SetParticle(int32_t shape, const char* effectName);
    const std::string& GetParticle(int32_t shape) const;
    void SetExplodeSound(const char* eventName) { m_explodeSound = eventName ? eventName : ""; }
    const std::string& GetExplodeSound() const { return m_explodeSound; }
    void SetExplodeRange(const std::array<float, 9>& range) { m_explodeRange = range; }
    const std::array<float, 9>& GetExplodeRange() const { return m_explodeRange; }
    void SetExplodeDelayTime(float seconds) { m_fExplodeDelay = seconds; }
    float GetExplodeDelayTime() const { return m_fExplodeDelay; }
    void SetExplodeFaction(int16_t faction) { m_nExplodeFaction = faction; }
    int16_t GetExplodeFaction() const { return m_nExplodeFaction; }
    // The loop sound that plays while the trap lasts; stopped when it leaves.
    void SetSoundObject(VFmodEvent* sound);
    VFmodEvent* GetSoundObject() const;
    bool HasExploded() const { return m_exploded; }
    // The id the server files a trap under that it runs itself.
    void SetSessionID(uint32_t sessionId) { m_sessionId = sessionId; }
    uint32_t GetSessionID() const { return m_sessionId; }

    void ThinkFunction() override;
    void DeInitFunction() override;

    float m_fLife = 0.0f;
    float m_fInfluenceInterval = 0.0f;
    float m_fInfluenceRadius = 0.0f;
    int32_t m_nFlareValue = 0;
    int16_t m_nExplodeType = 0;
    uint8_t m_byHitFilter = 0;
    uint8_t m_byShape = 0;

private:
    void Explode();

    uint32_t m_ownerId = 0xFFFFFFFFu;
    int32_t m_skillId = 0;
    VSmartPtr<VRefCounter> m_spTrigger;
    int32_t m_localSimulation = 0;
    std::array<std::string, kParticleShapeCount> m_particles;
    std::string m_explodeSound;
    std::array<float, 9> m_explodeRange{};
    float m_fExplodeDelay = 0.0f;
    int16_t m_nExplodeFaction = 0;
    VSmartPtr<VRefCounter> m_spSound;
    float m_fElapsed = 0.0f;
    bool m_exploded = false;
    uint32_t m_sessionId = 0;
};
