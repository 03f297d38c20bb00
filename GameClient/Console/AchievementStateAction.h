#pragma once
// The developer console command "AchievementState": logs, per category that tracks anything, its achievements in
// id order, "AchievementState>> category(..) open(<id>:<current>/<target> ...) completed(<id> ...) rewarded(<id>
// ...) grade(..)", then the recent changes the achievement dialog has not shown yet, "AchievementState>>
// recent completed(<ids>) rewarded(<ids>)".
#include <memory>

#include "Platform/Engine/VAction.h"

class AchievementStateAction : public VAction
{
public:
    static std::unique_ptr<VAction> Create() { return std::make_unique<AchievementStateAction>(); }
    bool Do(const VArgList&) override;
};
