#pragma once
// Dialog type 60 of the in-game panel (movie "helppopup"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"

class HelpPopupDialog_cl : public QuillmarshDialogBase_cl
{
public:
    const char* GetClassName() const override { return "HelpPopupDialog_cl"; }
};
