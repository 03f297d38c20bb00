#pragma once
// Dialog type 66 of the in-game panel (movie "brooch"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"

class BroachDialog_cl : public UIObjectOf<BroachDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "BroachDialog_cl";
    static constexpr int32_t kDialogType = 66;
};
