/*
 * Formats UI text 49970 from two decimal strings: the member count as given and the limit looked
 * up by level.
 */
#include "GameClient/UI/League/LeagueMemberCountText.h"

#include "GameClient/Manager/CLeagueManager.h"
#include "GameClient/Text/UIText.h"

std::u16string LeagueMemberCountText(int32_t members, int32_t level)
{
    constexpr uint16_t kMemberCountText = 49970;
    return FormatUIString(kMemberCountText,
                          {DecimalText(members), DecimalText(CLeagueManager::FindGlobalEntryValue(level))});
}
