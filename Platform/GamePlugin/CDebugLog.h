#pragma once
// The game plug-in's debug log. Levels: 0 errors, 1 information, 2 sent requests; a line is kept when its
// level is at or below the normal level. Every kept line goes to the console, to the log file once one is
// created, and to the retained history that the crash report writes out.
#include <atomic>
#include <cstdarg>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

class CDebugLog
{
public:
    using Listener = std::function<void(int32_t level, const std::string& line)>;

    static CDebugLog* GetInstance();

    void ShowLog(int32_t level, const char* format, ...);
    void ShowLogV(int32_t level, const char* format, va_list args);

    void SetNormalLogLv(int32_t level);
    void SetCrashLogLv(int32_t level);
    int32_t GetNormalLogLv() const { return m_normalLevel.load(std::memory_order_relaxed); }
    int32_t GetCrashLogLv() const { return m_crashLevel.load(std::memory_order_relaxed); }
    void SetConsoleOutput(bool enabled) { m_console.store(enabled, std::memory_order_relaxed); }
    // Whether kept lines are also written to standard error.
    bool IsConsoleOutput() const { return m_console.load(std::memory_order_relaxed); }

    bool CreateLogFile(const char* path);
    bool CreatePacketLogFile(const char* path);
    // Writes the retained lines at or below the crash level to the file.
    bool CreateCrashLogFile(const char* path);

    // Receives every kept line, on the thread that logs it; returns a handle for RemoveListener.
    uint32_t AddListener(Listener listener);
    // Waits for a call of the listener in progress on another thread; afterwards it is never called again.
    void RemoveListener(uint32_t handle);

private:
    static constexpr size_t kRetainedLines = 1000;
    struct Retained
    {
        int32_t level;
        std::string line;
    };

    bool OpenFile(const char* path, std::string& target);

    std::mutex m_lock;
    std::recursive_mutex m_listenerCall;
    // The main thread sets these while the network workers log: each is read on its own, outside the lock.
    std::atomic<int32_t> m_normalLevel = 2;
    std::atomic<int32_t> m_crashLevel = 2;
    std::atomic<bool> m_console = false;
    std::string m_logPath;
    std::string m_packetLogPath;
    std::deque<Retained> m_history;
    std::vector<std::pair<uint32_t, Listener>> m_listeners;
    uint32_t m_nextListener = 1;
};
