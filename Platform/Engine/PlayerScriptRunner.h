#pragma once
// Plays a player script into the running program: at the start of each engine frame it runs the lines that
// are due. A line that is not a wait runs and the next follows in the same frame, except an input (press,
// release, tap, click), after which the next line waits for the next frame so that the program sees one input
// per frame. A wait holds the script until its frames or seconds have passed, or until a log line or a call
// into a movie appears after the one the previous wait of its kind matched; a wait for a log line or a call
// gives up at its limit.
//
// "print scene" and "print player" write one line of JSON each, without a prefix, so that a program reading the
// output can take it as it stands.
//
// A bad line, a click the program does not take and a console line no module has print "player script
// <file>:<line>: <reason>" to standard error, logs the same at level 0 and
// posts the main window's close message, so that the program ends through its ordinary shutdown.
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Engine/PlayerCommand.h"
#include "Platform/Engine/VisCallback.h"

class PlayerScriptRunner : public IVisCallbackHandler_cl
{
public:
    // Reads the whole script at once: one that cannot be read or parsed has failed before the first frame.
    explicit PlayerScriptRunner(std::string path);
    ~PlayerScriptRunner() override;
    PlayerScriptRunner(const PlayerScriptRunner&) = delete;
    PlayerScriptRunner& operator=(const PlayerScriptRunner&) = delete;

    // Runs the lines due at the start of this engine frame.
    void Step();
    bool HasFailed() const { return m_failed; }
    // After 'quit', a failure, or the last line.
    bool IsFinished() const;

    void OnHandleCallback(IVisCallbackDataObject_cl* data) override;

private:
    enum class Outcome : uint8_t
    {
        NextLine,  // the next line runs in this frame
        NextFrame, // the next line runs in the next frame
        Waiting,   // this line runs again in the next frame
        Stopped    // quit or failed
    };
    struct LogInbox;
    struct MovieCall
    {
        std::string movie;
        std::string function;
        // The call with its arguments, as "print ui" shows it.
        std::string described;
    };

    Outcome Run(const PlayerCommand& command);
    Outcome Input(const PlayerCommand& command);
    Outcome Click(const PlayerCommand& command);
    Outcome Mouse(const PlayerCommand& command);
    Outcome Pad(const PlayerCommand& command);
    Outcome Console(const PlayerCommand& command);
    Outcome WaitFrames(const PlayerCommand& command);
    Outcome WaitSeconds(const PlayerCommand& command);
    Outcome WaitLog(const PlayerCommand& command);
    Outcome WaitCall(const PlayerCommand& command);
    Outcome WaitScene(const PlayerCommand& command);
    Outcome WaitConsole(const PlayerCommand& command);
    Outcome RunConsoleLine(int32_t line, const std::string& text);
    Outcome PrintUi();
    Outcome PrintScreen();
    Outcome PrintSounds();
    Outcome PrintCalls(const PlayerCommand& command);
    Outcome PrintMember(const PlayerCommand& command);
    Outcome PrintScene();
    Outcome PrintPlayer();
    Outcome Quit();
    // Waiting until `found` or the line's limit, which ends the script.
    Outcome WaitWithLimit(const PlayerCommand& command, bool found, const std::string& what);
    bool TakeLogLine(const std::string& text);
    // The first call of the function on the movie since the last one taken, dropping the calls before it.
    std::optional<MovieCall> TakeMovieCall(const std::string& movie, const std::string& function);
    uint64_t SecondsFromNow(double seconds) const;
    Outcome Fail(int32_t line, const std::string& reason);
    // Keeps log lines and movie calls only while a later line can wait for them.
    void StopListeningWhenNoWaitIsLeft();
    bool IsWaitAhead(PlayerCommand::Kind kind) const;
    bool IsLogWaitAhead() const;
    void StopListeningToLog();
    void StopListeningToMovies();

    std::string m_path;
    std::vector<PlayerCommand> m_commands;
    size_t m_next = 0;
    uint64_t m_frame = 0;
    // The running wait's end: a frame or a time on the monotonic clock (microseconds).
    bool m_waitStarted = false;
    uint64_t m_waitEndFrame = 0;
    uint64_t m_waitEndTime = 0;
    // A tapped key or button comes up at the start of the next frame.
    bool m_tapPending = false;
    int32_t m_tapKey = 0;
    bool m_tapMouseButton = false;
    bool m_failed = false;
    bool m_quit = false;
    // Log lines arrive from the network workers too; the inbox is shared with the listener, which may still
    // be running on a worker when the runner goes.
    std::shared_ptr<LogInbox> m_log;
    uint32_t m_logListener = 0;
    bool m_listeningToMovies = false;
    std::deque<MovieCall> m_movieCalls;
};
