#pragma once
// Dialog type 72 of the in-game panel (movie "gacharesult"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"

class GachaResultDialog_cl : public UIObjectOf<GachaResultDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "GachaResultDialog_cl";
    static constexpr int32_t kDialogType = 72;
};
