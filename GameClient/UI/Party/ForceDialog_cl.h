#pragma once
// Dialog type 78 of the in-game panel (movie "force"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"

class ForceDialog_cl : public QuillmarshDialogBase_cl
{
public:
    const char* GetClassName() const override { return "ForceDialog_cl"; }
};
