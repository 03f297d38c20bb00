#pragma once
// Dialog type 7 of the in-game panel (movie "upgrade"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"

class UpgradeDialog_cl : public UIObjectOf<UpgradeDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "UpgradeDialog_cl";
    static constexpr int32_t kDialogType = 7;
};
