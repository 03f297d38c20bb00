#pragma once
// What the raid opening times use of the program: the in-game panel and the raid alarm on the minimap's
// help-alarm clip, each found anew on every call.
#include "GameClient/Manager/IRaidOpenTimeView.h"

class RaidAlarmWindows final : public IRaidOpenTimeView
{
public:
    static RaidAlarmWindows& GetInstance();

    bool HasInGamePanel() const override;
    void SetVisibleRaidAlarm(bool visible) override;
    void SetVisibleRaidAlarmText(bool visible) override;
    void SetRaidAlarmText(uint16_t textId, int32_t minutesLeft) override;
};
