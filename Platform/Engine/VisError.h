#pragma once
// The engine's error reporter. Warnings go to the message sink of Platform/OS/MessageBox.h, where tests read them.
#include <cstdint>

class VisError_cl
{
public:
    void Warning(const char* format, ...);
    // Whether warnings are reported at all; the client turns reporting down in release set-ups.
    void SetReportStatus(bool enabled) { m_report = enabled; }
    bool GetReportStatus() const { return m_report; }

private:
    bool m_report = true;
};

namespace Vision
{
extern VisError_cl Error;
}
