#pragma once
// Dialog type 40 of the in-game panel (movie "help"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"

class HelpDialog_cl : public QuillmarshDialogBase_cl
{
public:
    const char* GetClassName() const override { return "HelpDialog_cl"; }
};
