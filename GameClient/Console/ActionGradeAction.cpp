/*
 * Parses two whole numbers and hands them to the skill list, logging either the stored pair or a
 * refusal. Both outcomes return true, so a caller learns of a refusal from the log alone.
 */
#include "GameClient/Console/ActionGradeAction.h"

#include "GameClient/Action/CMySkillList.h"
#include "Platform/Engine/VArgList.h"
#include "Platform/GamePlugin/CDebugLog.h"

#include <charconv>
#include <optional>
#include <string>

namespace
{
std::optional<int32_t> WholeNumber(const std::string& text)
{
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
    // from_chars stops at the first character it can't use, so "12a" yields 12 with end before the
    // last character and is rejected here, as are "", "+5" and numbers too large for int32_t.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}
} // namespace

bool ActionGradeAction::Do(const VArgList& args)
{
    const std::optional<int32_t> kind = args.GetCount() > 1 ? WholeNumber(args.GetText(0)) : std::nullopt;
    const std::optional<int32_t> grade = args.GetCount() > 1 ? WholeNumber(args.GetText(1)) : std::nullopt;
    // The range test must precede the cast: 256 would wrap to 0 in a uint8_t. SetActionGrade comes
    // last, so it runs with two parsed numbers, and its false result also leads to the refusal.
    if (!kind || !grade || *grade < 0 || *grade > 255 ||
        !CMySkillList::GetInstance().SetActionGrade(*kind, static_cast<uint8_t>(*grade)))
    {
        CDebugLog::GetInstance()->ShowLog(0, "ActionGrade>> refused");
        return true;
    }
    CDebugLog::GetInstance()->ShowLog(0, "ActionGrade>> kind(%d) grade(%d)", *kind, *grade);
    return true;
}
