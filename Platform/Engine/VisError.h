#pragma once
// The engine's error reporter. Warnings go to the message sink of Platform/OS/MessageBox.h, where tests read them.
#include <cstdint>

class VisError_cl
{
public:
    void Warning(const char* format, ...);
    // An error the engine cannot go on from. Headless, it is reported into the same sink (whatever the report
    // status) and counted, and the caller carries on as the engine's caller would after the box.
    void FatalError(const char* format, ...);
    int32_t GetFatalErrorCount() const { return m_fatalErrors; }
    // Whether warnings are reported at all; the client turns reporting down in release set-ups.
    void SetReportStatus(bool enabled) { m_report = enabled; }
    bool GetReportStatus() const { return m_report; }

private:
    bool m_report = true;
    int32_t m_fatalErrors = 0;
};

namespace Vision
{
extern VisError_cl Error;
}
