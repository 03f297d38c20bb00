#pragma once
// Dialog type 46 of the in-game panel (movie "partyfind"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"

class PartySupporterDialog_cl : public QuillmarshDialogBase_cl
{
public:
    const char* GetClassName() const override { return "PartySupporterDialog_cl"; }
};
