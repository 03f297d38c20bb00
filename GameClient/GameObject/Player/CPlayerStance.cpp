// The stance of the classes that have one, what a left click on another player does, and the player's additions
// to starting and ending a skill action.
#include "GameClient/GameObject/Player/CPlayer.h"

#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/EntityVisibility.h"
#include "GameClient/GameObject/IObjectPresentationHost.h"
#include "GameClient/UI/Character/QuickSlotDialog_cl.h"
#include "Platform/Engine/VisBaseEntity_cl.h"
#include "Platform/Engine/VisInput.h"
#include "Platform/GamePlugin/CEquipItem.h"

namespace
{
constexpr float kPickReach = 300.0f;
constexpr uint8_t kClassWithSecondHand = 3;
// The stance that the bar's marks show as the second one.
constexpr int32_t kSecondStance = 1;

// The local player of a stance class shows its stance on the quick-slot bar: the posture panel (the bar keeps it to
// its posture class) and the marks of the six skill keys.
void ShowStanceOnQuickSlots(uint8_t classId, int32_t stance)
{
    if (classId != PlayerClassStance::kFirstStanceClass && classId != PlayerClassStance::kLastStanceSkillClass) return;
    if (QuickSlotDialog_cl* bar = FindDialog<QuickSlotDialog_cl>()) bar->SetPostureType(stance == kSecondStance);
}
} // namespace

void CPlayer::SetStance(int32_t stance)
{
    if (stance != m_classStance.GetStance()) m_classStance.SetStance(stance);
    if (this == CObjectMng::FindMyPlayer()) ShowStanceOnQuickSlots(m_classId, m_classStance.GetStance());
}

void CPlayer::ToggleStance()
{
    SetStance(m_classStance.GetStance() == 0 ? 1 : 0);
}

void CPlayer::ChangeStanceForAction(int32_t stance, int32_t action)
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects || !objects->GetMyPlayer() || m_classStance.GetStance() == PlayerClassStance::kNoStance) return;
    m_classStance.SetStanceAction(action);
    if (stance != m_classStance.GetStance()) ToggleStance();
}

// A left click on another player near the local player opens the interaction menu.
void CPlayer::OnPicked(int32_t kind)
{
    if (kind != VMouseButton::kKeyCodes[VMouseButton::kLeft] || !CanBePicked() ||
        FurnitureUse().GetUsedRoomItemId() != PlayerFurnitureUse::kNoRoomItem)
        return;
    const CObjectMng* objects = CObjectMng::GetInstance();
    const CPlayer* me = objects ? objects->GetMyPlayer() : nullptr;
    if (!me || me == this) return;
    if ((me->GetPosition() - GetPosition()).getLength() > kPickReach) return;
    if (me->IsStatus(OBJ_STATUS_ATTACK) || IsStatus(OBJ_STATUS_ATTACK)) return;
    if (IObjectPresentationHost* host = IObjectPresentationHost::Get()) host->OpenPlayerMenu(GetID());
}

const tb_Skill* CPlayer::StartSkillAction(int32_t skillId, int32_t option)
{
    if (IsDashing()) OnDashEnd(eMotion_None);
    return CMoverEx::StartSkillAction(skillId, option);
}

// The second hand's item, hidden while the action ran, shows again.
void CPlayer::EndSkillAction()
{
    CMoverEx::EndSkillAction();
    if (m_classId != kClassWithSecondHand) return;
    const CEquipItem* equip = GetEquip();
    if (!equip || !equip->IsEquip(CharacterEquipmentModels::kLeftHandSlot)) return;
    if (VisBaseEntity_cl* entity = equip->GetEquipItem(CharacterEquipmentModels::kLeftHandSlot)->GetEntity())
        entity->SetVisibleBitmask(EntityVisibility::kAllContexts);
}
