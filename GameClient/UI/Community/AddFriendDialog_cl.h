#pragma once
// Dialog type 24 of the in-game panel (movie "addfriend"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"

class AddFriendDialog_cl : public UIObjectOf<AddFriendDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "AddFriendDialog_cl";
    static constexpr int32_t kDialogType = 24;
};
