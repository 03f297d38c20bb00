/*
 * Holds the UI panels, the message box and the callback listener, and ties them to movie, window
 * and world events. CreateUI builds the panels from a table and then the box; Init subscribes to
 * the events, and Deinit unsubscribes and tears everything down. In between, OnHandleCallback
 * passes movie events to the panels whose file matches and window messages to the input handler.
 * Cursor visibility, cursor clipping and window focus are kept here together, since each change of
 * one can affect the others. The free functions look up panels and their clips for the rest of the
 * UI.
 */
#include "GameClient/UI/Framework/UIManager.h"

#include "GameClient/Core/CGeneral.h"
#include "GameClient/Core/DesktopMouse.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/PanelRegistry.h"
#include "GameClient/UI/Framework/QuillmarshPanelBase_cl.h"
#include "GameClient/UI/Framework/UIEnvironment.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/VUserInterfaceHandler.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/OutGame/CharacterCreatePanel_cl.h"
#include "GameClient/UI/OutGame/CharacterCustormizingPanel_cl.h"
#include "GameClient/UI/OutGame/CharacterSelectPanel_cl.h"
#include "GameClient/UI/OutGame/CreditPanel_cl.h"
#include "GameClient/UI/OutGame/LoadingPanel_cl.h"
#include "GameClient/UI/OutGame/LoginPanel_cl.h"
#include "GameClient/UI/OutGame/OutGameOption.h"
#include "GameClient/UI/OutGame/OutGameSceneChangePanel_cl.h"
#include "GameClient/UI/OutGame/ServerSelectPanel_cl.h"
#include "GameClient/UI/Widgets/VGamePluginScaleformReceiverManager.h"
#include "Platform/Engine/KeptInstance.h"
#include "Platform/Engine/VisCallbackManager.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Engine/VisInput.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/Cursor.h"
#include "Platform/OS/Window.h"
#include "Platform/UIRuntime/VScaleformManager.h"
#include "Platform/UIRuntime/VScaleformMovieEventData.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"

namespace
{
constexpr uint32_t kWmActivate = 0x06;
constexpr uint32_t kWmWindowPosChanged = 0x47;

int32_t g_renderLoopLock = 0;
// Follows the focus messages; it starts true, so a cursor hidden before the first of them is still
// clipped to the window.
bool g_windowFocus = true;

// The in-game panel's entry, asked for several times a frame while the world runs.
QuillmarshPanelBase_cl* InGamePanelEntry()
{
    static PanelLookup kept;
    return FindPanel(InGamePanel_cl::kClassName, kept);
}

// A missing panel gives an undefined value, just as a missing clip does, so callers need one check
// only.
VScaleformValue InGamePanelClip(const char* clip)
{
    const QuillmarshPanelBase_cl* panel = InGamePanelEntry();
    return panel ? panel->GetMovieValue(clip) : VScaleformValue();
}

template <class Panel> QuillmarshPanelBase_cl* CreatePanel(const std::string& movieFileName)
{
    return new Panel(movieFileName);
}

// Takes the row's name from the class itself, so the key and the factory cannot name different
// panels.
template <class Panel> constexpr UIManager::PanelRow PanelRowOf(const char* movieName)
{
    return {Panel::kClassName, movieName, &CreatePanel<Panel>};
}
} // namespace

// Every panel class adds its factory here when it exists; rows without one are skipped.
const UIManager::PanelRow UIManager::kPanels[] = {
    PanelRowOf<LoginPanel_cl>("loginScene"),
    PanelRowOf<ServerSelectPanel_cl>("severSelectScene"),
    PanelRowOf<CharacterSelectPanel_cl>("characterSelectScene"),
    PanelRowOf<CharacterCreatePanel_cl>("classSelectScene"),
    PanelRowOf<CharacterCustormizingPanel_cl>("customizingScene"),
    PanelRowOf<OutGameSceneChangePanel_cl>("outgamescenechange"),
    PanelRowOf<CreditPanel_cl>("credit"),
    PanelRowOf<OutGameOption>("outgameOptionSetting"),
    PanelRowOf<LoadingPanel_cl>("LoadingContainer"),
    PanelRowOf<InGamePanel_cl>("GameContainer"),
};

UIManager& UIManager::GetInstance()
{
    return KeptInstance<UIManager>::Get();
}

ScaleformListener_cl& GetScaleformListener()
{
    return UIManager::GetInstance().GetListener();
}

MessageBoxDialog_cl* GetMessageBox()
{
    return UIManager::GetInstance().GetMessageBox();
}

UIManager::UIManager() : m_inputHandler(std::make_unique<VUserInterfaceHandler>()) {}

UIManager::~UIManager()
{
    // Runs while the panels are still held, because ShowMouseCursor also calls the in-game panel's
    // root clip.
    if (!m_cursorVisible) ShowMouseCursor(true);
    m_panels.Release();
}

void UIManager::CreateUI()
{
    CreatePanels();
    CreateMessageBox();
}

void UIManager::CreatePanels()
{
    for (const PanelRow& row : kPanels)
    {
        // The row's movie name gets the extension in use: "loginScene" with ".gfx" is created as
        // "loginScene.gfx".
        if (row.create) m_panels.AddInitialized(row.create(std::string(row.movieName) + GetMovieExtension()));
    }
}

void UIManager::CreateMessageBox()
{
    // The box is kept outside m_panels, so the event handling and Deinit have to deal with it
    // separately.
    m_messageBox = new MessageBoxDialog_cl();
    m_messageBox->Initialize();
    m_messageBox->SetMovieFilePath(GetMovieFolder() + "message" + GetMovieExtension());
}

void UIManager::Init()
{
    auto& movies = VScaleformManager::GlobalManager();
    // These four subscriptions are the ones Deinit takes back; one added here needs its removal
    // there, or the event would still refer to this object after the teardown.
    Vision::Callbacks.OnWorldDeInit += this;
    movies.OnMovieLoaded += this;
    movies.OnMovieReady += this;
    VInputCallbacks::OnPostTranslateMessage += this;
    movies.SetMultithreadedAdvance(false);
    movies.SetFontConfig("GameEtc\\fc.txt", GetUIEnvironment().language);
    movies.SetHandleWindowsInput(true);
    movies.SetAbsoluteCursorPositioning(true);
    m_inputHandler->Init();
    if (ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>()) chat->BuildSlangList();
    m_movieReceivers = std::make_unique<VGamePluginScaleformReceiverManager>();
    m_initialized = true;
}

void UIManager::Deinit()
{
    // Has to come before the panel is deinitialized and released below.
    if (InGamePanel_cl* inGame = GetInGamePanel()) inGame->SaveChattingPosition();
    m_inputHandler->Deinit();
    auto& movies = VScaleformManager::GlobalManager();
    Vision::Callbacks.OnWorldDeInit -= this;
    movies.OnMovieLoaded -= this;
    movies.OnMovieReady -= this;
    VInputCallbacks::OnPostTranslateMessage -= this;
    if (m_movieReceivers)
    {
        m_movieReceivers->RemoveReceiverEntityAll();
        m_movieReceivers.reset();
    }

    // The flag has to be on the panel before SetCurrentPanel(nullptr) ends its time as the current
    // one.
    if (QuillmarshPanelBase_cl* current = GetCurrentPanel()) current->SetRemoveOnDeactivate(true);
    QuillmarshPanelBase_cl* inGame = FindPanel(InGamePanel_cl::kClassName);
    if (inGame && inGame != GetCurrentPanel()) DeactivatePanel(inGame);
    SetCurrentPanel(nullptr);
    ClearPanelRegistry();
    // Each panel is deinitialized while the list still holds its reference; Release then drops
    // those references.
    m_panels.ForEach([](QuillmarshUIBase_cl& panel) { panel.Deinitialize(); });
    m_panels.Release();
    if (m_messageBox)
    {
        m_messageBox->UnregisterCallbacks();
        // The box's names in the other panel movies that are still loaded go with it.
        m_listener.UnregisterOwner(m_messageBox.GetPtr());
        m_messageBox->Deinitialize();
        // Nothing may point at the box once it is gone.
        if (QuillmarshDialogBase_cl::GetModalDialog() == m_messageBox.GetPtr())
            QuillmarshDialogBase_cl::SetModal(nullptr);
        m_messageBox = nullptr;
    }
    // Comes after the panels and the box were deinitialized; the base Deinitialize empties the
    // dictionary, so its clip values are let go before their movies.
    movies.UnloadAllMovies();
    m_initialized = false;
}

void UIManager::OnHandleCallback(IVisCallbackDataObject_cl* data)
{
    auto& movies = VScaleformManager::GlobalManager();
    if (data->m_pSender == &movies.OnMovieLoaded || data->m_pSender == &movies.OnMovieReady)
    {
        const bool loaded = data->m_pSender == &movies.OnMovieLoaded;
        const std::string& fileName = static_cast<VScaleformMovieEventData*>(data)->m_sFileName;
        m_panels.ForEach(
            [&](QuillmarshUIBase_cl& panel)
            {
                // The loaded event puts a panel's handlers in place; the ready event calls
                // OnMovieReady, which in the base sets movie state 2. Several panels may match one
                // file, and each of them is told.
                if (!IsSameMoviePath(panel.GetMovieFilePath(), fileName)) return;
                if (loaded)
                    panel.RegisterCallbacks();
                else
                    panel.OnMovieReady();
            });
        if (!loaded && m_messageBox && IsSameMoviePath(m_messageBox->GetMovieFilePath(), fileName))
            m_messageBox->OnMovieReady();
        return;
    }
    if (data->m_pSender == &Vision::Callbacks.OnWorldDeInit)
    {
        RefreshInGameMovieOnEngineChange();
        return;
    }
    if (data->m_pSender != &VInputCallbacks::OnPostTranslateMessage) return;

    const OS::WindowMessage& message = static_cast<VWindowsMessageDataObject*>(data)->m_message;
    switch (message.message)
    {
    case kWmActivate:
        // The low word is 0 when the window is being deactivated; the high word tells whether it
        // is minimized, so 0x10000 masks to 0 and does nothing here.
        if ((message.wParam & 0xffff) != 0) DesktopMouse::RefreshMouseSpeed(CGeneral::GetOptionLink());
        break;
    case OS::kWmSetFocus:
        g_windowFocus = true;
        if (IsInGamePanelCurrent())
        {
            OS::ShowCursor(m_cursorVisible);
            UpdateCursorClip();
        }
        break;
    case OS::kWmKillFocus:
        DesktopMouse::RestoreMouseSpeed(CGeneral::GetOptionLink());
        g_windowFocus = false;
        // The pointer needs no check: IsInGamePanelCurrent has just found the panel under the same
        // name.
        if (IsInGamePanelCurrent()) FindPanel(InGamePanel_cl::kClassName)->InvokeRoot("SetFocusOut");
        break;
    case kWmWindowPosChanged:
        UpdateCursorClip();
        break;
    default:
        break;
    }
    // Window messages reach this line whether or not a case above used them; movie and world
    // events have returned earlier.
    m_inputHandler->OnWindowMessage(message);
}

void UIManager::ShowMouseCursor(bool show)
{
    if (show == m_cursorVisible) return;
    m_cursorVisible = show;
    if (show)
    {
        // The system keeps a counter and shows the cursor while it is 0 or more, so one call may
        // not be enough: from -3 the calls return -2, -1 and 0, and the loop ends.
        while (OS::ShowCursor(true) < 0)
        {
        }
    }
    else
    {
        // The same the other way: from 1 the calls return 0 and -1, so two are needed to hide the
        // cursor.
        while (OS::ShowCursor(false) >= 0)
        {
        }
    }
    UpdateCursorClip();
    const VScaleformValue root = GetInGamePanelRoot();
    if (!root.IsUndefined()) root.Apply("SetChattingHitDisable", VScaleformValueArg{m_cursorVisible});
}

void UIManager::UpdateCursorClip()
{
    // The applied state is empty until the first call, which therefore goes through; later calls
    // act only when the visibility differs from the one applied last.
    if (m_cursorClipApplied && *m_cursorClipApplied == m_cursorVisible) return;
    if (m_cursorVisible)
    {
        OS::ClipCursor(nullptr);
    }
    else if (g_windowFocus)
    {
        const OS::Rect window = OS::GetWindowRect();
        OS::ClipCursor(&window);
    }
    m_cursorClipApplied = m_cursorVisible;
}

void UIManager::ReadStageSize()
{
    const VScaleformValue root = GetInGamePanelRoot();
    VScaleformValue stage;
    // Without a root clip or a stage the sizes read earlier stay; likewise each of the two below
    // is kept when its member is missing.
    if (root.IsUndefined() || !root.GetMember("stage", stage)) return;
    VScaleformValue value;
    if (stage.GetMember("stageWidth", value)) m_stageWidth = value.GetInt();
    if (stage.GetMember("stageHeight", value)) m_stageHeight = value.GetInt();
}

void UIManager::OnResolutionChanged(const char* sceneName)
{
    static constexpr const char* kOutGamePanels[] = {LoginPanel_cl::kClassName,
                                                     CharacterSelectPanel_cl::kClassName,
                                                     ServerSelectPanel_cl::kClassName,
                                                     CharacterCreatePanel_cl::kClassName,
                                                     CharacterCustormizingPanel_cl::kClassName,
                                                     OutGameSceneChangePanel_cl::kClassName,
                                                     CreditPanel_cl::kClassName,
                                                     OutGameOption::kClassName};
    const UIEnvironment& environment = GetUIEnvironment();
    const int32_t width = environment.screenWidth;
    const int32_t height = environment.screenHeight;
    // Done for every scene name, since the check below returns early for scenes other than the
    // two.
    ReadStageSize();
    // A string_view must not be built from a null pointer, so a null name becomes an empty one and
    // matches no scene.
    const std::string_view scene = sceneName ? sceneName : "";
    if (scene != "PlayScene" && scene != "LoginScene") return;
    if (QuillmarshPanelBase_cl* inGame = FindPanel(InGamePanel_cl::kClassName))
    {
        // The panel is given its size even while its movie is not loaded; only the movie's own
        // dimensions need the instance.
        inGame->SetSize(width, height);
        if (VScaleformMovieInstance* movie = inGame->GetMovieInstance()) movie->SetDimensions(0, 0, width, height);
    }
    if (scene == "PlayScene")
    {
        // The overhead plates are laid out again against the resized panel.
        if (HeadUpDisplay_cl* hud = FindDialog<HeadUpDisplay_cl>()) hud->RefreshHeadUpDisplays();
        return;
    }
    for (const char* name : kOutGamePanels)
    {
        QuillmarshPanelBase_cl* panel = FindPanel(name);
        VScaleformMovieInstance* movie = panel ? panel->GetMovieInstance() : nullptr;
        if (!movie) continue;
        movie->SetDimensions(0, 0, width, height);
        panel->SetSize(width, height);
    }
}

void UIManager::SetRenderLoopLock(int32_t value)
{
    // The value replaces the earlier one and is not a count: after 1, 1 and 0, GetRenderLoopLock
    // gives 0.
    g_renderLoopLock = value;
    CDebugLog::GetInstance()->ShowLog(1, "SetRenderLoopLock>> %d", value);
}

// Sends nothing itself: it has the chosen panel's movie make an array in out, for the caller to go
// on with. False means there was no panel, no loaded movie or no array.
bool SendEventToPanelMovie(VScaleformValue& out, bool inGame)
{
    const QuillmarshPanelBase_cl* panel = inGame ? FindPanel(InGamePanel_cl::kClassName) : GetCurrentPanel();
    VScaleformMovieInstance* movie = panel ? panel->GetMovieInstance() : nullptr;
    return movie && movie->CreateArray(out);
}

namespace
{
// The panel of that name when its movie is loaded.
QuillmarshPanelBase_cl* LoadedPanel(const char* name)
{
    QuillmarshPanelBase_cl* panel = FindPanel(name);
    return panel && panel->GetMovieInstance() ? panel : nullptr;
}
} // namespace

// The credit panel is closed only together with the scene-change panel: when that one's movie is
// not loaded, nothing is closed.
void UIManager::CloseOutGameOverlayPanels()
{
    QuillmarshPanelBase_cl* sceneChange = LoadedPanel(OutGameSceneChangePanel_cl::kClassName);
    if (!sceneChange) return;
    ClosePanel(sceneChange);
    if (QuillmarshPanelBase_cl* credit = LoadedPanel(CreditPanel_cl::kClassName)) ClosePanel(credit);
}

void UIManager::RefreshInGameMovieOnEngineChange()
{
    const uint32_t change = Vision::Game.GetChangeCounter();
    // Collects at most once per counter value: after acting on 7, further calls do nothing until
    // it becomes 8. The value is noted before the panel is looked up, so a change seen without a
    // loaded movie is used up too.
    if (change == m_seenEngineChange) return;
    m_seenEngineChange = change;
    const InGamePanel_cl* inGame = GetInGamePanel();
    if (VScaleformMovieInstance* movie = inGame ? inGame->GetMovieInstance() : nullptr) movie->ForceCollectGarbage(2);
}

bool UIManager::OpenOutGameOption()
{
    if (OutGameOption* option = FindPanel<OutGameOption>()) option->ShowPanel(true);
    return true;
}

void UIManager::CloseOutGameOptionPanel()
{
    if (QuillmarshPanelBase_cl* option = LoadedPanel(OutGameOption::kClassName)) ClosePanel(option);
}

void UIManager::StartSceneChangeEffect()
{
    if (OutGameSceneChangePanel_cl* panel = FindPanel<OutGameSceneChangePanel_cl>()) panel->StartEffect();
}

void UIManager::EndSceneChangeEffect()
{
    if (OutGameSceneChangePanel_cl* panel = FindPanel<OutGameSceneChangePanel_cl>()) panel->EndEffect();
}

bool UIManager::IsSceneChangeStartFinished() const
{
    // Without the panel this and IsSceneChangeEndFinished stay false, so code that waits for true
    // goes on waiting until the panel exists.
    const OutGameSceneChangePanel_cl* panel = FindPanel<OutGameSceneChangePanel_cl>();
    return panel && panel->IsStartFinished();
}

bool UIManager::IsSceneChangeEndFinished() const
{
    const OutGameSceneChangePanel_cl* panel = FindPanel<OutGameSceneChangePanel_cl>();
    return panel && panel->IsEndFinished();
}

void UIManager::ShowCredit(bool show)
{
    if (CreditPanel_cl* panel = FindPanel<CreditPanel_cl>()) panel->ShowCredit(show);
}

bool UIManager::IsCreditShown() const
{
    const CreditPanel_cl* panel = FindPanel<CreditPanel_cl>();
    return panel && panel->IsShowing();
}

int32_t GetRenderLoopLock()
{
    return g_renderLoopLock;
}

bool IsInGamePanelCurrent()
{
    const QuillmarshPanelBase_cl* panel = InGamePanelEntry();
    // The first test matters when neither panel exists: two null pointers would compare equal.
    return panel && panel == GetCurrentPanel();
}

bool IsLoadingPanelCurrent()
{
    return IsRegisteredPanelCurrent(LoadingPanel_cl::kClassName);
}

bool IsLoginPanelCurrent()
{
    return IsRegisteredPanelCurrent(LoginPanel_cl::kClassName);
}

bool IsCharacterSelectPanelCurrent()
{
    return IsRegisteredPanelCurrent(CharacterSelectPanel_cl::kClassName);
}

VScaleformValue GetCurrentPanelRoot()
{
    const QuillmarshPanelBase_cl* current = GetCurrentPanel();
    return current ? current->GetMovieValue(current->GetRootClipName()) : VScaleformValue();
}

VScaleformValue GetInGamePanelRoot()
{
    return InGamePanelClip("InGamePanel");
}

VScaleformValue GetIconManagerValue()
{
    return InGamePanelClip("IconManager");
}
