#pragma once
// HUD widget 7 of the in-game panel (movie "akashiceffect"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshUIBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class AkashicUseUI_cl : public UIObjectOf<AkashicUseUI_cl, QuillmarshUIBase_cl>
{
public:
    static constexpr const char* kClassName = "AkashicUseUI_cl";
    static constexpr int32_t kWidgetIndex = 7;
    static constexpr DialogSlot kSlot{{u"akashiceffect"}, {}, 0, DialogSlot::kWithContainer};
};
