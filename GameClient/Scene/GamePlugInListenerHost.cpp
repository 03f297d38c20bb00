/*
 * Carries out what the plug-in listener asks of the game: sounds, the camera, the in-game panel,
 * the local player, the other objects, physics and event directions. The methods look up the
 * object or manager they need at the moment of the call and pass the request on, so a target that
 * comes and goes is not held between calls. Where the camera, the panel or the local player is
 * missing, the request is dropped silently, and the Has methods let the listener ask first.
 */
#include "GameClient/Scene/GamePlugInListenerHost.h"

#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Manager/EventDirectionManager.h"
#include "GameClient/System/GameSoundSystem.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/Engine/VisionApp.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/VDirectingOfEntityComponent.h"
#include "Platform/Physics/vHavokPhysicsModule.h"
#include "Platform/Sound/VFmodManager.h"

namespace
{
// What a hidden NPC does: it fades from opaque to clear over half a second.
constexpr float kNpcFadeSeconds = 0.5f;

// Works on maps from id to object and skips entries that hold no object.
template <class Objects> void SetAllVisible(const Objects& objects, bool visible)
{
    for (const auto& [id, object] : objects)
        if (object) object->SetVisiblePlayer(visible ? 1 : 0);
}
} // namespace

GamePlugInListenerHost& GamePlugInListenerHost::GetInstance()
{
    // Built on the first call and kept until the program ends, so the pointer a scene gives its
    // listener stays valid.
    static GamePlugInListenerHost instance;
    return instance;
}

// The sound system keeps no voice category or dialog projects apart: a voice is a positioned event.
bool GamePlugInListenerHost::PlayVoiceAt(const std::string& project, const std::string& event, const hkvVec3& position)
{
    return PlayEventAt(project, event, position);
}

bool GamePlugInListenerHost::PlayEventAt(const std::string& project, const std::string& event, const hkvVec3& position)
{
    // The result is reduced to whether there was an event: null from the sound system becomes
    // false.
    return GameSoundSystem::GetInstance().PlayEventAt(project.c_str(), event.c_str(), position) != nullptr;
}

void GamePlugInListenerHost::SetDirectingSoundEvent(VTypedObject* component, const std::string& event)
{
    // This test is what makes the static_cast below valid: a component of another type is logged
    // and left alone. The component itself must not be null.
    if (!component->IsOfType(VDirectingOfEntityComponent::GetClassTypeId()))
    {
        CDebugLog::GetInstance()->ShowLog(0, "GamePlugInListenerHost::SetDirectingSoundEvent>> no directing for %s",
                                          event.c_str());
        return;
    }
    VFmodEvent* started = VFmodManager::GlobalManager().FindEventByKey(event);
    // If no event is found under the key, the component keeps the sound event it had.
    if (!started) return;
    auto* directing = static_cast<VDirectingOfEntityComponent*>(component);
    directing->SetSoundEvent(started);
    // The link goes both ways: the component is given its event, and the event is given the
    // component as its owner.
    started->SetOwnerLink(directing);
}

void GamePlugInListenerHost::StopEvent(const std::string& event)
{
    VFmodManager::GlobalManager().StopEvent(event);
}

float GamePlugInListenerHost::GetBGSoundVolume() const
{
    return COptionManager::GetInstance().GetBGSoundVolume();
}

void GamePlugInListenerHost::ChangeBGM(const std::string& event, float volume)
{
    GameSoundSystem::GetInstance().ChangeBGM(event.c_str(), volume, event.c_str(), GameSoundSystem::kBGMCreationFlag);
}

bool GamePlugInListenerHost::HasLogicCamera() const
{
    return CLogicCamera_cl::GetMainCamera() != nullptr;
}

void GamePlugInListenerHost::PlaceCamera(const hkvVec3& eye, const hkvVec3& target)
{
    if (CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera())
    {
        // The direction of view follows from the two points, so both are set in the same call.
        camera->m_vEyePos = eye;
        camera->m_vTargetPos = target;
    }
}

void GamePlugInListenerHost::SetCameraInputEnabled(bool enabled)
{
    if (CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera()) camera->SetInputCameraEnabled(enabled);
}

bool GamePlugInListenerHost::HasInGamePanel() const
{
    return GetInGamePanel() != nullptr;
}

void GamePlugInListenerHost::SetInGamePanelVisible(bool visible)
{
    InGamePanel_cl* panel = GetInGamePanel();
    if (!panel) return;
    panel->SetVisible(visible);
    // The cross-hair is switched along with the panel; a panel without a HUD just skips this step.
    if (HeadUpDisplay_cl* hud = panel->Find<HeadUpDisplay_cl>()) hud->SetCrossHairVisible(visible);
}

bool GamePlugInListenerHost::HasMyPlayer() const
{
    return CObjectMng::FindMyPlayer() != nullptr;
}

void GamePlugInListenerHost::StopMyPlayer()
{
    if (CMyPlayer* player = CObjectMng::FindMyPlayer()) player->StopMoving();
}

void GamePlugInListenerHost::SetMyPlayerInputEnabled(bool enabled)
{
    if (CMyPlayer* player = CObjectMng::FindMyPlayer()) player->SetEnableInputProcess(enabled ? 1 : 0);
}

void GamePlugInListenerHost::SetMyPlayerVisible(bool visible)
{
    if (CMyPlayer* player = CObjectMng::FindMyPlayer()) player->SetVisiblePlayer(visible ? 1 : 0);
}

void GamePlugInListenerHost::AddAlphaObject(int32_t objectId)
{
    CMyPlayer* player = CObjectMng::FindMyPlayer();
    // The listener's id is signed and the lookup's is not, so -1 would be looked up as 4294967295.
    // Both the player and the object have to exist for the call to do anything.
    const CMoverEx* object = CObjectMng::FindMover(static_cast<uint32_t>(objectId));
    if (player && object) player->AddAlphaObject(object);
}

bool GamePlugInListenerHost::IsEntity(const VTypedObject* object) const
{
    return dynamic_cast<const VisBaseEntity_cl*>(object) != nullptr;
}

void GamePlugInListenerHost::RemoveAlphaObject(VTypedObject* entity)
{
    CMyPlayer* player = CObjectMng::FindMyPlayer();
    // The cast gives null for an object that is no entity, and that null is passed on; IsEntity
    // makes the same test and can be asked first.
    if (player) player->RemoveAlphaObject(dynamic_cast<const VisBaseEntity_cl*>(entity));
}

// The application's physics module is the process-wide one, there while the application is.
bool GamePlugInListenerHost::HasPhysicsModule() const
{
    return Vision::GetApplication() != nullptr;
}

void GamePlugInListenerHost::SetPhysicsPanelFlag(bool set)
{
    vHavokPhysicsModule::GetInstance().SetPanelFlag(set);
}

void GamePlugInListenerHost::SetMonstersVisible(bool visible)
{
    if (const CObjectMng* objects = CObjectMng::GetInstance()) SetAllVisible(objects->GetMonsters(), visible);
}

// Takes no flag, unlike the calls for monsters and players: it hides the NPCs and has no way to
// bring them back.
void GamePlugInListenerHost::HideNpcs()
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects) return;
    for (const auto& [id, npc] : objects->GetNpcs())
    {
        if (!npc) continue;
        npc->SetShow(false);
        npc->SetAlphaFade(1.0f, 0.0f, kNpcFadeSeconds, 0);
    }
}

void GamePlugInListenerHost::RefreshNpcQuestIcons()
{
    if (const CObjectMng* objects = CObjectMng::GetInstance())
        for (const auto& [id, npc] : objects->GetNpcs())
            if (npc) npc->RefreshQuestMark();
}

void GamePlugInListenerHost::SetOtherPlayersVisible(bool visible)
{
    if (const CObjectMng* objects = CObjectMng::GetInstance()) SetAllVisible(objects->GetPlayers(), visible);
}

void GamePlugInListenerHost::UpdateWeaponVisibility(VTypedObject* character)
{
    // A character of another type, or null, is passed over.
    if (auto* mover = dynamic_cast<CMoverEx*>(character)) mover->UpdateWeaponVisibility();
}

void GamePlugInListenerHost::SetBusyCell(int32_t value)
{
    // The value goes into the user lock of the one CGeneral instance, so it replaces whatever was
    // set there before.
    CGeneral::GetInstance()->m_iUserLock = value;
}

void GamePlugInListenerHost::MarkDirectionActive(int32_t value)
{
    EventDirectionManager::GetInstance().SetMessageDirection(value);
}

void GamePlugInListenerHost::StopDirection(int32_t kind)
{
    EventDirectionManager::GetInstance().StopDirection(kind);
}
