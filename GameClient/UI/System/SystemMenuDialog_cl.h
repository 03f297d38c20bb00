#pragma once
// Dialog type 36 of the in-game panel (movie "systemmenu"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"

class SystemMenuDialog_cl : public QuillmarshDialogBase_cl
{
public:
    static constexpr int32_t kDialogType = 36;

    const char* GetClassName() const override { return "SystemMenuDialog_cl"; }
};
