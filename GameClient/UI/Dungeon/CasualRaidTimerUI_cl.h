#pragma once
// HUD widget 8 of the in-game panel (movie "casualraidtimer"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshUIBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"

class CasualRaidTimerUI_cl : public UIObjectOf<CasualRaidTimerUI_cl, QuillmarshUIBase_cl>
{
public:
    static constexpr const char* kClassName = "CasualRaidTimerUI_cl";
    static constexpr int32_t kWidgetIndex = 8;
};
