#pragma once
// The local player of a test: the object manager's stand-alone player under the id the test names.
#include <cstdint>

#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "Platform/Engine/hkvVec3.h"

namespace Testing
{
inline CMyPlayer& MakeLocalPlayer(CObjectMng& objects, uint32_t objectId, const char* name = "")
{
    CMyPlayer& player = *objects.CreateStandAlonePlayer(hkvVec3(), name);
    player.SetID(objectId);
    return player;
}
} // namespace Testing
