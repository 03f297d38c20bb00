#pragma once
// What the raid opening times ask of the layers above them, handed in by start-up: whether the in-game panel
// exists, and the raid alarm of the minimap widget. Each alarm call does nothing while the minimap is absent.
#include <cstdint>

class IRaidOpenTimeView
{
public:
    virtual ~IRaidOpenTimeView() = default;

    virtual bool HasInGamePanel() const = 0;
    virtual void SetVisibleRaidAlarm(bool visible) = 0;
    virtual void SetVisibleRaidAlarmText(bool visible) = 0;
    // The UI text of the id with "{0}" replaced by the minutes left.
    virtual void SetRaidAlarmText(uint16_t textId, int32_t minutesLeft) = 0;
};
