#pragma once
// Dialog type 49 of the in-game panel (movie "regionalmovement"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"

class RegionalMovementDialog_cl : public QuillmarshDialogBase_cl
{
public:
    const char* GetClassName() const override { return "RegionalMovementDialog_cl"; }
};
