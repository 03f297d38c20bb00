#pragma once
// The main window's message queue. SIGINT and SIGTERM arrive here as the window's close message, so the
// program quits through its ordinary shutdown.
#include <cstdint>

namespace OS
{
constexpr uint32_t kWmClose = 0x0010;

struct WindowMessage
{
    uint32_t message = 0;
    uintptr_t wParam = 0;
    intptr_t lParam = 0;
};

void PostWindowMessage(const WindowMessage& message);
// Takes the oldest message; a close request from a signal comes first. False when none is waiting.
bool PeekWindowMessage(WindowMessage& message);
// Routes SIGINT and SIGTERM to the close message.
void InstallCloseSignalHandlers();
} // namespace OS
