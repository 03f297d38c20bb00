/*
 * Turns each raid alarm request into one call of the like-named function in the minimap's
 * Scaleform movie. The setters share one helper that looks the minimap up again every time, so no
 * window pointer is kept between calls.
 */
#include "GameClient/Scene/RaidAlarmWindows.h"

#include "GameClient/Text/UIText.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Map/MiniMapControl_cl.h"

namespace
{
constexpr std::string_view kRaidAlarmClip = "HelpAlarm";

// Without a minimap the call is dropped, not queued: nothing here repeats it once the minimap
// exists.
void InvokeRaidAlarm(std::string_view function, const VScaleformValueArg& args)
{
    if (const MiniMapControl_cl* minimap = FindDialog<MiniMapControl_cl>())
        minimap->InvokeMovie(kRaidAlarmClip, function, args);
}
} // namespace

RaidAlarmWindows& RaidAlarmWindows::GetInstance()
{
    static RaidAlarmWindows instance;
    return instance;
}

bool RaidAlarmWindows::HasInGamePanel() const
{
    return GetInGamePanel() != nullptr;
}

void RaidAlarmWindows::SetVisibleRaidAlarm(bool visible)
{
    InvokeRaidAlarm("SetVisibleRaidAlarm", VScaleformValueArg{VScaleformValue(visible)});
}

void RaidAlarmWindows::SetVisibleRaidAlarmText(bool visible)
{
    InvokeRaidAlarm("SetVisibleRaidAlarmText", VScaleformValueArg{VScaleformValue(visible)});
}

void RaidAlarmWindows::SetRaidAlarmText(uint16_t textId, int32_t minutesLeft)
{
    // With minutesLeft 5, a text such as "Opens in {0}" becomes "Opens in 5".
    const std::u16string text = ReplaceAll(GetUIString(textId), u"{0}", DecimalText(minutesLeft));
    InvokeRaidAlarm("SetRaidAlarmText", VScaleformValueArg{VScaleformValue(text)});
}
