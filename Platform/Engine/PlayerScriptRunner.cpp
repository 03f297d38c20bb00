/*
 * Plays a parsed script against the running engine: it feeds input, calls into movies, runs
 * console lines, waits, and prints state. Step is the heartbeat; it runs commands from m_next on
 * until one answers that it is waiting, needs the next frame or has stopped the script. A waiting
 * command is run again in the next frame, and the waits share one start flag and deadline, which
 * Step resets when it moves on. Log lines and movie calls arrive through listeners in two queues
 * that the waits consume from the front. A failure or a quit sets a flag and posts a close message
 * to the window.
 */
#include "Platform/Engine/PlayerScriptRunner.h"

#include "Platform/Engine/PlayerScript.h"
#include "Platform/Engine/PlayerScriptParser.h"
#include "Platform/Engine/VActionManager.h"
#include "Platform/Engine/VisInput.h"
#include "Platform/Engine/VisMessage.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/CDebugLogListener.h"
#include "Platform/OS/Clock.h"
#include "Platform/OS/PathResolve.h"
#include "Platform/OS/WinFormat.h"
#include "Platform/OS/Window.h"
#include "Platform/Sound/VFmodEvent.h"
#include "Platform/Sound/VFmodManager.h"
#include "Platform/UIRuntime/ScaleformMovieScript.h"
#include "Platform/UIRuntime/VScaleformInvokeData.h"
#include "Platform/UIRuntime/VScaleformManager.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <string_view>

namespace
{
using Kind = PlayerCommand::Kind;

// Keeps "print ui" short; "print calls" shows the calls of one function without this limit.
constexpr size_t kPrintedCallsPerMovie = 5;

void PressOrRelease(int32_t key, bool mouseButton, bool down)
{
    if (mouseButton && down)
        Vision::PressMouseButton(key);
    else if (mouseButton)
        Vision::ReleaseMouseButton(key);
    else if (down)
        Vision::PressKey(key);
    else
        Vision::ReleaseKey(key);
}

// A movie by its file name without folder and extension, any case.
VScaleformMovieInstance* FindMovie(const std::string& name)
{
    for (VScaleformMovieInstance* movie : VScaleformManager::GlobalManager().GetMovies())
    {
        // With two movies of the same file name, the first one in the manager's list is taken.
        if (OS::EqualsIgnoreCase(OS::FileNameWithoutExtension(movie->GetFileName()), name)) return movie;
    }
    return nullptr;
}

// A plain object (a record the program built for the call) is shown with its members; arrays and clips by kind.
std::string DescribeArgument(const VScaleformValue& value)
{
    return value.GetKind() == VScaleformValue::Kind::Object ? DescribeContents(value) : DescribeValue(value);
}

// With `whole`, arrays are shown with their elements as well.
std::string DescribeCall(const ScaleformInvocation& call, bool whole = false)
{
    std::string text = call.function + "(";
    // The comma goes before an argument, except the first, so a call without arguments reads as
    // the name and "()".
    for (size_t i = 0; i < call.args.size(); ++i)
        text += (i ? ", " : "") + (whole ? DescribeContents(call.args[i]) : DescribeArgument(call.args[i]));
    return text + ")";
}

// The prefix tells these lines from other output. PrintScene and PrintPlayer go round it, so that
// their lines are JSON from the first character.
void PrintLine(const std::string& line)
{
    std::printf("[player] %s\n", line.c_str());
}

std::string JsonText(std::string_view text)
{
    std::string json = "\"";
    for (const char c : text)
    {
        if (c == '"' || c == '\\')
            json += std::string("\\") + c;
        else if (static_cast<unsigned char>(c) < 0x20)
            json += OS::Format("\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
        else
            json += c;
    }
    return json + "\"";
}

// JSON has no infinity and no NaN: a value that is none of its numbers is null.
std::string JsonNumber(double value)
{
    return std::isfinite(value) ? OS::Format("%.3f", value) : "null";
}

std::string JsonBool(bool value)
{
    return value ? "true" : "false";
}

std::string JsonWorld(const PlayerScript::SceneReport& scene)
{
    // An empty kind means no world, whatever the id holds. A maze with id 3 gives
    // {"kind":"maze","id":3}.
    if (scene.worldKind.empty()) return "null";
    return OS::Format("{\"kind\":%s,\"id\":%d}", JsonText(scene.worldKind).c_str(), scene.worldId);
}

std::string JsonPlayer(const PlayerScript::PlayerReport& player, const PlayerScript::SceneReport& scene)
{
    // The numbers go in as finished texts, so that null can stand in place of one. The temporary
    // strings behind the c_str() calls live until the whole expression ends, after Format has
    // returned.
    return OS::Format("{\"id\":%u,\"scene\":%s,\"world\":%s,\"position\":{\"x\":%s,\"y\":%s,\"z\":%s},"
                      "\"yaw\":%s,\"hp\":%s,\"maxHp\":%s,\"target\":%s}",
                      player.id, JsonText(scene.scene).c_str(), JsonWorld(scene).c_str(), JsonNumber(player.x).c_str(),
                      JsonNumber(player.y).c_str(), JsonNumber(player.z).c_str(), JsonNumber(player.yaw).c_str(),
                      JsonNumber(player.hp).c_str(), JsonNumber(player.maxHp).c_str(),
                      player.target ? std::to_string(*player.target).c_str() : "null");
}
} // namespace

// Where the log listener leaves lines for the waits; lock guards lines. The listener holds its own
// share of the inbox and no pointer to the runner, so the inbox exists as long as either of them
// needs it.
struct PlayerScriptRunner::LogInbox
{
    std::mutex lock;
    std::deque<std::string> lines;
};

PlayerScriptRunner::PlayerScriptRunner(std::string path) : m_path(std::move(path))
{
    PlayerScriptParser parser;
    if (!parser.ParseFile(m_path))
    {
        // The runner is finished from the start: no commands are stored and no listener is
        // registered.
        Fail(parser.GetErrorLine(), parser.GetError());
        return;
    }
    m_commands = parser.GetCommands();
    // Listening starts with the script, not with the wait, so a line logged while earlier commands
    // run can still satisfy a later wait. A script without such a wait collects nothing.
    if (IsLogWaitAhead())
    {
        m_log = std::make_shared<LogInbox>();
        m_logListener = CDebugLog::GetInstance()->AddListener(
            [inbox = m_log](int32_t, const std::string& line)
            {
                std::lock_guard lock(inbox->lock);
                inbox->lines.push_back(line);
            });
    }
    if (IsWaitAhead(Kind::WaitCall))
    {
        // The manager gets a bare pointer to this object, so the registration has to be undone
        // before the runner goes.
        VScaleformManager::GlobalManager().OnMovieInvoke += this;
        m_listeningToMovies = true;
    }
}

PlayerScriptRunner::~PlayerScriptRunner()
{
    StopListeningToLog();
    StopListeningToMovies();
}

bool PlayerScriptRunner::IsFinished() const
{
    // A tap in the last line leaves its key down. The script counts as running for one more Step,
    // which releases the key.
    return m_failed || m_quit || (m_next >= m_commands.size() && !m_tapPending);
}

void PlayerScriptRunner::Step()
{
    // Counted before the commands run, since WaitFrames measures against it.
    ++m_frame;
    // The release comes before any command of this frame, so a tap holds its key for one frame and
    // a following press of the same key is a new press.
    if (m_tapPending)
    {
        m_tapPending = false;
        PressOrRelease(m_tapKey, m_tapMouseButton, false);
    }
    while (!m_failed && !m_quit && m_next < m_commands.size())
    {
        const Outcome outcome = Run(m_commands[m_next]);
        // m_next stays on a waiting line, which is therefore run again in the next frame.
        if (outcome == Outcome::Waiting || outcome == Outcome::Stopped) break;
        ++m_next;
        // Cleared with the step to the next line, so that the next wait sets its own end instead
        // of inheriting this one.
        m_waitStarted = false;
        // Leaves the engine a frame to process the input before the next line acts on it.
        if (outcome == Outcome::NextFrame) break;
    }
    StopListeningWhenNoWaitIsLeft();
    // Into a pipe or a file stdout is usually buffered in blocks; the flush lets a reader see the
    // lines in the frame that printed them.
    std::fflush(stdout);
}

PlayerScriptRunner::Outcome PlayerScriptRunner::Run(const PlayerCommand& command)
{
    switch (command.kind)
    {
    case Kind::Press:
    case Kind::Release:
    case Kind::Tap:
        return Input(command);
    case Kind::Click:
        return Click(command);
    case Kind::Console:
        return Console(command);
    case Kind::WaitFrames:
        return WaitFrames(command);
    case Kind::WaitSeconds:
        return WaitSeconds(command);
    case Kind::WaitLog:
        return WaitLog(command);
    case Kind::WaitCall:
        return WaitCall(command);
    case Kind::WaitScene:
        return WaitScene(command);
    case Kind::WaitConsole:
        return WaitConsole(command);
    case Kind::PrintUi:
        return PrintUi();
    case Kind::PrintScreen:
        return PrintScreen();
    case Kind::PrintSounds:
        return PrintSounds();
    case Kind::PrintCalls:
    case Kind::PrintContents:
        return PrintCalls(command);
    case Kind::PrintMember:
        return PrintMember(command);
    case Kind::PrintScene:
        return PrintScene();
    case Kind::PrintPlayer:
        return PrintPlayer();
    case Kind::Quit:
        return Quit();
    case Kind::MoveMouse:
    case Kind::PointMouse:
    case Kind::TurnWheel:
        return Mouse(command);
    case Kind::PadConnect:
    case Kind::PadDisconnect:
    case Kind::PadControl:
        return Pad(command);
    }
    // A kind without a case above is passed over, and the script goes on with the next line.
    return Outcome::NextLine;
}

PlayerScriptRunner::Outcome PlayerScriptRunner::Input(const PlayerCommand& command)
{
    // Press and tap both push the key down here. The release of a tap is left to the next Step,
    // through the three fields below.
    PressOrRelease(command.key, command.mouseButton, command.kind != Kind::Release);
    if (command.kind == Kind::Tap)
    {
        m_tapPending = true;
        m_tapKey = command.key;
        m_tapMouseButton = command.mouseButton;
    }
    return Outcome::NextFrame;
}

// The mouse moves, is put at a pixel or its wheel turns in this frame; like a press, the next line waits for the next frame.
PlayerScriptRunner::Outcome PlayerScriptRunner::Mouse(const PlayerCommand& command)
{
    if (command.kind == Kind::MoveMouse)
    {
        VInputManagerPC::GetMouse().Move(static_cast<float>(command.moveX), static_cast<float>(command.moveY));
        return Outcome::NextFrame;
    }
    if (command.kind == Kind::PointMouse)
    {
        VInputManagerPC::GetMouse().SetPosition(command.pointX, command.pointY);
        return Outcome::NextFrame;
    }
    // The wheel takes the way of a window message, while the two cases above act on the mouse
    // object directly.
    Vision::SendWindowMessage(OS::WindowMessage{OS::kWmMouseWheel, OS::MakeWheelParam(command.notches, 0), 0, nullptr});
    return Outcome::NextFrame;
}

// Pad 0 is plugged in or out, or one of its controls moves; like a press, the next line waits for the next
// frame.
PlayerScriptRunner::Outcome PlayerScriptRunner::Pad(const PlayerCommand& command)
{
    VJoypad& pad = VInputManagerPC::GetPad(0);
    if (command.kind == Kind::PadConnect) pad.Connect(command.name);
    if (command.kind == Kind::PadDisconnect) pad.Disconnect();
    // The parser has kept padControl below VJoypad::kControlCount, but it sets no bounds for the
    // value.
    if (command.kind == Kind::PadControl) pad.SetControlValue(command.padControl, static_cast<float>(command.padValue));
    return Outcome::NextFrame;
}

PlayerScriptRunner::Outcome PlayerScriptRunner::Click(const PlayerCommand& command)
{
    VScaleformMovieInstance* movie = FindMovie(command.movie);
    // The click does not wait for its movie. A script that may be too early needs a wait before
    // this line.
    if (!movie) return Fail(command.line, "movie \"" + command.movie + "\" is not loaded");
    // An empty answer means the movie took the click; any other text is the reason for the refusal
    // and goes into the error.
    const std::string refusal =
        movie->ClickExternal(command.name, std::vector<ScaleformScriptArg>(command.args.begin(), command.args.end()));
    if (!refusal.empty()) return Fail(command.line, "click " + command.movie + " " + command.name + ": " + refusal);
    return Outcome::NextFrame;
}

// A line no module has is the script's mistake and ends it; a known action that fails is the program's answer,
// logged where the log shows it.
PlayerScriptRunner::Outcome PlayerScriptRunner::Console(const PlayerCommand& command)
{
    return RunConsoleLine(command.line, command.name);
}

// Shared by "console" and "wait console". It answers NextLine after a failed action too, so
// several console lines can run in one frame; an unknown command stops the script.
PlayerScriptRunner::Outcome PlayerScriptRunner::RunConsoleLine(int32_t line, const std::string& text)
{
    VActionManager* actions = Vision::GetActionManager();
    if (!actions || !actions->HasAction(text))
        return Fail(line, "unknown console command \"" + text.substr(0, text.find(' ')) + "\"");
    if (!actions->Execute(text))
        CDebugLog::GetInstance()->ShowLog(0, "PlayerScriptRunner::Console>> Failed console line(%d: %s)", line,
                                          text.c_str());
    return Outcome::NextLine;
}

PlayerScriptRunner::Outcome PlayerScriptRunner::WaitFrames(const PlayerCommand& command)
{
    if (!m_waitStarted)
    {
        m_waitStarted = true;
        // "wait frames 1" run in frame 10 ends at 11: it waits now, and the following line runs in
        // the next frame. With 0 the end is the current frame and the script goes straight on.
        m_waitEndFrame = m_frame + command.frames;
    }
    return m_frame >= m_waitEndFrame ? Outcome::NextLine : Outcome::Waiting;
}

PlayerScriptRunner::Outcome PlayerScriptRunner::WaitSeconds(const PlayerCommand& command)
{
    if (!m_waitStarted)
    {
        m_waitStarted = true;
        m_waitEndTime = SecondsFromNow(command.seconds);
    }
    // The clock is read once a frame, so the wait ends in the first frame at or after its time.
    // Running out is the aim here, not a failure as in WaitWithLimit.
    return OS::GetMonotonicMicroseconds() >= m_waitEndTime ? Outcome::NextLine : Outcome::Waiting;
}

PlayerScriptRunner::Outcome PlayerScriptRunner::WaitLog(const PlayerCommand& command)
{
    return WaitWithLimit(command, TakeLogLine(command.name), "log \"" + command.name + "\"");
}

PlayerScriptRunner::Outcome PlayerScriptRunner::WaitCall(const PlayerCommand& command)
{
    // Taking the call removes it and the ones before it, so two equal waits in a row need two
    // calls.
    const std::optional<MovieCall> call = TakeMovieCall(command.movie, command.name);
    // The call that ended the wait is printed, so that a road sees it even when later calls push it out of what
    // "print ui" shows.
    if (call) PrintLine("waited " + call->movie + ": " + call->described);
    return WaitWithLimit(command, call.has_value(), "call " + command.movie + " " + command.name);
}

// The scene counts once it is current, its activation has ended and no world is loading.
PlayerScriptRunner::Outcome PlayerScriptRunner::WaitScene(const PlayerCommand& command)
{
    // Reads the state of this moment, not a history: a scene that was entered and left before this
    // line is reached does not count.
    const PlayerScript::SceneReport scene = PlayerScript::ReportScene();
    const bool entered = OS::EqualsIgnoreCase(scene.scene, command.name) && scene.active && scene.worldReady;
    return WaitWithLimit(command, entered, "scene " + command.name);
}

// A state the program holds only for a moment is seen by asking every frame: the console line runs at the start
// of each frame until a log line after the previous log wait's match holds the text (the line's own answer
// among them).
PlayerScriptRunner::Outcome PlayerScriptRunner::WaitConsole(const PlayerCommand& command)
{
    // The line runs before the inbox is searched, so it runs at least once even if a fitting log
    // line is already there. It is repeated in each waiting frame and must bear that.
    if (RunConsoleLine(command.line, command.consoleLine) == Outcome::Stopped) return Outcome::Stopped;
    return WaitWithLimit(command, TakeLogLine(command.name),
                         "console \"" + command.consoleLine + "\" to log \"" + command.name + "\"");
}

// The common end of the waits that can time out. The caller looks for its event in each frame and
// passes the result in.
PlayerScriptRunner::Outcome PlayerScriptRunner::WaitWithLimit(const PlayerCommand& command, bool found,
                                                              const std::string& what)
{
    // The limit runs from the first frame of the wait; the later calls for the same line must not
    // push it back.
    if (!m_waitStarted)
    {
        m_waitStarted = true;
        m_waitEndTime = SecondsFromNow(command.seconds);
    }
    // Tested before the clock, so an event seen in a frame past the deadline still counts, and a
    // limit of 0 allows exactly one look.
    if (found) return Outcome::NextLine;
    if (OS::GetMonotonicMicroseconds() < m_waitEndTime) return Outcome::Waiting;
    return Fail(command.line, OS::Format("timed out after %g s waiting for %s", command.seconds, what.c_str()));
}

bool PlayerScriptRunner::TakeLogLine(const std::string& text)
{
    // m_log exists here because the constructor makes it for any script with a log wait. The lock
    // is let go on return, before WaitWithLimit can fail; the message logged then may come back
    // through the listener, which takes the same lock.
    std::lock_guard lock(m_log->lock);
    auto& lines = m_log->lines;
    // Looks for the text anywhere in the line, with its case. Without a match the lines stay in
    // place for the next frame.
    const auto found = std::find_if(lines.begin(), lines.end(),
                                    [&](const std::string& line) { return line.find(text) != std::string::npos; });
    if (found == lines.end()) return false;
    // Removes the match and what came before it. From lines A, B and C, a wait for B leaves C, so
    // waits in a row follow the order of the log.
    lines.erase(lines.begin(), found + 1);
    return true;
}

std::optional<PlayerScriptRunner::MovieCall> PlayerScriptRunner::TakeMovieCall(const std::string& movie,
                                                                               const std::string& function)
{
    const auto found = std::find_if(m_movieCalls.begin(), m_movieCalls.end(),
                                    [&](const MovieCall& call)
                                    { return call.function == function && OS::EqualsIgnoreCase(call.movie, movie); });
    if (found == m_movieCalls.end()) return std::nullopt;
    // Copied out first, because erasing invalidates what found points to.
    MovieCall taken = *found;
    m_movieCalls.erase(m_movieCalls.begin(), found + 1);
    return taken;
}

PlayerScriptRunner::Outcome PlayerScriptRunner::PrintUi()
{
    PrintLine("panel " + PlayerScript::ReportPanel());
    const std::vector<VScaleformMovieInstance*> movies = VScaleformManager::GlobalManager().GetMovies();
    std::string names = "movies";
    for (const VScaleformMovieInstance* movie : movies)
        names += " " + OS::FileNameWithoutExtension(movie->GetFileName());
    PrintLine(names);
    for (const VScaleformMovieInstance* movie : movies)
    {
        const std::vector<ScaleformInvocation> calls = movie->Invocations();
        // The last five calls: with 12 recorded, first is 7 and the calls 7 to 11 are shown. The
        // comparison keeps the unsigned subtraction from wrapping when there are fewer.
        const size_t first = calls.size() > kPrintedCallsPerMovie ? calls.size() - kPrintedCallsPerMovie : 0;
        for (size_t i = first; i < calls.size(); ++i)
            PrintLine(OS::FileNameWithoutExtension(movie->GetFileName()) + ": " + DescribeCall(calls[i]));
    }
    return Outcome::NextLine;
}

// Every call of one function the movie has had, however many others followed it; "print contents" shows the
// elements of the arrays the calls were given.
PlayerScriptRunner::Outcome PlayerScriptRunner::PrintCalls(const PlayerCommand& command)
{
    const VScaleformMovieInstance* movie = FindMovie(command.movie);
    if (!movie) return Fail(command.line, "no movie " + command.movie);
    const std::string name = OS::FileNameWithoutExtension(movie->GetFileName());
    std::vector<ScaleformInvocation> calls = movie->Invocations();
    // Works on this method's own list, so the movie's record is untouched.
    std::erase_if(calls, [&](const ScaleformInvocation& call) { return call.function != command.name; });
    // The count is printed even when it is 0: a function that was not called is an answer, while a
    // missing movie ends the script.
    PrintLine(OS::Format("calls %s %s %zu", name.c_str(), command.name.c_str(), calls.size()));
    for (const ScaleformInvocation& call : calls)
        PrintLine(name + ": " + DescribeCall(call, command.kind == Kind::PrintContents));
    return Outcome::NextLine;
}

// A member's value with what it holds; an array (a list's data provider) one element a line, in order.
PlayerScriptRunner::Outcome PlayerScriptRunner::PrintMember(const PlayerCommand& command)
{
    const VScaleformMovieInstance* movie = FindMovie(command.movie);
    if (!movie) return Fail(command.line, "no movie " + command.movie);
    const std::string prefix = "member " + OS::FileNameWithoutExtension(movie->GetFileName()) + " " + command.name;
    VScaleformValue value;
    // A member that is not there is reported and the script goes on, unlike a missing movie.
    if (!movie->GetVariable(command.name, value))
    {
        PrintLine(prefix + " missing");
        return Outcome::NextLine;
    }
    if (!value.IsArray())
    {
        PrintLine(prefix + " " + DescribeContents(value));
        return Outcome::NextLine;
    }
    // A head line with the size comes before the elements, so an array of two takes three lines
    // and an empty one still prints its head.
    PrintLine(OS::Format("%s %s %u", prefix.c_str(), DescribeValue(value).c_str(), value.GetArraySize()));
    for (uint32_t i = 0; i < value.GetArraySize(); ++i)
    {
        VScaleformValue element;
        value.GetElement(i, element);
        PrintLine(OS::Format("%s[%u] %s", prefix.c_str(), i, DescribeContents(element).c_str()));
    }
    return Outcome::NextLine;
}

PlayerScriptRunner::Outcome PlayerScriptRunner::PrintScene()
{
    const PlayerScript::SceneReport scene = PlayerScript::ReportScene();
    // Printed without the "[player]" prefix, as one JSON object on a line.
    std::printf("{\"scene\":%s,\"active\":%s,\"world\":%s,\"worldReady\":%s}\n", JsonText(scene.scene).c_str(),
                JsonBool(scene.active).c_str(), JsonWorld(scene).c_str(), JsonBool(scene.worldReady).c_str());
    return Outcome::NextLine;
}

PlayerScriptRunner::Outcome PlayerScriptRunner::PrintPlayer()
{
    const std::optional<PlayerScript::PlayerReport> player = PlayerScript::ReportPlayer();
    // The scene is asked for only when there is a player; otherwise the line reads
    // {"player":null}.
    std::printf("{\"player\":%s}\n", player ? JsonPlayer(*player, PlayerScript::ReportScene()).c_str() : "null");
    return Outcome::NextLine;
}

PlayerScriptRunner::Outcome PlayerScriptRunner::PrintScreen()
{
    // With no texts nothing is printed, not even a heading, and the script goes on.
    for (const VisMessage_cl::PrintedText& text : Vision::Message.GetLastFrameTexts())
        PrintLine(OS::Format("screen %d %d %s", text.x, text.y, text.text.c_str()));
    return Outcome::NextLine;
}

PlayerScriptRunner::Outcome PlayerScriptRunner::PrintSounds()
{
    // One line for each event the manager holds, whether it is playing or not.
    for (const VSmartPtr<VFmodEvent>& event : VFmodManager::GlobalManager().GetEvents())
        PrintLine(OS::Format("sound %s %s volume(%.2f) muted(%d) playing(%d)", event->GetProject().c_str(),
                             event->GetObjectKey().c_str(), event->GetVolume(), event->IsMuted() ? 1 : 0,
                             event->IsPlaying() ? 1 : 0));
    return Outcome::NextLine;
}

PlayerScriptRunner::Outcome PlayerScriptRunner::Quit()
{
    // The flag keeps the lines after "quit" from running. The close message is only posted here,
    // so frames may still follow before the program ends.
    m_quit = true;
    OS::PostWindowMessage({OS::kWmClose, 0, 0, nullptr});
    return Outcome::Stopped;
}

uint64_t PlayerScriptRunner::SecondsFromNow(double seconds) const
{
    // Gives a point on the monotonic clock, not a duration: 1.5 seconds adds 1,500,000
    // microseconds. Rounding keeps a product that falls just short of a whole number from losing
    // one.
    return OS::GetMonotonicMicroseconds() + static_cast<uint64_t>(std::llround(seconds * OS::kMicrosecondsPerSecond));
}

// Returns Stopped so that a command can fail with a single return statement. For a file that
// cannot be read the line in the message is 0.
PlayerScriptRunner::Outcome PlayerScriptRunner::Fail(int32_t line, const std::string& reason)
{
    m_failed = true;
    const std::string message = OS::Format("player script %s:%d: %s", m_path.c_str(), line, reason.c_str());
    // Where the log itself writes to the console, its line is the one on standard error.
    CDebugLog& log = *CDebugLog::GetInstance();
    if (!log.IsConsoleOutput() || log.GetNormalLogLv() < 0) std::fprintf(stderr, "%s\n", message.c_str());
    // The log listener may still be registered at this point and receive this very line, so the
    // inbox's lock must not be held by a caller.
    log.ShowLog(0, "%s", message.c_str());
    // The same close message as in Quit; m_failed is what tells the two endings apart.
    OS::PostWindowMessage({OS::kWmClose, 0, 0, nullptr});
    StopListeningToLog();
    StopListeningToMovies();
    return Outcome::Stopped;
}

void PlayerScriptRunner::OnHandleCallback(IVisCallbackDataObject_cl* data)
{
    // The cast is unchecked and relies on the runner being registered with OnMovieInvoke alone.
    // Another callback with other data would need a test first.
    const auto* invoked = static_cast<VScaleformInvokeData*>(data);
    // The movie has recorded the call before it tells its listeners.
    const std::vector<ScaleformInvocation> calls = invoked->m_pMovie->Invocations();
    // Stores names and texts instead of the movie, so an entry stays usable after the movie is
    // gone. If the movie has no recorded call, the bare function name stands in for the
    // description.
    m_movieCalls.push_back({OS::FileNameWithoutExtension(invoked->m_pMovie->GetFileName()), invoked->m_sFunction,
                            calls.empty() ? invoked->m_sFunction : DescribeCall(calls.back())});
}

// Runs at the end of each Step, so the queues stop growing once no remaining line would read them.
void PlayerScriptRunner::StopListeningWhenNoWaitIsLeft()
{
    if (m_logListener && (IsFinished() || !IsLogWaitAhead())) StopListeningToLog();
    if (m_listeningToMovies && (IsFinished() || !IsWaitAhead(Kind::WaitCall))) StopListeningToMovies();
}

bool PlayerScriptRunner::IsWaitAhead(Kind kind) const
{
    // The search starts at the current line, so a wait that is still running counts as ahead. The
    // minimum keeps the start within the list.
    return std::any_of(m_commands.begin() + static_cast<std::ptrdiff_t>(std::min(m_next, m_commands.size())),
                       m_commands.end(), [kind](const PlayerCommand& command) { return command.kind == kind; });
}

bool PlayerScriptRunner::IsLogWaitAhead() const
{
    return IsWaitAhead(Kind::WaitLog) || IsWaitAhead(Kind::WaitConsole);
}

void PlayerScriptRunner::StopListeningToLog()
{
    // 0 stands for no listener, so Fail and the destructor can both call this. The inbox itself is
    // kept.
    if (!m_logListener) return;
    CDebugLog::GetInstance()->RemoveListener(m_logListener);
    m_logListener = 0;
}

void PlayerScriptRunner::StopListeningToMovies()
{
    if (!m_listeningToMovies) return;
    VScaleformManager::GlobalManager().OnMovieInvoke -= this;
    // The flag guards against removing the registration twice. The calls not yet taken are
    // dropped, since no wait is left to read them.
    m_listeningToMovies = false;
    m_movieCalls.clear();
}
