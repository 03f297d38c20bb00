#pragma once
// HUD widget 6 of the in-game panel, the combo counter (movie "combo"). The widget itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshUIBase_cl.h"
#include "GameClient/UI/InGame/AnnouncedMovieObject.h"

class ComboUI_cl : public AnnouncedMovieObject<ComboUI_cl, QuillmarshUIBase_cl>
{
public:
    static constexpr const char* kRootClip = "Combo";
    static constexpr const char* kLoadCallback = "onLoadCombo";

    const char* GetClassName() const override { return "ComboUI_cl"; }
};
