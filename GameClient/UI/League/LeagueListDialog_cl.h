#pragma once
// Dialog type 56 of the in-game panel (movie "leagueranking"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"

class LeagueListDialog_cl : public QuillmarshDialogBase_cl
{
public:
    const char* GetClassName() const override { return "LeagueListDialog_cl"; }
};
