#include "Platform/GamePlugin/CDebugLog.h"

#include "Platform/OS/PathResolve.h"
#include "Platform/OS/WinFormat.h"

#include <cstdio>
#include <fstream>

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
    if (level > GetNormalLogLv())
        return;
    const std::string line = OS::FormatV(format, args);
    // Held while the listeners run, so that once RemoveListener returns its listener is never called again,
    // whichever thread is logging; recursive because a listener may log or remove itself.
    std::lock_guard calling(m_listenerCall);
    std::vector<Listener> listeners;
    {
        // The network workers log too; the lock keeps the history and the file whole.
        std::lock_guard lock(m_lock);
        m_history.push_back({level, line});
        if (m_history.size() > kRetainedLines)
            m_history.pop_front();
        if (!m_logPath.empty())
            std::ofstream(m_logPath, std::ios::app) << line << '\n';
        if (level == 2 && !m_packetLogPath.empty())
            std::ofstream(m_packetLogPath, std::ios::app) << line << '\n';
        if (IsConsoleOutput())
            std::fprintf(stderr, "%s\n", line.c_str());
        for (const auto& [handle, listener] : m_listeners)
            listeners.push_back(listener);
    }
    for (const auto& listener : listeners)
        listener(level, line);
}

void CDebugLog::SetNormalLogLv(int32_t level)
{
    m_normalLevel.store(level, std::memory_order_relaxed);
}

void CDebugLog::SetCrashLogLv(int32_t level)
{
    m_crashLevel.store(level, std::memory_order_relaxed);
}

bool CDebugLog::OpenFile(const char* path, std::string& target)
{
    if (!path || !*path)
        return false;
    const std::string resolved = OS::ResolvePath(path);
    std::ofstream file(resolved, std::ios::trunc);
    if (!file)
        return false;
    std::lock_guard lock(m_lock);
    target = resolved;
    return true;
}

bool CDebugLog::CreateLogFile(const char* path)
{
    return OpenFile(path, m_logPath);
}

bool CDebugLog::CreatePacketLogFile(const char* path)
{
    return OpenFile(path, m_packetLogPath);
}

bool CDebugLog::CreateCrashLogFile(const char* path)
{
    if (!path || !*path)
        return false;
    std::ofstream file(OS::ResolvePath(path), std::ios::trunc);
    if (!file)
        return false;
    const int32_t crashLevel = GetCrashLogLv();
    std::lock_guard lock(m_lock);
    for (const auto& retained : m_history)
    {
        if (retained.level <= crashLevel)
            file << retained.line << '\n';
    }
    return static_cast<bool>(file);
}

uint32_t CDebugLog::AddListener(Listener listener)
{
    std::lock_guard lock(m_lock);
    m_listeners.emplace_back(m_nextListener, std::move(listener));
    return m_nextListener++;
}

void CDebugLog::RemoveListener(uint32_t handle)
{
    std::lock_guard calling(m_listenerCall);
    std::lock_guard lock(m_lock);
    std::erase_if(m_listeners, [handle](const auto& entry) { return entry.first == handle; });
}
