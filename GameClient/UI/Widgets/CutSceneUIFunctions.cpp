#include "GameClient/UI/Widgets/CutSceneUIFunctions.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/InGame/BossStringUI_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/System/PrologueStringUI_cl.h"
#include "GameClient/UI/SystemHelp/InGameNotices.h"

namespace
{
bool IsEmptyArgument(const char* text)
{
    return !text || !*text;
}

// A decimal integer at the start of the text (leading blanks skipped); false when no number starts it.
bool ParseInteger(const char* text, int64_t& out)
{
    while (*text == ' ' || *text == '\t')
        ++text;
    const char* end = text + std::strlen(text);
    if (*text == '+') ++text;
    return std::from_chars(text, end, out).ec == std::errc();
}
} // namespace

bool CutSceneUIFunctions::Execute(const char* function, const char* first, const char* second, const char*,
                                  const char*) const
{
    if (!function) return false;
    if (std::strcmp(function, "ShowString") == 0) return ShowString(first, second);
    if (std::strcmp(function, "ShowBossString") == 0) return ShowBossString(first);
    if (std::strcmp(function, "ShowSub") == 0) return ShowSub(first, second);
    return false;
}

bool CutSceneUIFunctions::ShowString(const char* line, const char* textId) const
{
    if (!GetInGamePanel()) return false;
    // Without the prologue widget there is nothing to write to: the call is handled, whatever it carries.
    PrologueStringUI_cl* prologue = FindDialog<PrologueStringUI_cl>();
    if (!prologue) return true;
    int64_t lineNumber = 0, id = 0;
    if (IsEmptyArgument(line) || IsEmptyArgument(textId) || !ParseInteger(line, lineNumber) ||
        !ParseInteger(textId, id) || lineNumber < INT32_MIN || lineNumber > INT32_MAX)
        return false;
    // A text id beyond the 16-bit ids names no text (and not the text of its low bits).
    const std::u16string text = id >= 0 && id <= UINT16_MAX ? GetUIString(static_cast<uint16_t>(id)) : u"";
    prologue->ShowString(static_cast<int32_t>(lineNumber), text.c_str());
    return true;
}

bool CutSceneUIFunctions::ShowBossString(const char* monsterId) const
{
    if (IsEmptyArgument(monsterId)) return false;
    int64_t id = 0;
    if (!ParseInteger(monsterId, id)) id = kDefaultBossMonsterId;
    if (!GetInGamePanel()) return false;
    if (auto* banner = FindDialog<BossStringUI_cl>()) banner->ShowBossStringByMonster(static_cast<int32_t>(id));
    return true;
}

bool CutSceneUIFunctions::ShowSub(const char* textId, const char* durationMs) const
{
    if (!textId || !durationMs) return false;
    const long id = std::strtol(textId, nullptr, 10);
    const uint32_t milliseconds = static_cast<uint32_t>(std::strtoll(durationMs, nullptr, 10));
    const InGamePanel_cl* panel = GetInGamePanel();
    if (!panel) return false;
    const tb_Cutscene_String* row = GameTableManager::GetInstance()->FindCutsceneString(static_cast<uint32_t>(id));
    if (!row || row->text.empty()) return true;
    // The panel shows nothing for a time of 0 or less.
    InGameNotices::SetSubtitle(*panel, kSubtitleKind, row->text, static_cast<float>(milliseconds) / 1000.0f);
    return true;
}
