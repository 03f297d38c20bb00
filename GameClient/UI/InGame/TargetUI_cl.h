#pragma once
// HUD widget 22 of the in-game panel (movie "target"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshUIBase_cl.h"

class TargetUI_cl : public QuillmarshUIBase_cl
{
public:
    const char* GetClassName() const override { return "TargetUI_cl"; }
};
