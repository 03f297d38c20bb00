#pragma once
// Dialog type 42 of the in-game panel (movie "characterinfo"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"

class AnotherInfoDialog_cl : public QuillmarshDialogBase_cl
{
public:
    const char* GetClassName() const override { return "AnotherInfoDialog_cl"; }
};
