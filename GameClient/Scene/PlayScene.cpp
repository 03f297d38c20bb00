#include "GameClient/Scene/PlayScene.h"

#include <cstdio>

#include "GameClient/Action/CMySkillList.h"
#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Camera/CutSceneManager_cl.h"
#include "GameClient/Camera/GameDirector.h"
#include "GameClient/Camera/ReviveDeathCallback.h"
#include "GameClient/Core/CGeneral.h"
#include "GameClient/Core/TypedCast.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/Manager/CAttendanceCheckManager.h"
#include "GameClient/Manager/ContentsSnapshot.h"
#include "GameClient/Manager/CItemExchangeManager.h"
#include "GameClient/Manager/CWorldModeManager.h"
#include "GameClient/Manager/CGameNavigatorManager.h"
#include "GameClient/Manager/CQuestMgr.h"
#include "GameClient/Manager/CTitleList.h"
#include "GameClient/Manager/BattleArenaMatchState.h"
#include "GameClient/Manager/CBatchLayer.h"
#include "GameClient/Manager/CBoosterEffectManager.h"
#include "GameClient/Manager/CMyRoomMgr.h"
#include "GameClient/Manager/CMyRoomNoticeManager.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Manager/CRaidOpenTimeManager.h"
#include "GameClient/Manager/CServerOptionManager.h"
#include "GameClient/Manager/CWeeklyMissionManager.h"
#include "GameClient/Manager/CWorldEventManager.h"
#include "GameClient/Manager/WorldEventPeriod.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/CommunityRecords.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/System/CGameServerTimeManager.h"
#include "GameClient/System/GameScriptManager.h"
#include "GameClient/System/GameVideoSystem.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/System/ProcessObjects.h"
#include "GameClient/System/SceneEnvironment.h"
#include "GameClient/System/SceneManager.h"
#include "GameClient/System/SectorHandler.h"
#include "GameClient/System/VideoReceiverManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/UI/Character/QuickSlotDialog_cl.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "GameClient/Table/TableView.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/InGame/IconDrag.h"
#include "GameClient/UI/MyRoom/CubeInventoryDialog_cl.h"
#include "GameClient/UI/Cinema/CinemaTalkDialog_cl.h"
#include "GameClient/UI/System/QuickMenuDialog_cl.h"
#include "GameClient/UI/Dungeon/MazeResultDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/PanelRegistry.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/Framework/VUserInterfaceHandler.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/InGame/SkillGageUI_cl.h"
#include "GameClient/UI/InGame/TargetUI_cl.h"
#include "GameClient/UI/Inventory/BankDialog_cl.h"
#include "GameClient/UI/Inventory/EquipmentDialog_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Map/CMapDataManager.h"
#include "GameClient/UI/Map/WorldMapDialog_cl.h"
#include "GameClient/UI/Party/PartyDialog_cl.h"
#include "GameClient/UI/Quest/QuestAlramDialog_cl.h"
#include "GameClient/UI/SystemHelp/CHelpPopupManager.h"
#include "GameClient/UI/Widgets/VGamePluginScaleformReceiverManager.h"
#include "Platform/Engine/VisParticle.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/Physics/vHavokPhysicsModule.h"
#include "Platform/UIRuntime/VScaleformManager.h"

bool PlayScene::s_namePlateRefreshed = false;

namespace
{
// Pairs of physics collision groups that never collide in the world.
struct CollisionGroupRow
{
    int32_t first;
    int32_t second;
};
constexpr CollisionGroupRow kNonCollidingGroups[] = {
    {18, 17}, {18, 18}, {18, 16}, {18, 20}, {18, 21},                     //
    {15, 15}, {15, 20}, {15, 21}, {15, 22}, {15, 25}, {15, 17}, {15, 18}, //
    {20, 17}, {20, 16}, {20, 20}, {20, 21},                               //
    {24, 20}, {24, 21},                                                   //
    {25, 20}, {25, 21}, {25, 18},
};

constexpr int32_t kPcRoomBoxToClose = 29105;
// The main script's hooks: once the activation has refreshed the quests, and once the maze result has closed.
constexpr const char* kActivateHook = "OnPlaySceneActivate";
// The help pop-up a player sees on the first entry into a world.
constexpr int32_t kWorldEntryHelpPopup = 101;
constexpr const char* kResultEndHook = "OnMazeResultEnd";
// The mazes' common cinematic talk.
constexpr const char* kCommonTalkFile = "Scripts/CinemaTalk/CT_Common.xml";
// Containers whose contents the first entry asks for, in this order.
constexpr uint8_t kFirstEntryInventories[] = {0, 3, 1, 2, 4, 13};

constexpr int32_t kMazeKindChaosAura = 2;
constexpr int32_t kMazeKindDistrictLike = 5;
constexpr int32_t kMazeKindOpenField = 11;
constexpr int32_t kMazeKindApocalypse = 9;
constexpr int32_t kMazeKindBattleArena = 12;
constexpr int32_t kHudBattleArenaScoreBoard = 23;
constexpr int32_t kHudBattleArenaKillAlarm = 24;
constexpr int32_t kStatMaxSp = 14;

// The SP bar starts the next scene full.
void RefillSkillGauge(const CMyPlayer& player)
{
    SkillGageUI_cl* gauge = FindDialog<SkillGageUI_cl>();
    if (!gauge) return;
    const auto maximum = static_cast<int32_t>(player.Stats().Get(kStatMaxSp));
    gauge->UpdateSp(maximum, maximum, 0);
}

bool Take(const std::function<bool()>& hook)
{
    return hook && hook();
}

// The maze result's close: first the scene moves on to the maze's exit, at the end the main script hears of it.
void MoveOnToMazeExit()
{
    if (auto* scene = dynamic_cast<PlayScene*>(SceneManager::GetInstance().GetScene(PlayScene::kName)))
        scene->m_mazeEndState = PlayScene::kMazeEndExitPortal;
}

void TellScriptOfResultEnd()
{
    GameScriptManager& scripts = GameScriptManager::GetInstance();
    if (!scripts.HasMainFunction(kResultEndHook)) return;
    scripts.ExecuteMainFunction(kResultEndHook, {});
    CDebugLog::GetInstance()->ShowLog(1, "CloseMazeResultUI>> Lua execute OnMazeResultEnd()");
}

void AnnounceNewMazes()
{
    if (auto* scene = dynamic_cast<PlayScene*>(SceneManager::GetInstance().GetScene(PlayScene::kName)))
        scene->AnnounceMazeClearInfos();
}
} // namespace

PlayScene::PlayScene() : GameCommonScene(kName, 0) {}

PlayScene* PlayScene::FindCurrent()
{
    return TypedCast<PlayScene>(SceneManager::GetInstance().GetCurrentScene());
}

bool PlayScene::IsScreenFadeRunning()
{
    const auto* scene = dynamic_cast<const PlayScene*>(SceneManager::GetInstance().GetScene(kName));
    return scene && scene->GetFadeTimer().IsEnabled();
}

CMyPlayer* PlayScene::MyPlayer()
{
    return CObjectMng::FindMyPlayer();
}

PlayScene::~PlayScene()
{
    m_specialMazeIndex.clear();
    m_systemEvents.clear();
    m_pendingSpawns.clear();
    m_fnIntroCameraPlayAfterJob = nullptr;
    ClearMazeClearInfos();
}

void PlayScene::AttachInGamePanel()
{
    m_inGamePanel = ::GetInGamePanel();
    if (m_inGamePanel) m_inGamePanel->SetAutoPause(true);
    if (auto* result = m_inGamePanel ? m_inGamePanel->Find<MazeResultDialog_cl>() : nullptr)
    {
        result->SetClosedHandlers(&MoveOnToMazeExit, &TellScriptOfResultEnd);
        result->SetNewMazeAlarmsHandler(&AnnounceNewMazes);
    }
    // The skill list reaches the quick-slot bar and the skill navigation through the play scene's panel.
    CMySkillList::GetInstance().SetInGamePanel(m_inGamePanel);
}

int32_t PlayScene::GetCurrentMazeKind() const
{
    return GameWorldManager::GetInstance().GetCurrentMazeType();
}

bool PlayScene::InDistrictOrMazeOfKind(int32_t kind) const
{
    return GameWorldManager::s_currentWorldKind == GameWorldManager::kDistrict || GetCurrentMazeKind() == kind;
}

bool PlayScene::ForcesHighGraphics()
{
    const tb_Maze_Info* row =
        GameTableManager::GetInstance()->GetMazeInfo(static_cast<uint16_t>(GameWorldManager::s_currentWorldId));
    // The row's element byte is the graphic flag (see tb_Maze_Info).
    return !row || row->elementKey == 0;
}

// The tracker stays on screen during play, but not in the battle arena; its contents wait until the zone is ready.
void PlayScene::ShowQuestTrackerOnActivate()
{
    QuestAlramDialog_cl* tracker = m_inGamePanel->Find<QuestAlramDialog_cl>();
    if (!tracker) return;
    const tb_Maze_Info* maze = WorldResourceHandler::GetInstance().GetCurrentMazeRow();
    const bool arena = maze && maze->kind == kMazeKindBattleArena;
    if (!tracker->IsOpen() || arena) m_inGamePanel->Toggle(QuestAlramDialog_cl::kDialogType, nullptr);
    tracker->SetReady(false);
}

int32_t PlayScene::ActivateScene()
{
    CDebugLog* log = CDebugLog::GetInstance();
    log->ShowLog(0, "Play Scene ActivateScene >> Start...(%.2fMB)", WorkingSetMB());
    s_namePlateRefreshed = false;
    GameCommonScene::ActivateScene();
    ResetFlags(0);
    GameWorldManager::GetInstance().PlayWorldBGM();

    m_mazeEndState = kMazeEndIdle;
    m_exitPortalId = kNoExitPortal;
    SetSceneFlags(0);
    BuildSpecialMazeIndex();
    m_fnIntroCameraPlayAfterJob = nullptr;

    CMyPlayer* player = MyPlayer();
    if (!player)
    {
        log->ShowLog(0, "PlayScene::ActivateScene>> No local player");
        return kSceneFailed;
    }
    CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects->HasEntity(player->GetObjectKey())) objects->AppendEntity(player->GetObjectId(), *player);
    if (!m_inGamePanel)
    {
        log->ShowLog(0, "PlayScene::ActivateScene>> No in-game panel");
        return kSceneFailed;
    }

    if (m_inGamePanel->IsUIMode()) m_inGamePanel->ToggleUIMode(false);
    if (m_inGamePanel->Icons().IsDraggingIcon(true)) m_inGamePanel->Icons().SetClearIcon(true);
    if (m_inGamePanel->GetWaitMessage() != 0)
    {
        m_inGamePanel->SetWaitMessageVisible(false);
        m_inGamePanel->SetWaitMessage(0);
    }
    SetCurrentPanel(m_inGamePanel);
    ShowQuestTrackerOnActivate();
    if (m_firstActivation) InitOnFirstActivate();
    if (g_Process.cutSceneManager) g_Process.cutSceneManager->RegisterCallbacks();
    if (g_Process.sectorHandler) g_Process.sectorHandler->InitSectors();
    if (g_Process.director) g_Process.director->RegisterCallbacks();

    player->OnActivateScene();
    if (CPlayer* me = CObjectMng::GetInstance() ? CObjectMng::GetInstance()->GetMyPlayer() : nullptr)
        me->ReattachBuffEffects();
    BattleArenaMatchState& arena = BattleArenaMatchState::GetInstance();
    if (arena.GetMatchState() == BattleArenaMatchState::kMatchLoading)
    {
        arena.SetMatchingPhase(BattleArenaMatchState::kPhasePlaying);
        if (arena.HasParticipants())
        {
            arena.SetMatchingState(BattleArenaMatchState::kMatchWaitingStart);
            m_arenaStartTimer = 0.0f;
        }
    }
    // Boosters that came while the HUD had no booster area get their icons now.
    CBoosterEffectManager::GetInstance().RestoreBuffIcons();
    objects->PlaceAllOnGround();
    // The gate or portal that brought the player here is behind it now.
    CMover::m_vGateOrPortalPos = hkvVec3();
    SetCollisionGroups();
    WorldResourceHandler::GetInstance().PreloadSceneResources();
    if (CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera())
    {
        // A cut-scene that plays on keeps the camera it directs.
        if (!g_Process.cutSceneManager || !g_Process.cutSceneManager->IsPlay()) camera->ResetModifiers(true);
        const bool worldKindChanged = GameWorldManager::s_currentWorldKind != GameWorldManager::s_previousWorldKind;
        CLogicCamera_cl::FollowLocalPlayer(worldKindChanged);
        // The lobby's camera left the view at its own field of view.
        camera->ApplyWorldFieldOfView();
        camera->m_bSuspended = 0;
    }
    VGamePlugInSceneManager::GetInstance().SetRenderLoopLock(false);
    UIManager::GetInstance().SetRenderLoopLock(0);

    if (player->Directing().TakeIntroCameraRequest()) PlayIntroCamera("");
    SetUpUIOnActivate();
    CGameNavigatorManager::GetInstance().OnSceneActivated();
    ResetGamePadState();

    const int32_t mazeKind = GetCurrentMazeKind();
    if (InDistrictOrMazeOfKind(GameWorldManager::kMyRoomMazeType))
    {
        SpawnDistrictMonsters();
        ApplyMyRoomLayout();
    }
    else
        COptionManager::GetInstance().SendAutoWordMessage(2);
    if (!GameWorldManager::GetInstance().IsInMazeOfType(GameWorldManager::kMyRoomMazeType))
        CMyRoomMgr::GetInstance().RefreshMyRoomMenu();
    // The room has been entered or the world changed: another room may be asked for soon.
    CMyRoomMgr::GetInstance().SetEnterRequestDelay(false);
    CMyRoomNoticeManager::GetInstance().ClearRankingLoaded();

    CHelpPopupManager::GetInstance().ShowHelpPopupOnce(kWorldEntryHelpPopup);

    COptionManager::GetInstance().ApplyAllGraphicSettings(false, ForcesHighGraphics());
    // The re-applied settings end with the UI taking the screen size again.
    UIManager::GetInstance().OnResolutionChanged(GetName().AsChar());
    log->ShowLog(0, "Play Scene ActivateScene >> ApplyGraphicAll");
    UIManager::GetInstance().GetInputHandler().ResetIdleTime();

    CQMSocket& socket = CPacketParser::GetInstance().GetSocket();
    if (m_changeServerRequest)
    {
        m_changeServerRequest = false;
        socket.send_eSUB_CMD_CHARATER_CHANGE_SERVER(player->GetObjectId(), 0, 1);
    }
    if (GameWorldManager::s_currentWorldKind == GameWorldManager::kMaze && mazeKind == 0)
        RemoveMazeClearInfo(GameWorldManager::s_currentWorldId);
    if (GameScriptManager& scripts = GameScriptManager::GetInstance(); scripts.HasMainFunction(kActivateHook))
        scripts.ExecuteMainFunction(kActivateHook, {});
    // A failure that came while another scene was current is announced now; a maze shows the hidden quest that
    // started while it loaded, and a district ends the one left over.
    CQuestMgr& quests = CQuestMgr::GetInstance();
    quests.ShowFailedEpisodeNotice();
    if (GameWorldManager::s_currentWorldKind == GameWorldManager::kMaze)
        quests.ShowPendingHiddenQuest();
    else if (quests.IsHiddenQuestRunning())
        quests.EndHiddenQuest(0);

    m_auraEffectName.clear();
    if (mazeKind == kMazeKindChaosAura) UpdateChaosAura(true);
    if (InDistrictOrMazeOfKind(kMazeKindDistrictLike)) QueueStartupPopups();
    ShowInfiniteTowerResultPopup();

    if (MessageBoxDialog_cl* box = GetMessageBox(); box && box->GetCurrentBoxId() == kPcRoomBoxToClose)
        box->RemoveCurrentMessageBox();
    RequestActiveWorldEvent();
    // The player is in a world now: quitting from here on tells the server that it leaves.
    CGeneral::GetInstance()->m_byClientReady = 1;
    log->ShowLog(0, "Play Scene ActivateScene >> End...(%.2fMB)", WorkingSetMB());
    // The one line a user watching the console waits for.
    log->ShowLog(0, "QMClient: in the world: %s %d",
                 GameWorldManager::s_currentWorldKind == GameWorldManager::kMaze ? "maze" : "district",
                 GameWorldManager::s_currentWorldId);
    return 0;
}

void PlayScene::InitOnFirstActivate()
{
    CMyRoomNoticeManager::GetInstance().Clear();
    // The bag's list of this character follows at once; nothing of an earlier one stays in its slots.
    if (InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>()) inventory->ClearAllSlots();
    CQMSocket& socket = CPacketParser::GetInstance().GetSocket();
    socket.send_eSUB_CMD_ITEM_INVEN_INFO(
        STContainerKindList{{std::begin(kFirstEntryInventories), std::end(kFirstEntryInventories)}});
    socket.send_eSUB_CMD_PARTY_UPDATE_INFO();
    socket.send_eSUB_CMD_PARTY_RECRUIT_LIST();
    socket.send_eSUB_CMD_PARTY_AWAITER_LIST();
    // The bank's list of this world follows; what it showed before is gone, and its movie is set up anew.
    if (BankDialog_cl* bank = FindDialog<BankDialog_cl>())
    {
        bank->ResetAllSlots();
        if (bank->IsOpen()) bank->SetMoneyBankMode(true);
    }
    socket.send_eSUB_CMD_ITEM_BANK_INFO(STContainerKindList{});
    socket.send_eSUB_CMD_FRIEND_RECOMMAND_LIST();
    socket.send_eSUB_CMD_FRIEND_RECRUIT_LIST(STRecruitListRequest{});
    socket.send_eSUB_CMD_FRIEND_RECRUIT_INFO();
    RequestExchangeLists();
    ShowOwnCharacterOnHud();
    if (!CTitleList::GetInstance().IsLoaded()) socket.send_eSUB_CMD_CHARACTER_LOAD_TITLE();
    socket.send_eSUB_CMD_POST_INFO();
    if (EquipmentDialog_cl* equipment = FindDialog<EquipmentDialog_cl>(); equipment && MyPlayer())
        equipment->SetEquipClass(*MyPlayer());
    m_skillDialogPrepared = true;
    m_dialog50Prepared = true;
    CRaidOpenTimeManager::GetInstance().UpdateOpenTimes(CGameServerTimeManager::GetInstance().GetServerTime(), 1);
    m_firstActivation = false;
}

void PlayScene::RequestExchangeLists()
{
    CItemExchangeManager& market = CItemExchangeManager::GetInstance();
    if (CServerOptionManager::GetInstance().GetServerOption(CServerOptionManager::kExchangeOption) == 0)
        market.RestartLists();
    else
        market.RestartLists(MyPlayer() ? MyPlayer()->GetObjectId() : -1);
}

void PlayScene::ShowOwnCharacterOnHud() const
{
    HeadUpDisplay_cl* hud = m_inGamePanel ? m_inGamePanel->Find<HeadUpDisplay_cl>() : nullptr;
    const CMyPlayer* player = MyPlayer();
    if (!hud || !player) return;
    const std::u16string name = player->GetNameW();
    hud->SetMyCharacter(player->GetClassId(), player->GetPromotionLevel(), player->GetLevel(), name.c_str());
    hud->SetCharacterIsLife(true);
    hud->ShowPartyLeaveButton();
    hud->UpdateCrossHairPosition(true);
}

void PlayScene::SetCollisionGroups()
{
    vHavokPhysicsModule& physics = vHavokPhysicsModule::GetInstance();
    for (const CollisionGroupRow& row : kNonCollidingGroups)
        physics.SetGroupsCollision(row.first, row.second, false);
}

void PlayScene::SetUpUIOnActivate()
{
    if (HeadUpDisplay_cl* hud = m_inGamePanel->Find<HeadUpDisplay_cl>())
        hud->ResetForPlay(CObjectMng::GetInstance() && CObjectMng::GetInstance()->IsPvPMap());
    RefreshZoneMap();
    CDebugLog::GetInstance()->ShowLog(0, "Play Scene ActivateScene >> ClearPartyMemberAllBuff");
    CParty::GetInstance().ClearAllMemberBuffs();
    // The first party list after the activation asks whether the player may follow a member into its maze.
    CParty::GetInstance().SetCheckMaze();
    const int32_t mazeKind = GetCurrentMazeKind();
    if (mazeKind == kMazeKindBattleArena) ShowBattleArenaHud(0);
    if (mazeKind == kInfiniteTowerMazeKind) OpenInfiniteTowerPanel();
    m_inGamePanel->ShowTutorialEndButton(false);
    if (QuickSlotDialog_cl* bar = FindDialog<QuickSlotDialog_cl>())
    {
        bar->RefreshSkillSlots();
        bar->RefreshGestureSlots();
        bar->UpdateHelperSummonInfo();
        bar->SetDeckChangeMode(false, false);
        // No maze row column locks the item keys (see tb_Maze_Info), so they are on in every world.
        bar->SetItemSlotsState(true);
    }
    if (ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>())
    {
        // The chat input does not open in the tutorial maze; the arena keeps fewer lines.
        constexpr int32_t kTutorialMazeType = 1;
        constexpr int32_t kShortChatMazeType = 12;
        constexpr int32_t kShortChatLines = 20;
        constexpr int32_t kChatLines = 100;
        chat->PlaceWindow(false);
        if (!chat->IsOpen()) m_inGamePanel->Toggle(ChattingDialog_cl::kDialogType, nullptr);
        chat->SetMaxLines(mazeKind == kShortChatMazeType ? kShortChatLines : kChatLines);
        chat->SetInputBlockedByMaze(mazeKind == kTutorialMazeType);
        chat->SetChattingUseToggle(true);
        // Maze type 9 takes the two panel bits of the chat window away; everywhere else it has them.
        constexpr int32_t kBareChatMazeType = 9;
        constexpr uint32_t kChatPanelBits = 0x80 | 0x100;
        const uint32_t flags = chat->GetDialogFlags();
        chat->SetDialogFlags(mazeKind == kBareChatMazeType ? flags & ~kChatPanelBits : flags | kChatPanelBits);
        if (CMyPlayer* player = MyPlayer()) chat->TakeOverForCharacter(static_cast<uint32_t>(player->GetObjectId()));
    }
    if (QuickMenuDialog_cl* menu = FindDialog<QuickMenuDialog_cl>())
    {
        if (!menu->IsOpen()) m_inGamePanel->Toggle(QuickMenuDialog_cl::kDialogType, nullptr);
        menu->ResetQuickMenu();
    }
    // The party frame is on screen in every world; the party's next list fills or closes it.
    if (PartyDialog_cl* party = FindDialog<PartyDialog_cl>(); party && !party->IsOpen())
        m_inGamePanel->Toggle(PartyDialog_cl::kDialogType, nullptr);
    VScaleformManager::GlobalManager().UseIME(false);
    if (WorldMapDialog_cl* worldMap = FindDialog<WorldMapDialog_cl>())
    {
        // The world map serves the districts and the open mazes only; there the stamina circle starts hidden.
        const bool mapShown = GameWorldManager::s_currentWorldKind != GameWorldManager::kMaze ||
                              mazeKind == kMazeKindDistrictLike || mazeKind == kMazeKindOpenField;
        worldMap->SetEnable(mapShown);
        if (CMyPlayer* player = MyPlayer(); mapShown && player) player->ShowStaminaDisplay(false, 0.0f, 0.0f);
    }
    if (CinemaTalkDialog_cl* cinema = FindDialog<CinemaTalkDialog_cl>())
    {
        // The talks speak for the character now playing; a maze keeps the common lines (the one at a death).
        if (const CMyPlayer* player = MyPlayer()) cinema->SetCharacterClass(player->GetClassId());
        if (GameWorldManager::s_currentWorldKind == GameWorldManager::kMaze) cinema->LoadCommonTalk(kCommonTalkFile);
    }
    m_inGamePanel->SetApocalypseMode(mazeKind == kMazeKindApocalypse);
}

void PlayScene::ApplyMyRoomLayout()
{
    CMyPlayer* player = MyPlayer();
    if (!player) return;
    LocalPlayerMyRoom& room = player->MyRoom();
    if (room.GetLayoutCount() > 0)
    {
        if (!m_placementLayer) m_placementLayer = std::make_unique<CBatchLayer>(m_inGamePanel);
        m_placementLayer->ClearPlacedObjects();
        m_placementLayer->ClearSavedObjects();
        m_placementLayer->ClearGrid();
        m_placementLayer->SetOrigin(player->GetPosition());
        m_placementLayer->SetupRoom(room.GetLayoutCount());
        // What the room's messages brought before the layer existed is applied here, once.
        for (const LocalPlayerMyRoom::RoomItem& item : room.Items())
            m_placementLayer->SetPlacement(item.key, item.itemId, static_cast<uint32_t>(item.placeValue),
                                           item.placeFlag);
        for (uint8_t door : room.Doors()) m_placementLayer->SetDoorState(door, true);
        if (auto* cube = FindDialog<CubeInventoryDialog_cl>()) cube->RefreshFromMyRoom();
    }
    room.ClearLayout();
}

void PlayScene::ShowBattleArenaHud(int32_t)
{
    if (!m_inGamePanel) return;
    for (int32_t index : {kHudBattleArenaScoreBoard, kHudBattleArenaKillAlarm})
        if (QuillmarshUIBase_cl* widget = m_inGamePanel->GetHudWidget(index)) widget->SetVisible(true);
}

bool PlayScene::FinishNoticeStep()
{
    if (!HasFlag(kPopupNotice)) return false;
    SetFlags(kPopupNoticeDone);
    return true;
}

void PlayScene::QueueStartupPopups()
{
    if (CWeeklyMissionManager::GetInstance().TakePendingPopup()) SetFlags(kPopupWeeklyMission);
    if (Take(GetSceneEnvironment().takeNoticePopups))
    {
        if (!HasFlag(kPopupWeeklyMission)) SetFlags(kPopupWeeklyMissionDone);
        SetFlags(kPopupNotice);
    }
    if (CAttendanceCheckManager::GetInstance().IsShowPending()) QueueAttendanceNotice();
}

void PlayScene::RequestActiveWorldEvent()
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    if (!tables) return;
    const int64_t now = CGameServerTimeManager::GetInstance().GetServerTime();
    for (const tb_world_event& row : tables->GetTable<tb_world_event>())
    {
        if (row.enabled == 0) continue;
        if (ParseWorldEventTime(row.texts[0], kEventSearchClockLimits) <= now &&
            now < ParseWorldEventTime(row.texts[1], kEventSearchClockLimits))
        {
            CWorldEventManager::GetInstance().Reset();
            CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_EVENT_WORLD_EVENT_INFO(static_cast<int32_t>(row.id));
            return;
        }
    }
}

void PlayScene::UpdateChaosAura(bool restart)
{
    CMyPlayer* player = MyPlayer();
    VisParticleEffectCollection_cl& effects = VisParticleGroupManager_cl::GlobalManager().Instances();
    if (restart)
    {
        for (int32_t n = 1; n <= 6; ++n)
        {
            char name[40]; // room for any int, which the compiler cannot rule out
            std::snprintf(name, sizeof(name), "EF_Aura_ChaosParticle_%02d", n);
            for (size_t i = 0; i < effects.Count(); ++i)
            {
                VisParticleEffect_cl* effect = effects.Get(i);
                if (effect->GetObjectKey() != name) continue;
                if (player) effect->SetPosition(player->GetPosition());
                if (!effect->IsHalted()) m_auraEffectName = name;
            }
        }
        return;
    }
    if (m_auraEffectName.empty() || !player) return;
    for (size_t i = 0; i < effects.Count(); ++i)
    {
        VisParticleEffect_cl* effect = effects.Get(i);
        if (effect->GetObjectKey() != m_auraEffectName) continue;
        effect->SetPosition(player->GetPosition());
        effect->SetHalted(false);
        effect->Restart();
    }
}

int32_t PlayScene::DeactivateScene()
{
    CDebugLog* log = CDebugLog::GetInstance();
    log->ShowLog(0, "Play Scene DeactivateScene >> begin");
    CWorldModeManager::GetInstance().DestroyInstance();
    if (MessageBoxDialog_cl* box = GetMessageBox()) box->RemoveCurrentMessageBox();
    CObjectMng* objects = CObjectMng::GetInstance();
    if (objects && m_inGamePanel)
    {
        if (m_inGamePanel->IsUIMode()) m_inGamePanel->ToggleUIMode(false);
        CasualRaidNoticeTimer& raidNotice = m_inGamePanel->CasualRaidNotice();
        if (raidNotice.GetTime() > 0.0f) raidNotice.DeleteCasualraidNotics();
        // The frames show movers of the world that goes: none of them may stay on in the next one.
        if (auto* target = m_inGamePanel->Find<TargetUI_cl>()) target->HideAllTargets();
        if (auto* tracker = m_inGamePanel->Find<QuestAlramDialog_cl>()) tracker->ClearAllNavigation();
        // A maze result still shown hands control back as its close button would.
        if (auto* result = m_inGamePanel->Find<MazeResultDialog_cl>(); result && result->IsOpen())
            result->CloseMazeResultUI();
    }
    if (CMyPlayer* player = MyPlayer())
    {
        player->ShowStaminaDisplay(false, 0.0f, 0.0f);
        RefillSkillGauge(*player);
        player->SetCollisionEnable(true);
    }
    // A portal's warp waiting for its cut-scene belongs to this scene; the cut-scene that ends with it must not
    // leave the warp behind in a fade of a scene that is going.
    ContentsSnapshot::GetInstance().DropPortalDirecting("the play scene ends");
    if (g_Process.cutSceneManager) g_Process.cutSceneManager->UnregisterCallbacks();
    if (g_Process.sectorHandler) g_Process.sectorHandler->DeInitSectors();
    if (g_Process.director)
    {
        // A sequence of the player's death ends with the scene.
        CMyPlayer* player = MyPlayer();
        if (player && objects) TriggerReviveDirecting(objects->GetPlayer(player->GetID()));
        g_Process.director->DeregisterCallbacks();
    }
    GameCommonScene::DeactivateScene();
    if (objects) objects->RemoveAllEntity();
    m_placementLayer.reset();
    if (VGamePluginScaleformReceiverManager* receivers = UIManager::GetInstance().GetMovieReceiverManager())
        receivers->RemoveReceiverEntityAll();
    if (VideoReceiverManager* videoReceivers = GameVideoSystem::GetInstance().GetReceiverManager())
        videoReceivers->RemoveReceiverEntityAll();
    HideBlackScreen();
    if (m_inGamePanel && m_inGamePanel->Icons().IsDraggingIcon(true)) m_inGamePanel->Icons().SetClearIcon(true);
    log->ShowLog(0, "Play Scene DeactivateScene >> end");
    return 0;
}
