#pragma once
// The plug-in's trap entity: a lasting hit area placed in the world. The stand-in keeps the set-up the skill
// code gives it (life, influence interval and radius, hit filter, area shape, owner and the judgment that made
// it) and runs nothing itself.
#include "Platform/Engine/VisBaseEntity_cl.h"

#include <cstdint>

class FlareHole_cl : public VisBaseEntity_cl
{
    V_DECLARE_DYNCREATE(FlareHole_cl)

public:
    void Start(const hkvVec3& position, uint32_t ownerId)
    {
        SetPosition(position);
        m_ownerId = ownerId;
    }
    uint32_t GetOwnerID() const { return m_ownerId; }
    void SetOwnerInfo(int32_t skillId, const void* trigger, int32_t localSimulation)
    {
        m_skillId = skillId;
        m_trigger = trigger;
        m_localSimulation = localSimulation;
    }
    int32_t GetSkillID() const { return m_skillId; }
    const void* GetTrigger() const { return m_trigger; }

    float m_fLife = 0.0f;
    float m_fInfluenceInterval = 0.0f;
    float m_fInfluenceRadius = 0.0f;
    int32_t m_nFlareValue = 0;
    int16_t m_nExplodeType = 0;
    uint8_t m_byHitFilter = 0;
    uint8_t m_byShape = 0;

private:
    uint32_t m_ownerId = 0xFFFFFFFFu;
    int32_t m_skillId = 0;
    const void* m_trigger = nullptr;
    int32_t m_localSimulation = 0;
};
