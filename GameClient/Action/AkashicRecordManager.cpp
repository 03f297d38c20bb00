#include "GameClient/Action/AkashicRecordManager.h"

AkashicRecordManager& AkashicRecordManager::GetInstance()
{
    static AkashicRecordManager instance;
    return instance;
}

bool AkashicRecordManager::LoadAll()
{
    return true;
}

void AkashicRecordManager::ReleaseAll()
{
}
