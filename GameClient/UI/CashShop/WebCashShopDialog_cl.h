#pragma once
// Dialog type 93 of the in-game panel (movie "webcashshop"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"

class WebCashShopDialog_cl : public QuillmarshDialogBase_cl
{
public:
    const char* GetClassName() const override { return "WebCashShopDialog_cl"; }
};
