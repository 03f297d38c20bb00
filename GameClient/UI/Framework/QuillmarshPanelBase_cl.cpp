/*
 * Loads a panel's movie, hands callbacks and events on to its child objects, and unloads the movie
 * again. Initialize puts the panel in the registry; OnActivate then loads the movie with the
 * stored scale mode and depth, and OnDeactivate collects garbage and removes the movie if the
 * panel allows it. An event goes to its target when that is a child of this panel, and is
 * otherwise offered to the children in general.
 */
#include "GameClient/UI/Framework/QuillmarshPanelBase_cl.h"

#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/PanelRegistry.h"
#include "GameClient/UI/Framework/UIEnvironment.h"
#include "GameClient/UI/Framework/VOnUserInterfaceCallback.h"
#include "Platform/Engine/VisError.h"
#include "Platform/Engine/VisionApp.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/WinFormat.h"
#include "Platform/UIRuntime/VScaleformManager.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"

namespace
{
constexpr size_t kMaxDirectoryLength = 260;
} // namespace

std::string GetMovieFolder()
{
    return GetUIEnvironment().fileArchive ? "GUI\\" : "..\\Assets\\GUI\\";
}

const char* GetMovieExtension()
{
    return GetUIEnvironment().gfxFlashLoad ? ".gfx" : ".swf";
}

QuillmarshPanelBase_cl::QuillmarshPanelBase_cl(const std::string& movieFileName)
{
    SetMovieFilePath(GetMovieFolder() + movieFileName);
    // A new panel starts disabled; SetCurrentPanel enables it.
    SetEnable(false);
}

QuillmarshPanelBase_cl::~QuillmarshPanelBase_cl()
{
    // Goes by address and not by name: inside this destructor GetClassName no longer reaches the
    // derived class, so the registered name cannot be asked for.
    ForgetPanel(this);
}

void QuillmarshPanelBase_cl::Initialize()
{
    QuillmarshUIBase_cl::Initialize();
    // GetClassName is virtual, so the entry carries the derived class's name; a second panel with
    // the same name takes the first one's place.
    RegisterPanel(GetClassName(), this);
}

void QuillmarshPanelBase_cl::Deinitialize()
{
    QuillmarshUIBase_cl::Deinitialize();
    UnregisterPanel(GetClassName());
}

bool QuillmarshPanelBase_cl::HandleEvent(IVisCallbackDataObject_cl* data)
{
    auto* event = dynamic_cast<VOnUserInterfaceCallback*>(data);
    // A target among the children decides alone: its false is returned and no other child is
    // asked. The membership test keeps a target that belongs elsewhere from being called directly.
    if (event && event->m_pTarget && m_children.Contains(event->m_pTarget)) return event->m_pTarget->HandleEvent(data);
    return m_children.FindIf([data](QuillmarshUIBase_cl& child) { return child.HandleEvent(data); }) != nullptr;
}

void QuillmarshPanelBase_cl::RegisterCallbacks()
{
    m_children.ForEach([](QuillmarshUIBase_cl& child) { child.RegisterCallbacks(); });
}

void QuillmarshPanelBase_cl::UnregisterCallbacks()
{
    m_children.ForEach([](QuillmarshUIBase_cl& child) { child.UnregisterCallbacks(); });
    QuillmarshUIBase_cl::UnregisterCallbacks();
}

void QuillmarshPanelBase_cl::OnMovieReady()
{
    m_children.ForEach([](QuillmarshUIBase_cl& child) { child.OnMovieReady(); });
}

void QuillmarshPanelBase_cl::AddChild(QuillmarshUIBase_cl* child)
{
    if (!child) return;
    // The path is set first, so the child already knows its movie when the list takes it in.
    child->SetCallbackMovie(GetMovieFilePath());
    m_children.AddInitialized(child);
}

QuillmarshUIBase_cl* QuillmarshPanelBase_cl::FindUIObject(const char* className) const
{
    // A null name becomes an empty one, as a string_view must not be built from null. The
    // comparison is by text, not by address.
    const std::string_view wanted = className ? className : "";
    return m_children.FindIf([wanted](QuillmarshUIBase_cl& child) { return wanted == child.GetClassName(); });
}

void QuillmarshPanelBase_cl::SetViewScaleMode(int32_t mode)
{
    // Kept as well as applied, so a mode set before the movie exists takes effect when
    // LoadScaleformMovie reads it.
    m_viewScaleMode = mode;
    if (VScaleformMovieInstance* movie = GetMovieInstance()) movie->SetViewScaleMode(mode);
}

void QuillmarshPanelBase_cl::SetMovieDepth(int32_t depth)
{
    m_movieDepth = depth;
    if (VScaleformMovieInstance* movie = GetMovieInstance()) movie->SetDepth(depth);
}

void QuillmarshPanelBase_cl::GetImePaths(std::string& imeMovie, std::string& imeConfig)
{
    const UIEnvironment& environment = GetUIEnvironment();
    std::string directory = environment.startupDirectory.substr(0, kMaxDirectoryLength);
    if (environment.fileArchive)
    {
        imeMovie = OS::Format("%s\\%sIME.swf", directory.c_str(), "GameEtc\\");
        imeConfig = OS::Format("%s\\%sIME.xml", directory.c_str(), "GameEtc\\");
    }
    else
    {
        // Cuts the last three characters: "C:\Game\Bin" becomes "C:\Game\", which gives
        // "C:\Game\Assets/GUI/Font/IME.swf". A directory shorter than that becomes empty, and the
        // paths are then relative.
        directory = directory.substr(0, directory.size() >= 3 ? directory.size() - 3 : 0);
        imeMovie = OS::Format("%sAssets/GUI/Font/IME.swf", directory.c_str());
        imeConfig = OS::Format("%sAssets/GUI/Font/IME.xml", directory.c_str());
    }
}

bool QuillmarshPanelBase_cl::LoadScaleformMovie()
{
    auto& manager = VScaleformManager::GlobalManager();
    // A movie the manager already holds is not loaded twice; this return comes before size, depth
    // and scale mode are set.
    if (manager.GetMovieInstanceByFileName(GetMovieFilePath())) return true;
    const UIEnvironment& environment = GetUIEnvironment();
    int32_t width = environment.screenWidth;
    int32_t height = environment.screenHeight;
    // A window as large as the display loses its frame to the desktop.
    if (environment.screenMode == 0 && environment.adapterWidth > 0 && environment.adapterHeight > 0)
    {
        // Each axis is judged alone: on a 1920 by 1080 display a 1920 by 1040 window becomes 1916
        // wide and stays 1040 high.
        if (width >= environment.adapterWidth) width -= kWindowFrameWidth;
        if (height >= environment.adapterHeight) height -= kWindowFrameHeight;
    }

    std::string imeMovie;
    std::string imeConfig;
    GetImePaths(imeMovie, imeConfig);

    VScaleformMovieInstance* movie =
        manager.LoadMovie(GetMovieFilePath(), imeMovie.c_str(), imeConfig.c_str(), 0, 0, -1, -1);
    if (!movie)
    {
        // A panel without its movie can neither show nor answer, so a scene that waits for it would wait for
        // ever: the program does not go on.
        Vision::Error.FatalError("Could not load movie: %s", GetMovieFilePath().c_str());
        CDebugLog::GetInstance()->ShowLog(0,
                                          "QuillmarshPanelBase_cl::LoadScaleformMovie>> Could not load movie: %s "
                                          "-> g_spApp->Quit()",
                                          GetMovieFilePath().c_str());
        if (VisionApp_cl* application = Vision::GetApplication()) application->Quit();
        return false;
    }
    movie->SetViewScaleMode(m_viewScaleMode);
    movie->SetViewAlignment(kViewAlignTopLeft);
    movie->SetDepth(m_movieDepth);
    SetSize(width, height);
    m_loaded = true;
    return true;
}

void QuillmarshPanelBase_cl::OnDeactivate()
{
    // Garbage is collected while the movie still exists, since the next call may unload it.
    if (VScaleformMovieInstance* movie = GetMovieInstance(); movie && m_loaded)
        movie->ForceCollectGarbage(kGarbageCollectFull);
    RemoveScaleformMovie();
}

void QuillmarshPanelBase_cl::RemoveScaleformMovie()
{
    if (!m_removeOnDeactivate) return;
    CDebugLog::GetInstance()->ShowLog(0, "RemoveScaleformMovie : %s", GetMovieFilePath().c_str());
    VScaleformMovieInstance* movie = GetMovieInstance();
    if (!movie) return;
    // The order matters: callbacks are removed and movie values dropped while the movie instance
    // still exists, and only then is it unloaded. ReleasePanelByName searches the registry, so the
    // panel must still be registered for its values to be dropped here.
    UnregisterCallbacks();
    ReleasePanelByName(GetMovieFilePath());
    VScaleformManager::GlobalManager().UnloadMovie(movie);
    m_loaded = false;
}

void QuillmarshPanelBase_cl::RegisterMessageBoxCallbacks()
{
    if (MessageBoxDialog_cl* messageBox = GetMessageBox())
    {
        // The message box is shared between panels, so it is pointed at this panel's movie before
        // it registers there.
        messageBox->SetCallbackMovie(GetMovieFilePath());
        messageBox->RegisterCallbacks();
    }
}

void QuillmarshPanelBase_cl::UnregisterMessageBoxCallbacks()
{
    if (MessageBoxDialog_cl* messageBox = GetMessageBox())
    {
        // Set again because another panel may have pointed the box at its own movie since.
        messageBox->SetCallbackMovie(GetMovieFilePath());
        messageBox->UnregisterCallbacks();
    }
}
