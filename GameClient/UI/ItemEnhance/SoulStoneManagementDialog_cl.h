#pragma once
// Dialog type 89 of the in-game panel (movie "soulstone"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"

class SoulStoneManagementDialog_cl : public UIObjectOf<SoulStoneManagementDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "SoulStoneManagementDialog_cl";
    static constexpr int32_t kDialogType = 89;
};
