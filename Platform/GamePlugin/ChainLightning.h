#pragma once
// The plug-in's chain-lightning effect entity: a chain of hits the skill code sets up and starts between
// characters. It keeps what the skill code hands it (the judgment, its effects and sounds, the owner's skill and
// the chain id) and records the object id of the mover that owns it; ending it (its DeInitFunction) stops the
// effect. Once started it strikes the nearest other character within the length of its start vector, once,
// and reports that hit to the character as an entity hit of the owner's skill. A chain the server runs carries
// the characters it links, in the order added.
#include "Platform/Engine/VisBaseEntity_cl.h"

#include <cstdint>
#include <string>
#include <vector>

class ChainLightning : public VisBaseEntity_cl
{
    V_DECLARE_DYNCREATE(ChainLightning)

public:
    ChainLightning();
    ~ChainLightning() override;

    uint32_t GetOwnerID() const { return m_ownerId; }
    void SetOwnerID(uint32_t ownerId) { m_ownerId = ownerId; }
    void DeInitFunction() override;
    void ThinkFunction() override;
    bool IsEnded() const { return m_ended; }

    // The judgment whose values the chain runs with.
    void SetTrigger(const VRefCounter* trigger);
    const VRefCounter* GetTrigger() const { return m_spTrigger.GetPtr(); }
    // A laser beam or a continuous chain, each drawn with two effects.
    void SetLaser(const char* first, const char* second);
    void SetContinuity(const char* first, const char* second);
    bool IsLaser() const { return m_laser; }
    const std::string& GetFirstEffect() const { return m_firstEffect; }
    const std::string& GetSecondEffect() const { return m_secondEffect; }
    void SetParticle(const char* name) { m_particle = name ? name : ""; }
    const std::string& GetParticle() const { return m_particle; }
    void SetMeshInfo(const char* modelPath) { m_modelPath = modelPath ? modelPath : ""; }
    const std::string& GetMeshInfo() const { return m_modelPath; }
    void SetSoundObject(VRefCounter* sound);
    const VRefCounter* GetSoundObject() const { return m_spSound.GetPtr(); }
    // The owner's skill and whether the chain belongs to the local simulation.
    void SetOwnerInfo(int32_t skillId, const VRefCounter* trigger, uint8_t localSimulation);
    int32_t GetSkillID() const { return m_skillId; }
    uint8_t IsLocalSimulation() const { return m_localSimulation; }
    // Starts the chain at a point along a vector for the owner.
    void Start(const hkvVec3& start, const hkvVec3& vector, uint32_t ownerId);
    bool IsStarted() const { return m_started; }
    const hkvVec3& GetStartVector() const { return m_vector; }

    // The characters the chain links; adding one already linked, or removing one not linked, changes nothing.
    void AddTarget(uint32_t targetId);
    void RemoveTarget(uint32_t targetId);
    const std::vector<uint32_t>& GetTargets() const { return m_targets; }

    int32_t m_nChainValue = 0;
    uint8_t m_byChainFlagA = 0;
    uint8_t m_byChainFlagB = 0;
    std::string m_thirdEffect;
    std::string m_fourthEffect;
    std::string m_effectB;
    std::string m_effectC;
    std::string m_soundName;
    float m_fInterval = 0.0f;
    uint32_t m_chainId = 0;
    const void* m_extra = nullptr;

private:
    // The nearest character other than the owner within the start vector's length; null for none.
    VisBaseEntity_cl* FindNearest() const;

    uint32_t m_ownerId = 0xFFFFFFFFu;
    bool m_ended = false;
    bool m_started = false;
    bool m_struck = false;
    bool m_laser = false;
    std::string m_firstEffect;
    std::string m_secondEffect;
    std::string m_particle;
    std::string m_modelPath;
    hkvVec3 m_vector{0.0f, 0.0f, 0.0f};
    int32_t m_skillId = 0;
    uint8_t m_localSimulation = 0;
    VSmartPtr<VRefCounter> m_spTrigger;
    VSmartPtr<VRefCounter> m_spSound;
    std::vector<uint32_t> m_targets;
};
