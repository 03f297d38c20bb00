#pragma once
// The booster manager's HUD: the in-game panel's booster icons with their time texts and its tooltip, and the
// server clock, each found anew on every call.
#include "GameClient/Manager/IBoosterView.h"

class BoosterWindows final : public IBoosterView
{
public:
    static BoosterWindows& GetInstance();

    bool IsServerTimeKnown() const override;
    bool HasBuffArea() const override;
    void AddBuffIcon(BoosterInfo& booster) override;
    void SetBuffTime(BoosterInfo& booster) override;
    void RemoveBuffIcon(uint16_t boosterId) override;
    void RemoveBoosterTooltip() override;
    void RefreshExchangeBoosters(bool withRegisterLimit) override;
};
