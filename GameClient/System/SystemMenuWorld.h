#pragma once
// The system menu's view of the world: the world manager's kind of the current world, the cut-scene manager and
// the sector handler of the process.
#include "GameClient/UI/System/ISystemMenuWorld.h"

class SystemMenuWorld : public ISystemMenuWorld
{
public:
    static SystemMenuWorld& GetInstance();

    bool IsInMaze() const override;
    bool IsCutScenePlaying() const override;
    bool GetCurrentSectorFlag() const override;
    void ReleasePlayerInputLock() override;
};
