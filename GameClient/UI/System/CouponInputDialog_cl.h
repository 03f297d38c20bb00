#pragma once
// Dialog type 87 of the in-game panel (movie "couponinput"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"

class CouponInputDialog_cl : public QuillmarshDialogBase_cl
{
public:
    const char* GetClassName() const override { return "CouponInputDialog_cl"; }
};
