#pragma once
// Dialog type 90 of the in-game panel (movie "battlearena"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"

class BattleArenaDialog_cl : public UIObjectOf<BattleArenaDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "BattleArenaDialog_cl";
    static constexpr int32_t kDialogType = 90;
};
