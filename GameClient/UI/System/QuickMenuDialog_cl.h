#pragma once
// Dialog type 32 of the in-game panel (movie "quickmenu"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"

class QuickMenuDialog_cl : public QuillmarshDialogBase_cl
{
public:
    const char* GetClassName() const override { return "QuickMenuDialog_cl"; }
};
