#pragma once
// HUD widget 21 of the in-game panel (movie "steelgraveenterance"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshUIBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"

class InfiniteTowerEnterUI_cl : public UIObjectOf<InfiniteTowerEnterUI_cl, QuillmarshUIBase_cl>
{
public:
    static constexpr const char* kClassName = "InfiniteTowerEnterUI_cl";
    static constexpr int32_t kWidgetIndex = 21;
};
