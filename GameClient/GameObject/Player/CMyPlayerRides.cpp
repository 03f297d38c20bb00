// What the local player adds to public transport, ride monsters and defensive weapons: the riding camera of the
// line, the movement report at the end of the ride, the camera following the ridden monster or weapon, and the
// weapon's gauge.
#include "GameClient/GameObject/Player/CMyPlayer.h"

#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Camera/CameraRidingModifier.h"
#include "GameClient/GameObject/IObjectPresentationHost.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "GameClient/UI/Framework/QuillmarshUIBase_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"

namespace
{
// Boarding closes the player market (ExchangeDialog_cl).
constexpr int32_t kExchangeDialog = 64;
} // namespace

// The line's riding camera first; off again the follow camera returns and the position is reported.
void CMyPlayer::TakeTransport(uint16_t transportId, float elapsed)
{
    InGamePanel_cl* panel = GetInGamePanel();
    const QuillmarshUIBase_cl* market = panel ? panel->GetDialog(kExchangeDialog) : nullptr;
    if (market && market->GetVisible()) panel->Toggle(kExchangeDialog, nullptr);
    const GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Transport_Info* row = tables ? tables->FindTransportInfo(transportId) : nullptr;
    if (!row) return;
    if (CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera())
        camera->StartRidingCamera(this, RideCameraRecord{.height = row->cameraHeight,
                                                         .distance = row->cameraDistance,
                                                         .sideOffset = row->cameraSideOffset,
                                                         .initialPitch = row->cameraInitialPitch,
                                                         .pitchBoundA = row->cameraPitchBoundA,
                                                         .pitchBoundB = row->cameraPitchBoundB,
                                                         .reversed = row->cameraReversed,
                                                         .mouseSpeed = row->cameraMouseSpeed});
    CPlayer::TakeTransport(transportId, elapsed);
}

void CMyPlayer::GetOffTransport()
{
    CPlayer::GetOffTransport();
    if (CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera()) camera->ResetModifiers(true);
    CheckSendMovePacket(1);
}

// The camera follows the ridden monster, which the player steers; after the ride the player again.
void CMyPlayer::RideMonster(const hkvVec3& position, uint32_t objectId, uint32_t tableId, float alpha, float fadeTime,
                            const char* animation, bool fadePlayer)
{
    CPlayer::RideMonster(position, objectId, tableId, alpha, fadeTime, animation, fadePlayer);
    CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera();
    if (CMonster* mount = GetRideMonster())
    {
        if (camera) camera->SetFollowTarget(mount, GetClassId(), false);
        mount->Identity().SetLocalControl(1);
        return;
    }
    if (camera) camera->SetFollowTarget(this, GetClassId(), false);
}

void CMyPlayer::OnRideDefensiveWeapon(bool boarding, CMoverEx* weapon)
{
    IObjectPresentationHost* host = IObjectPresentationHost::Get();
    CDebugLog::GetInstance()->ShowLog(1, "OnRideDefensiveWeapon>> %s weapon(%u)", boarding ? "board" : "leave",
                                      weapon ? weapon->GetID() : kNoObjectID);
    if (boarding && weapon)
    {
        if (CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera()) camera->SetFollowTarget(weapon, GetClassId(), false);
        if (host) host->ShowDefensiveWeaponGauge(weapon);
        return;
    }
    if (CLogicCamera_cl::GetMainCamera()) CLogicCamera_cl::FollowLocalPlayer(false);
    if (host) host->ShowDefensiveWeaponGauge(nullptr);
}
