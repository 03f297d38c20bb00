#pragma once
// Dialog type 64 of the in-game panel (movie "exchange"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"

class ExchangeDialog_cl : public UIObjectOf<ExchangeDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr int32_t kDialogType = 64;

    static constexpr const char* kClassName = "ExchangeDialog_cl";
};
