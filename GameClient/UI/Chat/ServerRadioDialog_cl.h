#pragma once
// Dialog type 61 of the in-game panel (movie "cashradiopopup"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"

class ServerRadioDialog_cl : public QuillmarshDialogBase_cl
{
public:
    const char* GetClassName() const override { return "ServerRadioDialog_cl"; }
};
