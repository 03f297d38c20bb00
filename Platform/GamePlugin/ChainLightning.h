#pragma once
// The plug-in's chain-lightning effect entity: a chain of hits the skill code draws between characters. It
// records the object id of the mover that owns it; ending it (its DeInitFunction) stops the effect.
#include "Platform/Engine/VisBaseEntity_cl.h"

#include <cstdint>

class ChainLightning : public VisBaseEntity_cl
{
    V_DECLARE_DYNCREATE(ChainLightning)

public:
    uint32_t GetOwnerID() const { return m_ownerId; }
    void SetOwnerID(uint32_t ownerId) { m_ownerId = ownerId; }
    void DeInitFunction() override { m_ended = true; }
    bool IsEnded() const { return m_ended; }

private:
    uint32_t m_ownerId = 0xFFFFFFFFu;
    bool m_ended = false;
};
