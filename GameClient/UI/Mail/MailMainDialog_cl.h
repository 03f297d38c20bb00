#pragma once
// Dialog type 28 of the in-game panel (movie "mail"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"

class MailMainDialog_cl : public UIObjectOf<MailMainDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "MailMainDialog_cl";
    static constexpr int32_t kDialogType = 28;
};
