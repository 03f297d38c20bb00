#pragma once
// Dialog type 4 of the in-game panel (movie "hotkey"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"

class QuickSlotDialog_cl : public QuillmarshDialogBase_cl
{
public:
    const char* GetClassName() const override { return "QuickSlotDialog_cl"; }
    // Shows or hides the bar's hot-key toggle.
    void SetHotKeyUseToggle(bool use) { InvokeRoot("SetHotKeyToggleUI", VScaleformValueArg{use}); }
};
