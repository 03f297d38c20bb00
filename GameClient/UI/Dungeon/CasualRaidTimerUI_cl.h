#pragma once
// HUD widget 8 of the in-game panel (movie "casualraidtimer"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshUIBase_cl.h"

class CasualRaidTimerUI_cl : public QuillmarshUIBase_cl
{
public:
    const char* GetClassName() const override { return "CasualRaidTimerUI_cl"; }
};
