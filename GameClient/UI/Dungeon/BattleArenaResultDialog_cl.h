#pragma once
// Dialog type 92 of the in-game panel (movie "battlearenaresult"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class BattleArenaResultDialog_cl : public UIObjectOf<BattleArenaResultDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "BattleArenaResultDialog_cl";
    static constexpr int32_t kDialogType = 92;
    static constexpr DialogSlot kSlot{
        {u"battlearenaresult"}, {}, DialogSlot::kDialogModalFlags & ~DialogSlot::kAliveOnly, DialogSlot::kOnDemand};
};
