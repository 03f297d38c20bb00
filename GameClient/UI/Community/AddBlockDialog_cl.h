#pragma once
// Dialog type 25 of the in-game panel (movie "blockfriend"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"

class AddBlockDialog_cl : public UIObjectOf<AddBlockDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "AddBlockDialog_cl";
    static constexpr int32_t kDialogType = 25;
};
