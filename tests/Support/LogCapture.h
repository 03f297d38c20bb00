#pragma once
// Collects the debug log's lines while it lives, with the log open to every level (whatever level an earlier
// test's configuration left), and puts the level back afterwards.
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace Testing
{
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Lines() const;
    bool Contains(const std::string& line) const;
    void Clear();

private:
    mutable std::mutex m_lock;
    std::vector<std::string> m_lines;
    uint32_t m_handle = 0;
    int32_t m_previousLevel = 0;
};
} // namespace Testing
