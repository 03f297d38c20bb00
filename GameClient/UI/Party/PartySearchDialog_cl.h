#pragma once
// Dialog type 45 of the in-game panel (movie "partysearch"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"

class PartySearchDialog_cl : public QuillmarshDialogBase_cl
{
public:
    const char* GetClassName() const override { return "PartySearchDialog_cl"; }
};
