#pragma once
// Dialog type 53 of the in-game panel (movie "helper"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"

class HelperInfoDialog_cl : public QuillmarshDialogBase_cl
{
public:
    const char* GetClassName() const override { return "HelperInfoDialog_cl"; }
};
