#pragma once
// Dialog type 60 of the in-game panel (movie "helppopup"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class HelpPopupDialog_cl : public UIObjectOf<HelpPopupDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "HelpPopupDialog_cl";
    static constexpr int32_t kDialogType = 60;
    static constexpr DialogSlot kSlot{{u"helppopup"},
                                      {},
                                      (DialogSlot::kDialogOnScreenFlags & ~DialogSlot::kKeepOpen) |
                                          DialogSlot::kEscape | DialogSlot::kAliveOnly,
                                      DialogSlot::kOnDemand};
};
