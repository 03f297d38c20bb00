#pragma once
// Dialog type 10 of the in-game panel (movie "party"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"

class PartyDialog_cl : public QuillmarshDialogBase_cl
{
public:
    const char* GetClassName() const override { return "PartyDialog_cl"; }
};
