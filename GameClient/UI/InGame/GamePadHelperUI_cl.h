#pragma once
// HUD widget 14 of the in-game panel, the gamepad button guide (movie "gamepad"). It answers whether it is shown from its own flag, not from its movie. The widget itself grows with its
// feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshUIBase_cl.h"
#include "GameClient/UI/InGame/OwnShownFlag.h"
#include "GameClient/UI/InGame/AnnouncedMovieObject.h"

class GamePadHelperUI_cl : public AnnouncedMovieObject<GamePadHelperUI_cl, OwnShownFlag<QuillmarshUIBase_cl>>
{
public:
    static constexpr const char* kRootClip = "GamePadHelper";
    static constexpr const char* kLoadCallback = "onLoadGamepad";

    const char* GetClassName() const override { return "GamePadHelperUI_cl"; }
};
