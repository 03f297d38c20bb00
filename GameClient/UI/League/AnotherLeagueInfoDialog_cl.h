#pragma once
// Dialog type 57 of the in-game panel (movie "leagueinformation"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"

class AnotherLeagueInfoDialog_cl : public QuillmarshDialogBase_cl
{
public:
    const char* GetClassName() const override { return "AnotherLeagueInfoDialog_cl"; }
};
