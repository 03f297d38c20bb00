#pragma once
// HUD widget 13 of the in-game panel (movie "upgraderesult"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshUIBase_cl.h"

class UpgradeResultUI_cl : public QuillmarshUIBase_cl
{
public:
    const char* GetClassName() const override { return "UpgradeResultUI_cl"; }
};
