#pragma once
// Dialog type 71 of the in-game panel (movie "gachapopup"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"

class GachaUseDialog_cl : public QuillmarshDialogBase_cl
{
public:
    const char* GetClassName() const override { return "GachaUseDialog_cl"; }
};
