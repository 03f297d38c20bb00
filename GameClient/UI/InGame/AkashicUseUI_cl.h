#pragma once
// HUD widget 7 of the in-game panel (movie "akashiceffect"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshUIBase_cl.h"

class AkashicUseUI_cl : public QuillmarshUIBase_cl
{
public:
    const char* GetClassName() const override { return "AkashicUseUI_cl"; }
};
