#pragma once
// An escort point a scene places (as batch lines "escortpoint <id> <x> <y> <z> key=value ..."): a stage of an
// escort, which names the scene script's function that hears of it with its value, the point that follows it,
// and whose effect the plug-in shows while it is switched on.
#include "Platform/GamePlugin/VWayPoint.h"

#include <cstdint>
#include <string>

class VEscortPoint : public VEventPoint
{
public:
    void OnEnableEffect(bool enable) { m_effectEnabled = enable; }
    bool IsEffectEnabled() const { return m_effectEnabled; }
    // The stand-in keeps no effect object: the destroyed effect is one switched off.
    void OnDestroyEffect() { m_effectEnabled = false; }

    std::string m_functionName;
    int32_t m_value = 0;
    int32_t m_nextId = 0;
    bool m_effectEnabled = false;
};
