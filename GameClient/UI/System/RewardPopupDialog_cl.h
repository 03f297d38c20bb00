#pragma once
// Dialog type 43 of the in-game panel (movie "rewardwindow"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"

class RewardPopupDialog_cl : public UIObjectOf<RewardPopupDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "RewardPopupDialog_cl";
    static constexpr int32_t kDialogType = 43;
};
