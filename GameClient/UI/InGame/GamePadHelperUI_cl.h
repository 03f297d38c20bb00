#pragma once
// HUD widget 14 of the in-game panel, the gamepad button guide (movie "gamepad"). It answers whether it is shown from its own flag, not from its movie. The widget itself grows with its
// feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshUIBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/KeepsMovieState.h"
#include "GameClient/UI/InGame/OwnShownFlag.h"

class GamePadHelperUI_cl : public UIObjectOf<GamePadHelperUI_cl, KeepsMovieState<OwnShownFlag<QuillmarshUIBase_cl>>>
{
public:
    static constexpr const char* kRootClip = "GamePadHelper";
    static constexpr const char* kLoadCallback = "onLoadGamepad";

    static constexpr const char* kClassName = "GamePadHelperUI_cl";
    static constexpr int32_t kWidgetIndex = 14;
};
