#pragma once
// The engine's Flash plug-in: movies loaded by path, the notifications around a load, the external-interface
// and movie-command callbacks, and the plug-in's settings. A movie loads from the script registered for its
// path; a path without one is read from the data directories as a movie description (ScaleformMovieScriptReader),
// and a file that holds none does not load.
//
// LoadMovie keeps the order the program relies on: the movie exists -> OnMovieLoaded (the program registers
// its callback names) -> the movie's own load calls -> OnMovieReady. Child movies that a container loads
// arrive on a later Advance.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/VRefCounter.h"
#include "Platform/Engine/VisCallback.h"
#include "Platform/UIRuntime/Fwd.h"

class VTextureObject;

class VScaleformManager
{
public:
    static VScaleformManager& GlobalManager();
    ~VScaleformManager();

    VisCallback_cl OnMovieLoaded;               // data: VScaleformMovieEventData
    VisCallback_cl OnMovieReady;                // data: VScaleformMovieEventData
    VisCallback_cl OnExternalInterfaceCallback; // data: VOnExternalInterfaceCall
    VisCallback_cl OnFSCommandCallback;         // data: VOnFSCommand
    // The program called a function of a movie, before the function runs; the movie's call record has it.
    VisCallback_cl OnMovieInvoke; // data: VScaleformInvokeData

    // Scripts by movie path (any case, either slash); child movies by their file name ("status.gfx").
    void RegisterMovieScript(std::string_view path, ScaleformMovieScript script);
    const ScaleformMovieScript* FindMovieScript(std::string_view path) const;
    // The paths that have a script, as they are compared (lower case, forward slashes), in registration order.
    std::vector<std::string> GetMovieScriptPaths() const;
    void RemoveAllMovieScripts();
    // The movie file read as a movie description; false when the file is found nowhere or holds no description
    // (logged with the file and the reason).
    bool ReadMovieFile(std::string_view path, ScaleformMovieScript& script) const;

    // Null when neither a script nor a readable movie file exists for the path. Loading a path that is loaded already
    // gives the loaded movie. Movies are reference counted: the manager holds one reference while a movie is
    // loaded, and a holder that keeps a movie across frames takes its own (VSmartPtr), so that a movie unloaded
    // by someone else stays valid memory for it (unloaded: IsLoaded is false).
    VScaleformMovieInstance* LoadMovie(std::string_view path, const char* imeMovie = nullptr,
                                       const char* imeConfig = nullptr, int32_t x = 0, int32_t y = 0,
                                       int32_t width = -1, int32_t height = -1);
    bool UnloadMovie(VScaleformMovieInstance* movie);
    void UnloadAllMovies();
    VScaleformMovieInstance* GetMovieInstanceByFileName(std::string_view path) const;
    std::vector<VScaleformMovieInstance*> GetMovies() const;
    bool IsLoaded(const VScaleformMovieInstance* movie) const;

    void SetAllMoviesVisible(bool visible);

    // Runs what the movies do on their own between frames: child movies arriving, in request order. While
    // something waits, the engine's frame runs it at the start of its scene update, as the plug-in's own advance.
    void Advance(float timeDelta);
    size_t GetPendingCount() const { return m_pending.size(); }
    void QueueForAdvance(std::function<void()> job);
    // Drops pending jobs and frees unloaded movies; for shutdown and tests.
    void ClearPending();
    void ResetSettings();

    // Dispatches an external-interface call of a movie to the program; empty when the program took it,
    // otherwise why not.
    std::string RaiseExternalCall(VScaleformMovieInstance* movie, std::string_view method,
                                  const std::vector<VScaleformValue>& args);
    void RaiseFSCommand(VScaleformMovieInstance* movie, std::string command, std::string args);

    // A call that the movie's description lacks: the program invoked a function a clip does not have, or the
    // movie was made to call the program by a name it never calls. Every one is kept, marked when the part of the
    // movie it concerns came from a movie description, and the first of each such (movie, clip, name) is logged; a
    // movie that a program scripted is that program's business.
    struct MissingName
    {
        std::string movie;
        std::string clip; // the clip invoked; empty for a call to the program
        std::string name;
        bool described = false;

        bool operator==(const MissingName&) const = default;
    };
    void ReportMissingName(MissingName missing);
    const std::vector<MissingName>& GetMissingNames() const { return m_missingNames; }
    void ClearMissingNames() { m_missingNames.clear(); }

    // Settings the program makes.
    void SetMultithreadedAdvance(bool on) { m_multithreaded = on; }
    bool IsMultithreadedAdvance() const { return m_multithreaded; }
    void SetFontConfig(std::string file, std::string language);
    const std::string& GetFontConfigFile() const { return m_fontFile; }
    const std::string& GetFontConfigLanguage() const { return m_fontLanguage; }
    void SetHandleWindowsInput(bool on) { m_windowsInput = on; }
    bool GetHandleWindowsInput() const { return m_windowsInput; }
    void SetAbsoluteCursorPositioning(bool on) { m_absoluteCursor = on; }
    bool GetAbsoluteCursorPositioning() const { return m_absoluteCursor; }
    void UseIME(bool on) { m_ime = on; }
    bool IsIMEUsed() const { return m_ime; }
    const std::string& GetLastIMEMovie() const { return m_imeMovie; }
    const std::string& GetLastIMEConfig() const { return m_imeConfig; }
    // The mouse position the movies see, in window pixels.
    void SetCursorPos(double x, double y);
    // The text a paste in a movie's text field inserts.
    void SetClipboardText(const std::u16string& text) { m_clipboardText = text; }
    const std::u16string& GetClipboardText() const { return m_clipboardText; }
    // An engine texture made into a picture movies can show: the same texture, or null for none or an empty one.
    VTextureObject* ConvertTexture(VTextureObject* texture) const;
    void GetCursorPos(double& x, double& y) const;
    // The movies take pad buttons as their own input from the scene's pad triggers; counted for tests.
    void RegisterGamePadTrigger() { ++m_gamePadTriggerRegistrations; }
    int32_t GetGamePadTriggerRegistrations() const { return m_gamePadTriggerRegistrations; }

private:
    class FramePump : public IVisCallbackHandler_cl
    {
    public:
        void OnHandleCallback(IVisCallbackDataObject_cl* data) override;
    };

    VScaleformManager() = default;
    void FollowEngineFrames(bool on);

    std::vector<std::pair<std::string, std::unique_ptr<ScaleformMovieScript>>> m_scripts;
    std::vector<VSmartPtr<VScaleformMovieInstance>> m_movies;
    std::vector<VSmartPtr<VScaleformMovieInstance>> m_unloaded;
    std::deque<std::function<void()>> m_pending;
    std::vector<MissingName> m_missingNames;
    FramePump m_framePump;
    bool m_followsFrames = false;
    bool m_multithreaded = true;
    bool m_windowsInput = false;
    bool m_absoluteCursor = false;
    std::u16string m_clipboardText;
    int32_t m_gamePadTriggerRegistrations = 0;
    bool m_ime = false;
    std::string m_fontFile;
    std::string m_fontLanguage;
    std::string m_imeMovie;
    std::string m_imeConfig;
    double m_cursorX = 0.0;
    double m_cursorY = 0.0;
};
