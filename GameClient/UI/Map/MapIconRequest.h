#pragma once
// What a view hands an icon cache per entity to show on a refresh: the entity and the number passed on to its
// icon (the minimap passes the squared distance from the view's centre).
#include <vector>

class VUserInterfaceMapEntity;

struct MapIconRequest
{
    VUserInterfaceMapEntity* entity = nullptr;
    float value = 0.0f;
};

using MapIconRequests = std::vector<MapIconRequest>;
