/*
 * Keeps a UI object's link to its movie: clips are found by name in a small dictionary, and calls
 * on the root clip go through it. Position and size are also stored in the object, so the getters
 * have an answer while the root clip is not registered. Movie state, pause and pending work share
 * one word of state bits, written only through SetStateBits so that a process-wide count stays
 * right. A toggle request waits in the object until Update finds the root clip. The listener holds
 * handlers that point back here, which the destructor removes.
 */
#include "GameClient/UI/Framework/QuillmarshUIBase_cl.h"

#include <cmath>
#include <limits>

#include "GameClient/UI/Framework/PanelRegistry.h"
#include "GameClient/UI/Framework/ScaleformListener_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/PathResolve.h"
#include "Platform/UIRuntime/VScaleformManager.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

namespace
{
constexpr int32_t kHitTestVisibleShapes = 3;
} // namespace

// NaN equals no number, not even itself, so the first HitTestCached never matches and has to ask
// the movie.
QuillmarshUIBase_cl::QuillmarshUIBase_cl()
    : m_lastHitX(std::numeric_limits<double>::quiet_NaN()), m_lastHitY(std::numeric_limits<double>::quiet_NaN())
{
}

QuillmarshUIBase_cl::~QuillmarshUIBase_cl()
{
    // Handlers are bound to this object; none may be called once it is gone, and its names are free again.
    if (ScaleformListener_cl* listener = FindScaleformListener()) listener->UnregisterOwner(this);
    // The count is shared by the whole process, so an object destroyed while still counted, such
    // as one with an unserved toggle, has to take itself out.
    if (IsFramePending()) --s_framePendingObjects;
}

void QuillmarshUIBase_cl::SetStateBits(uint32_t bits)
{
    // Adds the difference between the new and the old answer: hidden with auto-pause (0x14) counts
    // 1, and adding paused (0x1C) gives 0 - 1, so the count drops by one. The old bits must still
    // be in m_stateBits here, hence the assignment comes after.
    s_framePendingObjects += (IsFramePending(bits) ? 1 : 0) - (IsFramePending() ? 1 : 0);
    m_stateBits = bits;
}

ScaleformListenerResult_t QuillmarshUIBase_cl::CreateListenerResult(const char* name)
{
    return ScaleformListenerResult_t::Store(name, this);
}

void QuillmarshUIBase_cl::Initialize()
{
    // From state 0 this gives state 1, in which SetPause refuses until OnMovieReady sets state 2.
    SetStateBits(m_stateBits | kStateEnabled | 0x01);
}

void QuillmarshUIBase_cl::Deinitialize()
{
    ReleaseDictionary();
}

void QuillmarshUIBase_cl::Update(float timeDelta)
{
    // Time is counted only while the object is hidden and auto-pausing but not yet paused. With
    // frames of 0.04 s the sum passes 0.1 on the third one (0.12) and SetPause runs; in movie
    // state 1 it refuses, and the count starts again from zero.
    if ((m_stateBits & (kStateHidden | kStateAutoPause | kStatePaused)) == (kStateHidden | kStateAutoPause))
    {
        m_hiddenTime += timeDelta;
        if (m_hiddenTime > kAutoPauseDelay)
        {
            m_hiddenTime = 0.0f;
            SetPause(true);
        }
    }
    RunToggleReservation();
}

void QuillmarshUIBase_cl::RunToggleReservation()
{
    // The reservation waits until the movie has handed over the root clip.
    if (!(m_stateBits & kStateToggleReserved) || !HasFlashRoot()) return;
    // Runs before the reset below because it may read the reserved type and data; a reservation
    // made from inside it is wiped by that reset.
    ProcessToggleReservation();
    ChangeStateBit(kStateToggleReserved, false);
    m_reservedDialogType = -1;
    m_reservedData.Clear();
}

void QuillmarshUIBase_cl::CancelToggleReservation()
{
    ChangeStateBit(kStateToggleReserved, false);
    m_reservedDialogType = -1;
    m_reservedData.Clear();
}

void QuillmarshUIBase_cl::OnMovieReady()
{
    SetMovieState(2);
}

void QuillmarshUIBase_cl::UnregisterCallbacks()
{
    SetMovieState(1);
}

bool QuillmarshUIBase_cl::ReserveToggle(int32_t kind, int32_t dialogType, VTypedObject* data)
{
    ChangeStateBit(kStateToggleReserved, true);
    // Only kind 1 carries a dialog type; another kind leaves -1, the same value as with no
    // reservation. A second request replaces the first.
    m_reservedDialogType = kind == 1 ? dialogType : -1;
    m_reservedData.Keep(data);
    return true;
}

// The numbers are stored even when the clip takes them, so GetPosition can fall back on them once
// the clip is gone.
void QuillmarshUIBase_cl::SetPosition(int32_t x, int32_t y)
{
    const VScaleformValue root = GetMovieValue(m_rootClipName);
    if (root.IsDisplayObject()) root.SetDisplayPosition(x, y);
    m_storedX = x;
    m_storedY = y;
}

void QuillmarshUIBase_cl::GetPosition(int32_t& x, int32_t& y) const
{
    const VScaleformValue root = GetMovieValue(m_rootClipName);
    double displayX = 0.0;
    double displayY = 0.0;
    if (root.IsDisplayObject() && root.GetDisplayPosition(displayX, displayY))
    {
        // The cast drops the fraction toward zero: 12.7 becomes 12 and -0.5 becomes 0.
        x = static_cast<int32_t>(displayX);
        y = static_cast<int32_t>(displayY);
        return;
    }
    x = m_storedX;
    y = m_storedY;
}

void QuillmarshUIBase_cl::SetSize(int32_t width, int32_t height)
{
    m_storedWidth = width;
    m_storedHeight = height;
    const VScaleformValue root = GetMovieValue(m_rootClipName);
    if (root.IsUndefined()) return;
    if (!root.Apply("SetSize", VScaleformValueArg{width, height}))
        CDebugLog::GetInstance()->ShowLog(0, "Failed : QuillmarshUIBase_cl::SetSize");
}

void QuillmarshUIBase_cl::GetSize(int32_t& width, int32_t& height) const
{
    const VScaleformValue root = GetMovieValue(m_rootClipName);
    if (!root.IsDisplayObject())
    {
        width = m_storedWidth;
        height = m_storedHeight;
        return;
    }
    // Each answer is written only when its call succeeds; after a failed call the caller's
    // variable keeps what it held.
    VScaleformValue answer;
    if (root.Apply("GetWindowWidth", &answer)) width = answer.GetInt();
    if (root.Apply("GetWindowHeight", &answer)) height = answer.GetInt();
}

void QuillmarshUIBase_cl::SetVisible(bool show)
{
    const VScaleformValue root = GetMovieValue(m_rootClipName);
    if (root.IsDisplayObject())
    {
        // With a root clip only the clip's display flag changes; the hidden bit, and with it the
        // auto-pause timer, is left for objects without one.
        root.SetDisplayVisible(show);
        return;
    }
    if (VScaleformMovieInstance* movie = GetMovieInstance()) movie->SetVisible(show);
    ChangeStateBit(kStateHidden, !show);
}

bool QuillmarshUIBase_cl::GetVisible() const
{
    const VScaleformValue root = GetMovieValue(m_rootClipName);
    return root.IsDisplayObject() && root.GetDisplayVisible();
}

bool QuillmarshUIBase_cl::HitTestCached(const VScaleformMovieInstance& movie)
{
    double x = 0.0;
    double y = 0.0;
    VScaleformManager::GlobalManager().GetCursorPos(x, y);
    // While the cursor rests, the last answer is returned without asking the movie; IsInRect and
    // IsInFlashRootRect share this one cached point.
    if (x == m_lastHitX && y == m_lastHitY) return m_lastHitResult;
    m_lastHitX = x;
    m_lastHitY = y;
    m_lastHitResult = movie.HitTest(x, y, kHitTestVisibleShapes);
    return m_lastHitResult;
}

bool QuillmarshUIBase_cl::IsInRect()
{
    // While the in-game panel plays without cursor the mouse is not over any UI.
    const InGamePanel_cl* panel = GetInGamePanel();
    if (panel && panel == GetCurrentPanel() && !panel->IsUIMode()) return m_lastHitResult;
    const VScaleformMovieInstance* movie = GetMovieInstance();
    return movie ? HitTestCached(*movie) : false;
}

bool QuillmarshUIBase_cl::IsInFlashRootRect()
{
    const InGamePanel_cl* panel = GetInGamePanel();
    if (!panel || !panel->IsUIMode()) return m_lastHitResult;
    const VScaleformValue root = GetMovieValue(m_rootClipName);
    if (root.IsUndefined()) return false;
    const VScaleformMovieInstance* movie = root.GetMovie();
    return movie ? HitTestCached(*movie) : false;
}

void QuillmarshUIBase_cl::SetPause(bool pause)
{
    if (m_stateBits & 0x01)
    {
        CDebugLog::GetInstance()->ShowLog(1, "VUserInterface Error>> '%s:%s' UI does not paused.", GetClassName(),
                                          m_rootClipName.c_str());
        return;
    }
    // The bit changes even without a loaded movie, so after a pause Update stops counting hidden
    // time in either case.
    if (VScaleformMovieInstance* movie = GetMovieInstance()) movie->SetPaused(pause);
    ChangeStateBit(kStatePaused, pause);
}

bool QuillmarshUIBase_cl::HasFlashRoot() const
{
    return HasMovieValue(m_rootClipName);
}

void QuillmarshUIBase_cl::SetEnable(bool enable)
{
    ChangeStateBit(kStateEnabled, enable);
}

void QuillmarshUIBase_cl::SetAutoPause(bool on)
{
    ChangeStateBit(kStateAutoPause, on);
}

VScaleformMovieInstance* QuillmarshUIBase_cl::GetMovieInstance() const
{
    if (m_movieFilePath.empty()) return nullptr;
    return VScaleformManager::GlobalManager().GetMovieInstanceByFileName(m_movieFilePath);
}

VScaleformValue QuillmarshUIBase_cl::GetMovieValue(std::string_view name) const
{
    for (const auto& entry : m_dictionary)
    {
        if (OS::EqualsIgnoreCase(entry.name, name)) return entry.value;
    }
    return VScaleformValue();
}

bool QuillmarshUIBase_cl::HasMovieValue(std::string_view name) const
{
    for (const auto& entry : m_dictionary)
    {
        if (OS::EqualsIgnoreCase(entry.name, name)) return true;
    }
    return false;
}

void QuillmarshUIBase_cl::StoreDictionaryValue(std::string_view name, const VScaleformValue& value)
{
    // Replacing in place keeps names unique regardless of case, so the first match that
    // GetMovieValue returns is the only one.
    for (auto& entry : m_dictionary)
    {
        if (OS::EqualsIgnoreCase(entry.name, name))
        {
            entry.value = value;
            return;
        }
    }
    m_dictionary.push_back({std::string(name), value});
}

void QuillmarshUIBase_cl::RemoveDictionaryEntry(std::string_view name)
{
    for (auto it = m_dictionary.begin(); it != m_dictionary.end(); ++it)
    {
        if (OS::EqualsIgnoreCase(it->name, name))
        {
            m_dictionary.erase(it);
            return;
        }
    }
}

void QuillmarshUIBase_cl::ReleaseDictionary()
{
    m_dictionary.clear();
}

bool QuillmarshUIBase_cl::InvokeMovie(std::string_view clip, std::string_view function, const VScaleformValueArg& args,
                                      VScaleformValue* result) const
{
    const VScaleformValue value = GetMovieValue(clip);
    return !value.IsUndefined() && value.Apply(function, args, result);
}

bool QuillmarshUIBase_cl::InvokeRoot(std::string_view function, const VScaleformValueArg& args,
                                     VScaleformValue* result) const
{
    return InvokeMovie(m_rootClipName, function, args, result);
}

bool QuillmarshUIBase_cl::InvokeRoot(std::string_view function) const
{
    return InvokeMovie(m_rootClipName, function, VScaleformValueArg());
}

const std::string& QuillmarshUIBase_cl::GetCallbackMovie() const
{
    return m_callbackMovie.empty() ? m_movieFilePath : m_callbackMovie;
}

// Registering and unregistering both pass GetCallbackMovie, so the callback movie must stay the
// same between them; otherwise the erase is asked for under another path.
void QuillmarshUIBase_cl::RegisterMovieCallback(const char* name, int32_t argumentCount,
                                                UiListenerRegistry::Handler handler)
{
    GetScaleformListener().Register(name, {std::move(handler), this, GetCallbackMovie(), argumentCount});
}

void QuillmarshUIBase_cl::UnregisterMovieCallback(const char* name)
{
    GetScaleformListener().Unregister(name, this, GetCallbackMovie());
}
