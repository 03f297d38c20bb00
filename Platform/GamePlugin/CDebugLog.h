#pragma once
// The game plug-in's debug log. Levels: 0 errors, 1 information, 2 sent requests; a line is kept when its
// level is at or below the normal level. Every kept line goes to the console, to the log file once one is
// created, and to the retained history that the crash report writes out.
// Nearly every file logs, so this header declares the logging calls only: the history, the files, the
// listeners and their locks are the .cpp's (a listener is added through CDebugLogListener.h).
#include <cstdarg>
#include <cstdint>

class CDebugLogListener;

class CDebugLog
{
public:
    using Listener = CDebugLogListener;

    static CDebugLog* GetInstance();

    void ShowLog(int32_t level, const char* format, ...);
    void ShowLogV(int32_t level, const char* format, va_list args);

    void SetNormalLogLv(int32_t level);
    void SetCrashLogLv(int32_t level);
    int32_t GetNormalLogLv() const;
    int32_t GetCrashLogLv() const;
    void SetConsoleOutput(bool enabled);
    // Whether kept lines are also written to standard error.
    bool IsConsoleOutput() const;

    bool CreateLogFile(const char* path);
    bool CreatePacketLogFile(const char* path);
    // Writes the retained lines at or below the crash level to the file.
    bool CreateCrashLogFile(const char* path);

    // Receives every kept line, on the thread that logs it; returns a handle for RemoveListener.
    uint32_t AddListener(Listener listener);
    // Waits for a call of the listener in progress on another thread; afterwards it is never called again.
    void RemoveListener(uint32_t handle);

private:
    CDebugLog() = default;
};
