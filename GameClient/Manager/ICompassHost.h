#pragma once
// What the compass asks of the layers above it: the quest tracker's portal towards an episode, the current maze
// sector, whether a cut-scene plays, and the in-game panel's compass movie. Start-up hands the program's answer
// to the compass.
#include <cstdint>

class VEventBox;

class ICompassHost
{
public:
    virtual ~ICompassHost() = default;

    // The portal to go through towards the episode's goal from where the player stands; null without the quest
    // tracker or a route.
    virtual VEventBox* FindQuestPortal(uint32_t episodeId) = 0;
    virtual bool IsCurrentSectorCleared() const = 0;
    virtual bool IsCutScenePlaying() const = 0;
    // The compass movie: the needle closes, or turns to the degrees.
    virtual void CloseCompass() = 0;
    virtual void RotateCompass(int32_t degrees) = 0;
};
