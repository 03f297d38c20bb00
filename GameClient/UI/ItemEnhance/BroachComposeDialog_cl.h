#pragma once
// Dialog type 68 of the in-game panel (movie "broochcompose"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"

class BroachComposeDialog_cl : public UIObjectOf<BroachComposeDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "BroachComposeDialog_cl";
    static constexpr int32_t kDialogType = 68;
};
