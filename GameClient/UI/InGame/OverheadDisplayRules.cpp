/*
 * Answers who gets an overhead name or bubble by putting the matching option through one key test.
 * The options are one static record handed out by reference, so a write to it counts from the next
 * question on.
 */
#include "GameClient/UI/InGame/OverheadDisplayRules.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CForceMgr.h"
#include "GameClient/Manager/CParty.h"

namespace OverheadDisplayRules
{
Options& GetOptions()
{
    static Options options;
    return options;
}

bool AllowsKey(int32_t optionValue, uint32_t key)
{
    if (optionValue == 0) return true;
    if (optionValue != 1) return false;
    const CObjectMng* objects = CObjectMng::GetInstance();
    // The player's own key passes first, with or without a party.
    if (objects && objects->GetMyPlayerID() == key) return true;
    return CParty::GetInstance().IsPartyMember(key) != 0 || CForceMgr::GetInstance().FindMember(key);
}

bool ShowsCharacterName(uint32_t key)
{
    return AllowsKey(GetOptions().characterNameShow, key);
}

bool ShowsChatBubble(uint32_t key)
{
    return AllowsKey(GetOptions().chattingBubbleShow, key);
}

bool ShowsNpcName()
{
    return GetOptions().npcNameShow;
}
} // namespace OverheadDisplayRules
