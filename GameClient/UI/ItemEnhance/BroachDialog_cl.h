#pragma once
// Dialog type 66 of the in-game panel (movie "brooch"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"

class BroachDialog_cl : public QuillmarshDialogBase_cl
{
public:
    const char* GetClassName() const override { return "BroachDialog_cl"; }
};
