#pragma once
// Dialog type 72 of the in-game panel (movie "gacharesult"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"

class GachaResultDialog_cl : public QuillmarshDialogBase_cl
{
public:
    const char* GetClassName() const override { return "GachaResultDialog_cl"; }
};
