/*
 * Mouse-button callbacks are filtered in OnHandleCallback, judged in OnButton and turned into a
 * pick by asking the host through PickAt. An object picked by a click stays in m_pPickedObject
 * only until OnButton has reported it to the host. After a direct PickAt or PickAtMouse it stays
 * until TakePickedObject fetches it or the next pick replaces it. RaiseMouseButton enters at the
 * same point as real input, so the same filters apply to it.
 */
#include "GameClient/System/VObjectPickingTestListener_cl.h"

#include "GameClient/System/IPickingHost.h"
#include "Platform/Engine/VisCallbackManager.h"
#include "Platform/Engine/VisInput.h"

#include <array>

namespace
{
// A change of the video mode switches picking off until the video is up again.
VisCallback_cl* const kPauseCallback = &Vision::Callbacks.OnVideoChanging;
VisCallback_cl* const kResumeCallback = &Vision::Callbacks.OnVideoInitialized;

// The constructor and the destructor both walk this list, so a callback added here is registered
// and deregistered alike.
std::array<VisCallback_cl*, 4> ListenedCallbacks()
{
    return {&VInputCallbacks::OnMouseButtonUp, &VInputCallbacks::OnMouseButtonDown, kPauseCallback, kResumeCallback};
}
} // namespace

VObjectPickingTestListener_cl::VObjectPickingTestListener_cl()
{
    for (VisCallback_cl* callback : ListenedCallbacks())
        callback->RegisterCallback(this);
}

VObjectPickingTestListener_cl::~VObjectPickingTestListener_cl()
{
    for (VisCallback_cl* callback : ListenedCallbacks())
        callback->DeregisterCallback(this);
}

void VObjectPickingTestListener_cl::OnHandleCallback(IVisCallbackDataObject_cl* data)
{
    if (!data) return;
    if (data->m_pSender == kPauseCallback)
        m_bEnabled = false;
    else if (data->m_pSender == kResumeCallback)
        m_bEnabled = true;
    if (!m_bEnabled) return;
    const auto* mouse = dynamic_cast<const VInputMouseButtonDataObject*>(data);
    // OnButton indexes kKeyCodes with this number and has no range check of its own.
    if (!mouse || mouse->m_iButton < 0 || mouse->m_iButton >= VMouseButton::kCount) return;
    if (m_pHost && m_pHost->IsMouseOverInGameUI()) return;
    if (data->m_pSender == &VInputCallbacks::OnMouseButtonUp)
        OnButton(mouse->m_iButton, false);
    else if (data->m_pSender == &VInputCallbacks::OnMouseButtonDown)
        OnButton(mouse->m_iButton, true);
}

void VObjectPickingTestListener_cl::OnButton(int32_t button, bool pressed)
{
    const int32_t code = VMouseButton::kKeyCodes[button];
    bool picked = false;
    if (!pressed)
    {
        picked = PickAtMouse();
        m_bButtonDownSeen = false;
    }
    else
    {
        // A press of any button sets the flag and a release of any button clears it. With the
        // right button held, a left press ends here and leaves m_iLastButton as it was.
        if (m_bButtonDownSeen) return;
        picked = code == VMouseButton::kKeyCodes[VMouseButton::kLeft] && PickAtMouse();
        m_bButtonDownSeen = true;
    }
    // A click that hit nothing resets the last button to -1.
    m_iLastButton = picked ? code : -1;
    if (picked && m_pHost) m_pHost->OnPickResult(m_pPickedObject, pressed);
    if (picked) m_pPickedObject = nullptr;
}

bool VObjectPickingTestListener_cl::PickAtMouse()
{
    const VMousePC& mouse = VInputManagerPC::GetMouse();
    return PickAt(static_cast<float>(mouse.GetX()), static_cast<float>(mouse.GetY()), kPickLength);
}

bool VObjectPickingTestListener_cl::PickAt(float x, float y, float length)
{
    m_pPickedObject = m_pHost ? m_pHost->PickInteractionObject(x, y, length) : nullptr;
    return m_pPickedObject != nullptr;
}

VTypedObject* VObjectPickingTestListener_cl::TakePickedObject()
{
    VTypedObject* picked = m_pPickedObject;
    m_pPickedObject = nullptr;
    return picked;
}

void VObjectPickingTestListener_cl::RaiseMouseButton(VisCallback_cl* sender, int32_t button)
{
    VInputMouseButtonDataObject data(sender, button);
    OnHandleCallback(&data);
}
