#pragma once
// Dialog type 58 of the in-game panel (movie "leaguesupport"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"

class LeagueApplicantDialog_cl : public QuillmarshDialogBase_cl
{
public:
    const char* GetClassName() const override { return "LeagueApplicantDialog_cl"; }
};
