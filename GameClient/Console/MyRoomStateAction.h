#pragma once
// The developer console command "MyRoomState": logs the personal room as the client sees it, "MyRoomState>>
// in(..) mine(..) owner(..) index(<low>,<high>) setting(<selected>:<name>) board(<recommends>,<favourites>)
// pollens(<index>:<item> ...) own(<count>)", then the notice board's store, "MyRoomState>> posts(<writer> ...)
// post(<writer>:<text>) favourites(<ids>) ranking(<first>,<second>,<loaded>)".
#include <memory>

#include "Platform/Engine/VAction.h"

class MyRoomStateAction : public VAction
{
public:
    static std::unique_ptr<VAction> Create() { return std::make_unique<MyRoomStateAction>(); }
    bool Do(const VArgList&) override;
};
