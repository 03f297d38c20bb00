#pragma once
// Dialog type 40 of the in-game panel (movie "help"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class HelpDialog_cl : public UIObjectOf<HelpDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "HelpDialog_cl";
    static constexpr int32_t kDialogType = 40;
    static constexpr DialogSlot kSlot{{u"help"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kOnDemand};
};
