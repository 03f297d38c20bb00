#pragma once
// Dialog type 21 of the in-game panel (movie "production"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"

class ProductionDialog_cl : public QuillmarshDialogBase_cl
{
public:
    const char* GetClassName() const override { return "ProductionDialog_cl"; }
};
