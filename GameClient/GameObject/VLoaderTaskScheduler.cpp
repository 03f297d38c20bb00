#include "GameClient/GameObject/VLoaderTaskScheduler.h"

void VLoaderTaskScheduler::Init()
{
}

void VLoaderTaskScheduler::DeInit()
{
}
