#pragma once
// Dialog type 77 of the in-game panel (movie "leagueentrust"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class LeagueEntrustDialog_cl : public UIObjectOf<LeagueEntrustDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "LeagueEntrustDialog_cl";
    static constexpr int32_t kDialogType = 77;
    static constexpr DialogSlot kSlot{{u"leagueentrust"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kOnDemand};
};
