#pragma once
// Dialog type 21 of the in-game panel (movie "production"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"

class ProductionDialog_cl : public UIObjectOf<ProductionDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "ProductionDialog_cl";
    static constexpr int32_t kDialogType = 21;
};
