#include "GameClient/System/SectorHandler.h"

void SectorHandler::InitSectors()
{
}

void SectorHandler::DeInit()
{
}
