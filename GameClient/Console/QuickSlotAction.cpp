/*
 * Reads or writes the skill slots of the live quick-slot dialog, and fails if there is none. The
 * number of arguments alone decides between setting and listing.
 */
#include "GameClient/Console/QuickSlotAction.h"

#include <cstdlib>
#include <string>

#include "GameClient/UI/Character/QuickSlotDialog_cl.h"
#include "GameClient/Console/CrossHairStateAction.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/Engine/VArgList.h"
#include "Platform/GamePlugin/CDebugLog.h"

bool QuickSlotAction::Do(const VArgList& args)
{
    CDebugLog* log = CDebugLog::GetInstance();
    auto* bar = FindDialog<QuickSlotDialog_cl>();
    if (!bar)
    {
        log->ShowLog(0, "QuickSlot>> No quick-slot bar");
        return false;
    }
    // A single argument is too few to set a slot and falls through to the listing.
    if (args.GetCount() >= 2)
    {
        const int32_t index = std::atoi(args.GetText(0).c_str());
        // Text that is not a number reads as 0, which empties the slot.
        const auto skillId = static_cast<uint32_t>(std::strtoul(args.GetText(1).c_str(), nullptr, 10));
        return bar->SetSkill(index, skillId);
    }
    std::string shown;
    for (int32_t index = 0; index < QuickSlotDialog_cl::kSkillSlotCount; ++index)
    {
        // Id 0 means an empty slot: skills 11 and 15 on slots 0 and 2 give "0:11 2:15".
        if (const uint32_t id = bar->GetSkillId(index))
            shown += (shown.empty() ? "" : " ") + std::to_string(index) + ":" + std::to_string(id);
    }
    log->ShowLog(0, "QuickSlot>> %s", shown.empty() ? "empty" : shown.c_str());
    return true;
}

