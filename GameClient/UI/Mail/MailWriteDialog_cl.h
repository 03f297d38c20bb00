#pragma once
// Dialog type 29 of the in-game panel (movie "mailwrite"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"

class MailWriteDialog_cl : public UIObjectOf<MailWriteDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "MailWriteDialog_cl";
    static constexpr int32_t kDialogType = 29;
};
