/*
 * Passes the game plug-in's callbacks on to the host, which carries them out. One table pairs each
 * callback with its handler and serves registration, removal and dispatch, so a new callback needs
 * a handler and a row there. OnHandleCallback finds the row by the sender and drops the call when
 * no host is bound, which is why the handlers use m_pHost without a test. Each handler ignores a
 * data object that is not of the type it expects.
 */
#include "GameClient/System/VGamePlugInListener_cl.h"

#include "GameClient/System/IGamePlugInListenerHost.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/GamePlugInCallbacks.h"

#include <string>

namespace
{
// Goes to MarkDirectionActive when the game is hidden; the value below goes to StopDirection when
// it is shown again.
constexpr int32_t kDirectionHiddenValue = 3;
constexpr int32_t kDirectionKindStopped = 4;

struct PlugInCallbackRow
{
    int32_t callback;
    void (VGamePlugInListener_cl::*handler)(IVisCallbackDataObject_cl*);
};

// Registered in this order.
constexpr PlugInCallbackRow kCallbackRows[] = {
    {GamePlugInCallback::kPlaySound, &VGamePlugInListener_cl::OnPlaySound},
    {GamePlugInCallback::kStopSound, &VGamePlugInListener_cl::OnStopSound},
    {GamePlugInCallback::kChangeBgm, &VGamePlugInListener_cl::OnChangeBgm},
    {GamePlugInCallback::kPlaceCamera, &VGamePlugInListener_cl::OnPlaceCamera},
    {GamePlugInCallback::kSetGameVisible, &VGamePlugInListener_cl::OnSetGameVisible},
    {GamePlugInCallback::kAddAlphaObject, &VGamePlugInListener_cl::OnAddAlphaObject},
    {GamePlugInCallback::kRemoveAlphaObject, &VGamePlugInListener_cl::OnRemoveAlphaObject},
    {GamePlugInCallback::kUpdateWeaponVisibility, &VGamePlugInListener_cl::OnUpdateWeaponVisibility},
};

// A std::string must not be built from a null pointer, so a missing name becomes an empty text.
std::string TextOf(const char* text)
{
    return text ? text : "";
}
} // namespace

// Keeps the plug-in's callbacks from calling a listener that no longer exists.
VGamePlugInListener_cl::~VGamePlugInListener_cl()
{
    UnregisterCallbacks();
}

void VGamePlugInListener_cl::RegisterCallbacks()
{
    // Keeps a second call from registering this listener twice with the same callbacks.
    if (m_bRegistered) return;
    for (const PlugInCallbackRow& row : kCallbackRows)
        VGamePlugInCallbackManager::GetInstance().GetCallback(row.callback).RegisterCallback(this);
    m_bRegistered = true;
}

void VGamePlugInListener_cl::UnregisterCallbacks()
{
    if (!m_bRegistered) return;
    for (const PlugInCallbackRow& row : kCallbackRows)
        VGamePlugInCallbackManager::GetInstance().GetCallback(row.callback).DeregisterCallback(this);
    m_bRegistered = false;
}

void VGamePlugInListener_cl::OnHandleCallback(IVisCallbackDataObject_cl* data)
{
    if (!data) return;
    if (!m_pHost)
    {
        LogNoHostOnce();
        return;
    }
    for (const PlugInCallbackRow& row : kCallbackRows)
    {
        // Callbacks are told apart by address, so GetCallback has to return the same object for
        // the same number each time. The first match ends the search, and a sender without a row
        // is ignored.
        if (data->m_pSender == &VGamePlugInCallbackManager::GetInstance().GetCallback(row.callback))
        {
            (this->*row.handler)(data);
            return;
        }
    }
}

// Without the flag, each callback that arrives while no host is bound would add another line to
// the log.
void VGamePlugInListener_cl::LogNoHostOnce()
{
    if (m_bNoHostLogged) return;
    m_bNoHostLogged = true;
    CDebugLog::GetInstance()->ShowLog(1, "VGamePlugInListener_cl::host is not bound");
}

void VGamePlugInListener_cl::OnPlaySound(IVisCallbackDataObject_cl* data)
{
    const auto* sound = dynamic_cast<const VGamePlugInSoundDataObject*>(data);
    if (!sound) return;
    const std::string project = TextOf(sound->m_szProject);
    const std::string event = TextOf(sound->m_szEvent);
    const bool started = sound->m_bVoice ? m_pHost->PlayVoiceAt(project, event, sound->m_vPosition)
                                         : m_pHost->PlayEventAt(project, event, sound->m_vPosition);
    // The component is given the event's name only when the host reports that the sound started,
    // so it never refers to one that failed.
    if (started && sound->m_pDirectingComponent) m_pHost->SetDirectingSoundEvent(sound->m_pDirectingComponent, event);
}

void VGamePlugInListener_cl::OnStopSound(IVisCallbackDataObject_cl* data)
{
    if (const auto* name = dynamic_cast<const VGamePlugInNameDataObject*>(data))
        m_pHost->StopEvent(TextOf(name->m_szName));
}

void VGamePlugInListener_cl::OnChangeBgm(IVisCallbackDataObject_cl* data)
{
    // The new music is started with the background volume that the host reports at this moment.
    if (const auto* name = dynamic_cast<const VGamePlugInNameDataObject*>(data))
        m_pHost->ChangeBGM(TextOf(name->m_szName), m_pHost->GetBGSoundVolume());
}

void VGamePlugInListener_cl::OnPlaceCamera(IVisCallbackDataObject_cl* data)
{
    const auto* camera = dynamic_cast<const VGamePlugInCameraDataObject*>(data);
    if (camera && m_pHost->HasLogicCamera()) m_pHost->PlaceCamera(camera->m_vPosition, camera->m_vTarget);
}

void VGamePlugInListener_cl::OnSetGameVisible(IVisCallbackDataObject_cl* data)
{
    if (const auto* visibility = dynamic_cast<const VGamePlugInVisibilityDataObject*>(data))
        SetGameVisible(visibility->m_bVisible != 0);
}

// Needs a bound host. With false, the panel, player, monsters, NPCs and other players are hidden,
// input is switched off, the busy cell becomes 1 and the direction is marked with 3. With true,
// the busy cell goes back to 0 and the direction is stopped with 4. The parts that may be absent
// are asked for first and skipped one by one, so a missing player does not keep the rest from
// changing.
void VGamePlugInListener_cl::SetGameVisible(bool visible)
{
    if (m_pHost->HasInGamePanel()) m_pHost->SetInGamePanelVisible(visible);
    if (m_pHost->HasMyPlayer())
    {
        // The player is stopped in both directions, when the game is shown as well as when it is
        // hidden.
        m_pHost->StopMyPlayer();
        CDebugLog::GetInstance()->ShowLog(
            1,
            "GetMyPlayer()->SetEnableInputProcess(bVisible) => from 'CMoverEx::MessageFunction( INT iID, INT_PTR "
            "iParamA, INT_PTR iParamB )' iID:GAME_MSG_PERFORMANCETRAVELER, bVisible:%s",
            visible ? "true" : "false");
        m_pHost->SetMyPlayerInputEnabled(visible);
        m_pHost->SetMyPlayerVisible(visible);
    }
    // This flag is the inverse of the others: it is true while the game is hidden.
    if (m_pHost->HasPhysicsModule()) m_pHost->SetPhysicsPanelFlag(!visible);
    m_pHost->SetMonstersVisible(visible);
    // Not a mirrored pair: showing refreshes the quest icons, while hiding acts on the NPCs
    // themselves.
    if (visible)
        m_pHost->RefreshNpcQuestIcons();
    else
        m_pHost->HideNpcs();
    m_pHost->SetOtherPlayersVisible(visible);
    if (visible)
    {
        m_pHost->SetBusyCell(0);
        m_pHost->StopDirection(kDirectionKindStopped);
    }
    else
    {
        m_pHost->SetBusyCell(1);
        m_pHost->MarkDirectionActive(kDirectionHiddenValue);
    }
    if (m_pHost->HasLogicCamera()) m_pHost->SetCameraInputEnabled(visible);
}

void VGamePlugInListener_cl::OnAddAlphaObject(IVisCallbackDataObject_cl* data)
{
    const auto* object = dynamic_cast<const VGamePlugInObjectDataObject*>(data);
    // The object is handed on by its id, so an id of 0 is refused; the pointer is only tested for
    // being present.
    if (object && m_pHost->HasMyPlayer() && object->m_pObject && object->m_iObjectId != 0)
        m_pHost->AddAlphaObject(object->m_iObjectId);
}

void VGamePlugInListener_cl::OnRemoveAlphaObject(IVisCallbackDataObject_cl* data)
{
    const auto* object = dynamic_cast<const VGamePlugInObjectDataObject*>(data);
    // Removal works with the pointer instead of the id, and only after the host has confirmed that
    // it is an entity.
    if (object && m_pHost->HasMyPlayer() && m_pHost->IsEntity(object->m_pObject))
        m_pHost->RemoveAlphaObject(object->m_pObject);
}

void VGamePlugInListener_cl::OnUpdateWeaponVisibility(IVisCallbackDataObject_cl* data)
{
    const auto* object = dynamic_cast<const VGamePlugInObjectDataObject*>(data);
    if (object && object->m_pObject) m_pHost->UpdateWeaponVisibility(object->m_pObject);
}
