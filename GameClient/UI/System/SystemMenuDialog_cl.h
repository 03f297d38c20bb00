#pragma once
// Dialog type 36 of the in-game panel (movie "systemmenu"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"

class SystemMenuDialog_cl : public UIObjectOf<SystemMenuDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr int32_t kDialogType = 36;

    static constexpr const char* kClassName = "SystemMenuDialog_cl";
};
