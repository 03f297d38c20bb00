/*
 * Records each message box and engine warning in one list, echoes it to standard error and picks a
 * box's answer without waiting for anybody. One lock covers the list, the queued answers and the
 * echo switch, and it is held while printing, so lines appear in the order they are recorded.
 */
#include "Platform/OS/MessageBox.h"

#include "Platform/OS/Testing.h"

#include <cstdio>
#include <deque>
#include <mutex>
#include <string>

namespace OS
{
namespace
{
std::mutex g_shownLock;
std::deque<Testing::ShownMessage> g_shown;
std::deque<int32_t> g_answers;
bool g_echo = true;

int32_t DefaultButton(uint32_t type)
{
    // The low four bits hold the button set and the icon sits above them: kMbYesNo with
    // kMbIconQuestion is 0x24, which masks to 4 and gives kIdYes.
    switch (type & 0xF)
    {
    case kMbYesNo: return kIdYes;
    default: return kIdOk;
    }
}

void Echo(const char* kind, std::string_view caption, std::string_view text)
{
    // The views need not end in a null, so the lengths are passed to the format. The caller must
    // hold g_shownLock, which guards g_echo.
    if (g_echo)
        std::fprintf(stderr, "[%s] %.*s: %.*s\n", kind, static_cast<int>(caption.size()), caption.data(),
                     static_cast<int>(text.size()), text.data());
}
} // namespace

int32_t MessageBox(std::string_view text, std::string_view caption, uint32_t type)
{
    std::lock_guard lock(g_shownLock);
    Echo("message box", caption, text);
    g_shown.push_back({ShownKind::MessageBox, std::string(text), std::string(caption), type});
    if (g_answers.empty())
        return DefaultButton(type);
    // Answers are used in the order they were queued and are not checked against the box's
    // buttons.
    const int32_t answer = g_answers.front();
    g_answers.pop_front();
    return answer;
}

void ReportEngineWarning(std::string_view text)
{
    std::lock_guard lock(g_shownLock);
    Echo("warning", "engine", text);
    g_shown.push_back({ShownKind::EngineWarning, std::string(text), {}, 0});
}

namespace Testing
{
std::vector<ShownMessage> TakeShownMessages()
{
    std::lock_guard lock(g_shownLock);
    std::vector<ShownMessage> taken(g_shown.begin(), g_shown.end());
    // Only the record is emptied; queued answers stay until they are used or
    // ClearMessageBoxAnswers drops them.
    g_shown.clear();
    return taken;
}

void QueueMessageBoxAnswer(int32_t buttonId)
{
    std::lock_guard lock(g_shownLock);
    g_answers.push_back(buttonId);
}

void ClearMessageBoxAnswers()
{
    std::lock_guard lock(g_shownLock);
    g_answers.clear();
}

void SetMessageBoxEcho(bool enabled)
{
    std::lock_guard lock(g_shownLock);
    g_echo = enabled;
}
} // namespace Testing
} // namespace OS
