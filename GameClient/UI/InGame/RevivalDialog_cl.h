#pragma once
// Dialog type 17 of the in-game panel (movie "revival"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"

class RevivalDialog_cl : public QuillmarshDialogBase_cl
{
public:
    const char* GetClassName() const override { return "RevivalDialog_cl"; }
};
