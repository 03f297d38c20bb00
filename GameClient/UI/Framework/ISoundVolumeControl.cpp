/*
 * Holds one shared pointer that Install replaces and Get returns, null until something is
 * installed; nothing here deletes the object.
 */
#include "GameClient/UI/Framework/ISoundVolumeControl.h"

namespace
{
ISoundVolumeControl* g_soundVolumeControl = nullptr;
} // namespace

void ISoundVolumeControl::Install(ISoundVolumeControl* control)
{
    g_soundVolumeControl = control;
}

ISoundVolumeControl* ISoundVolumeControl::Get()
{
    return g_soundVolumeControl;
}
