#pragma once
// Dialog type 65 of the in-game panel (movie "sealing"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"

class ItemSealingDialog_cl : public QuillmarshDialogBase_cl
{
public:
    const char* GetClassName() const override { return "ItemSealingDialog_cl"; }
};
