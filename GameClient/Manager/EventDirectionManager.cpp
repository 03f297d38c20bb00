#include "GameClient/Manager/EventDirectionManager.h"

EventDirectionManager& EventDirectionManager::GetInstance()
{
    static EventDirectionManager instance;
    return instance;
}
