#pragma once
// Dialog type 5 of the in-game panel (movie "shop"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"

class ShopDialog_cl : public QuillmarshDialogBase_cl
{
public:
    const char* GetClassName() const override { return "ShopDialog_cl"; }
};
