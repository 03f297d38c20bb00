/*
 * Keeps the main window's cursor, clip and geometry as plain values in one process-wide record;
 * nothing here draws. LoadCursorFromFile hands out the handles that the name lookup and
 * DestroyCursor search for. Each access to the record holds its lock, so a single call is atomic
 * but a sequence such as GetCursor followed by SetCursor is not.
 */
#include "Platform/OS/Cursor.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <mutex>

#include "Platform/OS/PathResolve.h"

namespace OS
{
namespace
{
struct CursorState
{
    std::mutex lock;
    std::map<CursorHandle, std::string> cursors;
    // Handles count up from 1, so none equals kNoCursor, and a destroyed one is not handed out
    // again: load, destroy, load gives 1 and then 2.
    CursorHandle next = 1;
    CursorHandle shown = kNoCursor;
    int32_t showCount = 0;
    std::optional<Rect> clip;
    Rect window{0, 0, 1280, 720};
    int32_t frameWidth = 0;
    int32_t frameHeight = 0;
    bool minimized = false;
};

CursorState& State()
{
    // Built on the first call, which the language makes safe when several threads arrive together.
    static CursorState state;
    return state;
}
} // namespace

CursorHandle LoadCursorFromFile(std::string_view path)
{
    const std::string stored = ResolvePath(path);
    std::error_code error;
    // The error_code overload reports a failed query as "not a regular file" instead of throwing,
    // so a directory or an unreadable path also gives kNoCursor.
    if (!std::filesystem::is_regular_file(stored, error)) return kNoCursor;
    CursorState& state = State();
    std::lock_guard guard(state.lock);
    const CursorHandle handle = state.next++;
    state.cursors.emplace(handle, stored);
    return handle;
}

bool DestroyCursor(CursorHandle cursor)
{
    CursorState& state = State();
    std::lock_guard guard(state.lock);
    return state.cursors.erase(cursor) > 0;
}

std::string GetCursorFileName(CursorHandle cursor)
{
    CursorState& state = State();
    std::lock_guard guard(state.lock);
    const auto it = state.cursors.find(cursor);
    return it == state.cursors.end() ? std::string() : it->second;
}

CursorHandle SetCursor(CursorHandle cursor)
{
    CursorState& state = State();
    std::lock_guard guard(state.lock);
    const CursorHandle previous = state.shown;
    // The handle is stored without a lookup in the map, so kNoCursor and handles that were not
    // loaded here are accepted too.
    state.shown = cursor;
    return previous;
}

CursorHandle GetCursor()
{
    CursorState& state = State();
    std::lock_guard guard(state.lock);
    return state.shown;
}

int32_t ShowCursor(bool show)
{
    CursorState& state = State();
    std::lock_guard guard(state.lock);
    // The count has no limits: two hides from 0 give -2, and it takes two shows to get back to 0.
    state.showCount += show ? 1 : -1;
    return state.showCount;
}

int32_t GetCursorShowCount()
{
    CursorState& state = State();
    std::lock_guard guard(state.lock);
    return state.showCount;
}

void ClipCursor(const Rect* rect)
{
    CursorState& state = State();
    std::lock_guard guard(state.lock);
    // The rectangle is copied, so the caller's may go out of scope afterwards.
    state.clip = rect ? std::optional<Rect>(*rect) : std::nullopt;
}

std::optional<Rect> GetCursorClip()
{
    CursorState& state = State();
    std::lock_guard guard(state.lock);
    return state.clip;
}

Rect GetWindowRect()
{
    CursorState& state = State();
    std::lock_guard guard(state.lock);
    return state.window;
}

void SetWindowRect(const Rect& rect)
{
    CursorState& state = State();
    std::lock_guard guard(state.lock);
    state.window = rect;
}

Rect GetClientRect()
{
    CursorState& state = State();
    std::lock_guard guard(state.lock);
    // A 1280 wide window with a frame of 16 leaves 1264; a window smaller than its frame gives 0,
    // not a negative size.
    const int32_t width = std::max(0, state.window.right - state.window.left - state.frameWidth);
    const int32_t height = std::max(0, state.window.bottom - state.window.top - state.frameHeight);
    return Rect{0, 0, width, height};
}

namespace Testing
{
void SetWindowFrame(int32_t width, int32_t height)
{
    CursorState& state = State();
    std::lock_guard guard(state.lock);
    state.frameWidth = width;
    state.frameHeight = height;
}
} // namespace Testing

bool IsWindowMinimized()
{
    CursorState& state = State();
    std::lock_guard guard(state.lock);
    return state.minimized;
}

void SetWindowMinimized(bool minimized)
{
    CursorState& state = State();
    std::lock_guard guard(state.lock);
    state.minimized = minimized;
}
} // namespace OS
