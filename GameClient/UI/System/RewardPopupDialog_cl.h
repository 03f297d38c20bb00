#pragma once
// Dialog type 43 of the in-game panel (movie "rewardwindow"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"

class RewardPopupDialog_cl : public QuillmarshDialogBase_cl
{
public:
    const char* GetClassName() const override { return "RewardPopupDialog_cl"; }
};
