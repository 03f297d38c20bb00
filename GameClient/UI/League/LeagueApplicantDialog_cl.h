#pragma once
// Dialog type 58 of the in-game panel (movie "leaguesupport"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"

class LeagueApplicantDialog_cl : public UIObjectOf<LeagueApplicantDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "LeagueApplicantDialog_cl";
    static constexpr int32_t kDialogType = 58;
};
