#pragma once
// Dialog type 9 of the in-game panel (movie "chatting"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"

class ChattingDialog_cl : public QuillmarshDialogBase_cl
{
public:
    const char* GetClassName() const override { return "ChattingDialog_cl"; }
};
