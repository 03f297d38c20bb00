#pragma once
// Dialog type 76 of the in-game panel (movie "leagueinven"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"

class LeagueInventoryDialog_cl : public QuillmarshDialogBase_cl
{
public:
    const char* GetClassName() const override { return "LeagueInventoryDialog_cl"; }
};
