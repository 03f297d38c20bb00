// How a monster dies: the death its row and the killing hit choose, the break-apart of breakable kinds, the
// death motion, what a boss's death does to its summons and the directing, and when the object manager may
// remove the body.
#include "GameClient/GameObject/Monster/CMonster.h"

#include "GameClient/Camera/ReviveDeathCallback.h"
#include "GameClient/GameObject/World/CDropObject.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/HitResult.h"
#include "GameClient/GameObject/LocalSimulation.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Manager/ContentsSnapshot.h"
#include "GameClient/Manager/InterActionManager.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "GameClient/UI/Widgets/VUserInterfaceScaleformPanelManager.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/GamePlugin/AnimationTriggerDetectorComponent.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/CEquipItem.h"
#include "Platform/GamePlugin/VDestructionComponent.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/OS/Random.h"
#include "Platform/OS/WinFormat.h"
#include "Platform/Physics/vHavokRigidBody.h"

#include <cmath>

namespace
{
// Die kinds of the character.
constexpr int32_t kDieOrdinary = 1;
constexpr int32_t kDieKnockAway = 2;
constexpr int32_t kDieBreakApart = 3;
constexpr int32_t kDieSpecialA = 4;
constexpr int32_t kDieSpecialB = 5;
constexpr int32_t kDieVanish = 6;
// Die types of the row.
constexpr uint8_t kTypeKnockable = 1;
constexpr uint8_t kTypeBreaksWhenThrown = 2;
constexpr uint8_t kTypeOrdinary3 = 3;
constexpr uint8_t kTypeAlwaysBreaks = 4;
constexpr uint8_t kTypeVanish = 7;
// The engine message that carries the break-apart push.
constexpr int32_t kBreakApartMessage = 5;
constexpr int32_t kMaxNumberedDeaths = 99;

bool IsThrown(uint8_t reaction)
{
    return reaction == HitResult::kReactKnockDown || reaction == HitResult::kReactKnockBack;
}

bool IsLaunching(uint8_t reaction)
{
    return reaction == HitResult::kReactLaunch || reaction == HitResult::kReactSlam;
}

struct BreakPush
{
    hkvVec3 direction;
    float force = 0.0f;
};
} // namespace

void CMonster::DecideDieType(HitResult& hit)
{
    if (HasBreakApart()) return;
    const uint8_t type = m_pRow ? m_pRow->dieType : 0;
    switch (type)
    {
    case kTypeAlwaysBreaks:
        Death().SetDieType(kDieBreakApart);
        return;
    case 5:
        Death().SetDieType(kDieSpecialA);
        return;
    case 6:
        Death().SetDieType(kDieSpecialB);
        return;
    case kTypeVanish:
        Death().SetDieType(kDieVanish);
        return;
    default: break;
    }
    if (type > kTypeOrdinary3 || IsBoss()) return;
    const bool light = GetGrade() < 3 && GetWeightRank() < 9 && GetMotionClass() != 2;
    const auto knockAway = [&]
    {
        Death().SetDieType(kDieKnockAway);
        hit.byReactionType = HitResult::kReactKnockDown;
    };
    if (IsLaunching(hit.byReactionType) && light)
    {
        knockAway();
        return;
    }
    // The ordinary death (die type 0) keeps the die kind the reaction gave: the character's own death path.
    const bool thrown = IsThrown(hit.byReactionType);
    if (type == kTypeKnockable && thrown && light)
        knockAway();
    else if (type == kTypeBreaksWhenThrown && thrown)
        Death().SetDieType(kDieBreakApart);
}

bool CMonster::StartBreakApart(const HitResult& hit)
{
    if (m_bBreakApartStarted) return true;
    m_bBreakApartStarted = 1;
    auto* destruction = GetComponentOfType<VDestructionComponent>();
    if (!HasBreakApart() || !destruction) return false;
    if (!COptionManager::GetInstance().GetDestructionPhysics())
    {
        SetDieFadeTime(0.1f);
        RemoveComponent(destruction);
        return true;
    }
    const float radians = hit.fHitYaw * 3.14159265f / 180.0f;
    // The negated second axis of the blow's turn about the vertical: the way the blow pushes.
    hkvVec3 direction(std::sin(radians), -std::cos(radians), 0.0f);
    if (direction.getLengthSquared() > 0.000001f) direction.normalize();
    const float spread = static_cast<float>(OS::Rand()) * 2.0f / 32767.0f - 1.0f;
    BreakPush push{direction, 15.0f + 2.0f * spread};
    Vision::Game.SendMsg(this, kBreakApartMessage, reinterpret_cast<intptr_t>(&push), 0);
    return true;
}

void CMonster::MessageFunction(int32_t id, intptr_t paramA, intptr_t paramB)
{
    CMoverEx::MessageFunction(id, paramA, paramB);
    if (id != kBreakApartMessage || paramA == 0) return;
    auto* destruction = GetComponentOfType<VDestructionComponent>();
    if (!destruction) return;
    if (auto* triggers = GetComponentOfType<AnimationTriggerDetectorComponent>())
        triggers->RunTriggersNamed("Destruction");
    const auto& push = *reinterpret_cast<const BreakPush*>(paramA);
    destruction->ApplyForce(push.direction, push.force);
    // The pieces fly on their own; the body stops taking part in the physics.
    if (auto* body = GetComponentOfType<vHavokRigidBody>()) body->SetActive(false);
}

void CMonster::Die(MotionType motion, int32_t force)
{
    if (IsUndying() && !force) return;
    CMoverEx::Die(motion, 0);
}

int32_t CMonster::GetDeathMotionCount() const
{
    const auto& model = GetModelAnimations();
    int32_t count = 0;
    while (!model.empty() && count < kMaxNumberedDeaths &&
           HasModelAnimation(OS::Format("B_Death_%02d", count + 1)))
        ++count;
    return count;
}

std::string CMonster::DrawDeathMotionName() const
{
    const int32_t count = GetDeathMotionCount();
    if (count == 0) return {};
    // Half the count gives the numbers to draw from; one death motion alone is still the first.
    const int32_t numbers = std::max(count / 2, 1);
    return OS::Format("B_Death_%02d", static_cast<int32_t>(OS::Rand() % numbers) + 1);
}

int32_t CMonster::RealDie(MotionType motion)
{
    if (IsStatus(OBJ_STATUS_DEATH)) return 0;
    if ((m_pRow && m_pRow->dieType == kTypeVanish) || Death().GetDieType() == kDieVanish)
    {
        Death().SetDieType(kDieVanish);
        SetStatus(OBJ_STATUS_DEATH);
        SetDieFadeTime(0.01f);
        return 0;
    }
    const int32_t result = CMoverEx::RealDie(motion);
    ReleaseDeathDisplays();
    if (Death().GetDieType() == kDieBreakApart && !PlayBreakApartDeath()) return result;
    if (IsBoss() && !IsAnyOtherBossAlive())
    {
        if (CObjectMng* objects = CObjectMng::GetInstance())
            for (const auto& [id, monster] : objects->GetMonsters())
                if (monster && monster.GetPtr() != this && monster->Summons().GetOwnerID() == GetID())
                    monster->Die(eMotion_DeathStand, 0);
        TriggerDeathDirecting(this);
    }
    if (IsLocalSimulation()) LeaveLocalDrop();
    if (Summons().GetOwnerID() != kNoObjectID)
        if (CObjectMng* objects = CObjectMng::GetInstance())
            if (CMonster* owner = objects->GetMonster(Summons().GetOwnerID())) owner->OnSummonDied(GetID());
    return result;
}

void CMonster::ReleaseDeathDisplays()
{
    if (m_bCustomRimLight)
    {
        VGamePlugInSceneManager::GetInstance().DeletePostProcessCustomRimLightingMover(this);
        m_bCustomRimLight = 0;
    }
    VUserInterfaceScaleformPanelManager::GetInstance().RemovePanelsOf(static_cast<int32_t>(GetID()));
    if (HeadUpDisplay_cl* hud = FindDialog<HeadUpDisplay_cl>())
    {
        hud->RemoveHeadUpDisplay(GetID(), HeadUpDisplay_cl::kMonsterMarkerList);
        hud->DeleteMonsterTarget(GetID());
    }
}

void CMonster::ReleasePickedParts()
{
    CEquipItem* equip = GetEquip();
    if (!equip) return;
    for (const uint8_t slot : {uint8_t{4}, uint8_t{5}})
        if (CItem* item = equip->IsEquip(slot) ? equip->GetEquipItem(slot) : nullptr; item && item->GetEntity())
            InterActionManager::GetInstance().RemoveEntity(item->GetEntity(), InterActionManager::kKindMonster);
}

void CMonster::DeInitFunction()
{
    ReleasePickedParts();
    if (HeadUpDisplay_cl* hud = FindDialog<HeadUpDisplay_cl>())
        for (const int32_t list : kOverheadLists)
            hud->RemoveHeadUpDisplay(GetID(), list);
    CMoverEx::DeInitFunction();
}

// The whole body goes for the broken one: the equipment, the parts the interaction manager picks, and the body.
void CMonster::DropBodyForBrokenOne()
{
    CEquipItem* equip = GetEquip();
    if (!equip) return;
    // The picked parts leave the interaction manager while their entities still stand.
    ReleasePickedParts();
    equip->DeleteAllEquipItem();
    for (const uint8_t slot : {uint8_t{3}, uint8_t{4}, uint8_t{5}})
        equip->ClearEquipItem(slot);
}

bool CMonster::PlayBreakApartDeath()
{
    const auto* destruction = GetComponentOfType<VDestructionComponent>();
    if (COptionManager::GetInstance().GetDestructionPhysics() && m_pRow && m_pRow->breakApartPartsId != 0)
    {
        // The broken body comes first, so the death motion is drawn from what it registers.
        DropBodyForBrokenOne();
        LoadActionData(m_pRow->breakApartPartsId);
        std::string name = WideToStdString(m_pRow->deathMotionName.c_str());
        if (name == "0")
        {
            name = DrawDeathMotionName();
            if (name.empty())
            {
                CDebugLog::GetInstance()->ShowLog(
                    0, "Can't find any death motion even die type is DIE_TYPE_DESTROY. - MobTable ID : %d",
                    static_cast<int32_t>(m_pRow->id));
                SetDieFadeTime(1.0f);
                return false;
            }
        }
        PlaySequenceByName(name, 1);
    }
    else
    {
        Death().SetDieType(kDieOrdinary);
        ChangeMotion(eMotion_DeathStand, 1, 1);
        Death().SetDieType(kDieBreakApart);
    }
    if (destruction)
        SetDieFadeTime(destruction->GetDestructionTime() + 0.1f);
    else
        SetDieFadeTime(GetCurrentAnimationLength() + 1.0f);
    return true;
}

void CMonster::LeaveLocalDrop() const
{
    // Where no server announces drops, a killed monster leaves its gold where it fell; the drop is named by
    // the monster's id.
    constexpr int32_t kLocalGold = 100;
    constexpr uint64_t kLocalDropSerialBase = 1ull << 32;
    STDropListInfo record;
    record.sourceId = static_cast<int32_t>(GetID());
    STDropInfo gold;
    const hkvVec3& at = GetPosition();
    gold.position = {at.x, at.y, at.z};
    gold.itemId = static_cast<int32_t>(CDropObject::kGoldId);
    gold.itemCount = kLocalGold;
    gold.dropSerial = static_cast<int64_t>(kLocalDropSerialBase | GetID());
    record.drops.push_back(gold);
    ContentsSnapshot::GetInstance().SpawnDrops(record);
}

bool CMonster::IsAnyOtherBossAlive() const
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects) return false;
    for (const auto& [id, monster] : objects->GetMonsters())
        if (monster && monster->GetID() != GetID() && !monster->IsStatus(OBJ_STATUS_DEATH) &&
            !monster->IsStatus(OBJ_STATUS_DIE) && monster->IsBoss())
            return true;
    return false;
}

void CMonster::OnSummonDied(uint32_t)
{
    // Invisibility of end mode 1 counts the summons that must die before the monster shows again.
    if (!IsStatus(OBJ_STATUS_INVISIBLE) || Fade().GetInvisibleEndMode() != CharacterFade::kEndModeHitPoints) return;
    if (Fade().UseInvisibleCount()) Fade().SetInvisible(0, 0, 0, 0);
}

bool CMonster::IsKeptForFade() const
{
    if (!IsBreakableObject()) return IsFading();
    const auto* destruction = GetComponentOfType<VDestructionComponent>();
    return destruction && destruction->IsFadeOut();
}
