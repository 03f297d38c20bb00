#pragma once
// Dialog type 24 of the in-game panel (movie "addfriend"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"

class AddFriendDialog_cl : public QuillmarshDialogBase_cl
{
public:
    const char* GetClassName() const override { return "AddFriendDialog_cl"; }
};
