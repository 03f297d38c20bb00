/*
 * Walks the object manager's players, leaves out the local one and logs a long state line for
 * each, followed by a line with their number. HeldBuffs and ItemsFiledForPicking gather the two
 * values that need a loop of their own; the rest comes from the player's getters. It reads state
 * and changes none of it.
 */
#include "GameClient/Console/OtherPlayersAction.h"

#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/Manager/InterActionManager.h"
#include "Platform/GamePlugin/CAttachItem.h"
#include "Platform/GamePlugin/CDebugLog.h"

#include <string>

namespace
{
// The ids of the buffs the player holds, in slot order, comma-separated.
std::string HeldBuffs(const CPlayer& player)
{
    std::string ids;
    for (const tagBUFF_STATE& slot : player.GetBuffSlots())
    {
        // Free slots stay in the array, so they are passed over here.
        if (!slot.IsUsed()) continue;
        // The comma goes in before each id but the first: buffs 12 and 40 give "12,40", and no
        // buffs give an empty string.
        if (!ids.empty()) ids += ',';
        ids += std::to_string(slot.buffId);
    }
    return ids;
}

// How many entities of the items the player wears the mouse can point at (each picks the player).
int32_t ItemsFiledForPicking(const CPlayer& player)
{
    int32_t count = 0;
    // The picking list is shared by all players, so an entity counts only if it is a CAttachItem
    // whose parent is this very player. The whole list is searched again for each player logged.
    for (const VisBaseEntity_cl* entity : InterActionManager::GetInstance().GetEntities(InterActionManager::kKindPlayer))
        if (const auto* item = dynamic_cast<const CAttachItem*>(entity); item && item->GetParent() == &player) ++count;
    return count;
}
} // namespace

bool OtherPlayersAction::Do(const VArgList&)
{
    CDebugLog& log = *CDebugLog::GetInstance();
    const CObjectMng* objects = CObjectMng::GetInstance();
    // Declared outside the null test so that the closing line can report 0 when there is no object
    // manager.
    int32_t count = 0;
    if (objects)
        for (const auto& [id, player] : objects->GetPlayers())
        {
            // Empty entries and the local player are dropped before counting, so the total equals
            // the number of lines printed.
            if (!player || player.GetPtr() == LocalPlayerView::Player()) continue;
            ++count;
            // Format and arguments are matched by position alone, so a field has to be added or
            // removed in both at the same place. States are reduced to 0 or 1, such as the battle
            // pose, where any value but 0 prints 1.
            log.ShowLog(0,
                        "OtherPlayers>> id(%u) name(%s) class(%d) level(%d) hp(%.0f/%.0f) pose(%d) motion(%d) "
                        "weapon(%d) items(%d) buffs(%s) defence(%d) armour(%.0f/%.0f) pos(%.0f, %.0f) yaw(%.0f) "
                        "dest yaw(%.0f) moving(%d) invincible(%d) invisible(%d) gaze(%d) trace(%.0f, %.0f) "
                        "out of sight(%d) stance(%d) charging(%d) target(%u) pace(%.2f) picked items(%d)",
                        id, player->GetName().c_str(), player->GetClassId(), player->GetLevel(), player->GetHP(),
                        player->GetMaxHP(), player->Stance().GetBattlePose() != 0 ? 1 : 0, player->GetMotionType(),
                        player->GetEquippedItem(CharacterEquipmentModels::kWeaponSlot),
                        static_cast<int32_t>(player->GetEquipment().size()), HeldBuffs(*player).c_str(),
                        player->GetDefenseType(), player->GetCurSuperArmorGage(), player->GetMaxSuperArmorGage(),
                        player->GetPosition().x, player->GetPosition().y, player->GetYaw(), player->GetDestYaw(),
                        player->GetMovePosition().IsSet() ? 1 : 0, player->IsInvincibleActor() ? 1 : 0,
                        player->IsStatus(OBJ_STATUS_INVISIBLE) ? 1 : 0, player->Stance().GetGazeMode(),
                        player->Trace().GetTarget().x, player->Trace().GetTarget().y,
                        player->IsStatus(OBJ_STATUS_OUT_OF_SIGHT) ? 1 : 0, player->ClassStance().GetStance(),
                        player->Charge().GetHeld(), player->GetTargetID(), player->GetTimeScale(),
                        ItemsFiledForPicking(*player));
        }
    // Printed on every run, which tells a world without other players from a command that did not
    // run.
    log.ShowLog(0, "OtherPlayers>> count(%d)", count);
    return true;
}
