#pragma once
// Gold on the ground: a start burst, a loop that follows it while it lies there, an end burst and a gain
// effect on the local player when it is picked up.
#include "GameClient/GameObject/World/IVDropUnit.h"

class VDropUnit_Gold : public IVDropUnit
{
public:
    static constexpr const char* kStartEffect = "FXs/Common/Drop_Gold_01_Start_All.vpfx";
    static constexpr const char* kLoopEffect = "FXs/Common/Drop_Gold_01_Loop_All.vpfx";
    static constexpr const char* kEndEffect = "FXs/Common/Drop_Gold_01_End_All.vpfx";
    static constexpr const char* kGainLinkEffect = "FXs/Common/Drop_Gold_01_Gain_All";

    bool Drop(const hkvVec3& point) override;
    bool Land(const hkvVec3& point) override;
    bool Pickup(const hkvVec3& point) override;
};
