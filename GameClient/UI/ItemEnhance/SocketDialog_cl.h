#pragma once
// Dialog type 27 of the in-game panel (movie "socket"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"

class SocketDialog_cl : public UIObjectOf<SocketDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "SocketDialog_cl";
    static constexpr int32_t kDialogType = 27;
};
