#include "GameClient/GameObject/CPlayer.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/InterActionManager.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/System/GameWorldManager.h"
#include "Platform/Engine/VActionManager.h"
#include "Platform/GamePlugin/CEquipItem.h"
#include "Platform/OS/TextConvert.h"

V_IMPLEMENT_DYNCREATE(CPlayer, CMoverEx, &Vision::GetEngineModule())

namespace
{
constexpr int32_t kMazeKindPlayerPick = 6;

struct PlayerAnimation
{
    MotionType motion;
    int32_t variant;
    const char* battle;
    const char* normal;
};

// The player's own animations of the basic motions, battle name then normal name.
constexpr PlayerAnimation kBasicAnimations[] = {
    {eMotion_Stand, 0, "B_Stand", "N_Stand"},   {eMotion_Walk, 0, "B_Walk_F", "N_Walk_F"},
    {eMotion_Walk, 1, "B_Walk_L", "N_Walk_L"},  {eMotion_Walk, 2, "B_Walk_R", "N_Walk_R"},
    {eMotion_Walk, 3, "B_Walk_B", "N_Walk_B"},  {eMotion_Run, 0, "B_Run_F", "N_Run_F"},
    {eMotion_Run, 1, "B_Run_L", "N_Run_L"},     {eMotion_Run, 2, "B_Run_R", "N_Run_R"},
    {eMotion_Run, 3, "B_Run_B", "N_Run_B"},     {eMotion_RunEnd, 0, "B_Run_F_End", "N_Run_F_End"},
};

// Stands, walks and runs repeat until the motion changes.
constexpr const char* kLoopingAnimations[] = {"B_Stand", "N_Stand", "B_Walk_F", "N_Walk_F", "B_Walk_L", "N_Walk_L",
                                              "B_Walk_R", "N_Walk_R", "B_Walk_B", "N_Walk_B", "B_Run_F",  "N_Run_F",
                                              "B_Run_L",  "N_Run_L",  "B_Run_R",  "N_Run_R",  "B_Run_B",  "N_Run_B"};
} // namespace

int32_t CPlayer::RegisterAnimations()
{
    int32_t result = CMoverEx::RegisterAnimations();
    for (const PlayerAnimation& animation : kBasicAnimations)
    {
        result = RegisterAnimInfo(animation.motion, animation.variant, animation.battle, 1);
        result = RegisterAnimInfo(animation.motion, animation.variant, animation.normal, 0);
    }
    for (const char* name : kLoopingAnimations) SetAnimSequence(name, 1.0f, true);
    return result;
}

void CPlayer::PreThinkFunction()
{
    CMoverEx::PreThinkFunction();
}

void CPlayer::ThinkFunction()
{
    CMoverEx::ThinkFunction();
    ++m_thinkFrames;
}

// The arena kinds (5 and 11) pick players by a rule of the player's own that is not built, so players are not
// picked there yet.
bool CPlayer::IsPlayerPickAllowed()
{
    if (GameWorldManager::s_currentWorldKind != GameWorldManager::kMaze) return true;
    return WorldResourceHandler::GetInstance().m_mazeKind == kMazeKindPlayerPick;
}

CPlayer::CPlayer()
{
    SetType(TYPE_OBJ_PLAYER);
    SetInteractionKind(InterActionManager::kKindPlayer);
}

void CPlayer::InitPlayer(uint32_t objectId, const std::u16string& name, uint8_t classId)
{
    InitialObjectInfo(objectId, classId, OS::Utf16ToUtf8(name).c_str());
    m_classId = classId;
}

std::u16string CPlayer::GetNameW() const
{
    return OS::Utf8ToUtf16(GetName());
}

void CPlayer::SetAppearance(const std::array<int16_t, 4>& custom, const std::array<int16_t, 4>& customOverride)
{
    m_custom = custom;
    m_customOverride = customOverride;
}

void CPlayer::EquipChange(int32_t slot, int32_t itemId, uint8_t upgrade)
{
    const bool inEquipment = slot >= 0 && slot < CEquipItem::kSlotCount;
    if (itemId <= 0)
    {
        m_equipment.erase(slot);
        m_upgrades.erase(slot);
        if (inEquipment && GetEquip()) GetEquip()->ClearEquipItem(static_cast<uint8_t>(slot));
        return;
    }
    m_equipment[slot] = itemId;
    m_upgrades[slot] = upgrade;
    if (!inEquipment) return;
    CEquipItem& equip = CreateEquip();
    const auto type = static_cast<uint8_t>(slot);
    equip.SetEquipItem(type, CItem(type, static_cast<uint32_t>(itemId), upgrade));
    LoadItem(equip.GetEquipItem(type), -1);
}

int32_t CPlayer::GetEquippedItem(int32_t slot) const
{
    const auto found = m_equipment.find(slot);
    return found == m_equipment.end() ? -1 : found->second;
}

uint8_t CPlayer::GetEquippedUpgrade(int32_t slot) const
{
    const auto found = m_upgrades.find(slot);
    return found == m_upgrades.end() ? 0 : found->second;
}

void CPlayer::EquipCharInfoItems(const STCharInfo& character, int32_t list)
{
    const auto& items = list == 0 ? character.equipItems : character.costumeItems;
    const uint8_t selector = list == 0 ? CEquipItem::kSelectorGear : CEquipItem::kSelectorCostume;
    for (size_t position = 0; position < items.size(); ++position)
    {
        const uint8_t slot = CEquipItem::ItemSlotToEquipSlot(selector, static_cast<uint8_t>(position));
        if (items[position] > 0 && slot != CEquipItem::kNone) EquipChange(slot, items[position]);
    }
}

void CPlayer::EquipCharInfoWeapons(const STCharInfo& character)
{
    if (character.shownItem1.itemId > 0)
        EquipChange(kWeaponSlot, character.shownItem1.itemId, character.shownItem1.upgrade);
    if (character.shownItem2.itemId > 0)
        EquipChange(kSecondWeaponSlot, character.shownItem2.itemId, character.shownItem2.upgrade);
}

void CPlayer::EquipSubModels(int32_t setId, int32_t itemId)
{
    m_subModels.emplace_back(setId, itemId);
}

void CPlayer::ChangePartsBaseEquip(int32_t partId, int32_t, int32_t slot)
{
    if (partId == 0)
        m_baseParts.erase(slot);
    else
        m_baseParts[slot] = partId;
}

int32_t CPlayer::GetBasePart(int32_t slot) const
{
    const auto found = m_baseParts.find(slot);
    return found == m_baseParts.end() ? 0 : found->second;
}

void CPlayer::ShowBaseItem(int32_t slot, bool show)
{
    m_hiddenBaseItems[slot] = !show;
}

bool CPlayer::IsBaseItemHidden(int32_t slot) const
{
    const auto found = m_hiddenBaseItems.find(slot);
    return found != m_hiddenBaseItems.end() && found->second;
}

void CPlayer::ChangeCustomize(int32_t value, int32_t kind)
{
    if (kind < 0 || kind >= static_cast<int32_t>(m_customize.size())) return;
    if (value != 0) m_customize[static_cast<size_t>(kind)] = value;
    // A hair style of 0 takes the hair part off; the stored style comes back with the next non-zero one.
    if (kind == kCustomizeHairStyle) ChangePartsBaseEquip(value, 1, kHairSlot);
}

int32_t CPlayer::GetCustomize(int32_t kind) const
{
    if (kind < 0 || kind >= static_cast<int32_t>(m_customize.size())) return 0;
    return m_customize[static_cast<size_t>(kind)];
}

void CPlayer::ChangeHairColor(int32_t colourId, int32_t remember)
{
    m_hairColour = colourId;
    if (remember) m_customize[kCustomizeHairColour] = colourId;
}

void CPlayer::SetLobbyPose(int32_t pose)
{
    m_lobbyPose = pose;
    m_motionType = kLobbyPoseMotion;
}

void CPlayer::ChangeBattlePose(bool on, bool)
{
    m_battleMode = on;
}

int32_t CPlayer::AttachExtraParticle(uint16_t effectId)
{
    if (effectId == 0) return -1;
    const int32_t handle = m_nextParticleHandle++;
    m_extraParticles[handle] = effectId;
    return handle;
}

void CPlayer::InitOutline(float inner, float outer, int32_t nearDistance, int32_t farDistance)
{
    m_outline = {inner, outer};
    m_outlineDistances = {nearDistance, farDistance};
}
