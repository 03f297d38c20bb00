/*
 * Hands out one shared instance; its start-up and shutdown steps are empty.
 */
#include "GameClient/GameObject/EntityHeadUpDisplayMgr.h"

EntityHeadUpDisplayMgr& EntityHeadUpDisplayMgr::GetInstance()
{
    static EntityHeadUpDisplayMgr instance;
    return instance;
}

void EntityHeadUpDisplayMgr::Init()
{
}

void EntityHeadUpDisplayMgr::DeInit()
{
}
