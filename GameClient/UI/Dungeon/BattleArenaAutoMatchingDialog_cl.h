#pragma once
// Dialog type 91 of the in-game panel (movie "battleautomatching"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"

class BattleArenaAutoMatchingDialog_cl : public QuillmarshDialogBase_cl
{
public:
    const char* GetClassName() const override { return "BattleArenaAutoMatchingDialog_cl"; }
};
