// Public transport and ride monsters of every player. A transport line plays a path of the game plug-in with
// a vehicle monster carrying the hidden, flying, collision-free character; a line without a path only holds
// the character in that state until it gets off at the destination. A ride monster is a monster the player
// mounts and steers.
#include "GameClient/GameObject/Player/CPlayer.h"

#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Character/MotionType.h"
#include "GameClient/GameObject/ObjectIdentity.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/Engine/hkvEulerUtil.h"
#include "Platform/Engine/hkvMat3.h"
#include "Platform/Engine/hkvMathConstants.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/CEquipItem.h"
#include "Platform/GamePlugin/VEventBox.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/GamePlugin/VPublicTransport_cl.h"
#include "Platform/OS/TextConvert.h"

#include <string>

namespace
{
constexpr const char* kNoPath = "0";
constexpr const char* kPathName = "Path0";
constexpr float kVehicleCrowdingDistance = 500.0f;
constexpr float kRideEndFadeSeconds = 0.2f;
constexpr int32_t kRideFadeKind = 1;
constexpr int32_t kFadeRideMonster = 4;
constexpr int32_t kOwnPlateKind = 1;

// The last common-position box of the destination id; without one the origin, facing 0.
void FindDestination(uint16_t boxId, hkvVec3& position, float& yaw)
{
    position = hkvVec3();
    yaw = 0.0f;
    for (const VEventBox* box : VGamePlugInSceneManager::GetInstance().GetSortedEventBoxes(VEventBox::kCommonPosition))
        if (box->GetID() == boxId)
        {
            position = box->GetPosition();
            yaw = box->GetRotation().x;
        }
}

hkvVec3 EulerDegrees(const hkvMat3& rotation)
{
    float roll = 0.0f;
    float pitch = 0.0f;
    float yaw = 0.0f;
    hkvEulerUtil::ConvertMat3ToEuler_Rad(rotation, roll, pitch, yaw);
    return hkvVec3(yaw * hkvMath::kRadiansToDegrees, pitch * hkvMath::kRadiansToDegrees,
                   roll * hkvMath::kRadiansToDegrees);
}

void SetOwnPlatesVisible(bool visible)
{
    HeadUpDisplay_cl* hud = FindDialog<HeadUpDisplay_cl>();
    if (!hud) return;
    if (!visible)
    {
        hud->SetOverheadDisplayItemsVisible(false);
        return;
    }
    hud->ShowOverheadDisplaysExceptKind(kOwnPlateKind);
}

void FlyWithoutCollision(CPlayer& player, bool on)
{
    player.SendMoverMessage(on ? 1 : 0, on ? 0.0f : 1.0f);
    player.SetCollisionEnable(on ? 0 : 1);
}

void TakeTransportOrientation(CPlayer& player, const VPublicTransport_cl& transport)
{
    hkvMat3 rotation;
    transport.GetRotateMatrix(rotation);
    const hkvVec3 angles = EulerDegrees(rotation);
    player.SetOrientation(angles);
    player.SetYaw(angles.x);
    if (CMonster* vehicle = player.GetVehicle()) vehicle->SetOrientation(angles);
}

// Another player's vehicle near the local player's own ride is hidden, so that the local player's stays clear.
void HideCrowdedVehicle(const CPlayer& player)
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    const CMyPlayer* me = objects ? objects->GetMyPlayer() : nullptr;
    CMonster* vehicle = player.GetVehicle();
    if (!me || player.IsLocalPlayer() || !me->Transport().IsOnTransport() || !vehicle) return;
    if ((me->GetPosition() - player.GetPosition()).getLength() < kVehicleCrowdingDistance) vehicle->SetVisiblePlayer(0);
}

// Base parts shown with no part loaded come back after the ride that hid the character.
void ReloadMissingBaseParts(CPlayer& player)
{
    for (int32_t part = 1; part <= 6; ++part)
    {
        const int32_t itemType = CEquipItem::BaseEquipToItemType(static_cast<uint8_t>(part));
        if (player.Equipment().IsBaseItemHidden(part) || player.GetBasePart(itemType) != 0) continue;
        player.ChangePartsBaseEquip(player.GetBasePartId(part), part, itemType);
    }
}

// Riders are invincible; the defence type follows the change at once.
void SetRiderInvincible(CPlayer& player, bool on)
{
    player.SetInvincibleActor(on ? 1 : 0);
    player.UpdateDefenseType();
}
} // namespace

bool CPlayer::IsLocalPlayer() const
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    return objects && objects->GetMyPlayer() == this;
}

// Boards the line of the transport row (nothing while riding one or without the row): the character is
// hidden, invisible, flying and collision-free on the vehicle; a fresh ride waits 0.5 s at the stop, one
// joined under way (elapsed above 0) moves at once. A line without a path only keeps that state.
void CPlayer::TakeTransport(uint16_t transportId, float elapsed)
{
    if (m_transport.IsOnTransport()) return;
    const GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Transport_Info* row = tables ? tables->FindTransportInfo(transportId) : nullptr;
    if (!row) return;
    const std::string path = OS::Utf16ToUtf8(row->pathName.c_str());
    const bool reverse = row->reverse == 1;
    hkvVec3 destination;
    float destinationYaw = 0.0f;
    FindDestination(static_cast<uint16_t>(row->destinationBoxId), destination, destinationYaw);
    if (IsLocalPlayer()) SetOwnPlatesVisible(false);
    VSmartPtr<VPublicTransport_cl> transport = new VPublicTransport_cl();
    SetPublicTransportPath(transport.GetPtr());
    transport->SetFinalPos(destination);
    transport->SetFinalYaw(destinationYaw);
    if (path == kNoPath)
    {
        m_transport.Board();
        ClearExtraMoving();
        FlyWithoutCollision(*this, true);
        return;
    }
    transport->SetReverseDir(reverse);
    transport->Play((path + ".xml").c_str(), kPathName);
    transport->SetPlayTime(static_cast<float>(static_cast<uint16_t>(row->playTime)));
    transport->SetCurTime(elapsed);
    const hkvVec3 start = reverse ? transport->GetEndPosition() : transport->GetFirstPosition();
    SetPosition_ForLua(start);
    const std::string animation = OS::Utf16ToUtf8(row->vehicleAnimation.c_str());
    RideTransportVehicle(start, row->vehicleMonsterId, animation.empty() ? nullptr : animation.c_str());
    // A fresh ride waits at the stop for a moment; one joined under way moves at once.
    transport->Pause();
    m_transport.WaitAtStop(elapsed <= 0.0f);
    if (elapsed > 0.0f) transport->Resume();
    FlyWithoutCollision(*this, true);
    m_transport.Board();
    ClearExtraMoving();
    SetVisiblePlayer(0);
    SetStatus(OBJ_STATUS_INVISIBLE);
}

// Each frame while riding: the pause at the stop, then along the path; at its end other players get off.
void CPlayer::UpdateTransport()
{
    VPublicTransport_cl* transport = GetPublicTransportPath();
    if (!m_transport.IsOnTransport() || !transport) return;
    HideCrowdedVehicle(*this);
    const float dt = Vision::GetTimer()->GetTimeDifference();
    if (m_transport.RunPause(dt)) transport->Resume();
    if (m_transport.IsPausing())
    {
        TakeTransportOrientation(*this, *transport);
        return;
    }
    transport->Advance(dt);
    if (!transport->IsPlaying())
    {
        // The local player gets off when the server says so.
        if (!IsLocalPlayer()) GetOffTransport();
        return;
    }
    hkvVec3 location;
    transport->GetCurLocation(location);
    if (CMonster* vehicle = GetVehicle()) vehicle->SetPosition(location);
    SetPosition(location);
    TakeTransportOrientation(*this, *transport);
}

// Off at the line's destination, the vehicle gone, the character shown and walking again.
void CPlayer::GetOffTransport()
{
    VPublicTransport_cl* transport = GetPublicTransportPath();
    if (!m_transport.IsOnTransport() || !transport) return;
    const hkvVec3 position = transport->GetFinalPos();
    const float yaw = transport->GetFinalYaw();
    transport->Stop();
    SetPosition_ForLua(position);
    SetOrientation(hkvVec3(yaw, 0.0f, 0.0f));
    SetYaw(yaw);
    RideTransportVehicle(GetPosition(), 0, nullptr);
    FlyWithoutCollision(*this, false);
    m_transport.GetOff();
    SetPublicTransportPath(nullptr);
    ClearStatus(OBJ_STATUS_INVISIBLE);
    SetVisiblePlayer(1);
    SetVisibleEquipItem(true);
    ReloadMissingBaseParts(*this);
    if (IsLocalPlayer()) SetOwnPlatesVisible(true);
}

// Creates (id not 0) or removes (id 0) the vehicle monster that carries the player.
void CPlayer::RideTransportVehicle(const hkvVec3& position, uint32_t monsterId, const char* animation)
{
    CObjectMng* objects = CObjectMng::GetInstance();
    if (monsterId == 0)
    {
        if (m_transport.HasVehicle() && objects) objects->DestroyMonster(GetID());
        m_transport.SetHasVehicle(false);
        SetCollisionEnable(1);
        SetRiderInvincible(*this, false);
        ChangeMotion(eMotion_Stand, 1, 1);
        return;
    }
    SetCollisionEnable(0);
    SetRiderInvincible(*this, true);
    if (animation)
        PlaySequenceByName(animation, 1);
    else
        ChangeMotion(eMotion_Stand, 1, 1);
    CMonster* vehicle = objects ? objects->CreateMonster(position, GetID(), monsterId, nullptr, nullptr) : nullptr;
    if (!vehicle)
    {
        CDebugLog::GetInstance()->ShowLog(0, "Can't create monster>> %d.", static_cast<int32_t>(monsterId));
        return;
    }
    m_transport.SetHasVehicle(true);
    vehicle->SetNation(GetNation());
    vehicle->DestroyAi();
    vehicle->ChangeBattlePose(0, 0);
    vehicle->PlaySequenceByName("PropellerSpin", 1);
}

CMonster* CPlayer::GetVehicle() const
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    return m_transport.HasVehicle() && objects ? objects->GetMonster(GetID()) : nullptr;
}

CMonster* CPlayer::GetRideMonster() const
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    return m_transport.IsRiding() && objects ? objects->GetMonster(m_transport.GetRideMonsterId()) : nullptr;
}

// Mounts the monster of the table id under the object id (0: dismounts).
void CPlayer::RideMonster(const hkvVec3& position, uint32_t objectId, uint32_t tableId, float alpha, float fadeTime,
                          const char* animation, bool fadePlayer)
{
    CObjectMng* objects = CObjectMng::GetInstance();
    m_transport.SetRideFadePlayer(false);
    if (tableId == 0)
    {
        if (objects && m_transport.IsRiding()) objects->DestroyMonster(m_transport.GetRideMonsterId());
        m_transport.Dismount();
        Fade().SetAlphaFade(0.0f, 1.0f, kRideEndFadeSeconds, kRideFadeKind);
        SetCollisionEnable(1);
        SetRiderInvincible(*this, false);
        return;
    }
    if (fadePlayer) Fade().SetAlphaFade(1.0f, 0.0f, fadeTime, kRideFadeKind);
    SetCollisionEnable(0);
    SetRiderInvincible(*this, true);
    CMonster* mount = objects ? objects->CreateMonster(position, objectId, tableId, nullptr, nullptr) : nullptr;
    if (!mount)
    {
        CDebugLog::GetInstance()->ShowLog(0, "Can't create monster>> %d.", static_cast<int32_t>(tableId));
        return;
    }
    m_transport.Mount(objectId);
    mount->SetNation(GetNation());
    mount->DestroyAi();
    mount->ChangeBattlePose(0, 0);
    mount->ChangeBattlePose(1, 1);
    mount->SetStatus(OBJ_STATUS_RUN);
    // Steered by the player, the mount turns with each new direction at once.
    mount->Turn().SetInstantTurn(1);
    if (animation) mount->PlaySequenceByName(animation, 1);
    mount->Fade().SetAlphaFade(alpha == 1.0f ? 0.0f : 1.0f, alpha, fadeTime, kFadeRideMonster);
    m_transport.SetRideFadePlayer(fadePlayer);
}
