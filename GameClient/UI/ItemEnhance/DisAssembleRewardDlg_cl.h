#pragma once
// Dialog type 70 of the in-game panel (movie "division"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"

class DisAssembleRewardDlg_cl : public UIObjectOf<DisAssembleRewardDlg_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "DisAssembleRewardDlg_cl";
    static constexpr int32_t kDialogType = 70;
};
