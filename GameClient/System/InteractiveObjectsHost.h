#pragma once
// The end of the world's interactive objects ends the collections' screen focusing with them.
#include "GameClient/GameObject/IInteractiveObjectsHost.h"

class InteractiveObjectsHost : public IInteractiveObjectsHost
{
public:
    void OnInteractiveObjectsCleared() override;
};
