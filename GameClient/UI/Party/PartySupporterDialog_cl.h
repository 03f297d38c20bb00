#pragma once
// Dialog type 46 of the in-game panel (movie "partyfind"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"

class PartySupporterDialog_cl : public UIObjectOf<PartySupporterDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "PartySupporterDialog_cl";
    static constexpr int32_t kDialogType = 46;
};
