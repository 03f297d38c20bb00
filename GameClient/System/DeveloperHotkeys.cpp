/*
 * Binds developer keys to handler methods through three tables that serve both mapping and
 * polling. MapDeveloperHotkeys enters every row into an input map; PollDeveloperHotkeys later
 * reads the same trigger numbers from that map and calls the handlers of those that fired. The
 * handlers decide whether the user may act and leave the work to the host. A map must have been
 * through the mapping step before polling it can find these keys.
 */
#include "GameClient/System/DeveloperHotkeys.h"

#include "GameClient/System/IDeveloperHotkeyHost.h"
#include "Platform/Engine/VisInput.h"
#include "Platform/Engine/VisInputMap.h"
#include "Platform/OS/TextConvert.h"

#include <span>

namespace
{
// One key binding: the trigger number links the mapped key to its poll, and the control is a key
// code combined with a modifier bit. A new row in a table is both mapped and polled without
// further code.
struct DeveloperHotkeyRow
{
    int32_t trigger;
    uint32_t control;
    void (DeveloperHotkeys::*handler)();
};

// Single presses; at most one runs per frame, the earliest in the table.
constexpr DeveloperHotkeyRow kSinglePressKeys[] = {
    {32, VInputModifier::kCtrl | 238, &DeveloperHotkeys::SectorClearHotkey},    // Ctrl+F2
    {33, VInputModifier::kCtrl | 239, &DeveloperHotkeys::SectorOpenHotkey},     // Ctrl+F3
    {22, VInputModifier::kCtrl | 197, &DeveloperHotkeys::ToggleFastMove},       // Ctrl+F
    {28, VInputModifier::kAlt | 175, &DeveloperHotkeys::ToggleRevisionDisplay}, // Alt+0
    {29, VInputModifier::kAlt | 184, &DeveloperHotkeys::ToggleMemoryDisplay},   // Alt+9
    {67, VInputModifier::kAlt | 183, &DeveloperHotkeys::OnCheckItemTable},      // Alt+8
    {76, VInputModifier::kCtrl | 183, &DeveloperHotkeys::ToggleShowTableIds},   // Ctrl+8
};
// Held keys; every one that is down runs each frame.
constexpr DeveloperHotkeyRow kHeldKeys[] = {
    {16, VInputModifier::kShift | 258, &DeveloperHotkeys::StepAnimationBack},    // Shift+[
    {17, VInputModifier::kShift | 259, &DeveloperHotkeys::StepAnimationForward}, // Shift+]
};
// Checked before anything else, even while a text field has the focus.
constexpr DeveloperHotkeyRow kAlwaysKeys[] = {
    {15, VInputModifier::kShift | 213, &DeveloperHotkeys::PasteClipboardToUi}, // Shift+V
};

constexpr float kHeldThreshold = 0.2f;
constexpr int32_t kSingleHitOnce = 1;
} // namespace

void DeveloperHotkeys::MapDeveloperHotkeys(VInputMap& map)
{
    VKeyboardPC& keyboard = VInputManagerPC::GetKeyboard();
    using Rows = std::span<const DeveloperHotkeyRow>;
    // Spans let one loop walk two arrays of different lengths.
    for (Rows rows : {Rows(kSinglePressKeys), Rows(kAlwaysKeys)})
        for (const DeveloperHotkeyRow& row : rows)
            map.MapInputDeviceControlValueSingleHit(row.trigger, -1, keyboard, row.control, kSingleHitOnce);
    for (const DeveloperHotkeyRow& row : kHeldKeys)
        map.MapInputDeviceControlValue(row.trigger, -1, keyboard, row.control, kHeldThreshold, nullptr, false);
}

void DeveloperHotkeys::PollDeveloperHotkeys(const VInputMap& map)
{
    // With every device at rest no trigger reads anything, and none of the keys below can run.
    if (map.IsAtRest() || !m_host.HasCurrentPanel()) return;
    // There is no return after these keys, so a single press or held key can still run in the same
    // frame.
    for (const DeveloperHotkeyRow& row : kAlwaysKeys)
        if (map.GetTriggerState(row.trigger) != 0) (this->*row.handler)();
    // While the user types, the remaining keys are ignored, so text entry cannot set off a
    // command.
    if (m_host.IsCurrentPanelTextFocus() || m_host.IsChatWriting()) return;
    for (const DeveloperHotkeyRow& row : kSinglePressKeys)
    {
        if (map.GetTriggerState(row.trigger) != 0)
        {
            (this->*row.handler)();
            // Leaving here also skips the held keys: with Ctrl+F2 and Shift+[ in one frame, only
            // the sector handler runs.
            return;
        }
    }
    // With both keys down both handlers run, asking for steps of -0.03 and +0.03 seconds that add
    // up to nothing.
    for (const DeveloperHotkeyRow& row : kHeldKeys)
        if (map.GetTriggerState(row.trigger) != 0) (this->*row.handler)();
}

bool DeveloperHotkeys::IsDeveloper() const
{
    return m_host.GetPermissionLevel() > 0;
}

bool DeveloperHotkeys::IsDeveloperInGame() const
{
    return m_host.IsInGamePanelCurrent() && IsDeveloper();
}

void DeveloperHotkeys::SectorClearHotkey()
{
    // A test client acts on its own monsters directly; any other client changes nothing locally
    // and sends the command as text over the connection.
    if (m_host.IsTestClient())
        m_host.DestroyAllMonsters();
    else
        m_host.SendOperatorCommand(u"/sector clear");
}

void DeveloperHotkeys::SectorOpenHotkey()
{
    if (m_host.IsTestClient())
        m_host.DestroyAllMonsterAi();
    else
        m_host.SendOperatorCommand(u"/sector open");
}

void DeveloperHotkeys::ToggleFastMove()
{
    if (IsDeveloperInGame()) m_host.ToggleFastMove();
}

void DeveloperHotkeys::ToggleRevisionDisplay()
{
    if (IsDeveloperInGame()) m_host.ToggleRevisionDisplay();
}

void DeveloperHotkeys::ToggleMemoryDisplay()
{
    if (IsDeveloperInGame()) m_host.ToggleMemoryDisplay();
}

void DeveloperHotkeys::OnCheckItemTable()
{
    // Unlike the display toggles, this does not need the in-game panel to be current, only a
    // player with a level above 0.
    if (IsDeveloper()) m_host.CheckItemTable();
}

void DeveloperHotkeys::ToggleShowTableIds()
{
    if (!IsDeveloperInGame()) return;
    // The host returns the state after the flip, so the chat line tells what now applies.
    const bool shown = m_host.ToggleShowTableIds();
    m_host.AddChatLine(shown ? u"ShowString On" : u"ShowString Off");
}

void DeveloperHotkeys::StepAnimationBack()
{
    if (IsDeveloperInGame()) m_host.StepAnimation(-kAnimationStepSeconds);
}

void DeveloperHotkeys::StepAnimationForward()
{
    if (IsDeveloperInGame()) m_host.StepAnimation(kAnimationStepSeconds);
}

std::string DeveloperHotkeys::FirstClipboardLine(const std::string& clipboard)
{
    // Cuts to 511 bytes before looking for a line break, so a break beyond that point has no
    // effect; a shorter text is taken whole.
    std::string text = clipboard.substr(0, kClipboardBytes - 1);
    const size_t lineBreak = text.find_first_of("\r\n");
    // Either character ends the line: "ab\r\ncd" gives "ab", and a text that starts with a line
    // break gives an empty string.
    if (lineBreak != std::string::npos) text.resize(lineBreak);
    // A std::string can hold zero bytes inside it; the text ends at the first one, as a C string
    // would.
    const size_t terminator = text.find('\0');
    if (terminator != std::string::npos) text.resize(terminator);
    return text;
}

void DeveloperHotkeys::PasteClipboardToUi()
{
    if (!IsDeveloper()) return;
    const std::string text = FirstClipboardLine(m_host.GetClipboardText());
    // An empty first line leaves the UI clipboard as it was instead of clearing it.
    if (!text.empty()) m_host.SetUIClipboardText(OS::Utf8ToUtf16(text));
}
