/*
 * Keeps the clipboard as one process-wide text behind a mutex; reading returns a copy made under
 * the lock, so no reference to the shared string gets out.
 */
#include "Platform/OS/Clipboard.h"

#include <mutex>

namespace
{
std::mutex& ClipboardLock()
{
    static std::mutex lock;
    return lock;
}

std::string& ClipboardText()
{
    static std::string text;
    return text;
}
} // namespace

std::string OS::GetClipboardText()
{
    std::lock_guard guard(ClipboardLock());
    return ClipboardText();
}

void OS::SetClipboardText(std::string_view text)
{
    std::lock_guard guard(ClipboardLock());
    ClipboardText() = text;
}
