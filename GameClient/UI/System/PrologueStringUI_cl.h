#pragma once
// HUD widget 19 of the in-game panel (movie "prologuestring"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshUIBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class PrologueStringUI_cl : public UIObjectOf<PrologueStringUI_cl, QuillmarshUIBase_cl>
{
public:
    static constexpr const char* kClassName = "PrologueStringUI_cl";
    static constexpr int32_t kWidgetIndex = 19;
    static constexpr DialogSlot kSlot{{u"prologuestring"}, {}, 0, DialogSlot::kOnDemand};
};
