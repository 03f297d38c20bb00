// The play scene's handlers of the warps and gates (main 4) whose bodies are written here.
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Network/Records/RecordIO.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/Scene/ScreenFadeRequest.h"
#include "GameClient/System/GameScriptManager.h"
#include "Platform/Engine/VColorRef.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/VEventBox.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"

namespace
{
constexpr uint8_t kWarpFailed = 1;
constexpr float kWarpFadeSeconds = 0.5f;
} // namespace

// A warp inside the current world. Another player only moves (its zone is streamed in under it); the local
// player moves once the screen is dark: at once behind a short white fade when the target's zone is loaded,
// otherwise behind a black screen that waits for the zone. A warp the teleport list asked for closes the list.
void PlayScene::receive_eSUB_CMD_WORLD_WARP_RES(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_WORLD_WARP_RES");
    STWorldWarpResult reply;
    if (!ReadRecord(packet, reply) || reply.warp.result == kWarpFailed) return;
    const int32_t playerId = reply.playerId;
    const STWarpResultInfo& warp = reply.warp;
    const hkvVec3 target(warp.position[0], warp.position[1], warp.position[2]);
    CMyPlayer* me = MyPlayer();
    if (!me || playerId != me->GetObjectId())
    {
        CPlayer* other = CObjectMng::GetInstance() ? CObjectMng::GetInstance()->GetPlayer(playerId) : nullptr;
        if (other) RelocateOtherPlayer(*other, target, warp.direction);
        return;
    }
    EndTeleportTrip(true);
    WarpBehindFade(target, MakeZoneWarpJob(target, warp.direction));
}

void PlayScene::WarpBehindFade(const hkvVec3& target, StepCallback job)
{
    if (WorldResourceHandler::GetInstance().IsPositionLoaded(target))
    {
        static const VColorRef white(255, 255, 255, 255);
        DoScreenFadeInOut(
            ScreenFadeRequest{kWarpFadeSeconds, ScreenFadeRequest::kHalfFade, &white, false, std::move(job)});
        return;
    }
    static const VColorRef black(0, 0, 0, 255);
    DoZoneLoadingScreenDelay(ZoneLoadingDelayRequest{&black, &target, std::move(job)});
}

// A warp through a maze portal. A portal that calls the scene script lets the script's cut-scene play first
// and warps behind a white fade at its end; any other portal warps behind the usual fade.
void PlayScene::receive_eSUB_CMD_WORLD_WARP_MAZE_RES(XPacket& packet)
{
    CDebugLog* log = CDebugLog::GetInstance();
    log->ShowLog(2, "receive_eSUB_CMD_WORLD_WARP_MAZE_RES");
    STWorldWarpMazeResult reply;
    if (!ReadRecord(packet, reply)) return;
    if (reply.warp.result == kWarpFailed)
    {
        log->ShowLog(0, "Warp FAILED: The Warp packet result is failed. Can't warp in maze");
        return;
    }
    const int32_t portalId = reply.portalId;
    bool callScript = false;
    if (const VEventBox* box = VGamePlugInSceneManager::GetInstance().FindEventBox(portalId))
    {
        if (box->GetType() != VEventBox::kPortal)
        {
            log->ShowLog(0, "Warp FAILED: The portal id is %d, This ID is not a PortalBox. Can't warp in maze",
                         portalId);
            return;
        }
        callScript = box->HasCallScript();
        log->ShowLog(1, "Warp REPORT: The portal has the callscript value. this value is %s",
                     callScript ? "True" : "False");
    }
    const hkvVec3 target(reply.warp.position[0], reply.warp.position[1], reply.warp.position[2]);
    StepCallback warp = MakeMazePortalWarpJob(target, reply.warp.direction, portalId);
    if (callScript)
    {
        log->ShowLog(1, "PortalDirecting Execute: The portal(%d) has CallScript value. Let's do the cinematic move.",
                     portalId);
        DirectPortalWarp(portalId, std::move(warp));
    }
    else
    {
        WarpBehindFade(target, std::move(warp));
    }
    TellQuestTrackerOfPortalWarp(portalId);
}

// An event box of the maze (a gate) switched on or off; the maze's exit gate is the last condition of the
// maze-completion sequence.
void PlayScene::receive_eSUB_CMD_WORLD_GATE_ENABLE_RES(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_WORLD_GATE_ENABLE_RES");
    STGateEnableInfo gate;
    if (!ReadRecord(packet, gate)) return;
    GameScriptManager::GetInstance().ExecuteEventBoxTrigger(0, 0, gate.boxId, gate.enable);
    if (gate.mazeExit == 0) return;
    CDebugLog::GetInstance()->ShowLog(2, "EndMazeProcess3: Generate MazeExitPortal ");
    SetSceneFlag(kMazeEndExitPortalMade);
}
