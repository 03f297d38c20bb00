#pragma once
// Dialog type 96 of the in-game panel (movie "transport"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"

class TeleportDialog_cl : public QuillmarshDialogBase_cl
{
public:
    const char* GetClassName() const override { return "TeleportDialog_cl"; }
};
