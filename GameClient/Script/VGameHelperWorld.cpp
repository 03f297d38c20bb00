// The helper's services on the world: spawn boxes, despawning NPCs and monsters, interaction boxes, the
// follow camera and the background music.
#include "GameClient/Script/VGameHelper.h"

#include <string>

#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Camera/CameraLookAtInputModifier.h"
#include "GameClient/Camera/CameraShake.h"
#include "GameClient/GameObject/World/CInteractiveObject.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/System/GameSoundSystem.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "Platform/Engine/VisBaseEntity_cl.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/GamePlugin/VInterActionBox.h"
#include "Platform/GamePlugin/VMonsterSpawnBox.h"

namespace
{
CameraLookAtInputModifier* FollowCamera()
{
    CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera();
    return camera ? camera->GetModifierAs<CameraLookAtInputModifier>(CAMERA_MODIFIER_LOOKAT_INPUT) : nullptr;
}

// Dies in the motion of the named animation, or in the despawn motion when it has none of that name.
void DieWithAnimation(CMoverEx& mover, const std::string& animation)
{
    const int32_t key = mover.GetAnimIndex(animation);
    const MotionType motion = key != -1 ? mover.AnimKeyToMotion(key) : VGameHelper::kDespawnMotion;
    mover.Die(motion, 0);
}

template <class Object, class Row>
Object* FindByTableId(const std::map<uint32_t, VSmartPtr<Object>>& objects, int32_t tableId, const Row* (Object::*row)() const)
{
    for (const auto& [id, object] : objects)
    {
        const Row* record = object ? (object.GetPtr()->*row)() : nullptr;
        if (record && static_cast<int32_t>(record->id) == tableId) return object.GetPtr();
    }
    return nullptr;
}
} // namespace

void VGameHelper::SetMuteBGSound(bool mute)
{
    GameSoundSystem::GetInstance().SetMuteBGM(mute);
}

VisBaseEntity_cl* VGameHelper::CreateEntity(const hkvVec3& position, const char* className, const char* modelFile,
                                            const char* objectKey, const char* properties)
{
    VisBaseEntity_cl* entity =
        Vision::Game.CreateEntity(className ? className : kDefaultEntityClass, position, modelFile, properties);
    if (entity && objectKey) entity->SetObjectKey(objectKey);
    return entity;
}

void VGameHelper::SetIgnoreGravity(VisBaseEntity_cl* entity, bool ignore)
{
    auto* mover = dynamic_cast<CMoverEx*>(entity);
    if (mover) mover->SendMoverMessage(ignore ? 1 : 0, ignore ? 0.0f : 1.0f);
}

void VGameHelper::ExecuteSpawnBox(int32_t boxId)
{
    CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects) return;
    for (const VMonsterSpawnBox* box : VGamePlugInSceneManager::GetInstance().GetSortedMonsterSpawnBoxes())
    {
        if (box->GetID() != boxId) continue;
        CMoverEx* spawned = objects->SpawnFromSpawnBox(
            static_cast<uint8_t>(box->GetMonsterBoxType1()), static_cast<int32_t>(box->GetSlot(0).monsterId),
            box->GetPosition(), box->GetRotation().x, box->GetWaypoint(), box->GetSectorID());
        if (!spawned) return;
        if (!box->GetSpawnActionName().empty()) spawned->PlaySequenceByName(box->GetSpawnActionName(), 1);
        spawned->SetObjectKey(box->GetMonsterObjectKey());
        return;
    }
}

void VGameHelper::SetCameraDistance(int32_t distance)
{
    if (CameraLookAtInputModifier* follow = FollowCamera()) follow->SetCameraDistance(static_cast<float>(distance));
}

void VGameHelper::SetCameraHeightOffset(int32_t offset)
{
    if (CameraLookAtInputModifier* follow = FollowCamera()) follow->SetCameraHeightOffset(static_cast<float>(offset));
}

void VGameHelper::SetCameraShaking(float duration, float period, float amplitude)
{
    CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera();
    auto* shake = camera ? camera->GetModifierAs<CameraShake>(CAMERA_MODIFIER_SHAKE) : nullptr;
    if (!shake) return;
    shake->m_fPeriod = period;
    shake->m_fAmplitude = amplitude;
    shake->Start(duration);
}

void VGameHelper::ShowInteractionBox(int32_t boxId, bool show)
{
    for (VEventBox* box : VGamePlugInSceneManager::GetInstance().GetSortedEventBoxes(VEventBox::kInteraction))
        if (auto* interaction = dynamic_cast<VInterActionBox*>(box); interaction && interaction->GetID() == boxId)
            interaction->Show(show);
    CObjectMng* objects = CObjectMng::GetInstance();
    CInteractiveObject* object = objects ? objects->GetInteractiveObject(static_cast<uint32_t>(boxId)) : nullptr;
    if (object) object->SetVisiblePlayer(show);
}

bool VGameHelper::DespawnNPC(int32_t tableId, const char* animation)
{
    CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects) return false;
    CNpc* npc = FindByTableId(objects->GetNpcs(), tableId, &CNpc::GetNpcRow);
    if (!npc)
    {
        // One that has not appeared yet never will.
        objects->AddDespawnNpc(static_cast<uint32_t>(tableId));
        return false;
    }
    npc->SetShow(false);
    const std::string name = animation ? animation : "";
    if (name.empty())
        objects->DestroyNpc(npc->GetID());
    else
        DieWithAnimation(*npc, name);
    return true;
}

bool VGameHelper::DespawnMonster(int32_t tableId, const char* animation)
{
    CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects) return false;
    CMonster* monster = FindByTableId(objects->GetMonsters(), tableId, &CMonster::GetRow);
    if (!monster)
    {
        objects->AddDespawnMonster(static_cast<uint32_t>(tableId));
        return false;
    }
    const std::string name = animation ? animation : "";
    if (name.empty())
        objects->DestroyMonster(monster->GetID());
    else
        DieWithAnimation(*monster, name);
    return true;
}
