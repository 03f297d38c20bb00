#pragma once
// HUD widget 10 of the in-game panel, the defensive-weapon HUD (movie "mechhud"). The widget itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshUIBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"

class DefensiveWeaponUI_cl : public UIObjectOf<DefensiveWeaponUI_cl, QuillmarshUIBase_cl>
{
public:
    static constexpr const char* kRootClip = "MechHud";
    static constexpr const char* kLoadCallback = "onLoadMechHud";

    static constexpr const char* kClassName = "DefensiveWeaponUI_cl";
    static constexpr int32_t kWidgetIndex = 10;
};
