/*
 * Keeps the latest use record for each use kind and tells how long it is until the daily reset at
 * 9 o'clock local time. The reset texts are built from the server time and stay empty while that
 * time is 0.
 */
#include "GameClient/Manager/CGameItemUseInfoManager.h"

#include "Platform/OS/Clock.h"
#include "Platform/OS/TextConvert.h"

#include <algorithm>

namespace
{
constexpr int32_t kUseResetHour = 9;
constexpr int64_t kUseResetDaySeconds = 86400;
constexpr int64_t kUseResetHourSeconds = 3600;
} // namespace

void CGameItemUseInfoManager::SetUseInfo(const ItemUseInfo* record)
{
    if (!record) return;
    // A new kind gets an empty slot here. A known kind is overwritten in place, so a pointer from
    // GetUseInfo stays good until Clear.
    std::unique_ptr<ItemUseInfo>& kept = m_records[record->useKind];
    if (!kept) kept = std::make_unique<ItemUseInfo>();
    *kept = *record;
}

void CGameItemUseInfoManager::Clear()
{
    m_records.clear();
}

const ItemUseInfo* CGameItemUseInfoManager::GetUseInfo(int32_t useKind) const
{
    const auto found = m_records.find(useKind);
    return found == m_records.end() ? nullptr : found->second.get();
}

int64_t CGameItemUseInfoManager::GetHoursUntilReset() const
{
    const int64_t now = ServerTime();
    if (now == 0) return 0;
    OS::SystemTime local = OS::ToLocalTime(now);
    if (local.hour < kUseResetHour) return kUseResetHour - local.hour;
    local.hour = static_cast<uint16_t>(kUseResetHour);
    local.minute = 0;
    local.second = 0;
    // From 9 o'clock on, the next reset is tomorrow's. At 10:30 it is 22.5 hours away, and the
    // division drops the half: 22.
    const int64_t reset = OS::FromLocalTime(local) + kUseResetDaySeconds;
    return (reset - now) / kUseResetHourSeconds;
}

std::u16string CGameItemUseInfoManager::ResetTimeText() const
{
    if (ServerTime() == 0 || !m_services.formatText) return {};
    const int64_t hours = GetHoursUntilReset();
    if (hours >= 1) return m_services.formatText(kHoursLeftText, OS::Utf8ToUtf16(std::to_string(hours)));
    return m_services.formatText(kUnderAnHourText, u"1");
}

void CGameItemUseInfoManager::GetResetTimeText(char16_t* buffer, size_t size) const
{
    if (!buffer || size == 0 || ServerTime() == 0) return;
    const std::u16string text = ResetTimeText();
    // One place is kept for the terminator, so a buffer of 8 takes at most 7 characters and longer
    // text is cut.
    const size_t length = std::min(text.size(), size - 1);
    std::copy_n(text.begin(), length, buffer);
    buffer[length] = u'\0';
}
