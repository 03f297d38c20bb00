/*
 * Brings the client up, runs it frame by frame and takes it down again, from two ordered tables of
 * named steps. StartUp walks the start-up table and ends at the first step that returns false;
 * ShutDown walks the other table to its end, unless start-up set g_Process.earlyStop. The steps
 * share their state through g_Process and the managers' singletons, so a row's place in its table
 * is part of its contract: later rows use what earlier ones created. Most of the work lies in
 * wiring: low-level managers get hosts, views and callbacks here, and shutdown withdraws many of
 * them before their targets end.
 */
#include "GameClient/System/ProcessSpine.h"

#include "GameClient/Action/AkashicRecordManager.h"
#include "GameClient/Action/CMySkillList.h"
#include "GameClient/Action/PlayerActionData.h"
#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Camera/CutSceneManager_cl.h"
#include "GameClient/Console/ConsoleActions.h"
#include "GameClient/Core/CGeneral.h"
#include "GameClient/Text/GeneralTexts.h"
#include "GameClient/Core/ParticleEffects.h"
#include "GameClient/Core/QuillmarshProfiling_cl.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Party/PartySearchDialog_cl.h"
#include "GameClient/UI/InGame/CurrentSectorQuery.h"
#include "GameClient/System/SystemMenuWorld.h"
#include "GameClient/UI/Map/IMiniMapSectorHost.h"
#include "GameClient/UI/InGame/EntityHeadUpDisplayMgr.h"
#include "GameClient/GameObject/IBossSectorHost.h"
#include "GameClient/GameObject/Character/MeshAttachmentManager.h"
#include "GameClient/GameObject/Player/PlayerClassResources.h"
#include "GameClient/GameObject/VLoaderTaskScheduler.h"
#include "GameClient/Manager/AchievementProgressManager.h"
#include "GameClient/Manager/BattleArenaMatchState.h"
#include "GameClient/Manager/CAttendanceCheckManager.h"
#include "GameClient/Manager/CBattleOperationManager.h"
#include "GameClient/Manager/CBoosterEffectManager.h"
#include "GameClient/Manager/CChatCommandManager.h"
#include "GameClient/Manager/CCustomerGradeMgr.h"
#include "GameClient/Manager/CForceMgr.h"
#include "GameClient/Manager/CGameItemUseInfoManager.h"
#include "GameClient/Manager/CDailyMissionMgr.h"
#include "GameClient/Manager/CGameNavigatorManager.h"
#include "GameClient/Manager/CItemExchangeManager.h"
#include "GameClient/Manager/CItemNameAutoCompleteManager.h"
#include "GameClient/Manager/CTitleList.h"
#include "GameClient/Manager/CLeagueManager.h"
#include "GameClient/Manager/CMyBroachManager.h"
#include "GameClient/Manager/CMyRoomMgr.h"
#include "GameClient/Manager/CMyRoomNoticeManager.h"
#include "GameClient/Manager/CMySocketManager.h"
#include "GameClient/Manager/CHelperDatacontroller.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Manager/CPartyMatchingManager.h"
#include "GameClient/Manager/CQuestMgr.h"
#include "GameClient/Manager/CRaidOpenTimeManager.h"
#include "GameClient/Manager/CRankingManager.h"
#include "GameClient/Manager/CServerOptionManager.h"
#include "GameClient/Manager/CSharePointManager.h"
#include "GameClient/Manager/CSoulMetryMgr.h"
#include "GameClient/Manager/CWeeklyMissionManager.h"
#include "GameClient/Manager/CWorldEventManager.h"
#include "GameClient/Manager/CWorldModeManager.h"
#include "GameClient/Manager/EventDirectionManager.h"
#include "GameClient/Manager/ContentsSnapshot.h"
#include "GameClient/Scene/AchievementWindows.h"
#include "GameClient/Scene/AttendanceWindows.h"
#include "GameClient/Scene/ServerOptionWindows.h"
#include "GameClient/Scene/BoosterWindows.h"
#include "GameClient/Scene/WorldModeWindows.h"
#include "GameClient/Scene/DailyMissionWindows.h"
#include "GameClient/Scene/SharePointWindows.h"
#include "GameClient/Scene/RaidAlarmWindows.h"
#include "GameClient/Scene/WeeklyMissionWindows.h"
#include "GameClient/System/BattleArenaView.h"
#include "GameClient/System/BattleOperationView.h"
#include "GameClient/System/ContentsHost.h"
#include "GameClient/System/ForceMembersHost.h"
#include "GameClient/System/PartyMatchingHost.h"
#include "GameClient/System/PlayerScriptReports.h"
#include "GameClient/System/FeatureManagerRegistry.h"
#include "GameClient/System/QuestUiHost.h"
#include "GameClient/System/RankingView.h"
#include "GameClient/System/CompassHost.h"
#include "GameClient/System/SceneEnvironment.h"
#include "GameClient/UI/Dungeon/InfiniteTowerEnterUI_cl.h"
#include "GameClient/UI/Dungeon/RankingListDialog_cl.h"
#include "GameClient/System/EntranceServices.h"
#include "GameClient/UI/CashShop/CashShopUI_cl.h"
#include "GameClient/UI/Community/SocialItemUseDialog_cl.h"
#include "GameClient/UI/Mail/MailMainDialog_cl.h"
#include "GameClient/UI/Gacha/GachaRules.h"
#include "GameClient/UI/System/QuickMenuDialog_cl.h"
#include "GameClient/UI/Helper/HelperRegisterDialog_cl.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/UI/Framework/UIEnvironment.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Character/AkashicRecordDialog_cl.h"
#include "GameClient/UI/Character/AnotherInfoDialog_cl.h"
#include "GameClient/UI/Inventory/EquipmentDialog_cl.h"
#include "GameClient/UI/Option/OptionDialogView.h"
#include "GameClient/UI/Option/OptionWidgetView.h"
#include "GameClient/UI/Party/ForceView.h"
#include "GameClient/UI/SystemHelp/CHelpPopupManager.h"
#include "GameClient/UI/Tooltip/TooltipEnvironment.h"
#include "GameClient/Manager/InterActionManager.h"
#include "GameClient/Manager/SummonMonsterManager.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CProtocolSettings.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/ServerPeerCheck.h"
#include "GameClient/System/AccessibilityShortcutKeys.h"
#include "GameClient/System/CGameServerTimeManager.h"
#include "GameClient/System/GameCallbacks.h"
#include "GameClient/System/LeagueManagerServices.h"
#include "GameClient/System/CKeyboardBuffer.h"
#include "GameClient/System/CXQAuthManager.h"
#include "GameClient/System/ChatCommandView.h"
#include "GameClient/System/EtcWindowMessageHandler.h"
#include "GameClient/System/HudSoundHost.h"
#include "GameClient/System/InteractiveObjectsHost.h"
#include "GameClient/System/MonsterQuestHost.h"
#include "GameClient/System/ObjectPresentationHost.h"
#include "GameClient/System/CommunityServices.h"
#include "GameClient/System/GlobalKeyCommands.h"
#include "GameClient/System/GlobalKeyHost.h"
#include "GameClient/System/KeyboardBufferHost.h"
#include "GameClient/System/OptionCaptureHost.h"
#include "GameClient/System/FrameLoop.h"
#include "GameClient/Camera/GameDirector.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/System/GameScriptManager.h"
#include "GameClient/System/GameSkillWorldView.h"
#include "GameClient/System/GameSoundSystem.h"
#include "GameClient/System/GameVideoSystem.h"
#include "GameClient/System/ProgramParts.h"
#include "GameClient/System/ScreenModeView.h"
#include "GameClient/System/GameWebViewManager.h"
#include "GameClient/System/GraphicPresetDetection.h"
#include "GameClient/System/LanguageDialog.h"
#include "GameClient/System/LowLevelKeyboardHook.h"
#include "GameClient/System/MissingFileReport.h"
#include "GameClient/System/PackingInfo.h"
#include "GameClient/System/ProcessObjects.h"
#include "GameClient/System/Quitting.h"
#include "GameClient/System/QMFramework.h"
#include "GameClient/System/QuillmarshModule.h"
#include "GameClient/System/ResourceManagers.h"
#include "GameClient/System/SceneManager.h"
#include "GameClient/System/WebPageHost.h"
#include "GameClient/System/SectorHandler.h"
#include "GameClient/System/VGameTimer.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/UI/Framework/PanelRegistry.h"
#include "GameClient/UI/Framework/QuillmarshPanelBase_cl.h"
#include "GameClient/UI/Framework/UIConfigurationBinding.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "GameClient/UI/SystemHelp/CGeneralMessageAlarmManager.h"
#include "GameClient/UI/SystemHelp/CHelpDataManager.h"
#include "GameClient/UI/SystemHelp/CLoadingTipManager.h"
#include "GameClient/UI/SystemHelp/CNoticePopupManager.h"
#include "GameClient/UI/Widgets/VScaleformGamePadManager.h"
#include "GameClient/UI/Quest/NPCTalkDialog_cl.h"
#include "GameClient/UI/System/RewardPopupDialog_cl.h"
#include "Platform/Engine/PlayerScript.h"
#include "Platform/Engine/VActionManager.h"
#include "Platform/Engine/VModule.h"
#include "Platform/Engine/VisError.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/Engine/VisPlugin.h"
#include "Platform/Engine/VisProfiling.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/Engine/VisionAppHelpers.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/Cursor.h"
#include "Platform/OS/Desktop.h"
#include "Platform/OS/Library.h"
#include "Platform/OS/Processes.h"
#include "Platform/OS/WinFormat.h"
#include "Platform/OS/WindowTimer.h"

#include <clocale>
#include <cstdio>
#include <filesystem>
#include <optional>

namespace
{
// One row of a step table. The steps are plain function pointers, so a lambda in a table must not
// capture; what a step needs comes from g_Process, the file's globals or a singleton.
struct SpineStep
{
    // Handed to the observer before the step runs, and printed as the reason when a step stops
    // start-up with neither a detail nor a stopReason.
    const char* name;
    // False stops start-up.
    bool (*run)();
    // Why start-up stopped, as the user reads it on standard error; only steps that can stop have one.
    const char* stopReason = nullptr;
};

// Empty until SetSpineStepObserver fills it; RunSteps tests it before each call, so running
// without an observer is normal.
SpineStepObserver g_observer;
// The outer of two nested saves of the user's shortcut settings: filled by the
// AccessibilityShortcutKeys step and given back in RestoreDesktop, after the inner one has been
// undone in ReleaseWorldServices.
AccessibilityShortcutKeys g_accessibilityKeys;
// The world services take the shortcuts off once more, over what the start-up step left, and give that back
// when they end, before the start-up step gives the user's own back.
AccessibilityShortcutKeys g_worldAccessibilityKeys;
// StartUp sets this before the first step, because the search for another client and the splash's
// command line both read it.
uint32_t g_ownProcessId = 0;
// Serves both as the program name to look for among running processes and as the prefix of the
// line on standard error.
constexpr const char* kClientExecutable = "QMClient";
// The system event that carries the record-card material EXP bonus, in ten-thousandths.
constexpr int32_t kRecordCardBonusEvent = 2;
// What a step that stopped start-up found, when it says more than the step's own reason.
std::string g_stopDetail;

// Loaded from beside the executable rather than by the usual library search. The handle stays in
// g_Process until ShutDownEngine frees it.
constexpr const char* kShaderCompilerLibrary = "D3DCompiler_43.dll";

// The step that stopped the run, or null when every step ran.
template <size_t N> const SpineStep* RunSteps(const SpineStep (&steps)[N])
{
    // The array's length is deduced from the table, so a new row needs no count kept in step. The
    // pointer returned points into the caller's table, so the table must outlive it; both tables
    // here are static.
    for (const SpineStep& step : steps)
    {
        // The observer hears the name before the step runs, so after a stop or a hang the last
        // name it got is the step concerned.
        if (g_observer)
            g_observer(step.name);
        if (!step.run())
            return &step;
    }
    // Null means that each step returned true. A stopped run undoes nothing here; releasing is
    // left to ShutDown.
    return nullptr;
}

// Turns an action that cannot fail into a step: it runs the action and reports success. A step
// that may stop start-up must be entered in the table directly, since a result passed through here
// would be lost.
bool Always(void (*action)())
{
    action();
    return true;
}

// ---- start-up steps ----

bool RefuseSecondClient()
{
    // The setting skips the process search altogether, so ParseCommandLine has to run before this
    // step.
    if (CGeneral::GetInstance()->m_byMultiExecuteClient) return true;
    // A result of 0 means that no other client was found; otherwise it is that client's process
    // id, which goes into the log.
    const uint32_t otherClient = CGeneral::IsOtherInstanceRunning(kClientExecutable, g_ownProcessId);
    if (otherClient == 0)
        return true;
    CDebugLog::GetInstance()->ShowLog(0, "StartUp>> Another client is running(%u)", otherClient);
    // This early, no application, handler or engine exists yet, so ShutDown is told to skip its
    // steps. The later steps that can fail, apart from the table load, leave the flag false and
    // get the full release.
    g_Process.earlyStop = true;
    return false;
}

// The splash gets this process's id as its last argument. Its own id is kept for EndSplash; a
// splash that does not start leaves 0 there and does not hold up start-up, because the step
// returns true either way.
bool StartSplash()
{
    g_Process.splashProcessId = OS::StartProgramBesideExecutable(
        OS::Format("%s %s %u", kSplashProgram, kSplashStartWord, g_ownProcessId));
    return true;
}

// The data root is the folder the program starts in: a folder without the tables' folder is no data root, and
// the user learns where to start the program rather than which table failed first.
bool LoadTables()
{
    const std::string dataRoot = CGeneral::GetInstance()->m_szDataRoot;
    // With an error code passed in, the folder test returns false for a missing or unreadable path
    // instead of throwing out of the step.
    std::error_code error;
    // This test only prepares the text for the user. LoadAll below is still tried, and its result
    // alone decides whether start-up goes on.
    if (!std::filesystem::is_directory(dataRoot + "/Table", error))
        g_stopDetail = "the folder it was started in (" + dataRoot +
                       ") is outside the data root, which holds the Table folder: start it in the data root "
                       "(build/data for the sample; QMClient --help)";
    const std::string tableRoot = dataRoot + "\\Table";
    if (GameTableManager::GetInstance()->LoadAll(tableRoot)) return true;
    // Marks the stop as one where ShutDown has nothing to run, as in RefuseSecondClient. The flag
    // must be set before returning false, since WinMain calls ShutDown right after the failed
    // start-up.
    g_Process.earlyStop = true;
    Vision::Error.Warning("Fail to load table data (Data_c.res)!");
    return false;
}

// setlocale returns null and changes nothing when a locale is not available, which is what makes
// the second call a fallback.
void SetRuntimeLocale()
{
    // The client's texts are UTF-8; a machine without the English locale keeps the C run-time's UTF-8 one.
    if (!std::setlocale(LC_ALL, "en_US.UTF-8"))
        std::setlocale(LC_ALL, "C.UTF-8");
}

// The plugins start in the order of the braced list: physics, AI, sound, engine, user interface
// and last the game's own. Keep new ones in an order that respects what they build on.
// ShutDownEngine unloads them all with one call.
void InitEnginePlugins()
{
    for (IVisPlugin_cl* plugin : {GetEnginePlugin_vHavok(), GetEnginePlugin_vHavokAi(),
                                  GetEnginePlugin_vFmodEnginePlugin(), GetEnginePlugin_VisionEnginePlugin(),
                                  GetEnginePlugin_vScaleformPlugin(), GetEnginePlugin_QuillmarshGamePlugin()})
        plugin->InitEnginePlugin();
}

// What the player script prints as the current panel.
std::string CurrentPanelClassName()
{
    // No panel is an ordinary state, for example before the first scene has one, and gives an
    // empty name instead of a null dereference.
    const QuillmarshPanelBase_cl* panel = GetCurrentPanel();
    return panel ? panel->GetClassName() : "";
}

// Creates the objects that input, sectors and window messages go through and ties them together by
// raw pointers. g_Process owns the created ones, and ReleaseHandlers must cut the pointers in a
// fitting order. The function-local hosts are static, so their addresses stay valid until the
// process exits.
void CreateHandlers()
{
    g_Process.objectManager = std::make_unique<CObjectMng>();
    CKeyboardBuffer::CreateInstance();
    g_Process.keyboardHost = std::make_unique<KeyboardBufferHost>();
    // The buffer gets a bare pointer to a host that g_Process owns, so the buffer has to be
    // destroyed before the host is.
    CKeyboardBuffer::Get()->SetHost(g_Process.keyboardHost.get());
    g_Process.globalKeyHost = std::make_unique<GlobalKeyHost>();
    // The commands take the key host by reference, so the host is made first and, in
    // ReleaseHandlers, released after them.
    g_Process.globalKeys =
        std::make_unique<GlobalKeyCommands>(*g_Process.globalKeyHost, CGeneral::GetInstance()->m_byAltCameraMode);
    // Closes the chain from the buffer to its host to the commands. It is a separate call because
    // the host exists before the commands do.
    g_Process.keyboardHost->SetGlobalKeyCommands(g_Process.globalKeys.get());
    // The three reporters let the player script ask for the panel, scene and player through
    // function pointers, without the platform layer knowing the game's classes.
    PlayerScript::SetPanelReporter(CurrentPanelClassName);
    PlayerScript::SetSceneReporter(PlayerScriptReports::ReportScene);
    PlayerScript::SetPlayerReporter(PlayerScriptReports::ReportPlayer);
    // Static rather than owned by g_Process: it is built on the first pass and never moves, so the
    // pointer given to the option manager needs no release. The hosts below follow the same
    // pattern.
    static OptionCaptureHost optionCapture;
    COptionManager::SetCaptureHost(&optionCapture);
    static HudSoundHost hudSounds;
    HeadUpDisplay_cl::SetSoundHost(&hudSounds);
    static WebPageHost webPages;
    IWebPageHost::Install(&webPages);
    static InteractiveObjectsHost interactiveObjects;
    CObjectMng::SetInteractiveObjectsHost(&interactiveObjects);
    static MonsterQuestHost monsterQuests;
    CObjectMng::SetMonsterQuestHost(&monsterQuests);
    static ForceMembersHost forceMembers;
    IForceMembersHost::Install(&forceMembers);
    static ObjectPresentationHost objectPresentation;
    IObjectPresentationHost::Install(&objectPresentation);
    WorldResourceHandler::GetInstance().Init();
    g_Process.sectorHandler = std::make_unique<SectorHandler>();
    g_Process.sectorHandler->InitSectors();
    // One sector handler serves as both the boss and the mini-map host. ReleaseHandlers clears
    // both registrations before it destroys the handler.
    IBossSectorHost::Install(g_Process.sectorHandler.get());
    IMiniMapSectorHost::Install(g_Process.sectorHandler.get());
    g_Process.director = std::make_unique<GameDirector>();
    g_Process.windowMessageHandler = std::make_unique<EtcWindowMessageHandler>();
    // Registration is paired with Deregister in ReleaseHandlers, which must come before the
    // handler is destroyed.
    g_Process.windowMessageHandler->Register();
    g_Process.windowMessageHandler->SetExternalChatCommandsAllowed(
        CGeneral::GetInstance()->m_iExternalChatCommands != 0);
    // Another program's chat command runs as the player's own typed text would, without item links.
    g_Process.windowMessageHandler->SetChatCommandRunner(
        [](const std::u16string& text) { CChatCommandManager::GetInstance().ExecuteCommand(text); });
}

void DetectGraphicPreset()
{
    // Stays 0 unless detection writes a value. It is applied together with the detected flag, so
    // ApplyGraphicPreset can tell a found preset 0 from no result.
    int32_t preset = 0;
    const bool detected = DetectGraphicOption(CGeneral::GetInstance()->m_szDataRoot, preset);
    COptionManager::GetInstance().ApplyGraphicPreset(preset, detected);
}

// Puts the feature managers in their starting state, once the tables are loaded and CreateHandlers
// has run. ReleaseFeatureManagers is the counterpart, so a manager that gains state here usually
// needs a line there too.
void InitFeatureManagers()
{
    CMySkillList::SetWorldView(&GameSkillWorldView::GetInstance());
    CQuestMgr::GetInstance().Init();
    CSoulMetryMgr::GetInstance().SetCompleteBit();
    AchievementProgressManager::GetInstance().Init();
    CCustomerGradeMgr::GetInstance().Load();
    CSharePointManager::GetInstance().Init();
    CHelpDataManager::GetInstance().AllocateSlots();
    CGameNavigatorManager::GetInstance().Reset();
    CGeneralMessageAlarmManager::GetInstance().Init();
    CGameItemUseInfoManager::GetInstance().Clear();
    CLeagueManager::GetInstance().Reset();
    CBoosterEffectManager::GetInstance().Clear();
    CGameServerTimeManager::GetInstance().Reset();
    CAttendanceCheckManager::GetInstance().Clear();
    CNoticePopupManager::GetInstance().Init();
    CItemNameAutoCompleteManager::GetInstance().Build();
    // The services go in before BuildCategories, so that the class filter, the texts and the
    // server time are available while the categories are built.
    CItemExchangeManager::GetInstance().SetServices(
        {.isClassOpen = [](int32_t characterClass) { return CGeneral::GetInstance()->IsClassOpen(characterClass); },
         .text = GetUIString,
         .serverTime = [] { return CGameServerTimeManager::GetInstance().GetServerTime(); }});
    CItemExchangeManager::GetInstance().BuildCategories();
    CMySocketManager::GetInstance().ClearAll();
    CMyBroachManager::GetInstance().Reset();
    CLoadingTipManager::GetInstance().Build();
    CForceMgr::GetInstance().Init();
    CServerOptionManager::GetInstance().Init();
    CWorldModeManager::GetInstance().Init();
    CMyRoomNoticeManager::GetInstance().Init();
    CRaidOpenTimeManager::GetInstance().LoadOpenControl();
    // Used without a test: this step relies on CreateHandlers having made the object manager
    // earlier in the table.
    g_Process.objectManager->Init();
}

// The protocol settings and the receive latency come from the data root.
void ConfigureNetwork(const CGeneral& general)
{
    // The settings and the latency are in place before StartNetwork, so the network never runs
    // with defaults that are replaced a moment later.
    CProtocolSettings::GetInstance().Load(general.GetDataPath(CProtocolSettings::kFileName));
    CPacketParser::GetInstance().SetLatencyMilliseconds(general.m_uiLatency);
    CPacketParser::GetInstance().StartNetwork();
}

// Prepares the network in every mode, but logs in only for a real client. With network mode 1 and
// test client 0 it connects; with network mode 1 and test client 1 it builds the test class's
// skill tree and stays offline.
void ConnectWhenAsked()
{
    const CGeneral& general = *CGeneral::GetInstance();
    ConfigureNetwork(general);
    if (general.m_iTestClient != 0)
        CMySkillList::GetInstance().InitSkillTree(general.m_iTestClass);
    if (general.m_iNetworkMode != 0 && general.m_iTestClient == 0)
    {
        // The login server is the configured server: hand-overs that a server names go only to its host.
        ServerPeerCheck::GetInstance().AddConfiguredHost(general.m_szServerIP);
        // The host was added to the peer check one statement earlier, so it is already known when
        // the login server's first hand-over arrives.
        CPacketParser::GetInstance().GetSocket().ConnectLogin(general.m_szServerIP, general.m_usServerPort);
    }
    // Independent of the connection: a test client or an offline run gets its log file too if the
    // setting asks for one.
    if (general.m_iCreateLogFile != 0)
        CDebugLog::GetInstance()->CreateLogFile(general.GetDataPath("QMClient.log").c_str());
}

void RegisterProgramModule()
{
    VModule& module = GetQuillmarshModule();
    RegisterConsoleActions(module, Vision::GetEngineModule());
    // Without an action manager the console actions simply stay unregistered; start-up does not
    // depend on them.
    if (VActionManager* actions = Vision::GetActionManager())
        actions->RegisterModule(&module);
}

// Two separate flag words for QMFramework::Init, which takes them as different arguments. Their
// bits do not share a meaning, so a QMVideoFlag must not be put into the engine word.
struct WindowFlags
{
    uint32_t video = QMVideoFlag::kAlways;
    uint32_t engine = 0x12;
};

// Translates the saved screen mode into the two flag words. Mode 2 ends with engine flags 0x12 |
// 0x1 | 0x100 = 0x113 and the other modes with 0x112. It is more than a query: in mode 0 it may
// pick another resolution and write the settings file.
WindowFlags ComputeWindowFlags()
{
    WindowFlags flags;
    COptionManager& options = COptionManager::GetInstance();
    switch (options.GetScreenMode())
    {
    // Windowed mode. A window as large as the desktop would not fit with its frame, so the chosen
    // size is first compared with the primary display.
    case 0: {
        const OS::DisplaySize desktop = OS::GetPrimaryDisplaySize();
        // Both sides must be strictly larger for the size to stand. A 1600x900 choice on a
        // 1920x1080 desktop is kept, while 1920x1080 on a 1920x1200 desktop goes on to the fitting
        // below because the widths are equal.
        if (desktop.width > options.GetWidth() && desktop.height > options.GetHeight())
            break;
        // Each side is limited on its own. A choice of 2560x1440 on a 1920x1080 desktop becomes
        // 1920x1080, and a choice of 1600x1200 becomes 1600x1080.
        const int32_t width = std::min(desktop.width, options.GetWidth());
        const int32_t height = std::min(desktop.height, options.GetHeight());
        // Leaves 8 pixels of width and 30 of height free, so 1920x1080 is looked up as 1912x1050.
        // The result is a lookup among resolutions, not a window of exactly that size.
        options.FindResolutionIndex(width - 8, height - 30);
        // Saves the settings after the lookup, so that the next start reads them back instead of
        // the size that did not fit.
        CGeneral::GetInstance()->WriteGeneralIni();
        break;
    }
    case 1:
        flags.video |= QMVideoFlag::kBorderless;
        break;
    case 2:
        flags.engine |= 0x1;
        flags.video |= QMVideoFlag::kFullScreen | QMVideoFlag::kCheckFullScreenModes;
        break;
    // An unknown mode gets the windowed flags, but without the size check of mode 0.
    default:
        break;
    }
    // Applied after the switch, so vertical sync can be combined with each of the screen modes.
    if (options.IsVSync())
        flags.video |= QMVideoFlag::kVSync;
    flags.engine |= 0x100;
    return flags;
}

bool CreateWindowAndEngine()
{
    // Comes first because it may change the resolution; the width and height passed to Init are
    // read from the option manager afterwards and so include that change.
    const WindowFlags flags = ComputeWindowFlags();
    // The configuration is applied before CreateUI, so the user interface is created with the
    // settings already in place.
    ApplyUIConfiguration(*CGeneral::GetInstance());
    UIManager::GetInstance().CreateUI();
    const COptionManager& options = COptionManager::GetInstance();
    // A false result stops start-up with earlyStop still false. ShutDown then runs in full and has
    // to cope with the world, the scenes and the loader never having been set up.
    return g_Process.application->Init(nullptr, flags.video, options.GetWidth(), options.GetHeight(), flags.engine,
                                       5);
}

// The windows the force shows itself in, for the whole run.
ForceView& ProgramForceView()
{
    // Built on the first call and kept until the process exits, so the force manager's pointer to
    // it cannot dangle. ReleaseWorldServices still takes it away, so that nothing reaches windows
    // during the rest of shutdown. The three view functions below work the same way.
    static ForceView view;
    return view;
}

// The windows the chat commands reach, for the whole run.
ChatCommandView& ProgramChatCommandView()
{
    static ChatCommandView view;
    return view;
}

// The clock, texts and windows of the battle arena, for the whole run.
BattleArenaView& ProgramBattleArenaView()
{
    static BattleArenaView view;
    return view;
}

// The clock, scene and windows of the battle operation, for the whole run.
BattleOperationView& ProgramBattleOperationView()
{
    static BattleOperationView view;
    return view;
}

// Wires managers to their windows and then starts the world, the scene and the clocks. It needs
// the window and engine from QMFramework::Init. Most callbacks look up the scene, dialog or
// manager when they are called rather than holding a pointer, because scenes and dialogs come and
// go during the run; each lookup that can fail has a neutral answer.
void StartWorldAndClocks()
{
    SceneManager::GetInstance().Init();
    UIManager::GetInstance().Init();
    GameVideoSystem::GetInstance().CreateReceiverManager();
    g_Process.cutSceneManager = std::make_unique<CutSceneManager_cl>();
    // The host is set well before ContentsSnapshot's Init near the end of this function, so Init
    // can already reach the windows.
    ContentsSnapshot::GetInstance().SetUiHost(&ContentsHost::GetInstance());
    CPartyMatchingManager::GetInstance().SetView(&PartyMatchingHost::GetInstance());
    CForceMgr::GetInstance().SetView(&ProgramForceView());
    CChatCommandManager::GetInstance().SetView(&ProgramChatCommandView());
    BattleArenaMatchState::GetInstance().SetView(&ProgramBattleArenaView());
    CBattleOperationManager::GetInstance().SetView(&ProgramBattleOperationView());
    CQuestMgr::GetInstance().SetUiHost(&QuestUiHost::GetInstance());
    CGameNavigatorManager::GetInstance().SetHost(&CompassHost::GetInstance());
    CCustomerGradeMgr::GetInstance().SetServices(
        {.hasChatWindow = HasChatWindow,
         .notify = PostCreditNotice,
         .showHelpPopupOnce = [](int32_t popupId) { CHelpPopupManager::GetInstance().ShowHelpPopupOnce(popupId); }});
    CTitleList::GetInstance().SetServices({.text = GetUIString, .formatNumber = FormatUIStringNumber});
    IEquippedTitles::Install(&CTitleList::GetInstance());
    IItemBroochOptions::Install(&CMyBroachManager::GetInstance());
    CMyRoomMgr::GetInstance().SetServices(
        {.placementLayer = []() -> CBatchLayer*
         {
             // Looked up on each call: outside the play scene there is no placement layer, and the
             // room manager receives null.
             const PlayScene* scene = PlayScene::FindCurrent();
             return scene ? scene->GetPlacementLayer() : nullptr;
         },
         .openPopup =
             [](uint16_t popupId, std::function<void(int32_t)> onButton)
         {
             // Without a message box the request is dropped and onButton is never called, so a
             // caller must not count on an answer.
             if (MessageBoxDialog_cl* box = GetMessageBox())
                 box->OpenPopup(popupId, popupId,
                                [onButton = std::move(onButton)](int32_t button)
                                {
                                    // The box wants a callback that returns a bool, while the room
                                    // manager supplies one without a result. This wrapper owns the
                                    // moved callback and answers true for whichever button was
                                    // pressed.
                                    onButton(button);
                                    return true;
                                });
         },
         .serverNow = [] { return CGameServerTimeManager::GetInstance().GetServerTime(); },
         .focusGamePadPanel =
             [](const char* panelName)
         {
             // Does nothing outside the play scene, since the panel to focus belongs to it.
             if (const PlayScene* scene = PlayScene::FindCurrent()) scene->FocusCentredGamePadPanel(panelName);
         },
         .raiseAlarm = [](int32_t type, int32_t value)
         { CGeneralMessageAlarmManager::GetInstance().AddAlarm(type, value, false); }});
    InstallLeagueManagerServices();
    CDailyMissionMgr::GetInstance().SetView(&DailyMissionWindows::GetInstance());
    CBoosterEffectManager::GetInstance().SetView(&BoosterWindows::GetInstance());
    CWorldModeManager::GetInstance().SetView(&WorldModeWindows::GetInstance());
    CAttendanceCheckManager::GetInstance().SetView(&AttendanceWindows::GetInstance());
    CSharePointManager::GetInstance().SetView(&SharePointWindows::GetInstance());
    AchievementProgressManager::GetInstance().SetView(&AchievementWindows::GetInstance());
    CServerOptionManager::GetInstance().SetView(&ServerOptionWindows::GetInstance());
    CWeeklyMissionManager::GetInstance().SetView(&WeeklyMissionWindows::GetInstance());
    InstallCommunityServices();
    // The panel's skip-tutorial question reads the sector the player stands in.
    SetCurrentSectorQuery([] { return g_Process.sectorHandler ? g_Process.sectorHandler->GetCurrentSectorID() : -1; });
    ISystemMenuWorld::Install(&SystemMenuWorld::GetInstance());
    CRaidOpenTimeManager::GetInstance().SetView(&RaidAlarmWindows::GetInstance());
    CRankingManager::GetInstance().SetView(&RankingView::GetInstance());
    RankingListDialog_cl::SetTimeTextFormat(&FormatClearTime);
    COptionManager::GetInstance().SetOptionDialogView(&OptionDialogView::GetInstance());
    COptionManager::GetInstance().SetOptionWidgetView(&OptionWidgetView::GetInstance());
    COptionManager::GetInstance().SetScreenModeView(&ScreenModeView::GetInstance());
    CHelperDatacontroller::GetInstance().SetPlaySceneQuery(
        [] { return SceneManager::GetInstance().IsPlaySceneCurrent(); });
    // The clock is passed as a function instead of a value, because the server time is not known
    // yet at start-up and moves on afterwards. The SetServerClock calls below have the same
    // reason.
    CGameItemUseInfoManager::GetInstance().SetServices(
        {.serverClock = [] { return CGameServerTimeManager::GetInstance().GetServerTime(); },
         .formatText = [](uint16_t textId, const std::u16string& value) { return FormatUIString(textId, {value}); }});
    SocialItemUseDialog_cl::SetServerClock([] { return CGameServerTimeManager::GetInstance().GetServerTime(); });
    GachaRules::SetServerClock([] { return CGameServerTimeManager::GetInstance().GetServerTime(); });
    GachaRules::SetTransientCloseCallback(&GameCallbacks::OnVideoEvent);
    QuickMenuDialog_cl::SetServerClock([] { return CGameServerTimeManager::GetInstance().GetServerTime(); });
    HelperRegisterDialog_cl::SetServerClock([] { return CGameServerTimeManager::GetInstance().GetServerTime(); });
    CashItemCatalogue::SetServerClock([] { return CGameServerTimeManager::GetInstance().GetServerTime(); });
    MailMainDialog_cl::SetServerClock([] { return CGameServerTimeManager::GetInstance().GetServerTime(); });
    // The record-card window's material EXP bonus is the play scene's system-event value of key 2.
    AkashicRecordDialog_cl::SetMaterialBonusQuery(
        []
        {
            // Outside the play scene the bonus is 0. Inside it the value is in ten-thousandths, so
            // 500 stands for 5 percent.
            const PlayScene* scene = PlayScene::FindCurrent();
            return scene ? scene->GetSystemEventValue(kRecordCardBonusEvent) : 0;
        });
    // Asks whether the scene named PlayScene is active, whereas the party search below asks
    // IsPlaySceneCurrent. They are different calls on the scene manager, so do not swap one for
    // the other without checking both.
    CashShopUI_cl::SetPlaySceneQuery([] { return SceneManager::GetInstance().IsCurrentSceneActive("PlayScene"); });
    PartySearchDialog_cl::SetPlaySceneQuery([] { return SceneManager::GetInstance().IsPlaySceneCurrent(); });
    // The director lies below the contents: it lets a dead boss's held drops fall through the scene hook.
    GetSceneEnvironment().spawnQueuedBossDrops = [] { ContentsSnapshot::GetInstance().ReleaseBossDrops(); };
    // A waiting player the server no longer knows leaves the party board: the one its sheet was asked for.
    GetSceneEnvironment().removePartySearchAwaiter = []
    {
        // With the board closed or nobody selected (0), there is nobody to remove and the hook
        // does nothing.
        const PartySearchDialog_cl* board = FindDialog<PartySearchDialog_cl>();
        if (board && board->GetSelectedAwaiter() != 0)
            CPartyMatchingManager::GetInstance().RemoveAwaiter(static_cast<uint32_t>(board->GetSelectedAwaiter()));
    };
    GetSceneEnvironment().showNoticePopups = [](bool show, bool apply)
    { CNoticePopupManager::GetInstance().ShowNoticePopups(show, apply); };
    GetSceneEnvironment().takeNoticePopups = [] { return CNoticePopupManager::GetInstance().TakePendingPopups(); };
    InstallEntranceServices();
    // The released Space, Escape and Backspace keys go to the reward pop-up, which takes them while it is up over
    // whatever lies below, else to the NPC talk, which also asks for the cut-scenes, the key buffer, the sounds and
    // the play scene's fade, and to the infinite tower's entrance.
    GetUIEnvironment().passKeyToInGameWidgets = [](int32_t key)
    {
        // The reward pop-up goes first, and its true result ends the key's way. If it is absent or
        // returns false, the key passes on.
        if (RewardPopupDialog_cl* reward = FindDialog<RewardPopupDialog_cl>(); reward && reward->OnKeyUp(key)) return;
        // The talk's result is not looked at, so the tower below receives the same key even when
        // the talk is open.
        if (NPCTalkDialog_cl* talk = FindDialog<NPCTalkDialog_cl>()) talk->OnKeyUp(key);
        if (InfiniteTowerEnterUI_cl* tower = FindDialog<InfiniteTowerEnterUI_cl>()) tower->OnKeyUp(key);
    };
    GetUIEnvironment().signInMode = [] { return CXQAuthManager::GetInstance().GetSignInMode(); };
    GetUIEnvironment().openStorefrontShop = [] { CXQAuthManager::GetInstance().OpenCashShop(); };
    GetUIEnvironment().isCutScenePlaying = [] { return g_Process.IsCutScenePlaying(); };
    GetUIEnvironment().isPlaySceneActive = [] { return SceneManager::GetInstance().IsCurrentSceneActive("PlayScene"); };
    GetUIEnvironment().isServerTimeKnown = [] { return CGameServerTimeManager::GetInstance().IsTimeKnown(); };
    GetUIEnvironment().setPlaySceneFlags = [](int32_t bits)
    {
        // A flag request that arrives outside the play scene is dropped, not kept for the next
        // one.
        if (PlayScene* play = PlayScene::FindCurrent()) play->SetFlags(bits);
    };
    // Answers -1 while no sector handler exists. The handler ends in ReleaseHandlers but this hook
    // stays installed, so the test matters during shutdown as well.
    GetUIEnvironment().currentSectorId = []
    { return g_Process.sectorHandler ? g_Process.sectorHandler->GetCurrentSectorID() : -1; };
    GetUIEnvironment().inGameEnterAllowed = []
    {
        // Both the panel's presence and its own permission are needed; without a panel, Enter is
        // refused.
        const InGamePanel_cl* panel = GetInGamePanel();
        return panel && panel->IsEnterAllowed();
    };
    GetUIEnvironment().startCutScene = [](const std::string& fileName)
    {
        // The cut-scene manager is owned by g_Process and released in ReleaseSubsystems; a request
        // after that is ignored.
        if (CutSceneManager_cl* cutScenes = g_Process.cutSceneManager.get()) cutScenes->Start(fileName.c_str());
    };
    GetUIEnvironment().forgetKeyHistory = []
    {
        // The buffer can be gone while the hook is still installed, because ReleaseHandlers
        // destroys it. The key history and the click state are cleared together, so neither
        // carries over.
        if (CKeyboardBuffer* keys = CKeyboardBuffer::Get())
        {
            keys->ClearKeyHistory();
            keys->ResetClick();
        }
    };
    GetUIEnvironment().playSoundAtPosition = [](const std::string& eventName, float x, float y, float z)
    { GameSoundSystem::GetInstance().PlayEventAt("", eventName.c_str(), hkvVec3(x, y, z)); };
    GetUIEnvironment().screenFadeState = []
    {
        // Answers -1 when there is no play scene, so the caller can tell a missing scene from a
        // fade mode.
        const PlayScene* play = PlayScene::FindCurrent();
        return play ? play->GetScreenFadeMode() : -1;
    };
    GetUIEnvironment().isScreenFadeDone = []
    {
        // Three conditions must hold: a play scene exists, its fade state is 0 and the fade is
        // kept. State 0 alone is not enough, and no scene counts as not done.
        const PlayScene* play = PlayScene::FindCurrent();
        return play && play->GetScreenFadeState() == 0 && play->IsScreenFadeKept();
    };
    GetUIEnvironment().finishEntryNoticeStep = []
    {
        // False without a play scene; otherwise the result of FinishNoticeStep is passed on.
        PlayScene* play = PlayScene::FindCurrent();
        return play && play->FinishNoticeStep();
    };
    // The tooltips weigh against the worn item of an equip key in the equipment window.
    GetTooltipEnvironment().wornItemOfType = [](int32_t equipKey) -> const VUserInterfaceItem*
    {
        // A closed or missing equipment window gives null, which the tooltip reads as having no
        // worn item to compare with. The key is narrowed to 8 bits, so it must lie in 0 to 255.
        EquipmentDialog_cl* equipment = FindDialog<EquipmentDialog_cl>();
        return equipment ? equipment->GetEquipSlotItem(static_cast<uint8_t>(equipKey), false) : nullptr;
    };
    // The set members the tooltips count are the slots of the worn ability equipment, in order.
    GetTooltipEnvironment().wornItems = []
    {
        // Collects pointers to the window's own cells, not copies, so the list is for immediate
        // use. No cell is skipped, which keeps an entry's index equal to its slot number: entry 3
        // is slot 3.
        std::vector<const VUserInterfaceItem*> worn;
        EquipmentDialog_cl* equipment = FindDialog<EquipmentDialog_cl>();
        if (const EquipmentDialog_cl::Container* slots =
                equipment ? equipment->GetSlotArray(EquipmentDialog_cl::kAbilityContainer) : nullptr)
            for (const VUserInterfaceItem& cell : *slots)
                worn.push_back(&cell);
        // Empty when there is no equipment window or it has no ability container.
        return worn;
    };
    // While the other character's information window shows an item, its set members are that character's.
    GetTooltipEnvironment().otherCharacterWornItems = []
    {
        // Without the window the list is empty. It has the same form as the player's own list
        // above, so the tooltip can count either one.
        const AnotherInfoDialog_cl* sheet = FindDialog<AnotherInfoDialog_cl>();
        return sheet ? sheet->GetWornItems() : std::vector<const VUserInterfaceItem*>{};
    };
    // The league skill tooltip shows a slot as the league manager keeps it.
    GetTooltipEnvironment().findLeagueSkill = [](int32_t slot) -> std::optional<LeagueSkillEntry>
    {
        // The manager's record is translated into the tooltip's own type and returned by value, so
        // the tooltip keeps no pointer into the league manager.
        const CLeagueManager::LeagueSkill* skill = CLeagueManager::GetInstance().FindLeagueSkill(slot);
        // A slot without a skill gives no value, which differs from a skill that is present but
        // disabled; that one comes back with availability 0.
        if (!skill) return std::nullopt;
        // The maxed flag feeds two opposite fields: a maxed skill has hasNextLevel 0 and
        // maxReached 1, and any other skill has 1 and 0.
        return LeagueSkillEntry{.skillId = skill->skillId,
                                .availability = skill->enabled ? 1 : 0,
                                .level = static_cast<int32_t>(skill->currentLevel),
                                .hasNextLevel = static_cast<uint8_t>(skill->maxed ? 0 : 1),
                                .maxReached = static_cast<uint8_t>(skill->maxed ? 1 : 0)};
    };
    // From here on the step starts things instead of wiring them. The hooks above are complete by
    // now, so the world and the first scene can use them as they come up.
    ContentsSnapshot::GetInstance().Init();
    Vision::InitWorld();
    g_Process.application->SetupScene(-1);
    Vision::SetTimer(new VGameTimer(true));
    // The timer calls ServerClockTimerProc periodically from now on. It is set last, when the
    // managers and views that a tick may touch are in place.
    OS::SetWindowTimer(CGameServerTimeManager::kTimerId, CGameServerTimeManager::kTimerPeriodMs, ServerClockTimerProc);
}

// Starts what needs a running world: interactions, head-up displays, records, object resources and
// the loader tasks. ReleaseWorldServices is its counterpart.
void StartWorldServices()
{
    InterActionManager::GetInstance().Init();
    EventDirectionManager::GetInstance();
    EntityHeadUpDisplayMgr::GetInstance().Init();
    AkashicRecordManager::GetInstance().LoadAll();
    // The test client loads the action data of the class whose skill tree ConnectWhenAsked built,
    // so both read m_iTestClass.
    if (CGeneral::GetInstance()->m_iTestClient != 0)
        PlayerActionData::GetInstance().Load(CGeneral::GetInstance()->m_iTestClass);
    // Save comes before the change, as it records the state that is given back later. At this
    // point that state is the one the start-up step left, not the user's own.
    g_worldAccessibilityKeys.Save();
    g_worldAccessibilityKeys.AllowAccessibilityShortcutKeys(false);
    g_Process.objectManager->LoadResources();
    // Created and initialised in two steps; ReleaseWorldServices mirrors them with DeInit before
    // the pointer is reset.
    g_Process.loaderTaskScheduler = std::make_unique<VLoaderTaskScheduler>();
    g_Process.loaderTaskScheduler->Init();
    VScaleformGamePadManager::GlobalManager().LoadLayout(VScaleformGamePadManager::kLayoutFile);
    VisProfiling_cl::SetTextColor(0, 0, 255, 255);
}

// Runs as the last start-up step and again as the first shutdown step, so the splash also goes
// away when start-up stopped midway. The id is cleared only on success: after a failed attempt at
// start-up, shutdown tries the same process again.
void EndSplash()
{
    if (OS::TerminateStartedProcess(g_Process.splashProcessId))
        g_Process.splashProcessId = 0;
}

// The order carries the dependencies: the command line before the steps that read settings, data
// directories and packing before the tables, tables before the managers built on them, the
// application before QMFramework::Init, and the window before the world. Rows that can return
// false are entered without Always and carry a reason. Before moving a row, check what its step
// takes from g_Process.
const SpineStep kStartUpSteps[] = {
    {"FeatureManagerRegistry::CreateAll",
     [] { return Always([] { FeatureManagerRegistry::GetInstance().CreateAll(); }); }},
    {"ConnectProgramParts", [] { return Always(ConnectProgramParts); }},
    {"ParseCommandLine", [] { return Always([] { CGeneral::GetInstance()->ParseCommandLine(); }); }},
    {"RefuseSecondClient", RefuseSecondClient, "another client is running (MultiExecuteClient:yes lets several run)"},
    {"RecordMissingFiles",
     [] {
         // Recording is switched on before the data directories and tables are touched, so files
         // missing there are recorded too. RestoreDesktop writes the report under the same
         // setting.
         return Always([]
                       { Vision::File.SetRecordMissingFiles(CGeneral::GetInstance()->m_byMakeNotExistFileList != 0); });
     }},
    {"StartSplash", StartSplash},
    {"ChooseLanguage", [] { return EnsureLanguageChosen(*CGeneral::GetInstance()); },
     "no language was given and nobody chose one in the language dialog (start it with --language and one of "
     "English, German, French, Spanish, Polish, Italian)"},
    {"RegisterDataDirectories", [] { return Always([] { GameWorldManager::GetInstance().AddDataDirectories(); }); }},
    {"LoadPackingInfo",
     []
     {
         return Always(
             [] { LoadPackingInfo(CGeneral::GetInstance()->m_szDataRoot, CGeneral::GetInstance()->m_iFileArchive); });
     }},
    {"CXQAuthManager::StartUp", [] { return CXQAuthManager::GetInstance().StartUp(); }, "the Steam sign-in failed"},
    {"COptionManager::Init", [] { return Always([] { COptionManager::GetInstance().Init(); }); }},
    {"GameTableManager::LoadAll", LoadTables, "a game table failed to load"},
    {"SetLocale", [] { return Always(SetRuntimeLocale); }},
    {"ReportStatus", [] { return Always([] { Vision::Error.SetReportStatus(false); }); }},
    {"AccessibilityShortcutKeys",
     []
     {
         return Always(
             []
             {
                 // The user's own settings are saved before they are switched off; in the other
                 // order the saved state would already be the changed one.
                 g_accessibilityKeys.Save();
                 g_accessibilityKeys.AllowAccessibilityShortcutKeys(false);
             });
     }},
    {"MakeEXEDirCurrent", [] { return Always([] { VisionAppHelpers::MakeEXEDirCurrent(); }); }},
    {"LoadShaderCompiler",
     [] {
         return Always([]
                       { g_Process.shaderCompilerLibrary = OS::LoadLibraryBesideExecutable(kShaderCompilerLibrary); });
     }},
    {"GameScriptManager::RegisterCallbacks",
     [] { return Always([] { GameScriptManager::GetInstance().RegisterCallbacks(); }); }},
    {"GameSoundSystem::RegisterCallbacks",
     [] { return Always([] { GameSoundSystem::GetInstance().RegisterCallbacks(); }); }},
    {"CreateProfiling",
     [] { return Always([] { g_Process.profiling = std::make_unique<QuillmarshProfiling_cl>("Quillmarsh"); }); }},
    {"InitEnginePlugins", [] { return Always(InitEnginePlugins); }},
    {"CreateApplication",
     [] { return Always([] { g_Process.application = VSmartPtr<QMFramework>(new QMFramework); }); }},
    {"CreateHandlers", [] { return Always(CreateHandlers); }},
    {"DetectGraphicOption", [] { return Always(DetectGraphicPreset); }},
    {"InitFeatureManagers", [] { return Always(InitFeatureManagers); }},
    {"Connect", [] { return Always(ConnectWhenAsked); }},
    {"RegisterModule", [] { return Always(RegisterProgramModule); }},
    {"QMFramework::Init", CreateWindowAndEngine, "the window and the engine did not start"},
    {"CheckShaderCompatibility", [] { return Always([] { VisionAppHelpers::CheckShaderCompatibility(4, 4); }); }},
    {"RegisterResourceManagers", [] { return Always(RegisterResourceManagers); }},
    {"StartWorldAndClocks", [] { return Always(StartWorldAndClocks); }},
    {"StartWorldServices", [] { return Always(StartWorldServices); }},
    {"InstallKeyboardHook",
     []
     {
         // The hook gets a function rather than the present mode, so a screen mode the player
         // changes later takes effect without installing it again.
         return Always(
             [] { LowLevelKeyboardHook::Install([] { return COptionManager::GetInstance().GetScreenMode(); }); });
     }},
    {"EndSplash", [] { return Always(EndSplash); }},
};

// ---- shutdown steps ----

void ReleaseWorldServices()
{
    // Null when start-up stopped before StartWorldServices. DeInit needs the object, so it comes
    // before the reset.
    if (g_Process.loaderTaskScheduler)
    {
        g_Process.loaderTaskScheduler->DeInit();
        g_Process.loaderTaskScheduler.reset();
    }
    // Undoes the inner save. The user's own settings return in RestoreDesktop, which must stay
    // later than this.
    g_worldAccessibilityKeys.AllowAccessibilityShortcutKeys(true);
    // Tested first, so that shutdown does not reach for the web view manager when its core never
    // started.
    if (GameWebViewManager::IsWebCoreReady()) GameWebViewManager::GetInstance().DestroyAllWebViews();
    // The game clips the cursor to its window; the desktop gets the whole screen back.
    OS::ClipCursor(nullptr);
    InterActionManager::GetInstance().Shutdown();
    EntityHeadUpDisplayMgr::GetInstance().DeInit();
    AkashicRecordManager::GetInstance().ReleaseAll();
    PlayerActionData::GetInstance().Release();
    MeshAttachmentManager::GetInstance().Release();
    SummonMonsterManager::GetInstance().ClearAll();
    ContentsSnapshot::GetInstance().DeInit();
    // The class resources are engine resources: they go while the engine still runs.
    PlayerClassResources::ReleaseCharacterClassResources();
    // Cleared only after the DeInit above, so that the snapshot can still use its host while it
    // closes down. The resets that follow cut the remaining managers off from windows and scenes,
    // which end in the later steps.
    ContentsSnapshot::GetInstance().SetUiHost(nullptr);
    // An empty set of services drops the lambdas that look up the play scene and the message box.
    CMyRoomMgr::GetInstance().SetServices({});
    CPartyMatchingManager::GetInstance().SetView(nullptr);
    CForceMgr::GetInstance().SetView(nullptr);
    CChatCommandManager::GetInstance().SetView(nullptr);
    BattleArenaMatchState::GetInstance().SetView(nullptr);
    CBattleOperationManager::GetInstance().SetView(nullptr);
    CGameNavigatorManager::GetInstance().SetHost(nullptr);
    COptionManager::GetInstance().SetOptionDialogView(nullptr);
    COptionManager::GetInstance().SetOptionWidgetView(nullptr);
    COptionManager::GetInstance().SetScreenModeView(nullptr);
}

// Takes down what CreateHandlers built. Raw pointers run between these objects, so the user of a
// pointer goes first or has the pointer cleared before its target is destroyed.
void ReleaseHandlers()
{
    // The network stops first, before the object manager, the sectors and the hosts disappear.
    CPacketParser::GetInstance().StopNetwork();
    PlayerScript::SetPanelReporter(nullptr);
    PlayerScript::SetSceneReporter(nullptr);
    PlayerScript::SetPlayerReporter(nullptr);
    // The buffer points to the keyboard host, that host points to the commands, and the commands
    // refer to the key host. Releasing them in this order leaves no moment at which a living
    // object refers to a destroyed one.
    CKeyboardBuffer::DestroyInstance();
    g_Process.keyboardHost.reset();
    g_Process.globalKeys.reset();
    g_Process.globalKeyHost.reset();
    g_Process.objectManager.reset();
    CObjectMng::SetInteractiveObjectsHost(nullptr);
    CObjectMng::SetMonsterQuestHost(nullptr);
    IWebPageHost::Install(nullptr);
    IForceMembersHost::Install(nullptr);
    IObjectPresentationHost::Install(nullptr);
    WorldResourceHandler::GetInstance().DeInit();
    WorldResourceHandler::GetInstance().Reset();
    // Both registrations point to the sector handler that is destroyed below, so they are cleared
    // while it still exists.
    IBossSectorHost::Install(nullptr);
    IMiniMapSectorHost::Install(nullptr);
    // A stopped start-up may have no sector handler. The reset that follows needs no test, as it
    // does nothing on an empty pointer.
    if (g_Process.sectorHandler)
        g_Process.sectorHandler->DeInit();
    g_Process.sectorHandler.reset();
    g_Process.director.reset();
    // The handler leaves the window's message path before it is destroyed, so no message can be
    // sent to a dead object.
    if (g_Process.windowMessageHandler)
        g_Process.windowMessageHandler->Deregister();
    g_Process.windowMessageHandler.reset();
}

// Closes video, scripts and scenes before the user interface, and the user interface before the
// cut-scene manager that its hooks can call.
void ReleaseSubsystems()
{
    GameVideoSystem::GetInstance().DeInit();
    GameScriptManager::GetInstance().Deinit();
    SceneManager::GetInstance().Deinit();
    // The skill list drops its pointer to the in-game panel before UIManager closes the panels.
    CMySkillList::GetInstance().SetInGamePanel(nullptr);
    // Waits until the scenes are closed, although the video system itself was closed first.
    GameVideoSystem::GetInstance().DestroyReceiverManager();
    UIManager::GetInstance().Deinit();
    g_Process.cutSceneManager.reset();
    CXQAuthManager::GetInstance().ShutDown();
}

// Empties the managers after the scenes and windows are gone. The singletons themselves survive
// this step: later steps still use some of them, and FeatureManagerRegistry::DestroyAll comes
// last.
void ReleaseFeatureManagers()
{
    CMySkillList::GetInstance().Release();
    CQuestMgr::GetInstance().Release();
    CSharePointManager::GetInstance().Release();
    AchievementProgressManager::GetInstance().Release();
    // The view is removed after the Release above, so a manager can still tell its windows while
    // it empties itself. The pairs below keep the same order.
    CSharePointManager::GetInstance().SetView(nullptr);
    CHelpDataManager::GetInstance().Release();
    CGameNavigatorManager::GetInstance().Clear();
    CGeneralMessageAlarmManager::GetInstance().Release();
    CGameItemUseInfoManager::GetInstance().Clear();
    CCustomerGradeMgr::GetInstance().Clear();
    CLeagueManager::GetInstance().Release();
    CBoosterEffectManager::GetInstance().Clear();
    CGameServerTimeManager::GetInstance().Reset();
    CAttendanceCheckManager::GetInstance().Clear();
    CNoticePopupManager::GetInstance().Release();
    CItemNameAutoCompleteManager::GetInstance().Clear();
    CItemExchangeManager::GetInstance().ClearAll();
    CMySocketManager::GetInstance().ClearAll();
    CMyBroachManager::GetInstance().ClearAll();
    CLoadingTipManager::GetInstance().Release();
    CForceMgr::GetInstance().Clear();
    CServerOptionManager::GetInstance().Release();
    CServerOptionManager::GetInstance().SetView(nullptr);
    CWorldModeManager::GetInstance().Release();
    CWorldModeManager::GetInstance().SetView(nullptr);
    CMyRoomNoticeManager::GetInstance().Release();
    CRaidOpenTimeManager::GetInstance().ReleaseOpenControl();
    CRaidOpenTimeManager::GetInstance().SetView(nullptr);
    CWeeklyMissionManager::GetInstance().Reset();
    CWeeklyMissionManager::GetInstance().SetView(nullptr);
    CRankingManager::GetInstance().SetView(nullptr);
    // Needs the view that the next line removes, since it clears what the daily missions show.
    CDailyMissionMgr::GetInstance().ClearMissionUI();
    CDailyMissionMgr::GetInstance().SetView(nullptr);
    BattleArenaMatchState::GetInstance().Release();
    CBattleOperationManager::GetInstance().Release();
    CWorldEventManager::GetInstance().Release();
    VScaleformGamePadManager::GlobalManager().Unload();
    GameSoundSystem::GetInstance().Release();
}

// Ends the engine from the outside in: profiling, resource managers, the application, the packing
// data and directories, then the plugins, and last the shader library.
void ShutDownEngine()
{
    g_Process.profiling.reset();
    UnregisterResourceManagers();
    // The application is missing when start-up stopped before CreateApplication; the remaining
    // lines still have to run then.
    if (g_Process.application)
        g_Process.application->DeInit();
    // The application deregisters from the engine's callback lists as it ends, so it ends before they do.
    g_Process.application = VSmartPtr<QMFramework>();
    Vision::File.ClearPackingFileMetaData();
    GameWorldManager::GetInstance().DeInit();
    Vision::File.RemoveAllDataDirectories();
    // The plugins go after the application and the world manager, which may use them until their
    // own end.
    VisPluginManager_cl::UnloadAllEnginePlugins();
    // The exchange empties the stored handle in the same statement that frees it, so g_Process
    // never holds a handle to a freed library.
    OS::FreeLibrary(std::exchange(g_Process.shaderCompilerLibrary, nullptr));
}

// Gives the desktop back to the user: the shortcuts as they were before start-up, and the keyboard
// without the client's hook.
void RestoreDesktop()
{
    g_accessibilityKeys.AllowAccessibilityShortcutKeys(true);
    LowLevelKeyboardHook::Uninstall();
    // Written this late so that the list also covers files looked for during shutdown.
    if (CGeneral::GetInstance()->m_byMakeNotExistFileList)
        WriteMissingFileReport(CGeneral::GetInstance()->m_szDataRoot);
}

// Runs roughly against the start-up order, and all rows go through Always, so no step can cut the
// release short. It also runs after a start-up that stopped partway, so a step has to test
// pointers that may never have been filled. DestroyAll must stay last, because the rows above it
// still call the managers.
const SpineStep kShutDownSteps[] = {
    {"EndSplash", [] { return Always(EndSplash); }},
    {"ReleaseWorldServices", [] { return Always(ReleaseWorldServices); }},
    {"ReleaseMainCamera", [] { return Always(CLogicCamera_cl::ReleaseMainCamera); }},
    {"ReleaseHandlers", [] { return Always(ReleaseHandlers); }},
    {"ReleaseSubsystems", [] { return Always(ReleaseSubsystems); }},
    {"ReleaseFeatureManagers", [] { return Always(ReleaseFeatureManagers); }},
    {"ShutDownEngine", [] { return Always(ShutDownEngine); }},
    {"RestoreDesktop", [] { return Always(RestoreDesktop); }},
    {"FeatureManagerRegistry::DestroyAll",
     [] { return Always([] { FeatureManagerRegistry::GetInstance().DestroyAll(); }); }},
};
} // namespace

// Replaces the observer for both tables. Set it before StartUp to hear of the first steps; an
// empty function turns reporting off.
void SetSpineStepObserver(SpineStepObserver observer)
{
    g_observer = std::move(observer);
}

// Returns true when all start-up steps ran. On false the caller must still call ShutDown, which
// decides by earlyStop whether there is anything to release.
bool StartUp()
{
    // The flag, the quitting state and the detail text are cleared first, so nothing from an
    // earlier run in the same process decides how this one ends.
    g_Process.earlyStop = false;
    ClearQuitting();
    g_ownProcessId = OS::GetCurrentProcessId();
    g_stopDetail.clear();
    const SpineStep* stopped = RunSteps(kStartUpSteps);
    if (!stopped)
        return true;
    // Whatever the step showed before, the user who started the program learns in one line why it ends.
    const std::string reason =
        !g_stopDetail.empty() ? g_stopDetail : stopped->stopReason ? stopped->stopReason : stopped->name;
    // The reason is the detail if a step left one, else the row's stopReason, else the step's
    // name. A failed sign-in, for example, prints "QMClient: start-up stopped: the Steam sign-in
    // failed".
    std::fprintf(stderr, "%s: start-up stopped: %s\n", kClientExecutable, reason.c_str());
    return false;
}

// Returns true when an early stop left nothing to do and false after the steps have run, so the
// result does not tell success from failure. WinMain ignores it.
bool ShutDown()
{
    if (g_Process.earlyStop)
        return true;
    RunSteps(kShutDownSteps);
    return false;
}

// Returns -1 when start-up stopped or a fatal error was counted, else 0. The count is read after
// ShutDown, so a fatal error raised during the release shows in the exit code as well.
int WinMain()
{
    if (!StartUp())
    {
        // A stop after the tables were loaded can leave plugins, handlers or changed shortcut
        // settings behind; this call releases them before the process ends.
        ShutDown();
        return -1;
    }
    // All the work of the run happens inside RunFrame, which ends the loop by returning false.
    while (RunFrame())
    {
    }
    CDebugLog::GetInstance()->ShowLog(0, "QMClient: the client closes");
    ShutDown();
    // A run that the engine could not go on with did not end normally.
    return Vision::Error.GetFatalErrorCount() > 0 ? -1 : 0;
}
