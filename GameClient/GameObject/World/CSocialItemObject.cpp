/*
 * Keeps a placed social item in its spot, tracks who uses it and plays its effects and sounds.
 * SetSocialItemInfo fills in the ids and users that the join checks read, and the table row found
 * by the item id supplies limits, effects and sound names. Each frame ThinkFunction passes the
 * frame time to UpdateUse, which runs down the countdown that EndUse starts and finally queues the
 * object for destruction. One sound event is held at a time, and the FMOD callback clears it when
 * it ends.
 */
#include "GameClient/GameObject/World/CSocialItemObject.h"

#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/FrameClock.h"
#include "GameClient/Manager/InterActionManager.h"
#include "GameClient/Network/Records/FeatureRecords.h"
#include "GameClient/System/GameSoundSystem.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/Text/UIText.h"
#include "Platform/Engine/VActionManager.h"
#include "Platform/Engine/VisInput.h"
#include "Platform/Engine/VisParticle.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/Sound/VFmodEvent.h"
#include "Platform/Sound/VFmodManager.h"

#include <algorithm>
#include <cmath>

V_IMPLEMENT_DYNCREATE(CSocialItemObject, CMoverEx, &Vision::GetEngineModule())

CSocialItemObject::CSocialItemObject()
{
    Interaction().SetManagerKind(InterActionManager::kKindSocialItem);
    // Paired with the removal in the destructor; without that the sound manager would call into a
    // destroyed object.
    VFmodManager::GlobalManager().OnEventCallback += this;
}

CSocialItemObject::~CSocialItemObject()
{
    // Unregistered first, so that stopping the sound below cannot call back into an object that is
    // being torn down.
    VFmodManager::GlobalManager().OnEventCallback -= this;
    StopSoundEvent();
    EndParticleEffect(m_spStartEffect);
    EndParticleEffect(m_spEndEffect);
}

void CSocialItemObject::SetModel(const char* model)
{
    // The item's model file also holds its animations.
    if (!model || !*model) return;
    SetMeshData(model, model, 1);
    // Must follow SetMeshData, as it works on the mesh just set.
    CharacterEquipmentModels::ResetMeshSurfaces(GetMesh());
}

const tb_Social_Item* CSocialItemObject::FindRow() const
{
    return GameTableManager::GetInstance()->FindSocialItem(m_uSocialItemId);
}

void CSocialItemObject::SetSocialItemInfo(const STSocialItemInfo& info)
{
    m_uOwnerID = static_cast<uint32_t>(info.value2);
    m_uThirdValue = static_cast<uint32_t>(info.value3);
    m_uSocialItemId = static_cast<uint16_t>(info.value4);
    m_iRemainingMs = info.value5;
    // The list is replaced, not merged, so a player absent from the new record is no longer a
    // user.
    m_users.assign(info.values.begin(), info.values.end());
    // FindRow looks up by m_uSocialItemId, so the id has to be stored first. Without a row the
    // radius and capacity keep their former values.
    const tb_Social_Item* row = FindRow();
    if (!row) return;
    m_fUseRadius = static_cast<float>(row->size[0] / 2);
    m_byMaxUsers = row->maxUsers;
}

bool CSocialItemObject::IsUser(uint32_t playerId) const
{
    return std::find(m_users.begin(), m_users.end(), playerId) != m_users.end();
}

bool CSocialItemObject::CanJoin(uint32_t playerId) const
{
    if (IsUser(playerId)) return false;
    if (playerId == m_uOwnerID) return true;
    // The owner's entry in the list is made up for by one extra place. With a maximum of 4, a list
    // that includes the owner may grow to 5, and one without the owner to 4. The owner has already
    // been let in above, even when the list is full.
    const size_t limit = m_byMaxUsers + (IsUser(m_uOwnerID) ? 1u : 0u);
    return m_users.size() < limit;
}

int32_t CSocialItemObject::GetOtherUserCount() const
{
    return static_cast<int32_t>(std::count_if(m_users.begin(), m_users.end(),
                                              [this](uint32_t id) { return id != m_uOwnerID; }));
}

// ---- effects and sounds ----

VisParticleEffect_cl* CSocialItemObject::CreateEffectAt(const char16_t* file, int16_t offset)
{
    // An empty name skips the load and ends like a failed one: a log entry and a null result.
    const std::string name = WideToStdString(file);
    VisParticleEffectFile_cl* effectFile =
        name.empty() ? nullptr : VisParticleGroupManager_cl::GlobalManager().LoadFromFile(name.c_str());
    // The row's offset moves the effect along every axis alike.
    const float shift = static_cast<float>(offset);
    VisParticleEffect_cl* effect =
        effectFile ? effectFile->CreateParticleEffectInstance(GetPosition() + hkvVec3(shift, shift, shift),
                                                              GetOrientation(), 0, 0)
                   : nullptr;
    if (!effect)
    {
        CDebugLog::GetInstance()->ShowLog(0, "Particle cannot Load : Line : %i, FIle : %s", __LINE__, __FILE__);
        return nullptr;
    }
    effect->SetRemoveWhenFinished(true);
    return effect;
}

void CSocialItemObject::PlayStartEffect()
{
    const tb_Social_Item* row = FindRow();
    if (!row) return;
    // The sound does not depend on the effect: it is played even if the effect could not be
    // created.
    m_spStartEffect = CreateEffectAt(row->startEffect.c_str(), row->startEffectOffset);
    PlaySoundEvent(row->startSoundEvent.c_str());
}

void CSocialItemObject::EndUse()
{
    if (!m_bActive) return;
    m_bActive = 0;
    EndParticleEffect(m_spStartEffect);
    // Without a row there is no end effect or sound, but the item is still hidden and its
    // countdown still starts.
    if (const tb_Social_Item* row = FindRow())
    {
        m_spEndEffect = CreateEffectAt(row->endEffect.c_str(), row->endEffectOffset);
        PlaySoundEvent(row->endSoundEvent.c_str());
    }
    SetVisiblePlayer(0);
    m_fEndCountdown = kEndDelay;
}

void CSocialItemObject::PlaySoundEvent(const char16_t* eventName)
{
    const std::string name = WideToStdString(eventName);
    // The new event takes the place of the one held before, so the end sound replaces the start
    // sound here and the callback then watches for the new one.
    m_spSoundEvent = GameSoundSystem::GetInstance().PlayEventAt(GameSoundSystem::kProject, name.c_str(), GetPosition());
}

void CSocialItemObject::StopSoundEvent()
{
    if (m_spSoundEvent) m_spSoundEvent->Stop();
    m_spSoundEvent = nullptr;
}

// ---- the frame, motions and picking ----

void CSocialItemObject::ChangeMotion(MotionType motion, int32_t reset, int32_t)
{
    // Compares the motion being left with the one requested, so it has to run before the base
    // class switches motions. A stand that follows any motion other than spawn does not replay the
    // effect.
    if (m_sMotion == eMotion_Spawn && motion == eMotion_Stand) PlayStartEffect();
    CMoverEx::ChangeMotion(motion, reset, 1);
}

void CSocialItemObject::ThinkFunction()
{
    if (!GameWorldManager::GetInstance().IsSceneLoaded()) return;
    CMoverEx::ThinkFunction();
    UpdateUse(FrameClock::FrameTime());
}

void CSocialItemObject::UpdateUse(float dt)
{
    // The outer test lets the object be queued only once, since the countdown stays at or below
    // zero afterwards. From 1.0 with frames of 0.4 s it goes 0.6, 0.2, -0.2, and the third frame
    // queues it.
    if (m_fEndCountdown > 0.0f)
    {
        m_fEndCountdown -= dt;
        if (m_fEndCountdown <= 0.0f)
            if (CObjectMng* objects = CObjectMng::GetInstance()) objects->AddDestoryObject(GetID());
    }
    // Held at zero once the time is up. Reaching zero does not end the item here; that is left to
    // EndUse.
    m_iRemainingMs = std::max<int64_t>(0, m_iRemainingMs - static_cast<int64_t>(dt * 1000.0f));
    KeepPlacement();
}

void CSocialItemObject::KeepPlacement()
{
    if ((GetPosition() - m_vHomePos).getLength() > kHomeRange) SetPosition_ForLua(m_vHomePos);
    float difference = std::fabs(GetYaw() - m_fHomeYaw);
    // Takes the shorter way round: yaws of 350 and 10 differ by 340, which becomes 20 and is
    // beyond the tolerance, while 359 and 1 give 2 and are left alone.
    if (difference > 180.0f) difference = 360.0f - difference;
    if (difference > kHomeYawTolerance) SetDestYawMode(m_fHomeYaw, 1);
}

void CSocialItemObject::OnHandleCallback(IVisCallbackDataObject_cl* data)
{
    VFmodManager& sounds = VFmodManager::GlobalManager();
    // The sender is checked before the cast below, because only data from this event is known to
    // be EventCallbackData.
    if (!data || data->m_pSender != &sounds.OnEventCallback) return;
    const auto* event = static_cast<const VFmodManager::EventCallbackData*>(data);
    const bool ended = event->m_iKind == VFmodManager::kCallbackStopped || event->m_iKind == VFmodManager::kCallbackSoundEnded;
    // The manager reports on other objects' events too, so only the one held here is cleared.
    if (ended && event->m_pEvent == m_spSoundEvent.GetPtr()) m_spSoundEvent = nullptr;
}

void CSocialItemObject::OnPicked(int32_t kind)
{
    if (kind != VMouseButton::kKeyCodes[VMouseButton::kLeft] || !IsActive()) return;
    // No id is passed on: which item gets used is decided by the player's own record of what is
    // nearby.
    if (CMyPlayer* me = CObjectMng::FindMyPlayer()) me->Nearby().UseNearbySocialItem();
}
