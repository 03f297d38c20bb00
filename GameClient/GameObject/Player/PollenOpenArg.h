#pragma once
// What the player code hands the cultivation window when it opens it on a flowerpot: the pot's pollen index (its
// place in the room plus one). It is reference counted, so that the panel can keep it until the window's movie
// has loaded: the opener holds it in a VSmartPtr for the toggle.
#include <cstdint>

#include "Platform/Engine/VisTypedEngineObject_cl.h"

class PollenOpenArg : public VisTypedEngineObject_cl
{
public:
    explicit PollenOpenArg(int32_t index) : pollenIndex(index) {}

    const int32_t pollenIndex;
};
