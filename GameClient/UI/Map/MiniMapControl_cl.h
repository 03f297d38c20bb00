#pragma once
// HUD widget 1 of the in-game panel (movie "minimap"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshUIBase_cl.h"

class MiniMapControl_cl : public QuillmarshUIBase_cl
{
public:
    const char* GetClassName() const override { return "MiniMapControl_cl"; }
};
