// The head-up display's rows of buff and debuff icons of the local player, kept in the order they came, each
// with its count and its remaining and total time, and drawn on the "HpState" clip.
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"

#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/UI/Framework/UIText.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/TextConvert.h"

#include <algorithm>

namespace
{
int32_t BuffIconKind(const tb_Buff& row)
{
    return row.displayKind == 0 ? 0 : 1;
}
} // namespace

void HeadUpDisplay_cl::AddBuffIcon(const tb_Buff& row)
{
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Buff_Script* script = tables ? tables->FindBuffScript(row.scriptId) : nullptr;
    if (!script)
    {
        CDebugLog::GetInstance()->ShowLog(0, "No Buff Icon buff id. (%d)", row.scriptId);
        return;
    }
    const std::u16string icon = script->iconName.c_str();
    if (!icon.empty() && icon[0] == u'0') return;
    const int32_t kind = BuffIconKind(row);
    const float seconds = static_cast<float>(row.durationMs) * 0.001f;
    BuffIcon entry{row.id, OS::Utf16ToUtf8(icon), 1, seconds, seconds};
    m_buffIcons[kind].push_back(entry);
    const std::u16string path = OS::Utf8ToUtf16(entry.iconName + ".png");
    InvokeMovie(kHpStateClip, "AddBuff",
                VScaleformValueArg{VScaleformValue(int32_t{row.id}), VScaleformValue(path), VScaleformValue(1),
                                   VScaleformValue(kind)});
    InvokeMovie(kHpStateClip, "SetAddEff", VScaleformValueArg{VScaleformValue(int32_t{row.id}), VScaleformValue(kind)});
}

void HeadUpDisplay_cl::UpdateBuffIconTime(const tb_Buff& row, uint8_t count, float seconds)
{
    const int32_t kind = BuffIconKind(row);
    auto& icons = m_buffIcons[kind];
    const auto it = std::find_if(icons.begin(), icons.end(), [&](const BuffIcon& icon) { return icon.buffId == row.id; });
    if (it == icons.end()) return;
    it->count = count;
    it->remaining = it->total = seconds;
    InvokeMovie(kHpStateClip, "SetBuffCount",
                VScaleformValueArg{VScaleformValue(int32_t{row.id}), VScaleformValue(int32_t{count}),
                                   VScaleformValue(kind)});
}

void HeadUpDisplay_cl::RemoveBuffIcon(const tb_Buff& row)
{
    const int32_t kind = BuffIconKind(row);
    auto& icons = m_buffIcons[kind];
    const auto it = std::find_if(icons.begin(), icons.end(), [&](const BuffIcon& icon) { return icon.buffId == row.id; });
    if (it == icons.end()) return;
    icons.erase(it);
    InvokeMovie(kHpStateClip, "ClearBuff", VScaleformValueArg{VScaleformValue(kind)});
    for (const BuffIcon& icon : icons)
    {
        const std::u16string path = OS::Utf8ToUtf16(icon.iconName + ".png");
        InvokeMovie(kHpStateClip, "AddBuff",
                    VScaleformValueArg{VScaleformValue(int32_t{icon.buffId}), VScaleformValue(path),
                                       VScaleformValue(int32_t{icon.count}), VScaleformValue(kind)});
    }
}
