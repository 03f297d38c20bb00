#pragma once
// HUD widget 21 of the in-game panel (movie "steelgraveenterance"). Whether it is open is its own flag. The window
// itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Dungeon/OwnOpenFlag.h"
#include "GameClient/UI/Framework/QuillmarshUIBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"

class InfiniteTowerEnterUI_cl : public UIObjectOf<InfiniteTowerEnterUI_cl, OwnOpenFlag<QuillmarshUIBase_cl>>
{
public:
    static constexpr const char* kClassName = "InfiniteTowerEnterUI_cl";
    static constexpr int32_t kWidgetIndex = 21;
};
