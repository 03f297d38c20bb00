#pragma once
// Dialog type 70 of the in-game panel (movie "division"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"

class DisAssembleRewardDlg_cl : public QuillmarshDialogBase_cl
{
public:
    const char* GetClassName() const override { return "DisAssembleRewardDlg_cl"; }
};
