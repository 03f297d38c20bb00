#pragma once
// Dialog type 2 of the in-game panel (movie "bank"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"

class BankDialog_cl : public QuillmarshDialogBase_cl
{
public:
    const char* GetClassName() const override { return "BankDialog_cl"; }
};
