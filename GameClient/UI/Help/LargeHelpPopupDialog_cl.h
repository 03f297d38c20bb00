#pragma once
// Dialog type 48 of the in-game panel (movie "tutorialbigpopup"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"

class LargeHelpPopupDialog_cl : public QuillmarshDialogBase_cl
{
public:
    const char* GetClassName() const override { return "LargeHelpPopupDialog_cl"; }
};
