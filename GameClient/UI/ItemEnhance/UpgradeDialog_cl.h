#pragma once
// Dialog type 7 of the in-game panel (movie "upgrade"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"

class UpgradeDialog_cl : public QuillmarshDialogBase_cl
{
public:
    const char* GetClassName() const override { return "UpgradeDialog_cl"; }
};
