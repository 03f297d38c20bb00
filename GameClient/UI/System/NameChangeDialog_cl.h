#pragma once
// Dialog type 62 of the in-game panel (movie "cashnamechangepopup"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class NameChangeDialog_cl : public UIObjectOf<NameChangeDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "NameChangeDialog_cl";
    static constexpr int32_t kDialogType = 62;
    static constexpr DialogSlot kSlot{
        {u"cashnamechangepopup"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kOnDemand};
};
