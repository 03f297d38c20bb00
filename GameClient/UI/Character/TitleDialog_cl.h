#pragma once
// Dialog type 22 of the in-game panel (movie "title"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"

class TitleDialog_cl : public QuillmarshDialogBase_cl
{
public:
    const char* GetClassName() const override { return "TitleDialog_cl"; }
};
