#pragma once
// What the characters' sound handlers ask of the sound system, which sits above the characters: a 3D event at a
// position with the option volume. Start-up installs the sound system; until then characters play nothing.
class VFmodEvent;
class hkvVec3;

class IMoverSoundPlayer
{
public:
    virtual ~IMoverSoundPlayer() = default;
    // The event of the project at the position, started; null when it cannot play.
    virtual VFmodEvent* PlayMoverSound(const char* project, const char* eventName, const hkvVec3& position) = 0;

    static void Install(IMoverSoundPlayer* player);
    static IMoverSoundPlayer* Get();
};
