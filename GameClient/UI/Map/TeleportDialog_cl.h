#pragma once
// Dialog type 96 of the in-game panel (movie "transport"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"

class TeleportDialog_cl : public UIObjectOf<TeleportDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "TeleportDialog_cl";
    static constexpr int32_t kDialogType = 96;
};
