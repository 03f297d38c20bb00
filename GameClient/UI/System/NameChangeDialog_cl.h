#pragma once
// Dialog type 62 of the in-game panel (movie "cashnamechangepopup"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"

class NameChangeDialog_cl : public QuillmarshDialogBase_cl
{
public:
    const char* GetClassName() const override { return "NameChangeDialog_cl"; }
};
