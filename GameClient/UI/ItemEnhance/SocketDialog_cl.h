#pragma once
// Dialog type 27 of the in-game panel (movie "socket"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"

class SocketDialog_cl : public QuillmarshDialogBase_cl
{
public:
    const char* GetClassName() const override { return "SocketDialog_cl"; }
};
