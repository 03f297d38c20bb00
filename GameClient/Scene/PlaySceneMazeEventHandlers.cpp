// The play scene's handlers of the maze's scripted events (main 17): cleared sectors, open gates, usable portals,
// died spawn-box monsters, interaction objects, escorts, warps within the maze, the script values and the
// confirmed Lua boxes. The maze's own rules live in its scene script; the handlers apply each event to the loaded
// scene's boxes and hand it to the script's hooks, and a hook the script does not define is skipped without a
// word.
#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Camera/CutSceneManager_cl.h"
#include "GameClient/GameObject/World/CInteractiveObject.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/Manager/CBattleOperationManager.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Manager/CQuestMgr.h"
#include "GameClient/Manager/InterActionManager.h"
#include "GameClient/Manager/CSoulMetryMgr.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Network/Records/RecordIO.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/System/SceneEnvironment.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/System/GameScriptManager.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/System/ProcessObjects.h"
#include "GameClient/System/SectorHandler.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Map/CMapDataManager.h"
#include "GameClient/UI/SystemHelp/InGameNotices.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/VEscortPoint.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/GamePlugin/VInterActionBox.h"
#include "Platform/GamePlugin/VSectorBox.h"

#include <string>
#include <vector>

namespace
{
constexpr uint16_t kSectorFailedInParty = 55038;
constexpr uint16_t kSectorFailedAlone = 55039;
constexpr int32_t kPortalLit = 1;
constexpr int32_t kPortalEnabled = 0;
constexpr const char* kMissingHookLine = "Lua Function '%s' have't exist.";
constexpr uint8_t kFocusedInteraction = 1;
constexpr uint8_t kLastStateKind = 3;
constexpr uint8_t kInteractionRan = 0;
constexpr uint8_t kEscortEffectOn = 3;
constexpr uint8_t kEscortEffectOff = 4;

GameScriptManager& Scripts()
{
    return GameScriptManager::GetInstance();
}

const VSectorBox* FindSector(int32_t id)
{
    return dynamic_cast<const VSectorBox*>(VGamePlugInSceneManager::GetInstance().FindEventBox(id));
}

// The interaction boxes of the loaded scene with that id.
std::vector<VInterActionBox*> InteractionBoxes(int32_t id)
{
    std::vector<VInterActionBox*> boxes;
    for (VEventBox* box : VGamePlugInSceneManager::GetInstance().GetSortedEventBoxes(VEventBox::kInteraction))
        if (auto* interaction = dynamic_cast<VInterActionBox*>(box); interaction && interaction->GetID() == id)
            boxes.push_back(interaction);
    return boxes;
}

void SetBoxEnabled(VEventBox& box, bool enabled)
{
    if (enabled)
        box.ClearState(VEventBox::kStateDisabled);
    else
        box.SetState(VEventBox::kStateDisabled);
}

// One interaction object as the maze holds it for an arriving player. An object of kind 1 is there only while
// it is enabled, and then it is one of the screen focusing's targets; the other kinds show by the visible flag.
void ApplyInteractionState(VInterActionBox& box, CInteractiveObject& object, const STInteractionInfo& state)
{
    const bool shown = state.shown != 0;
    const bool enabled = state.enabled != 0;
    if (object.GetInteractionKind() == kFocusedInteraction)
    {
        object.SetVisiblePlayer(enabled ? 1 : 0);
        box.ActivateRigidBody(enabled);
        SetBoxEnabled(box, enabled);
        if (enabled) CSoulMetryMgr::GetInstance().AddFocusTarget(state.objectId);
        box.SetCurrentRunCount(state.value);
        return;
    }
    object.SetVisiblePlayer(shown ? 1 : 0);
    SetBoxEnabled(box, enabled);
    box.SetCurrentRunCount(state.value);
    box.ActivateRigidBody(shown);
}

// The chat line of an interaction the server did not run; 0 for none. An interaction of a world of kind 0 (or
// outside a maze) that is already running says nothing.
uint16_t InteractionRefusalText(uint8_t result)
{
    switch (result)
    {
    case 1:
        return 54014;
    case 2:
    {
        const tb_Maze_Info* maze = GameWorldManager::GetInstance().GetMazeRow();
        const bool inMaze = WorldResourceHandler::GetInstance().m_zoneKind == GameWorldManager::kMaze;
        return inMaze && maze && maze->kind != 0 ? 54015 : 0;
    }
    case 3:
        return 54016;
    case 4:
        return 54017;
    default:
        return 0;
    }
}

// Both counts come before both lists of portal box ids; counts beyond what the message holds are malformed.
bool ReadPortalLists(XPacket& packet, std::vector<int32_t>& evaluated, std::vector<int32_t>& closed)
{
    const int32_t first = packet.ReadInt();
    const int32_t second = packet.ReadInt();
    if (packet.HasError() || first < 0 || second < 0 ||
        static_cast<size_t>(first) + static_cast<size_t>(second) > packet.GetRemaining() / sizeof(int32_t))
        return false;
    for (int32_t i = 0; i < first; ++i)
        evaluated.push_back(packet.ReadInt());
    for (int32_t i = 0; i < second; ++i)
        closed.push_back(packet.ReadInt());
    return !packet.HasError();
}

// Whether the quest manager holds the episode or has completed it.
bool EpisodeKnown(uint32_t episode)
{
    const CQuestMgr& quests = CQuestMgr::GetInstance();
    return quests.HasEpisode(episode) || quests.IsCompleteEpisode(episode) != 0;
}
} // namespace

int32_t PlayScene::PortalEffectType(const VEventBox& portal)
{
    int32_t effect = kPortalEnabled;
    if (portal.GetOpenEpisode() != 0) effect = EpisodeKnown(portal.GetOpenEpisode()) ? kPortalEnabled : kPortalLit;
    if (portal.GetCompleteEpisode() != 0)
        effect = CQuestMgr::GetInstance().IsCompleteEpisode(portal.GetCompleteEpisode()) != 0 ? kPortalLit
                                                                                               : kPortalEnabled;
    return effect;
}

// A sector of the maze is cleared; a failed clear only tells the player (and the party).
void PlayScene::EndMazeProcess1(XPacket& packet)
{
    STSectorClearInfo clear;
    if (!ReadRecord(packet, clear) || packet.HasError()) return;
    const int32_t sectorId = clear.sectorId;
    if (clear.success == 0)
    {
        if (m_inGamePanel)
            InGameNotices::NoticeMessage(*m_inGamePanel,
                                         CParty::GetInstance().IsParty() ? kSectorFailedInParty : kSectorFailedAlone);
        return;
    }
    const VSectorBox* sector = FindSector(sectorId);
    if (!sector) return;
    if (g_Process.sectorHandler) g_Process.sectorHandler->OnSectorEvent(sectorId);
    Scripts().CallSceneHook("OnSectorClearFromServer", {sectorId});
    const GameTableManager* tables = GameTableManager::GetInstance();
    const auto mazeId = static_cast<uint16_t>(WorldResourceHandler::GetInstance().m_currentWorldId);
    if (sector->GetSectorType() != VSectorBox::kBossSector || !tables || !tables->GetMazeInfo(mazeId)) return;
    m_mazeEndState = kMazeEndCounting;
    m_mazeEndTimer = 0.0f;
    CDebugLog::GetInstance()->ShowLog(2, "EndMazeProcess1: BossSector Clear.");
    SetSceneFlag(kMazeEndBossSectorCleared);
}

// The sectors the maze had cleared before the player arrived.
void PlayScene::receive_eSUB_CMD_MAZE_SECTOR_CLEAR_INFO(XPacket& packet)
{
    STIntListInfo sectors;
    if (!ReadRecord(packet, sectors) || packet.HasError()) return;
    for (const int32_t id : sectors.values)
    {
        if (FindSector(id)) Scripts().CallSceneHook("OnSectorClearInfoFromServer", {id});
        if (g_Process.sectorHandler) g_Process.sectorHandler->OnSectorEvent(id);
    }
}

// The open gates, after the script has heard whether the player enters the maze again.
void PlayScene::receive_eSUB_CMD_MAZE_GATE_OPEN(XPacket& packet)
{
    STMazeGateOpenInfo gates;
    if (!ReadRecord(packet, gates) || packet.HasError()) return;
    Scripts().CallSceneHook("OnEnterAgain", {gates.reentry != 0});
    const VGamePlugInSceneManager& boxes = VGamePlugInSceneManager::GetInstance();
    for (const int32_t id : gates.gates)
    {
        const VEventBox* box = boxes.FindEventBox(id);
        if (box && box->GetType() == VEventBox::kServerBox) Scripts().CallSceneHook("OnGateOpenFromServer", {id});
    }
}

// The portals: those of the first list show whether their quest lets the player through, those of the second
// are lit as closed.
void PlayScene::receive_eSUB_CMD_MAZE_PORTAL_ENABLE(XPacket& packet)
{
    std::vector<int32_t> evaluated;
    std::vector<int32_t> closed;
    if (!ReadPortalLists(packet, evaluated, closed)) return;
    const VGamePlugInSceneManager& boxes = VGamePlugInSceneManager::GetInstance();
    const auto portalOf = [&boxes](int32_t id)
    {
        VEventBox* box = boxes.FindEventBox(id);
        return box && box->GetType() == VEventBox::kPortal ? box : nullptr;
    };
    for (const int32_t id : evaluated)
    {
        VEventBox* portal = portalOf(id);
        if (!portal) continue;
        const int32_t effect = PortalEffectType(*portal);
        if (effect == kPortalEnabled) Scripts().CallSceneHook("OnPortalEnableFromServer", {id});
        portal->SetEffectType(effect);
        CMapDataManager::GetInstance().AddMapIcon(*portal);
    }
    for (const int32_t id : closed)
        if (VEventBox* portal = portalOf(id)) portal->SetEffectType(kPortalLit);
}

void PlayScene::receive_eSUB_CMD_MAZE_MONSTER_PROCESS_HP(XPacket& packet)
{
    STTwoIntInfo values;
    if (!ReadRecord(packet, values) || packet.HasError()) return;
    Scripts().CallSceneHook("OnMonsterProcessHP", {values.valueA, values.valueB});
}

void PlayScene::receive_eSUB_CMD_MAZE_CLIENT_SYNC(XPacket& packet)
{
    STTwoIntInfo values;
    if (!ReadRecord(packet, values) || packet.HasError()) return;
    if (!Scripts().CallSceneHook("OnClientSync", {values.valueA, values.valueB}) &&
        !Scripts().HasSceneFunction("OnClientSync"))
        CDebugLog::GetInstance()->ShowLog(0, kMissingHookLine, "OnClientSync");
}

// A box of type 13 is switched off.
void PlayScene::receive_eSUB_CMD_MAZE_EVENT_BOX_DISABLE(XPacket& packet)
{
    STIntResult disabled;
    if (!ReadRecord(packet, disabled) || packet.HasError()) return;
    VEventBox* box = VGamePlugInSceneManager::GetInstance().FindEventBox(disabled.value);
    if (box && box->GetType() == VEventBox::kQuestMove) box->SetState(VEventBox::kStateDisabled);
}

// The monsters of these spawn boxes died: the script hears each box's monster key.
void PlayScene::receive_eSUB_CMD_MAZE_DIE_MONSTER(XPacket& packet)
{
    STIntListInfo spawnBoxes;
    if (!ReadRecord(packet, spawnBoxes) || packet.HasError()) return;
    const VGamePlugInSceneManager& boxes = VGamePlugInSceneManager::GetInstance();
    for (const int32_t id : spawnBoxes.values)
    {
        if (id <= 0) continue;
        if (const VMonsterSpawnBox* box = boxes.SearchMonsterSpawnBoxID(id))
            Scripts().CallSceneHook("OnDieMonsterFromServer", {std::string(box->GetMonsterObjectKey())});
    }
}

// The server confirmed a Lua box: the box's own hook runs with its id and value.
void PlayScene::receive_eSUB_CMD_MAZE_LUA_FUNCTION_RES(XPacket& packet)
{
    STIntResult confirmed;
    if (!ReadRecord(packet, confirmed) || packet.HasError()) return;
    const VEventBox* box = VGamePlugInSceneManager::GetInstance().FindEventBox(confirmed.value);
    if (!box || box->GetType() != VEventBox::kLuaFunction) return;
    const std::string name = box->m_hasFunctionName ? box->m_functionName : std::string();
    GameScriptManager& scripts = Scripts();
    const bool called = scripts.CallSceneHook(name.c_str(), {box->GetID(), box->m_luaKind});
    if (!called && scripts.HasSceneScript() && !scripts.HasSceneFunction(name.c_str()))
        CDebugLog::GetInstance()->ShowLog(0, kMissingHookLine, name.c_str());
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_MAZE_LUA_FUNCTION_RES Call --> Result(%d), FunctionName(%s)",
                                      called ? 1 : 0, name.c_str());
}

// The server's answer to a spawn-box check carries one value the client has no use for.
void PlayScene::receive_eSUB_CMD_CHECK_EVENT_SPAWN_BOX_RES(XPacket& packet)
{
    STIntResult ignored;
    ReadRecord(packet, ignored);
}

void PlayScene::receive_eSUB_CMD_MAZE_INTERACTION_MOTION(XPacket&)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_MAZE_INTERACTION_MOTION");
}

// A switch NPC: while its flag is set, a click on it asks the server to switch it instead of opening a talk.
void PlayScene::receive_eSUB_CMD_MAZE_SWITCH_NPC_MODE(XPacket& packet)
{
    STIntByteResult mode;
    if (!ReadRecord(packet, mode) || packet.HasError()) return;
    CObjectMng* objects = CObjectMng::GetInstance();
    if (CNpc* npc = objects ? objects->GetNpc(static_cast<uint32_t>(mode.value)) : nullptr)
        npc->SetSwitchEnable(mode.result);
}

// A switch NPC's status, which the scene script hears of.
void PlayScene::receive_eSUB_CMD_MAZE_SWITCH_NPC_STATUS(XPacket& packet)
{
    STIntByteResult status;
    if (!ReadRecord(packet, status) || packet.HasError()) return;
    CObjectMng* objects = CObjectMng::GetInstance();
    if (CNpc* npc = objects ? objects->GetNpc(static_cast<uint32_t>(status.value)) : nullptr)
        npc->SetSwitchStatus(status.result != 0);
}

// One interaction object switched: shown or hidden, usable or not, and the script hears whether it is enabled.
void PlayScene::receive_eSUB_CMD_MAZE_INTERACTION_ENABLE(XPacket& packet)
{
    STInteractionInfo state;
    if (!ReadRecord(packet, state) || packet.HasError()) return;
    const auto boxId = static_cast<int32_t>(state.objectId);
    auto* box = dynamic_cast<VInterActionBox*>(VGamePlugInSceneManager::GetInstance().FindEventBox(boxId));
    CObjectMng* objects = CObjectMng::GetInstance();
    CInteractiveObject* object = box && objects ? objects->GetInteractiveObject(state.objectId) : nullptr;
    if (!object) return;
    object->SetVisiblePlayer(state.shown != 0 ? 1 : 0);
    if (state.enabled != 0)
        box->ClearState(VEventBox::kStateDisabled);
    else
        box->SetState(VEventBox::kStateDisabled);
    Scripts().CallSceneHook("OnInteractionEnable", {boxId, state.enabled != 0});
}

// The state of every interaction object for the arriving player; the screen focusing starts over with the
// objects it lists.
void PlayScene::receive_eSUB_CMD_MAZE_INTERACTION_INFO(XPacket& packet)
{
    STMazeSub86Info states;
    if (!ReadRecord(packet, states) || packet.HasError()) return;
    CSoulMetryMgr::GetInstance().EndScreenFocusing();
    CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects) return;
    for (const STInteractionInfo& state : states.entries)
        for (VInterActionBox* box : InteractionBoxes(static_cast<int32_t>(state.objectId)))
        {
            CInteractiveObject* object = objects->GetInteractiveObject(state.objectId);
            if (object && object->GetInteractionKind() <= kLastStateKind) ApplyInteractionState(*box, *object, state);
        }
}

// An interaction ran: its object shows the server's state, its box plays its action, and the row's script
// function hears the box. An interaction that did not run only says why.
void PlayScene::receive_eSUB_CMD_MAZE_INTERACTION_RUN(XPacket& packet)
{
    STMazeInteractionRun run;
    if (!ReadRecord(packet, run) || packet.HasError()) return;
    if (run.result != kInteractionRan)
    {
        if (const uint16_t text = InteractionRefusalText(run.result)) AddChatSystemMessage(text);
    }
    else
    {
        RunMazeInteraction(run.state);
    }
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_MAZE_INTERACTION_RUN");
}

void PlayScene::RunMazeInteraction(const STInteractionInfo& state)
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    CObjectMng* objects = CObjectMng::GetInstance();
    if (!tables || !objects) return;
    const auto boxId = static_cast<int32_t>(state.objectId);
    const bool shown = state.shown != 0;
    for (VInterActionBox* box : InteractionBoxes(boxId))
    {
        const tb_Interaction_Object* row = tables->FindInteractionObject(box->GetInteractionID());
        CInteractiveObject* object = objects->GetInteractiveObject(state.objectId);
        if (!row || !object) continue;
        if (shown) object->SetVisiblePlayer(1);
        box->SetCurrentRunCount(state.value);
        SetBoxEnabled(*box, state.enabled != 0);
        if (state.enabled != 0) box->StartAction();
        const std::string function = WideToStdString(row->FunctionName().c_str());
        Scripts().CallSceneHook(function.c_str(), {boxId});
        InterActionManager::GetInstance().RunInteraction(box, shown);
        box->ActivateRigidBody(shown);
    }
}

// The maze warps every player to one point: the local player with its camera behind it, the others (never the
// dialogs' preview characters) at rest there. A point without floor under it streams its zone in.
void PlayScene::receive_eSUB_CMD_WARP_IN_SECTOR(XPacket& packet)
{
    STSectorWarpInfo warp;
    if (!ReadRecord(packet, warp) || packet.HasError()) return;
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_WARP_IN_SECTOR");
    const hkvVec3 target(warp.position[0], warp.position[1], warp.position[2]);
    bool streamZone = false;
    if (CMyPlayer* player = MyPlayer()) streamZone = !WarpLocalPlayerInSector(*player, target, warp.yaw);
    CObjectMng* objects = CObjectMng::GetInstance();
    if (objects)
        for (const auto& [id, other] : objects->GetPlayers())
        {
            if (!other || other.GetPtr() == MyPlayer() || other->Display().IsPreviewModel() != 0) continue;
            other->SetYaw(warp.yaw);
            other->ResetActionState();
            other->StopMoving();
            other->ChangeMotion(1, 1, 1);
            other->SetPosition(target);
            if (other->DropToFloor()) continue;
            streamZone = true;
            other->SetLocationPos(target);
        }
    // An arena operation keeps its own zones.
    if (streamZone && !CBattleOperationManager::GetInstance().HasMembers())
        WorldResourceHandler::GetInstance().StreamZoneAt(target);
}

// False when the point has no floor under it.
bool PlayScene::WarpLocalPlayerInSector(CMyPlayer& player, const hkvVec3& target, float yaw)
{
    player.ResetActionState();
    player.SetPosition(target);
    const bool floor = player.DropToFloor();
    if (!floor) player.SetLocationPos(target);
    player.SetYaw(yaw);
    player.ResetCameraBehind(yaw);
    player.StopMoving();
    player.ChangeMotion(1, 1, 1);
    player.MoveReport().SetAllowed(true);
    const CutSceneManager_cl* cutScenes = g_Process.cutSceneManager.get();
    if (!(cutScenes && cutScenes->IsPlay()))
        if (CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera()) camera->ResetModifiers(true);
    player.LocalEventBoxes().SetPortalBoxId(-1);
    UpdateChaosAura(false);
    return floor;
}

// A scene-directing box plays its cut-scene: in a maze for everyone, in a district only for the player who set it
// off; a box with a loop count plays as often as it allows.
void PlayScene::receive_eSUB_CMD_EVENT_SCENE_DIRECTING_RES(XPacket& packet)
{
    STTwoIntInfo directing;
    if (!ReadRecord(packet, directing) || packet.HasError()) return;
    VEventBox* box = VGamePlugInSceneManager::GetInstance().FindEventBox(directing.valueA);
    if (!box || box->GetType() != VEventBox::kSceneDirecting) return;
    const CMyPlayer* player = MyPlayer();
    const bool inMaze = GameWorldManager::s_currentWorldKind == GameWorldManager::kMaze;
    if (!inMaze && !(player && directing.valueB == player->GetObjectId())) return;
    CObjectMng* objects = CObjectMng::GetInstance();
    if (objects) objects->HideMyPlayerSummons();
    CutSceneManager_cl* cutScenes = g_Process.cutSceneManager.get();
    const bool named = cutScenes && !box->m_cutSceneName.empty();
    if (box->GetLoopCount() == 0)
    {
        if (named) cutScenes->Start(box->m_cutSceneName.c_str());
        return;
    }
    const int32_t left = box->GetCurrentCount();
    if (left <= 0) return;
    if (named) cutScenes->Start(box->m_cutSceneName.c_str());
    box->SetCurrentCount(left - 1);
}

// An escort moves on: statuses 3 and 4 switch the point's effect on and off; any other status tells the point's
// script function and hands the effect on to the next point.
void PlayScene::receive_eSUB_CMD_MAZE_ESCORT_STATUS(XPacket& packet)
{
    STIntByteResult escort;
    if (!ReadRecord(packet, escort) || packet.HasError()) return;
    m_currentEscortPoint = escort.value;
    const VGamePlugInSceneManager& scene = VGamePlugInSceneManager::GetInstance();
    auto* point = dynamic_cast<VEscortPoint*>(scene.SearchEventPointID(escort.value));
    if (!point) return;
    if (escort.result == kEscortEffectOn || escort.result == kEscortEffectOff)
    {
        point->OnEnableEffect(escort.result == kEscortEffectOn);
        return;
    }
    const std::string& name = point->m_functionName;
    GameScriptManager& scripts = Scripts();
    const bool called = scripts.CallSceneHook(name.c_str(), {point->GetID(), point->m_value});
    if (!called && !scripts.HasSceneFunction(name.c_str()))
        CDebugLog::GetInstance()->ShowLog(0, kMissingHookLine, name.c_str());
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_MAZE_ESCORT_STATUS Call --> Result(%d), FunctionName(%s)",
                                      called ? 1 : 0, name.c_str());
    point->OnEnableEffect(false);
    if (auto* next = dynamic_cast<VEscortPoint*>(scene.SearchEventPointID(point->m_nextId))) next->OnEnableEffect(true);
}
