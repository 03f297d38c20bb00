#pragma once
// Dialog type 54 of the in-game panel (movie "registerhelper"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"

class HelperRegisterDialog_cl : public UIObjectOf<HelperRegisterDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "HelperRegisterDialog_cl";
    static constexpr int32_t kDialogType = 54;
};
