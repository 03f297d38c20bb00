#pragma once
// The league window, the base of the league information dialog that the in-game panel creates as dialog type
// 55. The window itself grows with its feature.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"

class LeagueInfoDialog_cl : public QuillmarshDialogBase_cl
{
public:
    const char* GetClassName() const override { return "LeagueInfoDialog_cl"; }
};
