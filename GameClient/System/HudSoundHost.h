#pragma once
// The head-up display's sounds through the sound system and the UI sound manager.
#include "GameClient/UI/InGame/IHudSoundHost.h"

class HudSoundHost : public IHudSoundHost
{
public:
    void SetExhaustionSound(bool on) override;
    void PlayActSound(const std::string& name, int32_t variant) override;
    void StopActSound(const std::string& name) override;
    void PlayEventOnPlayer(const std::string& project, const std::string& event) override;
};
