// Another player's character record applied to the player the object manager made for it: first its identity
// and status values, then its look (hair, gear and costumes with the costumes' covers, weapons, colours and
// eyes, invisibility, pose and first motion).
#include "GameClient/GameObject/Player/CPlayer.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CForceMgr.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/CEquipItem.h"
#include "Platform/OS/TextConvert.h"

#include <algorithm>

namespace
{
constexpr uint32_t kInvisibleFlag = 0x2000;
constexpr uint32_t kNoHealthFlag = 0x2;
// The team fights whose plates show the fight's first head-up value.
constexpr int32_t kMazeTypeTeamFight = 12;
constexpr int32_t kEmptyPosition = -1;
constexpr uint8_t kLastCoverKind = 23;
constexpr size_t kPositions = STCharInfo::kEquipSlots;
// The list positions of equipment types 11 and 15, and the types whose items link to one another.
constexpr size_t kLinkBasePosition = 9;
constexpr size_t kLinkedPosition = 11;
constexpr uint8_t kTypeSkin = 8;
constexpr uint8_t kTypeSkinBase = 11;
constexpr uint8_t kTypeCostumeSkin = 15;

// The list positions that a cover-slot value names: v names position v - 11; 0 and values outside 11..23 none.
bool CoverPosition(uint8_t value, size_t& position)
{
    if (value < PlayerEquipment::kFirstCoverKind || value > kLastCoverKind) return false;
    position = static_cast<size_t>(value - PlayerEquipment::kFirstCoverKind);
    return true;
}

const tb_item_script* ScriptOf(const tb_Item& row)
{
    return GameTableManager::GetInstance()->FindItemScript(row.Item_Script_ID);
}

// Weapon skins of types 8 and 15 show as their link with the item of type 11; an item of type 11 puts the link
// of the skin already worn in slot 8 (or else slot 15) on.
CItem LinkedItem(CPlayer& player, uint8_t type, uint32_t itemId)
{
    const CEquipItem* equip = player.GetEquip();
    const auto wornId = [&](uint8_t slot)
    { return equip && equip->IsEquip(slot) ? equip->GetEquipItem(slot)->GetID() : 0u; };
    uint32_t linked = 0;
    const bool skin = type == kTypeSkin || type == kTypeCostumeSkin;
    if (skin && GameTableManager::GetInstance()->ResolveLinkedItemId(itemId, wornId(kTypeSkinBase), linked))
        return CItem(type, linked);
    if (type != kTypeSkinBase) return CItem(type, itemId);
    for (const uint8_t worn : {kTypeSkin, kTypeCostumeSkin})
    {
        if (wornId(worn) == 0 || !GameTableManager::GetInstance()->ResolveLinkedItemId(wornId(worn), itemId, linked))
            continue;
        const CItem skinItem(worn, linked);
        player.EquipChange(&skinItem, 0, worn);
        break;
    }
    return CItem(type, itemId);
}

// The party and force frames show the buffs of their members that show an icon.
void CopyBuffToGroups(const CPlayer& player, const STCharBuffInfo& buff)
{
    const auto buffId = static_cast<uint16_t>(buff.buffId);
    if (!player.Buffs().IsBuffIconShown(buffId)) return;
    if (CParty::GetInstance().IsPartyMember(player.GetID()) != 0)
        CParty::GetInstance().UpdatePartyMemberBuff(player.GetID(), buffId, buff.remaining, buff.stack);
    if (CForceMgr::GetInstance().FindMember(player.GetID()))
        CForceMgr::GetInstance().AddBuff(player.GetID(), buffId, buff.remaining, buff.stack);
}
} // namespace

// Identity and status values, then the visible character; always in this order.
void CPlayer::ApplyCharInfoStatus(const STCharInfoEx& info)
{
    m_charInfo = std::make_unique<STCharInfoEx>(info);
    SetDestYawMode(info.position.direction, 2);
    m_personalRoomId = info.myRoomId;
    SetName(OS::Utf16ToUtf8(info.base.name).c_str());
    SetPersonalShopInfo(info.privateShop.state, info.privateShop.title);
    CMover::SetLevel(info.level);
    m_namePlate.SetEchelon(info.echelonId);
    m_namePlate.SetEchelonValue(info.echelonValue);
    CMover::SetPromotionLevel(info.base.grade);
    SetStats(info.stats);
    SetTitle(info.titleId, info.subTitleId);
    const std::array<std::u16string, 2> marks = PlayerNamePlate::LeagueMarkImages(info.league.leagueMark);
    SetLeagueInfo(info.league.leagueId, info.league.leagueName, marks[0], marks[1]);
    m_customize.SetAppearance(info.base.custom, info.base.customOverride);
    SetMaxSuperArmorGage(info.superArmorMax);
    SetCurSuperArmorGage(info.superArmor);
    m_permission.SetLevel(info.protectState);
}

// Health comes first in the block; a maximum is never below its current value. The two speed rates come in
// percent, as the mover keeps them (100 is normal speed).
void CPlayer::SetStats(const STCharStatInfo& stats)
{
    SetHP(static_cast<float>(stats.gauge[0]));
    Stats().SetMaxHP(static_cast<float>(std::max(stats.gaugeMax[0], stats.gauge[0])));
    Stats().Set(CharacterStats::kMoveSpeed, stats.moveRate);
    Stats().Set(CharacterStats::kAttackSpeed, stats.actionRate);
}

void CPlayer::CreatePlayer(const STCharInfoEx& info)
{
    m_charInfo = std::make_unique<STCharInfoEx>(info);
    m_appearanceApplied = true;
    m_customize.SetAppearance(info.base.custom, info.base.customOverride);
    int32_t hair = PlayerCustomize::CustomizeValueOf(info.base.customOverride[PlayerCustomize::kCustomizeHairStyle],
                                                     PlayerCustomize::kCustomizeHairStyle);
    if (hair == 0)
        hair = PlayerCustomize::CustomizeValueOf(info.base.custom[PlayerCustomize::kCustomizeHairStyle],
                                                 PlayerCustomize::kCustomizeHairStyle);
    DetachRenderEffects();
    if (hair != 0) ChangePartsBaseEquip(hair, 1, PlayerEquipment::kHairSlot);
    ApplyCharInfoEquipment(info, false);
    ApplyCharInfoEquipment(info, true);
    if (const CEquipItem* equip = GetEquip())
        for (uint8_t type = 0; type < CEquipItem::kSlotCount; ++type)
            if (type != PlayerEquipment::kHairSlot && CEquipItem::ItemTypeToBaseEquip(type) != CEquipItem::kNone &&
                !equip->IsEquip(type) && equip->GetEquipItem(type)->GetID() != 0)
                EquipChange(nullptr, 0, type);
    EquipCharInfoWeapons(info);
    ReattachRenderEffects();
    for (const int32_t kind :
         {PlayerCustomize::kCustomizeHairColour, PlayerCustomize::kCustomizeSkin, PlayerCustomize::kCustomizeEyes})
    {
        const auto index = static_cast<size_t>(kind);
        const int16_t applied = info.base.customOverride[index];
        ChangeCustomize(applied != 0 ? applied : info.base.custom[index], kind);
    }
    const bool local = Identity().IsLocalControl() != 0;
    if (info.stateFlags & kInvisibleFlag)
    {
        Fade().SetInvisible(1, 4, 4, 0);
        if (!local) SetVisiblePlayer(0);
    }
    if (info.stateFlags & kNoHealthFlag) SetHP(0.0f);
    const bool battleMaze = GameWorldManager::s_currentWorldKind == GameWorldManager::kMaze &&
                            GameWorldManager::GetInstance().GetCurrentMazeType() != CPacketParser::kMazeKindOpenWorld;
    if (battleMaze)
    {
        ChangeBattlePose(1, 0);
        if (Stats().GetHP() == 0.0f) Die(eMotion_DeathDownWait, 0);
    }
    else
        ChangeBattlePose(info.stanceState, 0);
    ChangeMotion(Stats().GetHP() > 0.0f ? eMotion_Stand : eMotion_DeathStand, 1, 1);
    EquipmentModels().SyncEquipAnimation();
    if (!local) UpdateNameTag();
    ApplyCharInfoBuffs(info);
    // A social item set or queued before the player was made starts now.
    StartSocialItem();
    UseWaitingFurniture();
    ApplyPvPHeadUp();
    CDebugLog::GetInstance()->ShowLog(2, "CreatePlayer>> %d(%s) ", static_cast<int32_t>(info.charId),
                                      GetName().c_str());
}

// A buff the player holds already is only re-timed, and its effect shown or hidden as the record says; another
// is applied from its caster and then timed.
void CPlayer::ApplyCharInfoBuffs(const STCharInfo& info)
{
    for (const STCharBuffInfo& buff : info.buffs)
    {
        const auto buffId = static_cast<uint16_t>(buff.buffId);
        if (const int32_t held = FindBuffStatus(buffId); held >= 0)
        {
            const auto slot = static_cast<int16_t>(held);
            SetBuffTime(slot, buff.remaining, buff.stack);
            CopyBuffToGroups(*this, buff);
            SetBuffEffectShow(slot, buff.flag);
            continue;
        }
        SetBuffStatus(buffId, static_cast<uint32_t>(buff.value), buff.flag);
        if (const int32_t added = FindBuffStatus(buffId); added >= 0)
        {
            SetBuffTime(static_cast<int16_t>(added), buff.remaining, buff.stack);
            CopyBuffToGroups(*this, buff);
        }
    }
}

// The flag and values as the area asks; the last step of applying a record.
// In a player-fight area the plate carries the fight's head-up values: 1 first in a maze of type 12.
void CPlayer::ApplyPvPHeadUp()
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects || !objects->IsPvPMap())
    {
        SetHeadUpFlag(0);
        return;
    }
    SetHeadUpFlag(1);
    SetHeadUpValues(GameWorldManager::GetInstance().GetCurrentMazeType() == kMazeTypeTeamFight ? 1 : 0, 0);
}

void CPlayer::ApplyCharInfoEquipment(const STCharInfo& info, bool costumes)
{
    auto list = costumes ? info.costumeItems : info.equipItems;
    const uint8_t selector = costumes ? CEquipItem::kSelectorCostume : CEquipItem::kSelectorGear;
    for (size_t position = 0; position < kPositions; ++position)
    {
        const int32_t id = list[position];
        if (id == kEmptyPosition || id == 0) continue;
        if (!costumes && IsCoveredByCostume(info, id, static_cast<int32_t>(position))) continue;
        // The item at the position of type 15 shows as its link with the item of type 11.
        if (position == kLinkBasePosition)
            if (uint32_t linked = 0; GameTableManager::GetInstance()->ResolveLinkedItemId(
                    static_cast<uint32_t>(list[kLinkedPosition]), static_cast<uint32_t>(id), linked))
                list[kLinkedPosition] = static_cast<int32_t>(linked);
        const tb_Item* row = GameTableManager::GetInstance()->GetItem(static_cast<uint32_t>(id));
        if (!row) continue;
        const uint8_t type = CEquipItem::ItemSlotToEquipSlot(selector, static_cast<uint8_t>(position));
        const CItem item = LinkedItem(*this, type, static_cast<uint32_t>(id));
        EquipChange(&item, 0, type);
        if (row->subModelId != 0) EquipSubModels(row->subModelId, static_cast<uint32_t>(id));
    }
}

// One worn gear (or, with the costume flag, costume) item id of the last record, as another player's equipment
// message changes it; false before the first record or for a position outside 0 to 12.
bool CPlayer::SetCharInfoWornItem(bool costume, int32_t position, int32_t itemId)
{
    if (!m_charInfo || position < 0 || static_cast<size_t>(position) >= kPositions) return false;
    (costume ? m_charInfo->costumeItems : m_charInfo->equipItems)[static_cast<size_t>(position)] = itemId;
    return true;
}

// True when a costume of the record covers the gear item's position or one of its cover slots, or when
// the item has no item or script row: such gear is not put on.
bool CPlayer::IsCoveredByCostume(const STCharInfo& info, int32_t itemId, int32_t position) const
{
    std::array<int32_t, kPositions> covered{};
    for (size_t costume = 0; costume < kPositions; ++costume)
    {
        const int32_t id = info.costumeItems[costume];
        const tb_Item* row = id > 0 ? GameTableManager::GetInstance()->GetItem(static_cast<uint32_t>(id)) : nullptr;
        const tb_item_script* script = row ? ScriptOf(*row) : nullptr;
        if (!script) continue;
        covered[costume] = id;
        for (const uint8_t slot : script->f8_12)
            if (size_t named = 0; CoverPosition(slot, named)) covered[named] = id;
    }
    if (position >= 0 && position < static_cast<int32_t>(kPositions) && covered[static_cast<size_t>(position)] >= 1)
        return true;
    const tb_Item* row = GameTableManager::GetInstance()->GetItem(static_cast<uint32_t>(itemId));
    const tb_item_script* script = row ? ScriptOf(*row) : nullptr;
    if (!script) return true;
    return std::any_of(script->f8_12.begin(), script->f8_12.end(),
                       [&](uint8_t slot)
                       {
                           size_t named = 0;
                           return CoverPosition(slot, named) && covered[named] > 0;
                       });
}
