/*
 * Carries out small state changes of the local player and passes them on to the HUD, the
 * interaction manager and the sound system. The picked target is kept as an id and looked up
 * through the object manager when it is needed. Input is switched through one bit of a lock mask,
 * and activating a scene clears that bit again.
 */
#include "GameClient/GameObject/CMyPlayer.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/InterActionManager.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "Platform/Engine/VisObject3D_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/CMover.h"
#include "Platform/GamePlugin/VEventBox.h"
#include "Platform/GamePlugin/VEventObject.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/Sound/VFmodManager.h"

int32_t g_nActionDataSet = 0;

namespace
{
constexpr int32_t kGaugeExtraMs = 100;
} // namespace

CMyPlayer::CMyPlayer(int32_t objectId, std::string keyString)
    : m_keyString(std::move(keyString)), m_listenerObject(new VisObject3D_cl())
{
    SetID(static_cast<uint32_t>(objectId));
}

// An item id of 0 or below empties the slot, so the map holds entries only for slots in use.
void CMyPlayer::EquipChange(int32_t slot, int32_t itemId)
{
    if (itemId > 0)
        m_equipment[slot] = itemId;
    else
        m_equipment.erase(slot);
}

bool CMyPlayer::IsInSafeArea(bool rescan) const
{
    if (!rescan) return m_safeAreaFlag != 0;
    for (const VEventBox* box : VGamePlugInSceneManager::GetInstance().GetSortedEventBoxes(VEventBox::kSafeArea))
        if (box->GetBox().contains(m_position)) return true;
    return false;
}

void CMyPlayer::SetPickedMover(CMover* mover)
{
    if (!mover)
    {
        m_pickedMoverId = -1;
        return;
    }
    const int32_t id = static_cast<int32_t>(mover->GetID());
    if (id == m_pickedMoverId) return;
    CObjectMng* objects = CObjectMng::GetInstance();
    // The earlier target is released before the new one is marked; if it is no longer found, there
    // is nothing to reset.
    if (CMover* previous = objects ? objects->GetMoverObject(m_pickedMoverId) : nullptr) previous->SetPickType(0);
    mover->SetPickType(kPickTypeTarget);
    m_pickedMoverId = id;
}

void CMyPlayer::StartInteraction(float seconds, VEventObject* object, uint8_t playMotion)
{
    if (seconds <= 0.0f || !object) return;
    m_interactionTime = seconds;
    m_interactionObjectId = object->GetID();
    InterActionManager::GetInstance().StartInteraction(object);
    if (playMotion != 0) m_motionType = kInteractionMotionStart;
    HeadUpDisplay_cl* hud = HeadUpDisplay_cl::Find();
    // The interaction is already running at this point; without a HUD only its display is left
    // out.
    if (!hud) return;
    hud->SetCrossHairType(HeadUpDisplay_cl::kCrossHairInteracting);
    // Fractions of a millisecond are cut off before the extra is added: 2.5 s gives 2500 + 100 =
    // 2600.
    hud->StartInteractionGauge(static_cast<uint32_t>(static_cast<int32_t>(seconds * 1000.0f) + kGaugeExtraMs));
}

// The sound system must not go on listening from a player that has left.
CMyPlayer::~CMyPlayer()
{
    VFmodManager& sound = VFmodManager::GlobalManager();
    // The comparison keeps a listener that something else has set in the meantime.
    if (sound.GetListenerObject() == m_listenerObject.GetPtr()) sound.SetListenerObject(nullptr);
}

void CMyPlayer::ResumeAfterDirecting()
{
    // Without a pause to undo, charging input stays as it is.
    if (!m_pausedByDirecting) return;
    m_pausedByDirecting = 0;
    m_chargingInput = 1;
}

void CMyPlayer::SetEnableInputProcess(bool enable)
{
    CDebugLog::GetInstance()->ShowLog(1, "CMyPlayer::SetEnableInputProcess bEnable : %s", enable ? "TRUE" : "FALSE");
    if (enable)
        m_inputLockBits &= ~kInputLockDisabled;
    else
        m_inputLockBits |= kInputLockDisabled;
}

void CMyPlayer::OnActivateScene()
{
    ++m_sceneActivations;
    SetEnableInputProcess(true);
}

int32_t CMyPlayer::StartWinPose()
{
    m_playingWinPose = true;
    return 1;
}
