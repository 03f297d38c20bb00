#pragma once
// Dialog type 87 of the in-game panel (movie "couponinput"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"

class CouponInputDialog_cl : public UIObjectOf<CouponInputDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "CouponInputDialog_cl";
    static constexpr int32_t kDialogType = 87;
};
