#pragma once
// HUD widget 17 of the in-game panel (movie "infinitemaze"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshUIBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"

class InfiniteTowerDialog_cl : public UIObjectOf<InfiniteTowerDialog_cl, QuillmarshUIBase_cl>
{
public:
    static constexpr const char* kClassName = "InfiniteTowerDialog_cl";
    static constexpr int32_t kWidgetIndex = 17;
};
