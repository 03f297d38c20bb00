/*
 * Hands each kept line to the history, the files, standard error and the listeners, in that order,
 * on the thread that logs it. Two mutexes guard this: lock covers the shared state and
 * listenerCall covers the running of listeners. Where both are needed listenerCall is taken first,
 * so two threads can't each hold the one the other waits for. A log path is set once its file
 * could be opened; until then ShowLogV writes no file.
 */
#include "Platform/GamePlugin/CDebugLog.h"

#include "Platform/GamePlugin/CDebugLogListener.h"
#include "Platform/OS/PathResolve.h"
#include "Platform/OS/WinFormat.h"

#include <atomic>
#include <cstdio>
#include <deque>
#include <fstream>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace
{
constexpr size_t kRetainedLines = 1000;

struct Retained
{
    int32_t level;
    std::string line;
};

// The one log's state: the log is a singleton, so its state is this file's.
struct LogState
{
    std::mutex lock;
    std::recursive_mutex listenerCall;
    // The main thread sets these while the network workers log: each is read on its own, outside the lock.
    std::atomic<int32_t> normalLevel = 2;
    std::atomic<int32_t> crashLevel = 2;
    std::atomic<bool> console = false;
    std::string logPath;
    std::string packetLogPath;
    std::deque<Retained> history;
    std::vector<std::pair<uint32_t, CDebugLogListener>> listeners;
    uint32_t nextListener = 1;
};

// Built on the first call, which the language makes thread-safe, so a line logged from another
// file's static initialiser finds the state ready.
LogState& TheLogState()
{
    static LogState state;
    return state;
}

// Empties the file at once and closes it on return; ShowLogV reopens it by path to append. With a
// null, empty or unopenable path target keeps its former value, so logging goes on in the earlier
// file.
bool OpenLogFile(const char* path, std::string& target)
{
    if (!path || !*path)
        return false;
    const std::string resolved = OS::ResolvePath(path);
    std::ofstream file(resolved, std::ios::trunc);
    if (!file)
        return false;
    std::lock_guard lock(TheLogState().lock);
    target = resolved;
    return true;
}
} // namespace

CDebugLog* CDebugLog::GetInstance()
{
    static CDebugLog instance;
    return &instance;
}

void CDebugLog::ShowLog(int32_t level, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    ShowLogV(level, format, args);
    va_end(args);
}

void CDebugLog::ShowLogV(int32_t level, const char* format, va_list args)
{
    // Tested before formatting, so a dropped line costs no string: at normal level 1 a level 2
    // line stops here and misses the history too.
    if (level > GetNormalLogLv())
        return;
    const std::string line = OS::FormatV(format, args);
    LogState& state = TheLogState();
    // Held while the listeners run, so that once RemoveListener returns its listener is never called again,
    // whichever thread is logging; recursive because a listener may log or remove itself.
    std::lock_guard calling(state.listenerCall);
    // A copy, so that the listeners run with lock released: one that logs or adds a listener would
    // otherwise block on it, and one that removes itself would disturb the loop.
    std::vector<Listener> listeners;
    {
        // The network workers log too; the lock keeps the history and the file whole.
        std::lock_guard lock(state.lock);
        state.history.push_back({level, line});
        if (state.history.size() > kRetainedLines)
            state.history.pop_front();
        if (!state.logPath.empty())
            std::ofstream(state.logPath, std::ios::app) << line << '\n';
        // Level 2 lines go to both files. The temporary stream closes at the end of its statement,
        // so each line is written out before the next.
        if (level == 2 && !state.packetLogPath.empty())
            std::ofstream(state.packetLogPath, std::ios::app) << line << '\n';
        if (IsConsoleOutput())
            std::fprintf(stderr, "%s\n", line.c_str());
        for (const auto& [handle, listener] : state.listeners)
            listeners.push_back(listener);
    }
    for (const auto& listener : listeners)
        listener(level, line);
}

void CDebugLog::SetNormalLogLv(int32_t level)
{
    TheLogState().normalLevel.store(level, std::memory_order_relaxed);
}

void CDebugLog::SetCrashLogLv(int32_t level)
{
    TheLogState().crashLevel.store(level, std::memory_order_relaxed);
}

int32_t CDebugLog::GetNormalLogLv() const
{
    return TheLogState().normalLevel.load(std::memory_order_relaxed);
}

int32_t CDebugLog::GetCrashLogLv() const
{
    return TheLogState().crashLevel.load(std::memory_order_relaxed);
}

void CDebugLog::SetConsoleOutput(bool enabled)
{
    TheLogState().console.store(enabled, std::memory_order_relaxed);
}

bool CDebugLog::IsConsoleOutput() const
{
    return TheLogState().console.load(std::memory_order_relaxed);
}

bool CDebugLog::CreateLogFile(const char* path)
{
    return OpenLogFile(path, TheLogState().logPath);
}

bool CDebugLog::CreatePacketLogFile(const char* path)
{
    return OpenLogFile(path, TheLogState().packetLogPath);
}

// Raising the crash level can't bring back lines that the normal level dropped when they were
// logged.
bool CDebugLog::CreateCrashLogFile(const char* path)
{
    if (!path || !*path)
        return false;
    std::ofstream file(OS::ResolvePath(path), std::ios::trunc);
    if (!file)
        return false;
    const int32_t crashLevel = GetCrashLogLv();
    std::lock_guard lock(TheLogState().lock);
    for (const auto& retained : TheLogState().history)
    {
        if (retained.level <= crashLevel)
            file << retained.line << '\n';
    }
    return static_cast<bool>(file);
}

uint32_t CDebugLog::AddListener(Listener listener)
{
    LogState& state = TheLogState();
    std::lock_guard lock(state.lock);
    state.listeners.emplace_back(state.nextListener, std::move(listener));
    // Taken and advanced under the same lock, so two threads can't receive one handle; the first
    // is 1.
    return state.nextListener++;
}

void CDebugLog::RemoveListener(uint32_t handle)
{
    LogState& state = TheLogState();
    std::lock_guard calling(state.listenerCall);
    std::lock_guard lock(state.lock);
    std::erase_if(state.listeners, [handle](const auto& entry) { return entry.first == handle; });
}
