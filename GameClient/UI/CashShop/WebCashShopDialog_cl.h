#pragma once
// Dialog type 93 of the in-game panel (movie "webcashshop"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"

class WebCashShopDialog_cl : public UIObjectOf<WebCashShopDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "WebCashShopDialog_cl";
    static constexpr int32_t kDialogType = 93;
};
