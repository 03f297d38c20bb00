#pragma once
// Dialog type 23 of the in-game panel (movie "community"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"

class CommunityDialog_cl : public QuillmarshDialogBase_cl
{
public:
    const char* GetClassName() const override { return "CommunityDialog_cl"; }
};
