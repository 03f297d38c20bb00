// A drop's life: it waits for its appear delay, drops (the special kinds fly from above their spawn point to
// where they land), lies on the ground, and when it is picked up plays its pick-up directing before the drop
// handler removes it. Its unit plays the effects of each phase; the mesh's directing component tells it when
// the drop and the pick-up start and when the mesh has landed.
#include "GameClient/GameObject/World/CDropObject.h"

#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/GameObject/EntityVisibility.h"
#include "GameClient/GameObject/World/VDropUnit_Ether.h"
#include "GameClient/GameObject/World/VDropUnit_Gold.h"
#include "GameClient/GameObject/World/VDropUnit_Normal.h"
#include "GameClient/GameObject/World/VDropUnit_Soulviper.h"
#include "GameClient/Manager/ContentsSnapshot.h"
#include "GameClient/System/GameSoundSystem.h"
#include "Platform/Engine/VActionManager.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Engine/VisParticle.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/Engine/hkvMat3.h"
#include "Platform/GamePlugin/BezirLerp.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/VDirectingOfDropMeshComponent.h"
#include "Platform/OS/Random.h"
#include "Platform/Sound/VFmodEvent.h"

V_IMPLEMENT_DYNCREATE(CDropObject, VisBaseEntity_cl, &Vision::GetEngineModule())

namespace
{
// MessageFunction and Fly both start the special kinds this far above the spawn point. The two
// must agree, or the drop would jump on the first frame of its flight.
constexpr float kSpecialLift = 100.0f;
// The bone of a drop's mesh that its unit's effects follow.
constexpr const char* kFollowBone = "Fx_Bone";

// Fast at first, then slowing to a stop: Ease(0) is 0, Ease(0.5) is 1 - 0.5^5 = 0.96875 and
// Ease(1) is 1. The argument is expected to run from 0 to 1.
float Ease(float u)
{
    const float v = u - 1.0f;
    return v * v * v * v * v + 1.0f;
}
} // namespace

CDropObject::CDropObject() = default;

// Defined here and not in the header, because the unique_ptr members need the full types of the
// unit and the curve to delete them, and the header only declares those.
CDropObject::~CDropObject() = default;

// The position at this moment is kept as the spawn point, which the flight starts from even when
// the entity is moved later. The flag holds ThinkFunction back until the created message arrives.
void CDropObject::InitFunction()
{
    VisBaseEntity_cl::InitFunction();
    m_vSpawnPos = GetPosition();
    SetObjectFlag(kFlagWaitingForCreation);
}

void CDropObject::DeInitFunction()
{
    ClearDirecting();
    VisBaseEntity_cl::DeInitFunction();
}

// The unit is chosen by the object id, not by the row, so the id must be set before this call. A
// second call replaces the unit and whatever state it had.
void CDropObject::SetItemRow(const tb_Item* row)
{
    m_pItemRow = row;
    switch (ItemId())
    {
    case kGoldId: m_pUnit = std::make_unique<VDropUnit_Gold>(); break;
    case kSoulVapourId: m_pUnit = std::make_unique<VDropUnit_Soulviper>(); break;
    case kEtherId: m_pUnit = std::make_unique<VDropUnit_Ether>(); break;
    default: m_pUnit = std::make_unique<VDropUnit_Normal>(); break;
    }
    m_pUnit->OnCreated();
}

void CDropObject::SetItemCount(int32_t amount)
{
    m_iAmount = amount;
    // The amount reaches the unit only if SetItemRow has already made it. The cast relies on
    // SetItemRow having made a VDropUnit_Soulviper for this same id, so the id must not change in
    // between.
    if (ItemId() == kSoulVapourId && m_pUnit) static_cast<VDropUnit_Soulviper*>(m_pUnit.get())->SetAmount(amount);
}

bool CDropObject::IsSpecialKind() const
{
    return ItemId() == kGoldId || ItemId() == kSoulVapourId || ItemId() == kEtherId;
}

VDirectingOfDropMeshComponent* CDropObject::GetDirecting() const
{
    return GetComponentOfType<VDirectingOfDropMeshComponent>();
}

// False as well when the drop has no directing component. MessageFunction compares the component's
// status with the message numbers themselves.
bool CDropObject::IsDirectingStatus(int32_t status) const
{
    const VDirectingOfDropMeshComponent* directing = GetDirecting();
    return directing && directing->GetStatus() == status;
}

// The work is done by MessageFunction, which ignores the message while there is no unit.
// SetItemRow therefore has to come first, or the drop stays in its waiting state.
void CDropObject::SetCreation()
{
    Vision::Game.SendMsg(this, VDirectingOfDropMeshComponent::kMessageCreated, 0, 0);
    CDebugLog::GetInstance()->ShowLog(2, "CDropObject::SetCreation()");
}

// The flag and the timer belong together: ThinkFunction counts the timer down and then takes the
// flag away.
void CDropObject::LockPickupRequest()
{
    SetObjectFlag(kFlagPickupRequested);
    m_fPickupLock = kPickupRequestLock;
}

void CDropObject::ClearPickupRequest()
{
    RemoveObjectFlag(kFlagPickupRequested);
    m_fPickupLock = 0.0f;
}

void CDropObject::SetVisible(bool visible)
{
    m_bVisible = visible;
    // Gold is a special kind too, yet it has a mesh to show, so IsSpecialKind cannot be used for
    // this test.
    const bool meshless = ItemId() == kSoulVapourId || ItemId() == kEtherId;
    SetVisibleBitmask(!meshless && visible ? EntityVisibility::kAllContexts : 0u);
    if (m_pUnit) m_pUnit->SetVisible(visible);
}

// The unit releases its effects while it still exists. Once it is gone, MessageFunction and
// ThinkFunction do nothing more for this drop, and a second call finds nothing left to release.
void CDropObject::ClearDirecting()
{
    if (m_pUnit) m_pUnit->ReleaseEffects();
    m_pUnit.reset();
    m_pPickupCurve.reset();
    EndPickupEffect();
}

// The failure format needs exactly one %s, for the name. An empty event name takes the same path
// as a sound that could not be played, so a log line does not prove that a sound is missing. The
// callers pass 0 as the action for the drop and 1 for the pick-up.
void CDropObject::PlaySoundEvent(float materialAction, const char* failureFormat, const char* failureName)
{
    const VFmodEvent* sound = m_soundEvent.empty() ? nullptr
                                                   : GameSoundSystem::GetInstance().PlayEventAt(
                                                         "Sounds/QM_Project", m_soundEvent.c_str(), GetPosition(),
                                                         "Mat_Act", materialAction);
    if (!sound) CDebugLog::GetInstance()->ShowLog(2, failureFormat, failureName);
}

void CDropObject::MessageFunction(int32_t id, intptr_t paramA, intptr_t paramB)
{
    VisBaseEntity_cl::MessageFunction(id, paramA, paramB);
    if (!m_pUnit) return;
    VDirectingOfDropMeshComponent* directing = GetDirecting();
    switch (id)
    {
    case VDirectingOfDropMeshComponent::kMessageCreated:
    {
        // With a spawn height of 50 a special kind starts at 150. The entity itself is moved there
        // only for the kinds without a mesh; gold is first moved by Fly.
        const hkvVec3 start = m_vSpawnPos + (IsSpecialKind() ? hkvVec3(0.0f, 0.0f, kSpecialLift) : hkvVec3());
        if (ItemId() == kSoulVapourId || ItemId() == kEtherId) SetPosition(start);
        m_pUnit->Prepare(start);
        // The appear delay is run as the length of the unit's ready phase. When Update reports its
        // end, OnPhaseEnded starts the drop.
        m_pUnit->SetDuration(m_fAppearDelay);
        // The mesh stays hidden during the delay; the drop-started message shows it for the kinds
        // that have one.
        SetVisibleBitmask(0);
        RemoveObjectFlag(kFlagWaitingForCreation);
        if (!m_bAutoPickup && GetMesh()) m_pUnit->AttachToBone(*this, kFollowBone);
        break;
    }
    case VDirectingOfDropMeshComponent::kMessageDropStarted:
    {
        m_pUnit->Drop(GetPosition());
        // The unit has been told in any case, but the timing, the mesh and the sound follow only
        // while the component is in the drop-started state. Without a component the handling ends
        // here.
        if (!IsDirectingStatus(VDirectingOfDropMeshComponent::kMessageDropStarted)) break;
        float dropTime = 1.0f;
        if (ItemId() == kEtherId)
            dropTime = 0.8f;
        else if (ItemId() != kSoulVapourId)
        {
            SetVisibleBitmask(EntityVisibility::kAllContexts);
            dropTime = directing ? directing->GetDropTime() : 0.1f;
        }
        // For the special kinds this is also the flight time, since Fly divides the elapsed time
        // by it: 0.8 s for ether, 1 s for soul vapour and the component's own drop time for gold.
        m_pUnit->SetDuration(dropTime);
        // Later drops of a group have an index above 0 and stay silent, so the group is heard
        // dropping once.
        if (m_iGroupIndex == 0) PlaySoundEvent(0.0f, "Event Sound( event : %s ) will not play.", m_soundEvent.c_str());
        CDebugLog::GetInstance()->ShowLog(2, "CDropObject::Drop() ==> %f", dropTime);
        break;
    }
    case VDirectingOfDropMeshComponent::kMessageLanded:
        m_bLanded = true;
        m_pUnit->Land(m_vLandingPos);
        break;
    case VDirectingOfDropMeshComponent::kMessagePickupStarted:
    {
        m_pUnit->Pickup(m_vLandingPos);
        if (!IsDirectingStatus(VDirectingOfDropMeshComponent::kMessagePickupStarted)) break;
        const bool meshless = ItemId() == kSoulVapourId || ItemId() == kEtherId;
        const float componentTime = directing ? directing->GetPickupTime() : 0.5f;
        float pickupTime = 0.0f;
        if (m_bAutoPickup)
            pickupTime = meshless ? 0.5f : componentTime;
        else
            pickupTime = meshless || !directing ? 1.0f : componentTime;
        // Must be set before StartPickupCurve, which takes the unit's duration as the length of
        // the curve.
        m_pUnit->SetDuration(pickupTime);
        SetObjectFlag(kFlagPickingUp);
        // Picked up automatically, a kind without a mesh flies to the player itself. Picked up by
        // hand, the curve is needed only when an effect is named to fly along it.
        if ((m_bAutoPickup && meshless) || (!m_bAutoPickup && !m_pickupEffectFile.empty())) StartPickupCurve();
        // With no pick-up animation to watch, the mesh disappears at once instead of lying there
        // until the phase ends.
        if (!m_bAutoPickup && directing && !directing->IsPlayingAnim()) SetVisibleBitmask(0);
        CDebugLog::GetInstance()->ShowLog(2, m_bAutoPickup ? "CDropObject::AutoPickUp() ==> %f"
                                                           : "CDropObject::PickUp() ==> %f",
                                          m_pUnit->GetDuration());
        break;
    }
    default: break;
    }
}

void CDropObject::SetGroup(std::unique_ptr<DropGroup> group, int32_t index)
{
    m_pGroup = std::move(group);
    m_iGroupIndex = index;
}

bool CDropObject::CreateNextGroupDrop()
{
    // The group has three entries, 0 to 2, so a drop with index 2 has no successor. An empty next
    // entry ends the chain too: with entry 1 empty, entry 2 is not looked at.
    if (!m_pGroup || m_iGroupIndex >= 2) return false;
    DropGroupEntry& next = m_pGroup->entries[static_cast<size_t>(m_iGroupIndex + 1)];
    if (next.itemId == 0) return false;
    ++m_iGroupIndex;
    // The entry must be filled in before the group is moved into the call below, as it lives
    // inside the group. The zero delay lets the next drop appear without a wait.
    next.position = GetPosition();
    next.appearDelay = 0.0f;
    CDropObject* drop =
        ContentsSnapshot::GetInstance().GetDropObjectHandler().CreateDropFromRecord(std::move(m_pGroup), m_iGroupIndex);
    if (!drop) return false;
    drop->m_uSourceKey = m_uSourceKey;
    drop->m_vLandingPos = m_vLandingPos;
    // The new drop was left waiting by its InitFunction; this releases it, after its key and
    // landing point are in place.
    drop->SetCreation();
    return true;
}

void CDropObject::SetPickup()
{
    // Runs before DoPickup, and a successful step raises m_iGroupIndex. A first drop that made a
    // successor therefore passes false below, while one without a successor passes true. The
    // result is ignored because the pick-up goes on either way.
    CreateNextGroupDrop();
    if (VDirectingOfDropMeshComponent* directing = GetDirecting()) directing->DoPickup(m_iGroupIndex == 0);
    PlaySoundEvent(1.0f, "Event Sound( drop object:%s ) will not play.", GetName().c_str());
    CDebugLog::GetInstance()->ShowLog(2, "CDropObject::SetPickup()");
}

void CDropObject::ThinkFunction()
{
    // A drop whose pick-up is done stands still here until it is removed; its request lock no
    // longer counts down either.
    if ((GetObjectFlags() & (kFlagWaitingForCreation | kFlagPickupDone)) != 0 || !m_pUnit) return;
    const IVTimer* timer = Vision::GetTimer();
    const float dt = timer ? timer->GetTimeDifference() : 0.0f;
    if (m_fPickupLock > 0.0f)
    {
        m_fPickupLock -= dt;
        if (m_fPickupLock <= 0.0f)
        {
            m_fPickupLock = 0.0f;
            RemoveObjectFlag(kFlagPickupRequested);
        }
    }
    // Update returning false means that the current phase is over. While it runs, only the special
    // kinds are moved during the drop, and the pick-up moves whatever follows the curve.
    if (!m_pUnit->Update(dt))
        OnPhaseEnded(m_pUnit->GetState());
    else if (m_pUnit->GetState() == IVDropUnit::kStateDropping && IsSpecialKind())
        Fly();
    else if (m_pUnit->GetState() == IVDropUnit::kStatePickingUp)
        FollowPickupCurve(dt);
}

void CDropObject::StartPickupCurve()
{
    constexpr float kCurveStartLift = 100.0f;
    constexpr float kCurveBendLift = 200.0f;
    // The curve's end is not given here, because the player moves; FollowPickupCurve sets it each
    // frame. For a landing height of 20 the curve starts at 120 and bends at 220.
    m_pPickupCurve = std::make_unique<MathHelper::BezirLerp>(m_vLandingPos + hkvVec3(0.0f, 0.0f, kCurveStartLift),
                                                             m_vLandingPos + hkvVec3(0.0f, 0.0f, kCurveBendLift),
                                                             m_pUnit->GetDuration());
    if (m_bAutoPickup) return;
    VisParticleEffectFile_cl* file = VisParticleGroupManager_cl::GlobalManager().LoadFromFile(m_pickupEffectFile.c_str());
    const auto seed = static_cast<uint32_t>(OS::Rand() % 1000);
    m_spPickupEffect = file ? file->CreateParticleEffectInstance(GetPosition(), hkvVec3(), seed, 0) : nullptr;
    // The curve stays in place without the effect, and FollowPickupCurve then moves the unit along
    // it instead.
    if (!m_spPickupEffect)
    {
        CDebugLog::GetInstance()->ShowLog(0, "Particle cannot Load : Line : %i, FIle : %s", __LINE__, __FILE__);
        return;
    }
    m_spPickupEffect->SetRemoveWhenFinished(true);
}

void CDropObject::FollowPickupCurve(float dt)
{
    CMyPlayer* player = CObjectMng::FindMyPlayer();
    if (!player || !m_pPickupCurve) return;
    // The player's own position is the starting value, for the case that the bone lookup leaves it
    // untouched.
    hkvVec3 bone = player->GetPosition();
    hkvMat3 rotation;
    player->GetBoneWorldSpaceTransformation2("Fx_Middle", bone, rotation);
    m_pPickupCurve->SetTarget(bone);
    // When Step returns true nothing is moved, and the effect or unit stays where the last frame
    // put it.
    if (m_pPickupCurve->Step(dt)) return;
    const hkvVec3 point = m_pPickupCurve->Result();
    if (m_spPickupEffect)
        m_spPickupEffect->SetPosition(point);
    else
        m_pUnit->SetPosition(point);
}

void CDropObject::EndPickupEffect()
{
    if (!m_spPickupEffect) return;
    m_spPickupEffect->SetRemoveWhenFinished(true);
    m_spPickupEffect->SetFinished();
    m_spPickupEffect = nullptr;
}

void CDropObject::OnPhaseEnded(int32_t state)
{
    VDirectingOfDropMeshComponent* directing = GetDirecting();
    switch (state)
    {
    case IVDropUnit::kStateReady:
        if (directing) directing->DoDrop(m_iGroupIndex == 0);
        break;
    case IVDropUnit::kStateDropping:
        // The mesh lands once its drop animation is over; without one playing it has landed now.
        if (directing && (m_iGroupIndex > 0 || !directing->IsPlayingAnim())) directing->DoDropped();
        break;
    case IVDropUnit::kStatePickingUp:
    {
        m_pPickupCurve.reset();
        RemoveObjectFlag(kFlagPickingUp);
        // From here on ThinkFunction returns at its first test, so this end of phase is handled
        // once.
        SetObjectFlag(kFlagPickupDone);
        if (!m_linkEffectName.empty())
        {
            CMyPlayer* player = CObjectMng::FindMyPlayer();
            if (!player) break;
            player->CreateLinkEffect(m_linkEffectName.c_str(), "Fx_Middle", 1, 7, 0.0f, 0.0f, hkvVec3());
        }
        EndPickupEffect();
        break;
    }
    default: break;
    }
}

void CDropObject::Fly()
{
    const float duration = m_pUnit->GetDuration();
    // A duration of zero gives t = 0, which avoids the division and keeps the drop at the start of
    // its path.
    const float t = duration > 0.0f ? m_pUnit->GetElapsed() / duration : 0.0f;
    const hkvVec3 from = m_vSpawnPos + hkvVec3(0.0f, 0.0f, kSpecialLift);
    hkvVec3 delta = m_vLandingPos - from;
    // Soul vapour ends its flight 100 above the landing point. When spawn and landing are equally
    // high, delta.z is -100 + 100 = 0 and it glides level.
    if (ItemId() == kSoulVapourId) delta.z += kSpecialLift;
    // Squaring t holds the ether's height back behind its sideways motion: at t = 0.5 it has
    // covered about 97% of the way across but only about 76% of the way down.
    const float zEase = ItemId() == kEtherId ? Ease(t * t) : Ease(t);
    const hkvVec3 point(from.x + Ease(t) * delta.x, from.y + Ease(t) * delta.y, from.z + zEase * delta.z);
    // The entity moves along with its unit, because sounds and the next drop of the group take
    // their place from the entity's position.
    m_pUnit->SetPosition(point);
    SetPosition(point);
}
