#pragma once
// The world as the party and force frames' leave flows ask about it: a district or maze as the world resource
// handler says, and whether the maze sector the player stands in holds the group together.
#include "GameClient/UI/System/ISystemMenuWorld.h"

namespace Testing
{
class SectorWorld : public ISystemMenuWorld
{
public:
    bool IsInMaze() const override { return false; }
    bool IsCutScenePlaying() const override { return false; }
    bool GetCurrentSectorFlag() const override { return flagged; }
    void ReleasePlayerInputLock() override {}
    bool flagged = false;
};
} // namespace Testing
