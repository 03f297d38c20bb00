#pragma once
// HUD widget 17 of the in-game panel (movie "infinitemaze"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshUIBase_cl.h"

class InfiniteTowerDialog_cl : public QuillmarshUIBase_cl
{
public:
    const char* GetClassName() const override { return "InfiniteTowerDialog_cl"; }
};
