#pragma once
// The plug-in's directing of a world entity: a named directing (an animation sequence of the entity with its
// sounds and effects) that scripts play. The stand-in keeps the name of the directing it was asked to play and
// the sound event the game started for it (the sound system clears it when the event ends); it plays no
// animation, so a death directing runs only while the engine side says so (SetDeathDirecting).
#include "Platform/Engine/IVObjectComponent.h"
#include "Platform/Engine/VRefCounter.h"
#include "Platform/Sound/VFmodEvent.h"

#include <cstdint>
#include <string>

class VDirectingOfEntityComponent : public IVObjectComponent
{
    V_DECLARE_DYNAMIC(VDirectingOfEntityComponent)

public:
    void PlayDirect(const std::string& name, int32_t) { m_directing = name; }
    const std::string& GetDirecting() const { return m_directing; }
    bool GetDeathDirecting() const { return m_deathDirecting; }
    void SetDeathDirecting(bool running) { m_deathDirecting = running; }
    // The sound event of the directing; the sound system clears it when the event ends.
    void SetSoundEvent(VFmodEvent* event) { m_soundEvent = event; }
    VFmodEvent* GetSoundEvent() const { return m_soundEvent.GetPtr(); }

private:
    std::string m_directing;
    bool m_deathDirecting = false;
    VSmartPtr<VFmodEvent> m_soundEvent;
};
