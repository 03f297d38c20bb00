#pragma once
// The program's answers to the compass: the quest tracker's portal from the player's place, the maze sector
// handler, the cut-scene manager and the in-game panel's compass movie functions.
#include "GameClient/Manager/ICompassHost.h"

struct NaviLocation;

class CompassHost : public ICompassHost
{
public:
    static CompassHost& GetInstance();
    // Where the local player is in the warp graph: its district, or the maze group, maze and sector of its
    // maze; all zero elsewhere or without the maze's row.
    static NaviLocation GetPlayerPlace();

    VEventBox* FindQuestPortal(uint32_t episodeId) override;
    bool IsCurrentSectorCleared() const override;
    bool IsCutScenePlaying() const override;
    void CloseCompass() override;
    void RotateCompass(int32_t degrees) override;
};
