#pragma once
// Dialog type 63 of the in-game panel (movie "cashskillinitializepopup"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class SkillResetDialog_cl : public UIObjectOf<SkillResetDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "SkillResetDialog_cl";
    static constexpr int32_t kDialogType = 63;
    static constexpr DialogSlot kSlot{
        {u"cashskillinitializepopup"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kOnDemand};
};
