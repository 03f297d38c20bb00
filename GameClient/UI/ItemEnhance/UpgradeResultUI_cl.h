#pragma once
// HUD widget 13 of the in-game panel (movie "upgraderesult"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshUIBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class UpgradeResultUI_cl : public UIObjectOf<UpgradeResultUI_cl, QuillmarshUIBase_cl>
{
public:
    static constexpr const char* kClassName = "UpgradeResultUI_cl";
    static constexpr int32_t kWidgetIndex = 13;
    static constexpr DialogSlot kSlot{{u"upgraderesult"}, {}, 0, DialogSlot::kOnDemand};
};
