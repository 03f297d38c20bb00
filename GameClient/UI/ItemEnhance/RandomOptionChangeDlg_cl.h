#pragma once
// Dialog type 84 of the in-game panel (movie "itemOptionChange"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"

class RandomOptionChangeDlg_cl : public QuillmarshDialogBase_cl
{
public:
    const char* GetClassName() const override { return "RandomOptionChangeDlg_cl"; }
};
