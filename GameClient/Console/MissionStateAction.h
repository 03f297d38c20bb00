#pragma once
// The developer console command "MissionState": logs the daily missions as the mission manager keeps them, in
// display order ("MissionState>> daily ..."), and the missions the quest tracker shows ("MissionState>> tracker
// ..."), and the player's collections ("MissionState>> collection ...").
#include <memory>

#include "Platform/Engine/VAction.h"

class MissionStateAction : public VAction
{
public:
    static std::unique_ptr<VAction> Create() { return std::make_unique<MissionStateAction>(); }
    bool Do(const VArgList&) override;
};
