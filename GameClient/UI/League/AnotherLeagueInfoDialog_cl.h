#pragma once
// Dialog type 57 of the in-game panel (movie "leagueinformation"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class AnotherLeagueInfoDialog_cl : public UIObjectOf<AnotherLeagueInfoDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "AnotherLeagueInfoDialog_cl";
    static constexpr int32_t kDialogType = 57;
    static constexpr DialogSlot kSlot{{u"leagueinformation"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kOnDemand};
};
