#pragma once
// The mouse cursor of the main window: cursors loaded from files, the one shown, the show count of
// ShowCursor (the cursor is visible while it is at least 0) and the clip rectangle.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace OS
{
using CursorHandle = uintptr_t;
constexpr CursorHandle kNoCursor = 0;

struct Rect
{
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    bool operator==(const Rect&) const = default;
};

// A cursor from a ".cur" file (Windows path, any case); kNoCursor when the file does not exist.
CursorHandle LoadCursorFromFile(std::string_view path);
bool DestroyCursor(CursorHandle cursor);
// The file a cursor was loaded from, or empty.
std::string GetCursorFileName(CursorHandle cursor);
// Shows `cursor` (kNoCursor shows none) and returns the cursor shown before.
CursorHandle SetCursor(CursorHandle cursor);
CursorHandle GetCursor();
// Raises or lowers the show count and returns the new count.
int32_t ShowCursor(bool show);
int32_t GetCursorShowCount();
// Null releases the clip.
void ClipCursor(const Rect* rect);
std::optional<Rect> GetCursorClip();
// The main window's rectangle on the desktop.
Rect GetWindowRect();
void SetWindowRect(const Rect& rect);
// The main window's client area, (0, 0) to its size: the window rectangle less the window's frame. Headless, the
// frame is a setting (none until a test sets one, Platform/OS/Testing.h).
Rect GetClientRect();
bool IsWindowMinimized();
void SetWindowMinimized(bool minimized);
} // namespace OS
