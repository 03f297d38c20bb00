#pragma once
// HUD widget 16 of the in-game panel, the cash shop (movie "cashshop"). It answers whether it is shown from its
// own flag, not from its movie. The widget itself grows with its feature; the panel creates it and gives it its
// movie.
#include "GameClient/UI/Framework/QuillmarshUIBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/OwnShownFlag.h"

class CashShopUI_cl : public UIObjectOf<CashShopUI_cl, OwnShownFlag<QuillmarshUIBase_cl>>
{
public:
    static constexpr int32_t kWidgetIndex = 16;

    static constexpr const char* kClassName = "CashShopUI_cl";
};
