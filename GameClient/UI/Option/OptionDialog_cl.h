#pragma once
// Dialog type 41 of the in-game panel (movie "optionSetting"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"

class OptionDialog_cl : public QuillmarshDialogBase_cl
{
public:
    const char* GetClassName() const override { return "OptionDialog_cl"; }
};
