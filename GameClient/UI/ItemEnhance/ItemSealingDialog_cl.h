#pragma once
// Dialog type 65 of the in-game panel (movie "sealing"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"

class ItemSealingDialog_cl : public UIObjectOf<ItemSealingDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "ItemSealingDialog_cl";
    static constexpr int32_t kDialogType = 65;
};
