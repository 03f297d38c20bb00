#pragma once
// What the booster manager asks of the layers above it, handed in by start-up: the server clock's set flag and
// the in-game panel's booster icons and tooltip, and the exchange dialog's booster lines. Each HUD call does nothing
// while the panel is absent.
#include <cstdint>

struct BoosterInfo;

class IBoosterView
{
public:
    virtual ~IBoosterView() = default;

    virtual bool IsServerTimeKnown() const = 0;
    // The panel exists and its movie has the booster icon area.
    virtual bool HasBuffArea() const = 0;
    virtual void AddBuffIcon(BoosterInfo& booster) = 0;
    // Also stores the number shown in the booster's shown value.
    virtual void SetBuffTime(BoosterInfo& booster) = 0;
    virtual void RemoveBuffIcon(uint16_t boosterId) = 0;
    // Removes the panel's tooltip while it shows a booster.
    virtual void RemoveBoosterTooltip() = 0;
    // While the exchange dialog is open on its registrations tab: its booster lines are drawn again and, with the
    // flag, its registration count and limit.
    virtual void RefreshExchangeBoosters(bool withRegisterLimit) = 0;
};
