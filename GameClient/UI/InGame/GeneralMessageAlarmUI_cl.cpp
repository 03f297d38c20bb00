/*
 * Carries alarm traffic both ways between the game and the notification bar's movie. Outgoing
 * methods pack their values into a call on the movie's root clip and store nothing about icons or
 * messages. Incoming movie events are matched by name through kCallbacks to the underscore
 * handlers, which read one number and pass it to the public On... methods. Those look the alarm up
 * in CGeneralMessageAlarmManager by that key, so the keys given to AddMessegeIcon must be the
 * manager's own. The only state kept is the visibility flag, and the tooltip dialog is shared with
 * other widgets, so it is cleared before use.
 */
#include "GameClient/UI/InGame/GeneralMessageAlarmUI_cl.h"

#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/SystemHelp/CGeneralMessageAlarmManager.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

#include <string_view>

namespace
{
// Alarm types whose icon stays after its dialog was opened.
bool KeepsIconWhenOpened(int32_t type)
{
    return type == 1 || type == 12;
}

void RemoveTooltip()
{
    // The dialog may not exist, in which case there is no tooltip to take away.
    if (ToolTip_cl* tooltip = FindDialog<ToolTip_cl>()) tooltip->RemoveTooltip(false);
}

// A call without arguments yields -1, which the icon handlers drop as a negative key.
int32_t FirstNumber(const VOnExternalInterfaceCall& call)
{
    return call.m_iArgCount > 0 ? call.Arg(0).GetInt() : -1;
}
} // namespace

// The strings must match the names the movie sends, spelling included, or the event finds no
// handler.
const MovieCallbackRows<GeneralMessageAlarmUI_cl> GeneralMessageAlarmUI_cl::kCallbacks = {
    {"onTotalMessegeBoxClick", 1, &GeneralMessageAlarmUI_cl::_OnTotalMessegeBoxClick},
    {"onMessegeIconClick", 1, &GeneralMessageAlarmUI_cl::_OnMessegeIconClick},
    {"onMessegeIconOver", 1, &GeneralMessageAlarmUI_cl::_OnMessegeIconOver},
    {"onMessegeIconOut", 1, &GeneralMessageAlarmUI_cl::_OnMessegeIconOut},
};

void GeneralMessageAlarmUI_cl::OnValueRegistered(const char* name)
{
    UIObjectOf::OnValueRegistered(name);
    // The movie's root clip has to be registered before it can take calls, so the display time is
    // sent at this point and not earlier. Other registered names pass by.
    if (name && GetRootClipName() == name)
        InvokeRoot("SetMessegeBoxTime", VScaleformValueArg{VScaleformValue(kMessageBoxSeconds)});
}

void GeneralMessageAlarmUI_cl::SetVisible(bool show)
{
    // This stands before the unchanged check, so a repeated hide still clears a tooltip left on
    // the screen.
    if (!show) RemoveTooltip();
    if (show == m_bVisible) return;
    m_bVisible = show;
    InvokeRoot("TotalmessegedeviceToggleUI", VScaleformValueArg{VScaleformValue(show)});
}

void GeneralMessageAlarmUI_cl::SetMessegeBox(int32_t icon, const std::u16string& title, const std::u16string& text,
                                             int32_t type) const
{
    // Both parts are needed: a title with no text sends nothing, and neither does a text with no
    // title.
    if (title.empty() || text.empty()) return;
    InvokeRoot("SetMessegeBox", VScaleformValueArg{VScaleformValue(icon), VScaleformValue(title), VScaleformValue(text),
                                                   VScaleformValue(type)});
}

void GeneralMessageAlarmUI_cl::AddMessegeIcon(int32_t icon, int32_t value, int32_t key) const
{
    InvokeRoot("AddMessegeIcon", VScaleformValueArg{VScaleformValue(icon), VScaleformValue(value), VScaleformValue(key)});
}

void GeneralMessageAlarmUI_cl::UpdateMessegeIcon(int32_t key, int32_t value) const
{
    InvokeRoot("UpdateMessegeIcon", VScaleformValueArg{VScaleformValue(key), VScaleformValue(value)});
}

void GeneralMessageAlarmUI_cl::DeleteMessegeIcon(int32_t key) const
{
    InvokeRoot("DeleteMessegeIcon", VScaleformValueArg{VScaleformValue(key)});
}

void GeneralMessageAlarmUI_cl::AllDeleteMessegeIcon() const
{
    InvokeRoot("AllDeleteMessegeIcon");
}

void GeneralMessageAlarmUI_cl::SetEtcToggle(bool on) const
{
    InvokeRoot("SetEtcToggle", VScaleformValueArg{VScaleformValue(on)});
}

void GeneralMessageAlarmUI_cl::OnTotalMessegeBoxClick(int32_t type)
{
    // Type 0 opens no dialog.
    if (type != 0) CGeneralMessageAlarmManager::GetInstance().OpenAlarmDialog(type);
}

void GeneralMessageAlarmUI_cl::OnMessegeIconClick(int32_t key)
{
    if (key < 0) return;
    CGeneralMessageAlarmManager& alarms = CGeneralMessageAlarmManager::GetInstance();
    const CGeneralMessageAlarmManager::AlarmEntry* entry = alarms.FindAlarm(key);
    // The icon can outlive its alarm in the manager; such a click is ignored.
    if (!entry) return;
    // The type is copied out first, so nothing after OpenAlarmDialog reads through the entry
    // pointer, even if opening the dialog changes the alarm list.
    const int32_t type = entry->type;
    alarms.OpenAlarmDialog(type);
    if (KeepsIconWhenOpened(type)) return;
    // With the icon's alarm gone, no pointer-out event can be relied on, so the tooltip is taken
    // away explicitly.
    alarms.RemoveAlarm(key);
    RemoveTooltip();
}

void GeneralMessageAlarmUI_cl::OnMessegeIconOver(int32_t key)
{
    if (key < 0) return;
    const CGeneralMessageAlarmManager::AlarmEntry* entry = CGeneralMessageAlarmManager::GetInstance().FindAlarm(key);
    ToolTip_cl* tooltip = FindDialog<ToolTip_cl>();
    if (!entry || !tooltip) return;
    // The previous tooltip goes first, so moving straight from one icon to the next does not
    // depend on an out event in between.
    tooltip->RemoveTooltip(false);
    tooltip->ShowTextTooltip(entry->title.c_str(), entry->text.c_str());
}

void GeneralMessageAlarmUI_cl::OnMessegeIconOut()
{
    RemoveTooltip();
}

void GeneralMessageAlarmUI_cl::_OnTotalMessegeBoxClick(const VOnExternalInterfaceCall& call)
{
    OnTotalMessegeBoxClick(FirstNumber(call));
}

void GeneralMessageAlarmUI_cl::_OnMessegeIconClick(const VOnExternalInterfaceCall& call)
{
    OnMessegeIconClick(FirstNumber(call));
}

void GeneralMessageAlarmUI_cl::_OnMessegeIconOver(const VOnExternalInterfaceCall& call)
{
    OnMessegeIconOver(FirstNumber(call));
}

void GeneralMessageAlarmUI_cl::_OnMessegeIconOut(const VOnExternalInterfaceCall&)
{
    OnMessegeIconOut();
}
