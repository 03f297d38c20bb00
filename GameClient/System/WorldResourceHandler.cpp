#include "GameClient/System/WorldResourceHandler.h"

void WorldResourceHandler::RegisterCallbacks()
{
}

void WorldResourceHandler::DeregisterCallbacks()
{
}

void WorldResourceHandler::Update(float, int32_t)
{
}
