#pragma once
// Dialog type 68 of the in-game panel (movie "broochcompose"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"

class BroachComposeDialog_cl : public QuillmarshDialogBase_cl
{
public:
    const char* GetClassName() const override { return "BroachComposeDialog_cl"; }
};
