// The world manager's reaction to the engine and plug-in notifications: a loaded scene, shutdown, the notice
// before a scene loads, the plug-in's query, and the player's collisions with event boxes and portal boxes.
#include "GameClient/System/GameWorldManager.h"

#include "GameClient/Camera/CutSceneManager_cl.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/BattleArenaMatchState.h"
#include "GameClient/Manager/CForceMgr.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Manager/SummonMonsterManager.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/System/GameScriptManager.h"
#include "GameClient/System/ProcessObjects.h"
#include "GameClient/System/SceneEnvironment.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Dungeon/InfiniteTowerEnterUI_cl.h"
#include "GameClient/UI/Dungeon/MazeEnterUI_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Help/TutorialDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Quest/QuestAlramDialog_cl.h"
#include "Platform/Engine/VisCallbackManager.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"

#include <cstdio>

namespace
{
constexpr uint16_t kNoWeaponMessage = 55016;
constexpr uint16_t kNotLeaderMessage = 55019;
constexpr uint16_t kLeaveMatchingPopup = 29102;
constexpr uint16_t kMemberInRaidPopup = 55036;
constexpr uint16_t kSafeAreaEnterText = 40120;
constexpr uint16_t kSafeAreaLeaveText = 40121;
constexpr float kSafeAreaNoticeDelay = 1.0f;

// The tutorial dialog counts the tutorial maze's moments the player reaches.
void ReportTutorialStage(int32_t kind, int32_t boxId)
{
    // Without an open tutorial dialog the report is dropped; nothing stores it for later.
    auto* tutorial = FindDialog<TutorialDialog_cl>();
    if (tutorial) tutorial->ReportTutorialStage(kind, boxId);
}

// The tb_Maze_Portal row's portal type; -1 without a row.
int32_t FindMazePortalType(int32_t portalId)
{
    // The lookup key is 16 bits wide, so portal ids have to stay at or below 65535 to find their
    // own row.
    const tb_Maze_Portal* row = GameTableManager::GetInstance()->GetMazePortal(static_cast<uint16_t>(portalId));
    return row ? static_cast<int32_t>(row->kind) : -1;
}

// Both ends are included, so types 3, 4, 5 and 6 count. The -1 that FindMazePortalType gives for a
// missing row falls outside and is treated as an ordinary portal.
bool IsRaidPortalType(int32_t type)
{
    return type >= 3 && type <= 6;
}
} // namespace

void GameWorldManager::OnHandleCallback(IVisCallbackDataObject_cl* data)
{
    if (!data) return;
    VGamePlugInSceneManager& plugin = VGamePlugInSceneManager::GetInstance();
    // The sender's address alone tells which notification arrived. The casts of data further down
    // rely on that match, so a new branch must compare the sender before it casts.
    const VisCallback_cl* sender = data->m_pSender;
    if (sender == &WorldResourceHandler::GetInstance().OnSceneLoaded)
    {
        // Set before the completion handlers run, so code they reach already sees IsSceneLoaded()
        // as true. With neither a district nor a maze id set, the state still changes but no world
        // is finished.
        m_loadState = kSceneLoaded;
        // The district is tested first, so it wins if both ids are set.
        if (m_districtId != kNoRow)
            OnDistrictLoadedComplete();
        else if (m_mazeId != kNoRow)
            OnMazeLoadedComplete();
    }
    else if (sender == &Vision::Callbacks.OnEngineDeInit)
    {
        // Assigning an empty pointer gives up the camera reference while the engine is shutting
        // down, instead of holding it until the manager is destroyed.
        m_contextCamera = VSmartPtr<VisContextCamera_cl>();
    }
    else if (sender == &Vision::Callbacks.OnBeforeSceneLoaded)
    {
        if (HeadUpDisplay_cl* hud = FindDialog<HeadUpDisplay_cl>())
            hud->RemoveDisplaysOfKind(HeadUpDisplay_cl::kPortalNameList);
        if (CObjectMng* objects = CObjectMng::GetInstance()) objects->ResetObjectStates();
        // The old world's monsters go with it: no pooled summon of it is reused in the next one.
        SummonMonsterManager::GetInstance().ClearAll();
    }
    else if (sender == &plugin.OnQuery)
    {
        const WorldResourceHandler& world = WorldResourceHandler::GetInstance();
        const tb_Maze_Info* row = GetMazeRow();
        // The plug-in gets 1 only for a maze that is not of the open world kind. A maze whose row
        // cannot be found still answers 1, and a district answers 0.
        const bool maze = world.m_zoneKind == kMaze && !(row && row->kind == CPacketParser::kMazeKindOpenWorld);
        static_cast<VGamePlugInQueryData*>(data)->m_answer = maze ? 1 : 0;
    }
    else if (sender == &plugin.OnCollisionEventObjectCallBack)
    {
        const auto* call = static_cast<VEventObjectCallData*>(data);
        OnEventBoxCollision(call->GetEventObject(), call->IsEnter());
    }
}

bool GameWorldManager::IsInMazeOfType(int32_t mazeType) const
{
    const tb_Maze_Info* maze = GetMazeRow();
    // The row alone is not enough: the current world must also be a maze. A missing row gives
    // false for whatever type is asked.
    return s_currentWorldKind == kMaze && maze && maze->kind == mazeType;
}

void GameWorldManager::OnEventBoxCollision(VEventBox* box, bool enter)
{
    if (!box || box->GetObjectType() != VEventBox::kObjectEventBox) return;
    const hkvVec3& at = box->GetPosition();
    CDebugLog::GetInstance()->ShowLog(1, "EventBox collisoin occure! boxType : %d(%d) (%.2f,%.2f,%.2f) %d",
                                      box->GetType(), box->GetID(), at.x, at.y, at.z, enter ? 1 : 0);
    const int32_t id = box->GetID();
    // Portal, quest, flag 17 and safe area boxes react to leaving as well as entering. The two
    // cutscene-style cases only print on leaving, and the remaining ones ignore it.
    switch (box->GetType())
    {
    case VEventBox::kSpawn:
        if (enter) CPacketParser::ClientSocket().send_eSUB_CMD_EVENT_SPAWN_BOX(id);
        break;
    case VEventBox::kSceneDirecting:
        if (enter) CPacketParser::ClientSocket().send_eSUB_CMD_EVENT_SCENE_DIRECTING(id);
        break;
    case VEventBox::kPortal:
        if (!enter)
        {
            OnLeavePortalBox(*box);
            break;
        }
        // The effect type is filtered here for entering, while OnLeavePortalBox filters it itself.
        // The tutorial report below is sent whatever the effect type is.
        if (box->GetEffectType() == 0) OnEnterPortalBox(box);
        if (IsInMazeOfType(kTutorialMazeType)) ReportTutorialStage(2, id);
        break;
    case VEventBox::kServerBox:
        if (enter) CPacketParser::ClientSocket().SendWorldBoxEnterReq(s_currentWorldId, id);
        break;
    case VEventBox::kQuest:
        // The quest tracker hears of the box on entering and on leaving alike.
        if (QuestAlramDialog_cl* tracker = FindDialog<QuestAlramDialog_cl>()) tracker->OnEventBoxWarp(id);
        break;
    case VEventBox::kLuaFunction:
        // OnLuaFunctionBox clears m_enabled, so a box fires once and stays silent until something
        // enables it again.
        if (enter && box->m_enabled) OnLuaFunctionBox(*box);
        break;
    case VEventBox::kQuestMove:
        if (enter) CPacketParser::ClientSocket().send_eSUB_CMD_QUEST_MOVE_CHECK_REQ(id);
        break;
    case VEventBox::kCutScene:
        if (!enter)
            std::printf("Out cutscene box \n");
        else if (box->m_played == 0)
        {
            if (g_Process.cutSceneManager)
                g_Process.cutSceneManager->ControlCut(CutSceneManager_cl::kStartCut, box->m_cutSceneName.c_str());
            // Marks the box as used, so walking in a second time does not start the cutscene
            // again.
            box->m_played = 1;
        }
        break;
    case VEventBox::kCheckEventSpawn:
        if (!enter)
            std::printf("Out cutscene box \n");
        else if (!box->GetCheckedBox())
        {
            CPacketParser::ClientSocket().send_eSUB_CMD_CHECK_EVENT_SPAWN_BOX_REQ(id);
            // Set as soon as the request is sent, without waiting for an answer, so going in and
            // out repeatedly sends a single request.
            box->SetCheckedBox(true);
        }
        break;
    case VEventBox::kFlag17:
        if (CMyPlayer* player = CObjectMng::FindMyPlayer()) player->LocalEventBoxes().SetBox17Flag(enter ? 1 : 0);
        break;
    case VEventBox::kSafeArea:
        OnSafeAreaBox(enter);
        break;
    default:
        break;
    }
}

// Kinds 0 and 4 call a function of the scene script on the client, while kinds 1 to 3 ask the
// server. A box of another kind is only used up.
void GameWorldManager::OnLuaFunctionBox(VEventBox& box)
{
    const int32_t id = box.GetID();
    if (IsInMazeOfType(kTutorialMazeType)) ReportTutorialStage(1, id);
    // Cleared before the script runs, so a script that enables the box again is not overruled
    // afterwards. The box is used up even when no scene script is loaded.
    box.m_enabled = false;
    const int32_t kind = box.m_luaKind;
    const char* name = box.m_hasFunctionName ? box.m_functionName.c_str() : "";
    if (kind == 0 || kind == 4)
    {
        GameScriptManager& scripts = GameScriptManager::GetInstance();
        if (!scripts.HasSceneScript()) return;
        // The checks short-circuit: the function runs only if the box names one and the script
        // defines it. It receives the box id and kind, so box 1001 of kind 4 passes 1001 and 4.
        const bool called = box.m_hasFunctionName && scripts.HasSceneFunction(name) &&
                            scripts.ExecuteSceneFunction(name, {id, kind});
        CDebugLog::GetInstance()->ShowLog(1, "eEventBoxType_LuaFunction Call --> Result(%d), FunctionName(%s)",
                                          called ? 1 : 0, name);
        CMyPlayer* player = CObjectMng::FindMyPlayer();
        // The id is recorded only when the function call succeeded, so a failed call leaves the
        // previous id in place.
        if (kind == 4 && called && player) player->LocalEventBoxes().SetLastLuaFunctionBoxId(id);
    }
    else if (kind >= 1 && kind <= 3)
    {
        // The request carries just the box id; the function name is used only for the log line.
        CPacketParser::ClientSocket().send_eSUB_CMD_MAZE_LUA_FUNCTION_REQ(id);
        CDebugLog::GetInstance()->ShowLog(1, "send_eSUB_CMD_MAZE_LUA_FUNCTION_REQ Call --> pLuaFunctionBox(%d, %s)", id,
                                          name);
    }
}

void GameWorldManager::OnSafeAreaBox(bool enter)
{
    CMyPlayer* player = CObjectMng::FindMyPlayer();
    // The query gets the opposite of the direction: false on entering, true on leaving. A true
    // answer ends the handler before the flag, the callbacks and the notice.
    if (!player || player->IsInSafeArea(!enter)) return;
    // Updated before the callbacks are triggered, so a listener that reads the player's flag finds
    // the new state.
    player->LocalEventBoxes().SetSafeAreaFlag(enter ? 1 : 0);
    // The data object lives on this stack frame. A listener that needs the value later has to copy
    // it, not keep the pointer.
    VSafeAreaInOutDataObject_cl data(&OnSafeAreaInOut, enter ? 1 : 0);
    OnSafeAreaInOut.TriggerCallbacks(&data);
    const tb_UI_String* text =
        GameTableManager::GetInstance()->FindUIString(enter ? kSafeAreaEnterText : kSafeAreaLeaveText);
    // Suppression silences only the on-screen notice; the flag and the callbacks have already
    // taken effect.
    if (!text || player->LocalEventBoxes().IsNoticeSuppressed()) return;
    // The text is not shown here: it travels with the timer as its user string.
    m_noticeTimer.SetTimer(kSafeAreaNoticeDelay, true);
    m_noticeTimer.SetUserStringW(text->text);
}

void GameWorldManager::OnLeavePortalBox(VEventBox& box)
{
    if (box.GetEffectType() != 0) return;
    // Leaving stores the id too, so this field does not prove that the player is still standing in
    // the box.
    m_currentPortalBoxId = box.GetID();
    if (box.GetJumpType() == 1)
    {
        MazeEnterUI_cl* entrance = FindDialog<MazeEnterUI_cl>();
        const CMyPlayer* player = CObjectMng::FindMyPlayer();
        // A nonzero entrance flag keeps the window open when the player leaves the box. Without a
        // local player the flag counts as unset and an open window is closed.
        const bool entering = player && player->LocalEventBoxes().GetMazeEntranceFlag() != 0;
        if (entrance && entrance->IsOpen() && !entering) entrance->SetOpenUI(false);
    }
    else if (box.GetJumpType() == 2)
    {
        CPacketParser::ClientSocket().SendWorldWarpMazeReq();
    }
}

bool GameWorldManager::PassesWeaponStep() const
{
    const CMyPlayer* player = CObjectMng::FindMyPlayer();
    // A missing player fails silently; the chat message is only for a player without a weapon.
    if (!player) return false;
    if (player->IsEquip(CharacterEquipmentModels::kWeaponSlot)) return true;
    AddChatSystemMessage(kNoWeaponMessage);
    return false;
}

void GameWorldManager::HoldPortalBox(const VEventBox& box)
{
    CMyPlayer* player = CObjectMng::FindMyPlayer();
    if (!player) return;
    player->LocalEventBoxes().SetPortalBoxId(box.GetID());
    player->SnapToGround();
}

// Jump types 1, 5 and 6 require a weapon, type 1 checking it inside OnEnterPortalGUIBox. Types 0
// and 2 send their request straight away.
void GameWorldManager::OnEnterPortalBox(VEventBox* box)
{
    if (!box) return;
    m_currentPortalBoxId = box->GetID();
    switch (box->GetJumpType())
    {
    case 0:
        CPacketParser::ClientSocket().SendWorldMoveReq(box->GetJumpMap(), box->GetJumpEventObject(), box->GetID());
        break;
    case 1:
        OnEnterPortalGUIBox(*box);
        break;
    case 2:
        // The warp names the current world and ignores the box's jump map; only the target event
        // object comes from the box.
        CPacketParser::ClientSocket().SendWorldWarpReq(WorldResourceHandler::GetInstance().m_currentWorldId,
                                                       box->GetJumpEventObject(), box->GetID());
        break;
    case 5:
        if (!PassesWeaponStep()) break;
        // A player queued for an arena match is asked to leave the queue first.
        if (BattleArenaMatchState::GetInstance().GetMatchingPhase() != BattleArenaMatchState::kPhaseNone)
        {
            // This entry ends with the popup. Button 0 sends the request to leave the queue, but
            // no move follows from it, so the player has to enter the box again.
            if (MessageBoxDialog_cl* messageBox = GetMessageBox())
                messageBox->OpenPopup(
                    kLeaveMatchingPopup, kLeaveMatchingPopup,
                    [](int32_t button)
                    {
                        if (button == 0)
                            CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_MODE_MAZE_MATCHING_EXIT();
                        return true;
                    });
            break;
        }
        HoldPortalBox(*box);
        CPacketParser::ClientSocket().SendWorldMoveReq(box->GetJumpMap(), 0, box->GetID());
        break;
    case 6:
        if (!PassesWeaponStep()) break;
        // No move request is sent from this case; it opens the window and leaves the box id with
        // the player through HoldPortalBox.
        if (InfiniteTowerEnterUI_cl* entry = FindDialog<InfiniteTowerEnterUI_cl>()) entry->SetOpenUI(true, true);
        if (CMyPlayer* player = CObjectMng::FindMyPlayer()) player->ChangeMotion(1, 1, 1);
        HoldPortalBox(*box);
        break;
    default:
        break;
    }
}

// Decides in order: weapon, a group member already in a maze, leadership, then either a direct
// move or an entrance window. Each early return leaves the player unheld, so HoldPortalBox runs
// only after a move request or an opened window.
void GameWorldManager::OnEnterPortalGUIBox(VEventBox& box)
{
    if (!PassesWeaponStep()) return;
    const bool inParty = CParty::GetInstance().IsParty();
    const bool inForce = CForceMgr::GetInstance().GetMemberCount() != 0;
    if (box.GetJumpType() == 1 && (inParty || inForce))
    {
        // The party takes precedence when the player is in both a party and a force.
        const tb_Maze_Info* memberMaze = inParty ? CParty::GetInstance().GetPartyMemberMazeInfo()
                                                 : CForceMgr::GetInstance().GetMemberMazeInfo();
        // With a member already in a maze, the request names that member's maze, not the box's
        // jump map. This path returns before the leader check, so ordinary members can follow too.
        if (memberMaze)
        {
            // The type comes from the box's own portal, not from the member's maze. Types 3 to 6
            // show a popup and send nothing.
            const int32_t portalType = FindMazePortalType(box.GetGUI());
            if (IsRaidPortalType(portalType))
            {
                if (MessageBoxDialog_cl* messageBox = GetMessageBox())
                    messageBox->OpenPopup(kMemberInRaidPopup, kMemberInRaidPopup, [](int32_t) { return true; });
            }
            else
            {
                CPacketParser::ClientSocket().send_eSUB_CMD_MAZE_CREATE_REQ(static_cast<int32_t>(memberMaze->id),
                                                                            box.GetID());
            }
            return;
        }
        // Leading either group is enough.
        const bool leads = CParty::GetInstance().IsPartyLeader() != 0 || CForceMgr::GetInstance().IsLeader();
        if (!leads)
        {
            AddChatSystemMessage(kNotLeaderMessage);
            return;
        }
    }
    if (!box.IsShowGUI())
    {
        CPacketParser::ClientSocket().SendWorldMoveReq(box.GetJumpMap(), 0, box.GetID());
        HoldPortalBox(box);
        return;
    }
    const int32_t portalType = FindMazePortalType(box.GetGUI());
    // An unknown portal row ends here, before any window, motion or hold.
    if (portalType < 0) return;
    bool opened = false;
    if (portalType >= 3 && portalType <= 5)
    {
        if (!GameTableManager::GetInstance()->GetDailyMazePortal(static_cast<uint16_t>(box.GetGUI()))) return;
        // The types map to indices from 0, so portal type 4 passes 1. Type 6 matches neither
        // branch and leaves opened false.
        opened = GetSceneEnvironment().openCasualRaidEntrance(portalType - 3, box.GetGUI(), box.GetID());
    }
    else if (portalType != 6)
    {
        opened = GetSceneEnvironment().openMazeEntrance(box.GetGUI(), box.GetID());
    }
    CMyPlayer* player = CObjectMng::FindMyPlayer();
    // If no entrance opened, the player's motion, position and stored portal box id stay as they
    // were.
    if (opened && player)
    {
        player->ChangeMotion(1, 1, 1);
        HoldPortalBox(box);
    }
}
