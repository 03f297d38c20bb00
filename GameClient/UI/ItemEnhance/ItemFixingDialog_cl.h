#pragma once
// Dialog type 67 of the in-game panel (movie "Fixing"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"

class ItemFixingDialog_cl : public UIObjectOf<ItemFixingDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "ItemFixingDialog_cl";
    static constexpr int32_t kDialogType = 67;
};
