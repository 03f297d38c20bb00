/*
 * Forwards the head-up display's sound requests to two singletons and keeps no state: act sounds
 * go to the UI sound manager, the exhaustion sound and player events to the sound system.
 */
#include "GameClient/System/HudSoundHost.h"

#include "GameClient/System/CUISoundManager.h"
#include "GameClient/System/GameSoundSystem.h"

void HudSoundHost::SetExhaustionSound(bool on)
{
    GameSoundSystem::GetInstance().SetExhaustionSound(on);
}

void HudSoundHost::PlayActSound(const std::string& name, int32_t variant)
{
    CUISoundManager::GetInstance().PlayActSound(name, variant);
}

void HudSoundHost::StopActSound(const std::string& name)
{
    // Stopping takes no variant; the name and the act kind are all that is passed.
    CUISoundManager::GetInstance().StopSound(name, CUISoundManager::kKindAct);
}

void HudSoundHost::PlayEventOnPlayer(const std::string& project, const std::string& event)
{
    GameSoundSystem::GetInstance().PlayEvent2D(project.c_str(), event.c_str());
}
