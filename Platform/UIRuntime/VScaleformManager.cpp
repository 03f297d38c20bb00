/*
 * Owns the registered scripts and the loaded movies and carries notifications between movies and
 * program. LoadMovie takes a script from the registry or from a file, creates the instance and
 * raises the load callbacks around the movie's own load calls. UnloadMovie only moves an instance
 * to a second list, which Advance or ClearPending empties later. Jobs queued for a later frame run
 * in Advance, and the manager listens to the engine's frame callback only while jobs wait.
 */
#include "Platform/UIRuntime/VScaleformManager.h"

#include "Platform/Engine/VTextureObject.h"
#include "Platform/Engine/VisTextureManager_cl.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/UIRuntime/VScaleformTexture.h"

#include <algorithm>

#include "Platform/Engine/VisCallbackManager.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/PathResolve.h"
#include "Platform/UIRuntime/ScaleformMovieScript.h"
#include "Platform/UIRuntime/ScaleformMovieScriptReader.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"
#include "Platform/UIRuntime/VOnFSCommand.h"
#include "Platform/UIRuntime/VScaleformMovieEventData.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"

namespace
{
// Movie paths compare in the Windows way: either slash, any case.
std::string PathKey(std::string_view path)
{
    return OS::LowerCase(OS::ToNativeSeparators(path));
}
} // namespace

bool VScaleformManager::ReadMovieFile(std::string_view path, ScaleformMovieScript& script) const
{
    const std::unique_ptr<IVFileInStream> stream = Vision::File.Open(path);
    if (!stream) return false;
    // A negative size counts as 0, since casting it to size_t would ask for a huge buffer.
    std::string text(static_cast<size_t>(std::max<int64_t>(stream->GetSize(), 0)), '\0');
    // Cuts the text to what was really read, so a short read leaves no null characters at the end
    // for the parser.
    text.resize(stream->Read(text.data(), text.size()));
    std::string error;
    // A damaged movie does not load, as a damaged movie file would not on the real runtime.
    if (ReadMovieScriptXml(text, script, error)) return true;
    CDebugLog::GetInstance()->ShowLog(0, "ReadMovieFile>> Damaged movie description(%s): %s", stream->GetFileName(),
                                      error.c_str());
    return false;
}

VScaleformManager& VScaleformManager::GlobalManager()
{
    static VScaleformManager manager;
    return manager;
}

namespace
{
// Movie files loaded as textures become movie textures.
const bool g_movieTexturesRegistered = []
{
    Vision::TextureManager().RegisterLoader("gfx", &VScaleformTexture::Load);
    Vision::TextureManager().RegisterLoader("swf", &VScaleformTexture::Load);
    return true;
}();
} // namespace

VScaleformManager::~VScaleformManager()
{
    UnloadAllMovies();
}

// A known path has its stored script overwritten in place, so it keeps its position and pointers
// from FindMovieScript stay valid. The unique_ptr keeps those pointers valid when the list grows
// as well; RemoveAllMovieScripts ends them.
void VScaleformManager::RegisterMovieScript(std::string_view path, ScaleformMovieScript script)
{
    const std::string key = PathKey(path);
    for (auto& [known, stored] : m_scripts)
    {
        if (known == key)
        {
            *stored = std::move(script);
            return;
        }
    }
    m_scripts.emplace_back(key, std::make_unique<ScaleformMovieScript>(std::move(script)));
}

const ScaleformMovieScript* VScaleformManager::FindMovieScript(std::string_view path) const
{
    const std::string key = PathKey(path);
    for (const auto& [known, stored] : m_scripts)
    {
        if (known == key) return stored.get();
    }
    return nullptr;
}

std::vector<std::string> VScaleformManager::GetMovieScriptPaths() const
{
    std::vector<std::string> paths;
    for (const auto& entry : m_scripts)
        paths.push_back(entry.first);
    return paths;
}

void VScaleformManager::RemoveAllMovieScripts()
{
    m_scripts.clear();
}

VScaleformMovieInstance* VScaleformManager::LoadMovie(std::string_view path, const char* imeMovie,
                                                      const char* imeConfig, int32_t x, int32_t y, int32_t width,
                                                      int32_t height)
{
    // A movie that is already loaded comes back as it is: the position, size and IME arguments are
    // ignored and no callback is raised.
    if (VScaleformMovieInstance* loaded = GetMovieInstanceByFileName(path)) return loaded;
    // Works on a copy, because the handlers called below may replace or remove the registered
    // script before RunLoadCalls uses it.
    ScaleformMovieScript script;
    if (const ScaleformMovieScript* known = FindMovieScript(path))
        script = *known;
    else if (!ReadMovieFile(path, script))
        return nullptr;

    m_imeMovie = imeMovie ? imeMovie : "";
    m_imeConfig = imeConfig ? imeConfig : "";
    VScaleformMovieInstance* instance =
        m_movies.emplace_back(new VScaleformMovieInstance(std::string(path), script)).GetPtr();
    instance->SetDimensions(x, y, width, height);

    VScaleformMovieEventData loaded(&OnMovieLoaded, instance, instance->GetFileName());
    OnMovieLoaded.TriggerCallbacks(&loaded);
    // A handler may have unloaded the movie, so this is asked again after each step that runs
    // foreign code. IsLoaded only compares pointers and does not touch the instance.
    if (!IsLoaded(instance)) return nullptr;
    instance->RunLoadCalls(script);
    if (!IsLoaded(instance)) return nullptr;
    VScaleformMovieEventData ready(&OnMovieReady, instance, instance->GetFileName());
    OnMovieReady.TriggerCallbacks(&ready);
    return IsLoaded(instance) ? instance : nullptr;
}

bool VScaleformManager::UnloadMovie(VScaleformMovieInstance* movie)
{
    // Looks the movie up by address, so null or a movie that was unloaded before gives false and
    // changes nothing.
    auto it = std::find_if(m_movies.begin(), m_movies.end(), [&](const auto& held) { return held == movie; });
    if (it == m_movies.end()) return false;
    // The movie may be unloading from inside one of its own calls; it is freed on the next advance.
    (*it)->Detach();
    m_unloaded.push_back(std::move(*it));
    m_movies.erase(it);
    return true;
}

void VScaleformManager::UnloadAllMovies()
{
    // Unloads the newest movie first and looks at the list afresh each round, so no iterator is
    // held across UnloadMovie, which erases from it.
    while (!m_movies.empty())
        UnloadMovie(m_movies.back().GetPtr());
}

VScaleformMovieInstance* VScaleformManager::GetMovieInstanceByFileName(std::string_view path) const
{
    const std::string key = PathKey(path);
    for (const auto& movie : m_movies)
    {
        if (PathKey(movie->GetFileName()) == key) return movie.GetPtr();
    }
    return nullptr;
}

// The list is a copy, so a caller may unload movies while walking it, but its pointers hold no
// reference.
std::vector<VScaleformMovieInstance*> VScaleformManager::GetMovies() const
{
    std::vector<VScaleformMovieInstance*> movies;
    for (const auto& movie : m_movies)
        movies.push_back(movie.GetPtr());
    return movies;
}

bool VScaleformManager::IsLoaded(const VScaleformMovieInstance* movie) const
{
    return std::any_of(m_movies.begin(), m_movies.end(), [&](const auto& held) { return held == movie; });
}

// Affects the movies loaded now; one loaded later does not take over the setting.
void VScaleformManager::SetAllMoviesVisible(bool visible)
{
    for (const auto& movie : m_movies)
        movie->SetVisible(visible);
}

void VScaleformManager::Advance(float timeDelta)
{
    // Releases the manager's last reference to movies unloaded earlier; one that a holder still
    // references lives on.
    m_unloaded.clear();
    // Only what was pending when the advance began; what those jobs queue waits for the next one.
    for (size_t count = m_pending.size(); count > 0 && !m_pending.empty(); --count)
    {
        // The job leaves the queue before it runs, so it can queue more jobs or clear the queue
        // without destroying itself.
        auto job = std::move(m_pending.front());
        m_pending.pop_front();
        job();
    }
    // Jobs queued during this advance keep the frame callback connected.
    if (m_pending.empty()) FollowEngineFrames(false);
}

void VScaleformManager::QueueForAdvance(std::function<void()> job)
{
    m_pending.push_back(std::move(job));
    FollowEngineFrames(true);
}

void VScaleformManager::ClearPending()
{
    m_pending.clear();
    m_unloaded.clear();
    FollowEngineFrames(false);
}

void VScaleformManager::FollowEngineFrames(bool on)
{
    // Keeps the handler registered at most once, however often jobs are queued, and makes repeated
    // switching off harmless.
    if (on == m_followsFrames) return;
    m_followsFrames = on;
    if (on)
        Vision::Callbacks.OnUpdateSceneBegin += &m_framePump;
    else
        Vision::Callbacks.OnUpdateSceneBegin -= &m_framePump;
}

void VScaleformManager::FramePump::OnHandleCallback(IVisCallbackDataObject_cl*)
{
    VScaleformManager& manager = GlobalManager();
    manager.Advance(Vision::GetTimer()->GetTimeDifference());
}

std::string VScaleformManager::RaiseExternalCall(VScaleformMovieInstance* movie, std::string_view method,
                                                 const std::vector<VScaleformValue>& args)
{
    // The call data lives on this stack and points into args, so a handler must not keep it after
    // it returns. Handlers leave their answer in it, which is read once they have all run.
    VOnExternalInterfaceCall call(&OnExternalInterfaceCallback, movie, std::string(method), args.data(),
                                  static_cast<uint32_t>(args.size()));
    OnExternalInterfaceCallback.TriggerCallbacks(&call);
    return call.GetRefusal();
}

void VScaleformManager::ReportMissingName(MissingName missing)
{
    // The comparison covers all four fields, so an earlier report with described false does not
    // suppress the log line of a described one. It must happen before the push below, which would
    // make the name known.
    const bool known = std::find(m_missingNames.begin(), m_missingNames.end(), missing) != m_missingNames.end();
    if (!known && missing.described)
    {
        if (missing.clip.empty())
            CDebugLog::GetInstance()->ShowLog(0, "CallExternal>> The movie(%s) never calls %s", missing.movie.c_str(),
                                              missing.name.c_str());
        else
            CDebugLog::GetInstance()->ShowLog(0, "Invoke>> The movie(%s) has no function %s on %s",
                                              missing.movie.c_str(), missing.name.c_str(), missing.clip.c_str());
    }
    // Added even when known, so the list also shows how often a name was missed.
    m_missingNames.push_back(std::move(missing));
}

void VScaleformManager::RaiseFSCommand(VScaleformMovieInstance* movie, std::string command, std::string args)
{
    VOnFSCommand data(&OnFSCommandCallback, movie, std::move(command), std::move(args));
    OnFSCommandCallback.TriggerCallbacks(&data);
}

void VScaleformManager::SetFontConfig(std::string file, std::string language)
{
    m_fontFile = std::move(file);
    m_fontLanguage = std::move(language);
}

VTextureObject* VScaleformManager::ConvertTexture(VTextureObject* texture) const
{
    // A size of zero or less in either direction counts as no picture.
    if (!texture || texture->GetTextureWidth() <= 0 || texture->GetTextureHeight() <= 0) return nullptr;
    return texture;
}

void VScaleformManager::SetCursorPos(double x, double y)
{
    m_cursorX = x;
    m_cursorY = y;
}

void VScaleformManager::GetCursorPos(double& x, double& y) const
{
    x = m_cursorX;
    y = m_cursorY;
}

// Repeats the initial values from the class definition, so a new setting has to be added in both
// places. Movies, scripts, pending jobs and missing names are left alone; they have their own
// clearing functions.
void VScaleformManager::ResetSettings()
{
    m_multithreaded = true;
    m_windowsInput = false;
    m_absoluteCursor = false;
    m_gamePadTriggerRegistrations = 0;
    m_ime = false;
    m_fontFile.clear();
    m_fontLanguage.clear();
    m_imeMovie.clear();
    m_imeConfig.clear();
    m_cursorX = 0.0;
    m_cursorY = 0.0;
    m_clipboardText.clear();
}
