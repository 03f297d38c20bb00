#pragma once
// Dialog type 78 of the in-game panel (movie "force"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"

class ForceDialog_cl : public UIObjectOf<ForceDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "ForceDialog_cl";
    static constexpr int32_t kDialogType = 78;
};
