#pragma once
// Dialog type 16 of the in-game panel (movie "status"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"

class StatusDialog_cl : public QuillmarshDialogBase_cl
{
public:
    const char* GetClassName() const override { return "StatusDialog_cl"; }
};
