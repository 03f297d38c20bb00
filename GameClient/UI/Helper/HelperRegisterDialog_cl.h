#pragma once
// Dialog type 54 of the in-game panel (movie "registerhelper"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"

class HelperRegisterDialog_cl : public QuillmarshDialogBase_cl
{
public:
    const char* GetClassName() const override { return "HelperRegisterDialog_cl"; }
};
