#pragma once
// Dialog type 67 of the in-game panel (movie "Fixing"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"

class ItemFixingDialog_cl : public QuillmarshDialogBase_cl
{
public:
    const char* GetClassName() const override { return "ItemFixingDialog_cl"; }
};
