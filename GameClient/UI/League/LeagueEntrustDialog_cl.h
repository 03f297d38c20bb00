#pragma once
// Dialog type 77 of the in-game panel (movie "leagueentrust"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"

class LeagueEntrustDialog_cl : public QuillmarshDialogBase_cl
{
public:
    const char* GetClassName() const override { return "LeagueEntrustDialog_cl"; }
};
