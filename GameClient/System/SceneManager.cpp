/*
 * Owns the scenes, keeps one of them current and moves the client between them. Asking for a
 * change only records it; Update runs the current scene, and once the delay has run out it
 * deactivates that scene and activates the requested one. Engine and world loading events arrive
 * through OnHandleCallback, which passes them to the current scene, the current panel or the
 * loading scene. Init hooks up the callbacks and queues the login scene, and Deinit unhooks them
 * before the scenes are destroyed.
 */
#include "GameClient/System/SceneManager.h"

#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Scene/LoadingScene.h"
#include "GameClient/Scene/LoginScene.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/Scene/SimpleScene.h"
#include "GameClient/System/SceneEnvironment.h"
#include "GameClient/System/SceneInterface.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/PanelRegistry.h"
#include "GameClient/UI/Framework/QuillmarshPanelBase_cl.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/InGame/EntityHeadUpDisplayMgr.h"
#include "Platform/Engine/KeptInstance.h"
#include "Platform/Engine/VHashString.h"
#include "Platform/Engine/VisCallbackManager.h"
#include "Platform/Engine/VisError.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/Desktop.h"

namespace
{
// The room the window's frame and title bar take on the desktop.
constexpr int32_t kWindowDecorationWidth = 8;
constexpr int32_t kWindowDecorationHeight = 30;

// Whether the scene is the loading scene and takes the loader's notifications.
LoadingScene* ActiveLoadingScene(SceneInterface* scene)
{
    // The name comparison is the only type check before the static cast, so no scene of another
    // class may carry this name.
    if (!scene || !scene->IsActive() || !(scene->GetName() == LoadingScene::kName)) return nullptr;
    return static_cast<LoadingScene*>(scene);
}
} // namespace

SceneManager& SceneManager::GetInstance()
{
    return KeptInstance<SceneManager>::Get();
}

SceneManager::~SceneManager() = default;

std::vector<VisCallback_cl*> SceneManager::Callbacks() const
{
    WorldResourceHandler& world = WorldResourceHandler::GetInstance();
    // Registering and deregistering both walk this list, so a callback added here is also taken
    // off again.
    return {&Vision::Callbacks.OnVideoChanging,
            &Vision::Callbacks.OnVideoChanged,
            &Vision::Callbacks.OnVideoInitialized,
            &Vision::Callbacks.OnVideoDeinitializing,
            &Vision::Callbacks.OnUpdateSceneBegin,
            &Vision::Callbacks.OnFrameUpdatePreRender,
            &Vision::Callbacks.OnRenderHook,
            &Vision::Callbacks.OnUpdateSceneFinished,
            &world.OnWorldStreamingProgress,
            &world.OnWorldStreamingFinished,
            &world.OnSceneLoaded,
            &world.OnZoneLoaded};
}

void SceneManager::RegisterCallbacks()
{
    for (VisCallback_cl* callback : Callbacks())
        callback->RegisterCallback(this);
}

void SceneManager::DeregisterCallbacks()
{
    for (VisCallback_cl* callback : Callbacks())
        callback->DeregisterCallback(this);
}

void SceneManager::Init()
{
    RegisterCallbacks();
    auto nullScene = std::make_unique<NullScene>();
    // The raw pointer is taken before the unique pointer is moved into the list; the move does not
    // change the scene's address, so it stays valid.
    SetCurrentScene(nullScene.get());
    m_scenes.push_back({VString("NullScene"), std::move(nullScene)});
    m_currentScene->ActivateScene();
    RegisterScenes();
    // This size is the baseline that OnBeforeVideoChanged compares against to tell a desktop
    // change from an ordinary video change.
    const OS::DisplaySize desktop = OS::GetPrimaryDisplaySize();
    m_desktopWidth = desktop.width;
    m_desktopHeight = desktop.height;
}

void SceneManager::RegisterScenes()
{
    AddSceneByName(new LoginScene());
    AddSceneByName(new LoadingScene());
    AddSceneByName(new PlayScene());
    AddSceneByName(new SimpleScene());
    // This only queues the change: the null scene stays current until Update carries it out.
    ChangeScene("LoginScene");
}

void SceneManager::Deinit()
{
    // Callbacks go first, so that none reaches the manager while its scenes are being torn down.
    DeregisterCallbacks();
    if (m_currentScene)
    {
        // The answer is ignored, since shutdown goes on even if the scene refuses.
        m_currentScene->DeactivateScene();
        SetCurrentScene(nullptr);
    }
    // Destroys the scenes, which is why the current pointer was cleared beforehand.
    m_scenes.clear();
    m_changePending = false;
    m_pendingKey = 0;
    m_pendingArgument = 0;
    m_changeDelay = 0.0f;
}

int32_t SceneManager::AddScene(const char* name, SceneInterface* scene)
{
    // The name's hash replaces whatever key the scene was constructed with, and pending changes
    // find their scene by it.
    scene->SetKey(static_cast<int32_t>(VHashString::GetHash(name)));
    const int32_t index = FindSceneIndex(name);
    if (index >= 0)
    {
        // Adding the same object again must not reach reset, which would delete the very scene
        // being added.
        if (m_scenes[index].scene.get() != scene)
        {
            // The current pointer moves to the new scene before reset destroys the old one.
            if (m_currentScene == m_scenes[index].scene.get()) SetCurrentScene(scene);
            m_scenes[index].scene.reset(scene);
        }
        return index;
    }
    m_scenes.push_back({VString(name), std::unique_ptr<SceneInterface>(scene)});
    return static_cast<int32_t>(m_scenes.size()) - 1;
}

int32_t SceneManager::AddSceneByName(SceneInterface* scene)
{
    return AddScene(scene->GetName().AsChar(), scene);
}

int32_t SceneManager::FindSceneIndex(const char* name) const
{
    // Names match without regard to case, and a null name is treated as an empty one.
    for (size_t i = 0; i < m_scenes.size(); ++i)
        if (m_scenes[i].name.CompareNoCase(name ? name : "") == 0) return static_cast<int32_t>(i);
    return -1;
}

SceneInterface* SceneManager::GetScene(const char* name) const
{
    const int32_t index = FindSceneIndex(name);
    return index < 0 ? nullptr : m_scenes[index].scene.get();
}

bool SceneManager::RequestChange(const char* name, int32_t argument, float delay)
{
    const SceneInterface* scene = GetScene(name);
    // An unknown name leaves an earlier pending request as it was. A known one overwrites it, so
    // only the latest request is carried out.
    if (!scene) return false;
    m_changeDelay = delay;
    m_changePending = true;
    m_pendingKey = scene->GetKey();
    m_pendingArgument = argument;
    return true;
}

bool SceneManager::ChangeScene(const char* name)
{
    // Keeps the argument of a request that is still waiting: after ChangeSceneEx with argument 5,
    // a ChangeScene before the change happens also passes 5. Once a change has finished the
    // argument is back to 0.
    return RequestChange(name, m_pendingArgument, kDefaultChangeDelay);
}

bool SceneManager::ChangeSceneEx(const char* name, int32_t argument, float delay)
{
    return RequestChange(name, argument, delay);
}

bool SceneManager::IsCurrentScene(const char* name) const
{
    return m_currentScene && m_currentScene->GetName() == (name ? name : "");
}

void SceneManager::SetCurrentScene(SceneInterface* scene)
{
    m_currentScene = scene;
    // This flag is derived from the scene's name, so the current scene must be set through this
    // method or the flag goes stale.
    m_playSceneCurrent = scene && scene->GetName() == PlayScene::kName;
}

bool SceneManager::IsCurrentSceneActive(const char* name) const
{
    return IsCurrentScene(name) && m_currentScene->IsActive();
}

int32_t SceneManager::TransitScene(SceneInterface* scene)
{
    // Only 0 is success: a scene that answers anything else did not get where it was asked to go.
    const int32_t left = m_currentScene->DeactivateScene();
    // On refusal the old scene stays current and the new one is not touched.
    if (left != 0)
    {
        Vision::Error.Warning("SceneManager::TransitScene>> %s(%d): %s refused to deactivate (%d)", __FILE__, 236,
                              m_currentScene->GetName().AsChar(), left);
        CDebugLog::GetInstance()->ShowLog(0, "SceneManager::TransitScene>> Deactivation failed(%d)", left);
        return left;
    }
    // The current pointer, the entered mark and the argument are set before activation, so
    // ActivateScene can already rely on them.
    SetCurrentScene(scene);
    scene->SetEntered();
    scene->SetArgument(m_pendingArgument);
    const int32_t entered = scene->ActivateScene();
    // A scene that fails to activate remains the current one; the scene it replaced has already
    // been deactivated.
    if (entered != 0)
    {
        Vision::Error.Warning("SceneManager::TransitScene>> %s(%d): %s failed to activate (%d)", __FILE__, 240,
                              scene->GetName().AsChar(), entered);
        CDebugLog::GetInstance()->ShowLog(0, "SceneManager::TransitScene>> Activation failed(%d)", entered);
        return entered;
    }
    return 0;
}

bool SceneManager::TransitSceneByKey(int32_t key)
{
    // False covers both a key that no scene has and a transition that failed.
    for (Entry& entry : m_scenes)
        if (entry.scene->GetKey() == key) return TransitScene(entry.scene.get()) == 0;
    return false;
}

void SceneManager::FinishPendingChange()
{
    // The result is dropped and the request cleared either way, so a failed change is not tried
    // again each frame. The argument may be cleared only afterwards, because TransitScene reads
    // it.
    TransitSceneByKey(m_pendingKey);
    m_changePending = false;
    m_pendingKey = -1;
    m_pendingArgument = 0;
}

void SceneManager::Update(float dt)
{
    // OnBeforeVideoChanged only sets this flag, so the settings are reapplied here and not in the
    // middle of the engine's video callback.
    if (m_screenModeChangePending)
    {
        COptionManager::GetInstance().ReapplyScreenSettings();
        m_screenModeChangePending = false;
    }
    // The scene runs before the pending check, so a change it requests with zero delay happens in
    // the same frame.
    m_currentScene->DoUpdateScene(dt);
    if (m_changePending)
    {
        // The delay is tested before this frame's time is taken off. With a delay of 1.0 and
        // frames of 0.5, the first check sees 1.0, the second 0.5 and the third 0.0, so the change
        // comes on the third.
        if (m_changeDelay <= 0.0f) FinishPendingChange();
        m_changeDelay -= dt;
    }
    if (MessageBoxDialog_cl* box = GetMessageBox()) box->Update(dt);
    EntityHeadUpDisplayMgr::GetInstance().Update();
}

void SceneManager::OnBeforeVideoChanged()
{
    m_currentScene->OnBeforeVideoChanged();
    const OS::DisplaySize desktop = OS::GetPrimaryDisplaySize();
    // With the desktop unchanged, the video change needs no correction of the window.
    if (desktop.width == m_desktopWidth && desktop.height == m_desktopHeight) return;
    COptionManager& options = COptionManager::GetInstance();
    // A window that would fill or exceed the desktop in either direction goes to the full-screen
    // defaults. On a desktop 1920 wide, a width of 1912 plus 8 reaches the limit, while 1911 still
    // fits.
    if (options.GetWidth() + kWindowDecorationWidth >= desktop.width ||
        options.GetHeight() + kWindowDecorationHeight >= desktop.height)
        options.SetFullScreenDefaults();
    m_desktopWidth = desktop.width;
    m_desktopHeight = desktop.height;
    m_screenModeChangePending = true;
}

void SceneManager::OnHandleCallback(IVisCallbackDataObject_cl* data)
{
    // Events that come while no scene is current are dropped; the branches below use the current
    // scene without testing it.
    if (!data || !m_currentScene) return;
    WorldResourceHandler& world = WorldResourceHandler::GetInstance();
    VisCallback_cl* sender = data->m_pSender;
    if (sender == &Vision::Callbacks.OnVideoChanging)
    {
        OnBeforeVideoChanged();
    }
    else if (sender == &Vision::Callbacks.OnVideoChanged)
    {
        m_currentScene->OnVideoChanged();
        UIManager::GetInstance().OnResolutionChanged(m_currentScene->GetName().AsChar());
    }
    else if (sender == &Vision::Callbacks.OnUpdateSceneBegin)
    {
        if (QuillmarshPanelBase_cl* panel = GetCurrentPanel()) panel->OnPanelInputUpdate();
    }
    else if (sender == &Vision::Callbacks.OnFrameUpdatePreRender)
    {
        if (QuillmarshPanelBase_cl* panel = GetCurrentPanel()) panel->OnPanelUpdate();
    }
    else if (sender == &world.OnWorldStreamingProgress)
    {
        // The data is cast on the strength of the sender alone, so the cast belongs inside this
        // branch.
        if (LoadingScene* loading = ActiveLoadingScene(m_currentScene))
            loading->OnLoadingProgress(static_cast<WorldStreamingProgressData*>(data)->m_progress);
    }
    else if (sender == &world.OnZoneLoaded)
    {
        // A zone that arrives during play may be the one a zone-loading delay waits for.
        if (IsPlaySceneCurrent())
            if (auto* play = dynamic_cast<GameCommonScene*>(m_currentScene)) play->DoZoneLoadingScreenDelayFinish();
    }
    else if (sender == &world.OnSceneLoaded)
    {
        // Ignored unless the loading scene is both current and active. The scene handles the
        // loaded world before its flag goes up.
        if (LoadingScene* loading = ActiveLoadingScene(m_currentScene))
        {
            loading->OnWorldLoaded();
            loading->SetSceneFlag(LoadingScene::kFlagSceneLoaded);
        }
    }
}

SceneEnvironment& GetSceneEnvironment()
{
    // One table shared by all callers, built on the first call.
    static SceneEnvironment environment;
    return environment;
}
