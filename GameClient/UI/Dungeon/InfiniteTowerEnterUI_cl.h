#pragma once
// HUD widget 21 of the in-game panel (movie "steelgraveenterance"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshUIBase_cl.h"

class InfiniteTowerEnterUI_cl : public QuillmarshUIBase_cl
{
public:
    const char* GetClassName() const override { return "InfiniteTowerEnterUI_cl"; }
};
