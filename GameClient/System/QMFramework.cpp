/*
 * Turns the video flags and the window size into the engine configuration, starts the engine on it
 * and then runs and counts frames. Init fills the configuration before InitEngine and sets the
 * initialized mark last, and Run refuses to work without that mark. The constructor and destructor
 * frame this: they save and restore the working directory, and add and remove the object as a
 * listener for window messages.
 */
#include "GameClient/System/QMFramework.h"

#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Core/CGeneral.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/System/CrashHandler.h"
#include "GameClient/System/SceneManager.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/Engine/VisInput.h"
#include "Platform/Engine/VisError.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/Engine/VisMessage.h"
#include "Platform/Engine/VisPlugin.h"
#include "Platform/Engine/VisRenderContext.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/Engine/VisionAppHelpers.h"
#include "Platform/OS/Display.h"
#include "Platform/OS/MessageBox.h"
#include "Platform/Sound/VFmodManager.h"

#include <climits>
#include <unistd.h>

namespace
{
constexpr const char* kDefaultTitle = "Engine Sample";
constexpr const char* kWindowTitle = "Quillmarsh";
constexpr uint32_t kWsBorder = 0x800000;
constexpr uint32_t kWsSysMenu = 0x80000;
constexpr float kWideScreenFovY = 73.73979f;

std::string CurrentDirectoryOrEmpty()
{
    char path[PATH_MAX];
    return ::getcwd(path, sizeof(path)) ? std::string(path) : std::string();
}

// The highest step wins when several bits are set: 0x404 carries steps 3 and 1 and gives 3, 0xC
// gives 2, and no step bit gives 0.
int32_t VideoSetting(uint32_t flags)
{
    if (flags & QMVideoFlag::kVideoStep3)
        return 3;
    if (flags & QMVideoFlag::kVideoStep2)
        return 2;
    return (flags & QMVideoFlag::kVideoStep1) ? 1 : 0;
}

// The chosen size goes back to the option model and into "General.ini".
void StoreResolution(int32_t width, int32_t height)
{
    COptionManager::GetInstance().FindResolutionIndex(width, height);
    CGeneral::GetInstance()->WriteGeneralIni();
}
} // namespace

// The directory has to be saved here, because Init later makes the executable's directory the
// current one and the destructor goes back to the saved path.
QMFramework::QMFramework() : VisionApp_cl(""), m_workingDirectory(CurrentDirectoryOrEmpty())
{
    Vision::Message.Add("Press 'F1' for help.");
    VInputCallbacks::OnPostTranslateMessage += this;
}

QMFramework::~QMFramework()
{
    VInputCallbacks::OnPostTranslateMessage -= this;
    // The path is empty when getcwd failed; then there is nowhere to return to and the directory
    // stays as it is.
    if (!m_workingDirectory.empty() && ::chdir(m_workingDirectory.c_str()) != 0)
        Vision::Error.Warning("QMFramework>> cannot return to %s", m_workingDirectory.c_str());
}

bool QMFramework::Init(const char* title, uint32_t videoFlags, int32_t width, int32_t height, uint32_t engineFlags,
                       int32_t threadsPlusOne)
{
    Vision::SetApplication(this);
    m_uiVideoFlags = videoFlags;
    VisionAppHelpers::MakeEXEDirCurrent();
    // Without them the engine cannot run: the error is fatal and the engine is not started.
    for (const char* plugin : {"VisionEnginePlugin", "vScaleformPlugin"})
    {
        if (!VisPluginManager_cl::LoadEnginePlugin(plugin))
        {
            Vision::Error.FatalError("Could not load %s.vPlugin(D)", plugin);
            return false;
        }
    }
    const std::string boxTitle = title ? title : kDefaultTitle;

    const bool fullScreen = (videoFlags & QMVideoFlag::kFullScreen) != 0;
    const bool borderless = (videoFlags & QMVideoFlag::kBorderless) != 0;
    // With both flags set the desktop's current mode replaces the size passed in, and it is stored
    // at once so that the options agree with the window.
    if (fullScreen && borderless)
    {
        const OS::DisplayMode current = OS::GetCurrentDisplayMode();
        width = current.width;
        height = current.height;
        StoreResolution(width, height);
    }
    // The height test keeps a zero height out of the division. The ratio must exceed 3: 5760x1080
    // gives 5.33 and counts as wide, 2560x1080 gives 2.37 and does not.
    if (height > 0)
        m_bWideScreen = static_cast<float>(width) / static_cast<float>(height) > 3.0f;

    VVideoConfig& video = m_appConfig.m_videoConfig;
    m_appConfig.m_bExtraByteSetting = (videoFlags & QMVideoFlag::kExtraByteSetting) != 0;
    if (videoFlags & QMVideoFlag::kExtraValueSetting)
        m_appConfig.m_iExtraValueSetting = 0;
    video.m_iVideoSetting = VideoSetting(videoFlags);
    video.m_bFullScreen = fullScreen;
    video.m_iXRes = width;
    video.m_iYRes = height;
    video.m_bBorderlessWindow = borderless;
    video.m_bWaitVRetrace = (videoFlags & QMVideoFlag::kVSync) != 0;
    video.m_bHeadless = (videoFlags & QMVideoFlag::kHeadless) != 0;
    m_appConfig.m_iInitFlags = engineFlags;

    // This must come before InitEngine, since it may replace the resolution entered above. The
    // size is stored after a successful check too; the chosen values then equal the requested
    // ones.
    if (fullScreen && (videoFlags & QMVideoFlag::kCheckFullScreenModes))
    {
        int32_t chosenWidth = width;
        int32_t chosenHeight = height;
        if (!CheckFullscreenMode(width, height, chosenWidth, chosenHeight))
            Vision::Error.Warning("The selected resolution (%dx%d) isn't supported in fullscreen, using %dx%d instead.",
                                  width, height, chosenWidth, chosenHeight);
        video.m_iXRes = chosenWidth;
        video.m_iYRes = chosenHeight;
        StoreResolution(chosenWidth, chosenHeight);
    }

    m_appConfig.m_windowTitle = kWindowTitle;
    if (!fullScreen)
        m_appConfig.m_iWindowStyle |= borderless ? kWsBorder : kWsSysMenu;

    if (!InitEngine())
    {
        OS::MessageBox("Failed to initialize the engine", boxTitle, OS::kMbOk | OS::kMbIconWarning);
        return false;
    }
    if (!(videoFlags & QMVideoFlag::kSkipDataDirectories) && !InitDataDirectories())
    {
        OS::MessageBox("Failed to initialize the data directories", boxTitle, OS::kMbOk | OS::kMbIconWarning);
        return false;
    }
    // InitEngine ran with the flag set for borderless windows alone; from here on full screen
    // counts as borderless too.
    video.m_bBorderlessWindow = fullScreen || borderless;

    // The parameter is one more than the thread count, so that 0 can mean automatic: 5 gives 4
    // threads, 1 gives none, and 0 gives -1, which becomes 7 on a machine with 8 processors
    // online.
    const int32_t threads = threadsPlusOne - 1;
    m_appConfig.m_iThreadCount = threads >= 0 ? threads : static_cast<int32_t>(::sysconf(_SC_NPROCESSORS_ONLN)) - 1;
    VisionAppHelpers::CheckShaderCompatibility(0, 0);
    if (m_bWideScreen)
        VisRenderContext_cl::GetMainRenderContext()->SetFOV(0.0f, kWideScreenFovY);
    CLogicCamera_cl::KeepWorldFieldOfView();

    // Set only after every step that can fail, so Run returns false after a failed Init.
    m_bInitialized = 1;
    // The close of an earlier main window stopped the crash reports; this window has its own.
    ResumeCrashReports();
    const COptionManager& options = COptionManager::GetInstance();
    // The option is a percentage and the sound manager gets a fraction: 80 becomes 0.8, and sound
    // switched off becomes 0.
    VFmodManager::GlobalManager().SetVolumeAll(options.IsSoundOn() ? options.GetMasterVolume() / 100.0f : 0.0f);
    return true;
}

// A missing application directory is no failure: the current directory, added first, then remains
// the only one added here.
bool QMFramework::InitDataDirectories()
{
    Vision::File.AddDataDirectory(".\\");
    const std::string applicationDir = VisionAppHelpers::GetApplicationDir();
    if (applicationDir.empty())
    {
        Vision::Message.Add("Failed to set output directory; Defaulting to standard output dir");
        return true;
    }
    Vision::Message.Add("Output directory: %s", applicationDir.c_str());
    Vision::File.AddDataDirectory(applicationDir);
    return true;
}

bool QMFramework::CheckFullscreenMode(int32_t width, int32_t height, int32_t& outWidth, int32_t& outHeight)
{
    // The outputs start as the request, so an empty list, or one of 2048 modes or more, returns
    // false with the size unchanged.
    outWidth = width;
    outHeight = height;
    const std::vector<OS::DisplayMode> modes = OS::GetDisplayModes();
    if (modes.empty() || modes.size() >= 2048)
        return false;
    // The product is formed in 64 bits so that large sizes cannot overflow. Width and height are
    // not compared singly: a 1080x1920 mode satisfies a request for 1920x1080, and the outputs
    // keep the request.
    const int64_t wanted = int64_t{width} * height;
    for (const OS::DisplayMode& mode : modes)
    {
        if (int64_t{mode.width} * mode.height == wanted)
            return true;
    }
    outWidth = modes.back().width;
    outHeight = modes.back().height;
    return false;
}

void QMFramework::CountFrame()
{
    ++m_iFrameCount;
    m_fFrameSeconds += Vision::GetTimer()->GetTimeDifference();
    if (m_fFrameSeconds >= 1.0f)
    {
        m_fFramesPerSecond = static_cast<float>(m_iFrameCount) / m_fFrameSeconds;
        m_iFrameCount = 0;
        m_fFrameSeconds = 0.0f;
    }
    if (COptionManager::GetInstance().IsShowFPS())
        Vision::Message.Print(m_iFrameRateTextX, 10, "FPS : %.1f", m_fFramesPerSecond);
}

bool QMFramework::Run()
{
    if (!m_bInitialized || WantsToQuit())
        return false;
    CountFrame();
    // While a world loads, the loading scene drives the frame without the scene's own update.
    return VisionApp_cl::Run(!SceneManager::GetInstance().IsCurrentScene("LoadingScene"));
}

void QMFramework::OnHandleCallback(IVisCallbackDataObject_cl* data)
{
    const auto* windowMessage = static_cast<VWindowsMessageDataObject*>(data);
    // The cast above is only valid for this sender, so the sender is compared first and the
    // message is read only if it matches.
    if (data->m_pSender == &VInputCallbacks::OnPostTranslateMessage && windowMessage->m_message.message == OS::kWmClose)
        SuppressCrashReports();
}

void QMFramework::SetupScene(int32_t lightIndex)
{
    m_bVisualDebugger = 0;
    m_bPhysicsDebugDraw = 0;
    m_bPhysicsThirdSwitch = 0;
    m_bPerformanceRendering = 0;
    // A negative index keeps the light chosen before, which is 1 on a new object.
    if (lightIndex >= 0)
        m_iShadowLightIndex = lightIndex;
}

// The mark is cleared first so that a later Run returns false without touching the engine. The
// engine is taken down while this object is still the registered application.
void QMFramework::DeInit()
{
    m_bInitialized = 0;
    DeInitEngine();
    Vision::SetApplication(nullptr);
    Vision::Shutdown();
}
