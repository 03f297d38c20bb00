#include "tests/Support/LogCapture.h"

#include "Platform/GamePlugin/CDebugLog.h"

#include <algorithm>

namespace Testing
{
LogCapture::LogCapture()
{
    m_handle = CDebugLog::GetInstance()->AddListener([this](int32_t, const std::string& line) {
        std::lock_guard lock(m_lock);
        m_lines.push_back(line);
    });
}

LogCapture::~LogCapture()
{
    CDebugLog::GetInstance()->RemoveListener(m_handle);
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
