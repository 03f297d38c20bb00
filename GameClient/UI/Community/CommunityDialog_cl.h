#pragma once
// Dialog type 23 of the in-game panel (movie "community"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"

class CommunityDialog_cl : public UIObjectOf<CommunityDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "CommunityDialog_cl";
    static constexpr int32_t kDialogType = 23;
};
