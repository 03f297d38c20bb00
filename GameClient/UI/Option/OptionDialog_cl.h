#pragma once
// Dialog type 41 of the in-game panel (movie "optionSetting"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"

class OptionDialog_cl : public UIObjectOf<OptionDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "OptionDialog_cl";
    static constexpr int32_t kDialogType = 41;
};
