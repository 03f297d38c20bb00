// The head-up display's rows of buff and debuff icons of the local player, kept in the order they came, each
// with its count and its remaining and total time, and drawn on the "HpState" clip.
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"

#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/TextConvert.h"

#include <algorithm>

namespace
{
// The movie takes icon paths of at most this many characters.
constexpr size_t kIconPathCapacity = 127;

// Picks the row: 0 for display kind 0, and 1 for any other value. The result is used directly as
// an index into m_buffIcons, so it must stay within those two.
int32_t BuffIconKind(const tb_Buff& row)
{
    return row.displayKind == 0 ? 0 : 1;
}
} // namespace

void HeadUpDisplay_cl::AddBuffIcon(const tb_Buff& row)
{
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Buff_Script* script = tables ? tables->FindBuffScript(row.scriptId) : nullptr;
    // Without the script row there is no icon name, so the buff gets neither a list entry nor a
    // clip.
    if (!script)
    {
        CDebugLog::GetInstance()->ShowLog(0, "No Buff Icon buff id. (%d)", row.scriptId);
        return;
    }
    const std::u16string icon = script->iconName.c_str();
    // An icon name that begins with the character 0 keeps the buff off the display. As nothing is
    // stored, later UpdateBuffIconTime and RemoveBuffIcon calls for it find no entry and return.
    if (!icon.empty() && icon[0] == u'0') return;
    const int32_t kind = BuffIconKind(row);
    const float seconds = static_cast<float>(row.durationMs) * 0.001f;
    // A new icon starts with a count of 1 and its full time left: a duration of 30000 ms gives 30
    // seconds for both remaining and total.
    BuffIcon entry{row.id, OS::Utf16ToUtf8(icon), 1, seconds, seconds};
    m_buffIcons[kind].push_back(entry);
    DrawBuffIcon(entry, kind);
    InvokeMovie(kHpStateClip, "SetAddEff", VScaleformValueArg{VScaleformValue(int32_t{row.id}), VScaleformValue(kind)});
    // The cooldown call names the icon by buff id, so it follows the AddBuff call that creates it.
    RefreshBuffCooldown(entry, kind, true);
}

void HeadUpDisplay_cl::DrawBuffIcon(const BuffIcon& icon, int32_t kind)
{
    // The limit covers the extension too: a name of 123 characters plus ".png" makes 127 and just
    // fits.
    const std::u16string path = OS::Utf8ToUtf16(icon.iconName + ".png").substr(0, kIconPathCapacity);
    InvokeMovie(kHpStateClip, "AddBuff",
                VScaleformValueArg{VScaleformValue(int32_t{icon.buffId}), VScaleformValue(path),
                                   VScaleformValue(int32_t{icon.count}), VScaleformValue(kind)});
}

// Sends the movie the whole time and the part already gone, from which it can run the cooldown by
// itself. With refresh false nothing is sent.
void HeadUpDisplay_cl::RefreshBuffCooldown(const BuffIcon& icon, int32_t kind, bool refresh)
{
    if (!refresh) return;
    const auto totalMs = static_cast<int32_t>(icon.total * 1000.0f);
    // For a total of 30 seconds with 10 remaining, the movie gets 30000 as the whole and 20000 as
    // elapsed.
    const auto elapsedMs = static_cast<int32_t>((icon.total - icon.remaining) * 1000.0f);
    InvokeMovie(kHpStateClip, "BuffCoolStart",
                VScaleformValueArg{VScaleformValue(int32_t{icon.buffId}), VScaleformValue(totalMs),
                                   VScaleformValue(elapsedMs), VScaleformValue(kind)});
}

// Counts the stored times down and resynchronises the movie as an icon passes 10 and 5 seconds.
// Icons are not removed when their time runs out; that is left to RemoveBuffIcon.
void HeadUpDisplay_cl::TickBuffTimers(int32_t kind, float timeDelta, bool refresh)
{
    for (BuffIcon& icon : m_buffIcons[kind == 0 ? 0 : 1])
    {
        const float old = icon.remaining;
        icon.remaining -= timeDelta;
        // Comparing the old and new values makes each threshold fire once: 10.02 less 0.05 gives
        // 9.97 and sends, while the next tick starts below 10 and does not. A long step from 11 to
        // 4 crosses both but sends one call.
        if ((old > 10.0f && icon.remaining <= 10.0f) || (old > 5.0f && icon.remaining <= 5.0f))
            RefreshBuffCooldown(icon, kind, refresh);
    }
}

void HeadUpDisplay_cl::ClearBuffRow(int32_t kind)
{
    // Empties the row in the movie only; m_buffIcons is left alone, which lets RemoveBuffIcon
    // redraw from it.
    InvokeMovie(kHpStateClip, "ClearBuff", VScaleformValueArg{VScaleformValue(kind)});
    // The icon under the pointer may be among those cleared, so its tooltip goes as well.
    if (InGamePanel_cl* panel = GetInGamePanel())
        if (ToolTip_cl* tooltip = panel->Find<ToolTip_cl>()) tooltip->RemoveTooltip(false);
}

void HeadUpDisplay_cl::ClearBuffIcons()
{
    for (auto& icons : m_buffIcons) icons.clear();
    ClearBuffRow(0);
    ClearBuffRow(1);
}

void HeadUpDisplay_cl::OnOverBuffIcon(const VOnExternalInterfaceCall& call)
{
    GameTableManager* tables = GameTableManager::GetInstance();
    const auto id = static_cast<uint16_t>(call.m_pArgs[0].GetUInt());
    const tb_Buff* row = tables ? tables->FindBuff(id) : nullptr;
    // A found row implies that the tables exist, so testing the row is enough before using them
    // again.
    const tb_Buff_Script* script = row ? tables->FindBuffScript(row->scriptId) : nullptr;
    InGamePanel_cl* panel = GetInGamePanel();
    ToolTip_cl* tooltip = panel ? panel->Find<ToolTip_cl>() : nullptr;
    if (!script || !tooltip) return;
    tooltip->RemoveTooltip(false);
    tooltip->ShowTextTooltip(script->name.c_str(), script->description.c_str());
}

void HeadUpDisplay_cl::OnOutBuffIcon(const VOnExternalInterfaceCall&)
{
    if (InGamePanel_cl* panel = GetInGamePanel())
        if (ToolTip_cl* tooltip = panel->Find<ToolTip_cl>()) tooltip->RemoveTooltip(false);
}

void HeadUpDisplay_cl::UpdateBuffIconTime(const tb_Buff& row, uint8_t count, float seconds)
{
    const int32_t kind = BuffIconKind(row);
    auto& icons = m_buffIcons[kind];
    const auto it = std::find_if(icons.begin(), icons.end(), [&](const BuffIcon& icon) { return icon.buffId == row.id; });
    // Buffs that were never given an icon end here, before any call reaches the movie.
    if (it == icons.end()) return;
    it->count = count;
    // The new time becomes the total as well, so the cooldown restarts from zero elapsed instead
    // of continuing the old one.
    it->remaining = it->total = seconds;
    InvokeMovie(kHpStateClip, "SetBuffCount",
                VScaleformValueArg{VScaleformValue(int32_t{row.id}), VScaleformValue(int32_t{count}),
                                   VScaleformValue(kind)});
    RefreshBuffCooldown(*it, kind, true);
}

void HeadUpDisplay_cl::RemoveBuffIcon(const tb_Buff& row)
{
    const int32_t kind = BuffIconKind(row);
    auto& icons = m_buffIcons[kind];
    const auto it = std::find_if(icons.begin(), icons.end(), [&](const BuffIcon& icon) { return icon.buffId == row.id; });
    if (it == icons.end()) return;
    icons.erase(it);
    // The movie's row is wiped and rebuilt from the list, which closes the gap and keeps the
    // remaining icons in order. Erasing the entry first keeps it out of the redraw.
    ClearBuffRow(kind);
    for (const BuffIcon& icon : icons)
    {
        DrawBuffIcon(icon, kind);
        // The stored remaining time lets each redrawn cooldown go on from where it was.
        // "SetAddEff" is not sent, since these buffs are not new.
        RefreshBuffCooldown(icon, kind, true);
    }
}
