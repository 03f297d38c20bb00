// The object manager's scene transitions: what happens before the world manager changes the scene, the reset
// once a district or maze has loaded, placing everything on the ground when the play scene becomes active,
// and the forced visibility of every character while a cut-scene holds the player.
#include "GameClient/GameObject/CObjectMng.h"

#include "GameClient/Action/CMySkillList.h"
#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Camera/CameraLookAtInputModifier.h"
#include "GameClient/GameObject/World/CAkashicObject.h"
#include "GameClient/GameObject/World/CDropObject.h"
#include "GameClient/GameObject/World/CInteractiveObject.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/GameObject/World/CSocialItemObject.h"
#include "GameClient/GameObject/ObjectIdentity.h"
#include "GameClient/Manager/EventDirectionManager.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/UI/Map/CMapDataManager.h"
#include "GameClient/UI/Map/MapIconLists.h"
#include "Platform/GamePlugin/AnimationTriggerDetectorComponent.h"
#include "Platform/GamePlugin/VEventBox.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/Physics/vHavokCharacterController.h"

namespace
{
constexpr int32_t kQuestIconOnShow = 3;
// The map icons of the old scene's things; the party's stay.
constexpr int32_t kSceneIconLayers[] = {MapIconLayer_Npc,         MapIconLayer_Portal,      MapIconLayer_QuestMain,
                                        MapIconLayer_QuestSub,    MapIconLayer_QuestHelper, MapIconLayer_QuestRepeat,
                                        MapIconLayer_QuestLink,   MapIconLayer_QuestObject, MapIconLayer_Spawn,
                                        MapIconLayer_Monster,     MapIconLayer_NpcProtect};

// The character's particle components and its body, shown or hidden together.
void ForceShown(CMoverEx& mover, bool show)
{
    mover.ForcedComponentParticleVisible(show);
    mover.SetVisiblePlayer(show ? 1 : 0);
    // Summons still being called follow their summoner.
    mover.Summons().SetSummonsVisibleWhileSummoning(mover, show);
}

// A world object without a character controller stands on the ground found near it, when there is some.
void PlaceEntityOnGround(VisObject3D_cl& entity)
{
    hkvVec3 position = entity.GetPosition();
    if (GameWorldManager::GetInstance().GetGroundHeight(position, CObjectMng::kGroundSearchRange))
        entity.SetPosition(position);
}
// The camera's modifiers forget the objects of the old scene. The local player stays through the reset, so a
// camera that followed its character goes on following it (a scene that pointed the camera at it before its
// world had finished loading keeps it so).
void NotifyCameraOfReset(CPlayer* character)
{
    CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera();
    if (!camera) return;
    const auto* lookAt = camera->GetModifierAs<CameraLookAtInputModifier>(CAMERA_MODIFIER_LOOKAT_INPUT);
    const bool followsMe = character && lookAt && lookAt->GetFollowTarget() == character;
    camera->NotifyObjectsCleared();
    if (followsMe) camera->SetFollowTarget(character, character->GetClassId(), false);
}
// What a directing the character took part in leaves behind: a running attack, its skill video and its summons.
void ResetAfterDirecting(CMoverEx& character)
{
    character.CancelAttackMotion();
    if (character.Display().StopSkillVideo())
        EventDirectionManager::GetInstance().StopDirection(EventDirectionManager::kVideo);
    character.Summons().FadeOutSummons(true);
}
} // namespace

void CObjectMng::PrepareSceneChange()
{
    AnimationTriggerDetectorComponent::OnBeforeSceneChange();
    if (m_spMyPlayer)
    {
        m_spMyPlayer->StopMoving();
        if (CPlayer* character = GetMyPlayer()) character->MoveingValueClear();
    }
    DestroyAllInteractiveObjects();
    m_vecClipIgnoreMonster.clear();
}

void CObjectMng::ResetSceneObjects()
{
    NotifyCameraOfReset(GetMyPlayer());
    if (CPlayer* character = GetMyPlayer())
    {
        character->SceneChanged();
        character->ResetWorldState();
    }
    m_listDespawnNpc.clear();
    m_listDespawnMonster.clear();
    ClearProjectionTiles();
    ClearChains(true);
    DestroyAllMonster();
    DestroyAllNpc();
    DestroyAllInteractiveObjects();
    DestroyAllGachaEffectObject();
    for (const int32_t layer : kSceneIconLayers)
        CMapDataManager::GetInstance().ClearMapIcons(layer);
    RemoveOtherPlayersForSceneReset();
    for (const VEventBox* portal : VGamePlugInSceneManager::GetInstance().GetSortedEventBoxes(VEventBox::kPortal))
        CMapDataManager::GetInstance().AddMapIcon(*portal);
    CancelPlayerLoadings();
}

// The other players of the old scene go without the rest of a player's removal: the server announces the
// players of the new one afresh.
void CObjectMng::RemoveOtherPlayersForSceneReset()
{
    const auto players = std::exchange(m_mapPlayer, {});
    NoteFilingChange();
    for (const auto& [id, player] : players)
    {
        CMySkillList::GetInstance().ForgetMover(player.GetPtr());
        ForgetDestroyRequest(id);
        RemoveFromEngine(player.GetPtr());
    }
}

void CObjectMng::ResetObjectStates()
{
    m_fCellUpdateTime = 0.0f;
    m_fNpcTimer = 0.0f;
    m_fMonsterTimer = 0.0f;
    m_fPlayerTimer = 0.0f;
    m_fVisibilityTimer = 0.0f;
    m_bFriendCandidate = false;
    m_bPartyCandidate = false;
}

bool CObjectMng::PlaceOnGround(CMover& mover)
{
    vHavokCharacterController* controller = mover.GetPhysicsControl();
    if (!controller) return false;
    hkvVec3 position = controller->GetPosition();
    if (!GameWorldManager::GetInstance().GetGroundHeight(position, CObjectMng::kGroundSearchRange)) return false;
    controller->SetPosition(position);
    // What the physics step does for a controller that carries its owner.
    if (controller->GetUpdateOwner()) controller->UpdateOwner();
    mover.SetCreatePos(position);
    return true;
}

void CObjectMng::PlaceAllOnGround()
{
    if (CPlayer* character = GetMyPlayer()) PlaceOnGround(*character);
    for (const auto& [id, player] : m_mapPlayer)
        PlaceOnGround(*player);
    for (const auto& [id, monster] : m_mapMonster)
        PlaceOnGround(*monster);
    for (const auto& [id, npc] : m_mapNpc)
        PlaceOnGround(*npc);
    PlaceEntitiesOnGround();
}

void CObjectMng::PlaceEntitiesOnGround()
{
    for (const auto& [serial, drop] : m_mapDropObject)
        PlaceEntityOnGround(*drop);
    for (const auto& [id, interactive] : m_mapInteractiveObject)
        PlaceEntityOnGround(*interactive);
    for (const auto& [id, item] : m_mapSocialItemObject)
        PlaceEntityOnGround(*item);
}

void CObjectMng::SetMyPlayerParticlesVisible(bool show)
{
    if (CPlayer* character = GetMyPlayer()) ForceShown(*character, show);
    for (const auto& [id, player] : m_mapPlayer)
        ForceShown(*player, show && !player->IsStatus(OBJ_STATUS_INVISIBLE));
}

void CObjectMng::SetOthersParticlesVisible(bool show)
{
    for (const auto& [id, monster] : m_mapMonster)
        ForceShown(*monster, show);
    for (const auto& [id, npc] : m_mapNpc)
    {
        // An NPC's own shown state, its quest icon and its plate follow too.
        npc->ForcedComponentParticleVisible(show);
        npc->SetShow(show);
        npc->SetVisiblePlayer(show ? 1 : 0);
        npc->Summons().SetSummonsVisibleWhileSummoning(*npc, show);
        // A shown NPC's quest mark is brought up to date with what happened while it was hidden.
        if (show) npc->UpdateQuestIcon(kQuestIconOnShow);
    }
    for (const auto& [id, summon] : m_mapAkashicObject)
        ForceShown(*summon, show);
}

void CObjectMng::HideMyPlayerSummons()
{
    if (CPlayer* character = GetMyPlayer()) ResetAfterDirecting(*character);
    for (const auto& [id, player] : m_mapPlayer)
        ResetAfterDirecting(*player);
}
