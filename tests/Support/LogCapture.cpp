#include "tests/Support/LogCapture.h"

#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/CDebugLogListener.h"

#include <algorithm>

namespace Testing
{
namespace
{
constexpr int32_t kEveryLevel = 2;
}

LogCapture::LogCapture()
{
    CDebugLog* log = CDebugLog::GetInstance();
    m_previousLevel = log->GetNormalLogLv();
    if (m_previousLevel < kEveryLevel) log->SetNormalLogLv(kEveryLevel);
    m_handle = log->AddListener([this](int32_t, const std::string& line) {
        std::lock_guard lock(m_lock);
        m_lines.push_back(line);
    });
}

LogCapture::~LogCapture()
{
    CDebugLog::GetInstance()->RemoveListener(m_handle);
    CDebugLog::GetInstance()->SetNormalLogLv(m_previousLevel);
    // A line that a worker thread wrote just before the listener went is complete before the lines go.
    std::lock_guard lock(m_lock);
}

std::vector<std::string> LogCapture::Lines() const
{
    std::lock_guard lock(m_lock);
    return m_lines;
}

bool LogCapture::Contains(const std::string& line) const
{
    std::lock_guard lock(m_lock);
    return std::find(m_lines.begin(), m_lines.end(), line) != m_lines.end();
}

void LogCapture::Clear()
{
    std::lock_guard lock(m_lock);
    m_lines.clear();
}
} // namespace Testing
