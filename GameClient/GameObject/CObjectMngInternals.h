#pragma once
// The object manager's state that its header keeps out of sight: the engine-side entity keys, the player
// resource loads by item or part id (running and finished) with the resource creator they share, and the
// transport boardings that wait for their player. Only the object manager's own files include this.
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayerDynamicLoading.h"
#include "Platform/Engine/VResourceSnapshot.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

struct CObjectMng::Internals
{
    struct TransportBoarding
    {
        uint32_t playerId = 0;
        uint16_t transportId = 0;
        float seconds = 0.0f;
    };

    std::set<std::string> entityKeys;
    std::map<uint32_t, std::unique_ptr<CPlayerDynamicLoading>> entityLoading;
    std::map<uint32_t, std::unique_ptr<CPlayerDynamicLoading>> entityLoaded;
    std::unique_ptr<IVResourceCreator> resourceCreator;
    std::vector<std::unique_ptr<TransportBoarding>> transportBoardings;
};
