/*
 * Runs the engine's life cycle: engine start and stop, world set-up and tear-down, video mode
 * changes and the single frame. The state is kept in globals for the current application and the
 * world flag, and in the application's own initialized flag, which also decides whether a video
 * mode is reported. Other systems hook in through the shared Callbacks, so the order in which
 * these are raised around each state change matters. Run does nothing until InitEngine has
 * succeeded.
 */
#include "Platform/Engine/VisionApp.h"

#include "Platform/Engine/IVScriptManager.h"
#include "Platform/Engine/PlayerScript.h"
#include "Platform/Engine/VisCallbackManager.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Engine/VisInput.h"
#include "Platform/Engine/VisMessage.h"
#include "Platform/Engine/VisRenderContext.h"
#include "Platform/Engine/VisRenderContextManager_cl.h"
#include "Platform/Engine/VisRenderHookDataObject_cl.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/OS/Cursor.h"
#include "Platform/OS/WindowTimer.h"
#include "Platform/Physics/vHavokPhysicsModule.h"

#include <utility>

namespace Vision
{
VisCallbackManager_cl Callbacks;

namespace
{
// A plain pointer that takes no reference: whoever sets it must clear or replace it before the
// application is destroyed.
VisionApp_cl* g_application = nullptr;
bool g_worldInitialized = false;
bool g_failNextEngineInit = false;
bool g_failNextResolutionChange = false;
int32_t g_resolutionChanges = 0;
} // namespace

void SetApplication(VisionApp_cl* application)
{
    g_application = application;
}

VisionApp_cl* GetApplication()
{
    return g_application;
}

void InitWorld()
{
    DeInitWorld();
    // The flag is raised before the callbacks, so handlers already see an initialized world;
    // DeInitWorld likewise lowers it only after its callbacks.
    g_worldInitialized = true;
    Callbacks.OnWorldInit.TriggerCallbacks();
}

void DeInitWorld()
{
    if (!g_worldInitialized) return;
    Callbacks.OnWorldDeInit.TriggerCallbacks();
    g_worldInitialized = false;
}

bool IsWorldInitialized()
{
    return g_worldInitialized;
}

void Shutdown()
{
    // The world's handlers run first, while the entities and the script state they may use still
    // exist.
    DeInitWorld();
    // The engine owns the entities in its game: they end with it, not at the program's static destruction.
    Game.RemoveAllEntities();
    // The script state goes with the engine, so that no script keeps an object of this run for the next one.
    GetScriptManager()->DeInit();
}

namespace Video
{
namespace
{
const VVideoConfig* RunningVideo()
{
    return g_application && g_application->IsInitialized() ? &g_application->m_appConfig.m_videoConfig : nullptr;
}
} // namespace

int32_t GetXRes()
{
    const VVideoConfig* video = RunningVideo();
    return video ? video->m_iXRes : 0;
}

int32_t GetYRes()
{
    const VVideoConfig* video = RunningVideo();
    return video ? video->m_iYRes : 0;
}

int32_t ChangeScreenResolution(int32_t width, int32_t height, bool fullScreen, int32_t refresh, bool borderless)
{
    // Counts requests, so calls that fail below are included.
    ++g_resolutionChanges;
    // The forced failure is used up only when the engine is running; without a running engine the
    // test stops at its first half and the flag stays set.
    if (!RunningVideo() || std::exchange(g_failNextResolutionChange, false)) return 0;
    Callbacks.OnVideoChanging.TriggerCallbacks();
    VVideoConfig& video = g_application->m_appConfig.m_videoConfig;
    video.m_iXRes = width;
    video.m_iYRes = height;
    video.m_bFullScreen = fullScreen;
    video.m_iRefreshRate = refresh;
    const OS::Rect window = OS::GetWindowRect();
    const OS::Rect client = OS::GetClientRect();
    const bool framed = !fullScreen && !borderless;
    // The frame is the window's size less its client area. With a window from 100 to 916 and a
    // client width of 800 it is 816 - 800 = 16, so a new width of 1024 puts the right edge at 100
    // + 1024 + 16 = 1140.
    const int32_t frameWidth = framed ? window.right - window.left - client.right : 0;
    const int32_t frameHeight = framed ? window.bottom - window.top - client.bottom : 0;
    // Full screen starts at the origin; a window keeps its top left corner and grows or shrinks to
    // the right and downwards.
    const int32_t left = fullScreen ? 0 : window.left;
    const int32_t top = fullScreen ? 0 : window.top;
    OS::SetWindowRect(OS::Rect{left, top, left + width + frameWidth, top + height + frameHeight});
    Callbacks.OnVideoChanged.TriggerCallbacks();
    return 1;
}
} // namespace Video

namespace Testing
{
void FailNextEngineInit()
{
    g_failNextEngineInit = true;
}

void FailNextScreenResolutionChange()
{
    g_failNextResolutionChange = true;
}

int32_t GetScreenResolutionChangeCount()
{
    return g_resolutionChanges;
}
} // namespace Testing
} // namespace Vision

bool VisionApp_cl::InitEngine()
{
    if (Vision::g_failNextEngineInit)
    {
        Vision::g_failNextEngineInit = false;
        return false;
    }
    // Set before the callbacks, so that OnEngineInit handlers find the engine running and can read
    // the video size.
    m_bEngineInitialized = true;
    Vision::Callbacks.OnEngineInit.TriggerCallbacks();
    PlayerScript::StartFromEnvironment();
    return true;
}

void VisionApp_cl::DeInitEngine()
{
    if (!m_bEngineInitialized) return;
    // Stops in the reverse order of InitEngine; the flag falls last, so OnEngineDeInit handlers
    // still see a running engine.
    PlayerScript::Stop();
    Vision::Callbacks.OnEngineDeInit.TriggerCallbacks();
    m_bEngineInitialized = false;
}

bool VisionApp_cl::Run(bool updateScene)
{
    if (!m_bEngineInitialized) return false;
    VInputManagerPC::Update();
    // The person at the window acts before the frame reads its input, so that a press counts in this frame.
    PlayerScript::StepFrame();
    // Quit only sets a flag: the rest of this frame still runs, and the return value at its end
    // reports the wish to quit.
    if (!Vision::ProcessWindowMessages()) Quit();
    OS::DispatchDueWindowTimers();
    // The request to keep the timer holds for one frame and is cleared here; the frame after it
    // updates the timer as usual.
    if (m_bKeepTimer)
        m_bKeepTimer = false;
    else
        Vision::GetTimer()->Update();
    Vision::Callbacks.OnUpdateSceneBegin.TriggerCallbacks();
    if (updateScene)
    {
        // Queued raycasts run ahead of the think functions; both are skipped, and the scene count
        // stands still, when updateScene is false.
        vHavokPhysicsModule::GetInstance().RunQueuedRaycasts();
        Vision::Game.RunThinkFunctions();
        ++m_sceneUpdateCount;
    }
    Vision::Callbacks.OnUpdateSceneFinished.TriggerCallbacks();
    Vision::Callbacks.OnFrameUpdatePreRender.TriggerCallbacks();
    // OnRenderHook is raised once here without a hook object and then, with the main context
    // active, once per frame entry with one, so its handlers run several times a frame.
    Vision::Callbacks.OnRenderHook.TriggerCallbacks();
    VisRenderContext_cl::GetMainRenderContext()->Activate();
    for (const uint32_t entry : VisRenderHookDataObject_cl::kFrameEntries)
    {
        VisRenderHookDataObject_cl hook(&Vision::Callbacks.OnRenderHook, entry);
        Vision::Callbacks.OnRenderHook.TriggerCallbacks(&hook);
    }
    Vision::Contexts.RenderFrame();
    Vision::Message.RenderFrame();
    ++m_frameCount;
    return !WantsToQuit();
}
