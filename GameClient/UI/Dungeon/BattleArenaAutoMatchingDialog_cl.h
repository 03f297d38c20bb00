#pragma once
// Dialog type 91 of the in-game panel (movie "battleautomatching"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"

class BattleArenaAutoMatchingDialog_cl : public UIObjectOf<BattleArenaAutoMatchingDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "BattleArenaAutoMatchingDialog_cl";
    static constexpr int32_t kDialogType = 91;
};
