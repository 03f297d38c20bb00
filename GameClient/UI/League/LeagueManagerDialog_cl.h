#pragma once
// Dialog type 37 of the in-game panel (movie "leaguemanagement"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"

class LeagueManagerDialog_cl : public QuillmarshDialogBase_cl
{
public:
    const char* GetClassName() const override { return "LeagueManagerDialog_cl"; }
};
