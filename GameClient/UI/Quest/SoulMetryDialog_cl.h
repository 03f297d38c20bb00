#pragma once
// Dialog type 34 of the in-game panel (movie "soulmetry"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"

class SoulMetryDialog_cl : public QuillmarshDialogBase_cl
{
public:
    const char* GetClassName() const override { return "SoulMetryDialog_cl"; }
};
