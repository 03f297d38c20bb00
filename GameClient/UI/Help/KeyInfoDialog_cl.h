#pragma once
// Dialog type 69 of the in-game panel (movie "operatingguide"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"

class KeyInfoDialog_cl : public QuillmarshDialogBase_cl
{
public:
    const char* GetClassName() const override { return "KeyInfoDialog_cl"; }
};
