#pragma once
// Dialog type 89 of the in-game panel (movie "soulstone"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"

class SoulStoneManagementDialog_cl : public QuillmarshDialogBase_cl
{
public:
    const char* GetClassName() const override { return "SoulStoneManagementDialog_cl"; }
};
