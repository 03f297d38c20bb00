#pragma once
// The sounds the head-up display starts, as the running program plays them: the looping exhaustion sound of the
// low-HP warning, the UI act sounds of the interaction gauge and the events the HUD widgets play on the local player
// (the combo grade's). Start-up hands the program's host to the HUD.
#include <cstdint>
#include <string>

class IHudSoundHost
{
public:
    virtual ~IHudSoundHost() = default;
    virtual void SetExhaustionSound(bool on) = 0;
    virtual void PlayActSound(const std::string& name, int32_t variant) = 0;
    virtual void StopActSound(const std::string& name) = 0;
    virtual void PlayEventOnPlayer(const std::string& project, const std::string& event) = 0;
};
