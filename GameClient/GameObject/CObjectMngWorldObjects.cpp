// The object manager's special world objects: record-card summons, the stalls of players who run a personal
// shop, social items placed by players and gacha displays, each in a map of its own; and the two proximity
// tests of stalls and social items.
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/Player/LocalPlayerWorldInteractions.h"
#include "GameClient/GameObject/CObjectMng.h"

#include "GameClient/Action/CMySkillList.h"
#include "GameClient/GameObject/World/CAkashicObject.h"
#include "GameClient/GameObject/World/CGachaEffectObject.h"
#include "GameClient/GameObject/World/CPersonalShopObject.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/GameObject/World/CSocialItemObject.h"
#include "GameClient/GameObject/IObjectPresentationHost.h"
#include "GameClient/GameObject/Character/CharacterComponents.h"
#include "GameClient/GameObject/Character/MotionType.h"
#include "GameClient/GameObject/ObjectIdentity.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/Text/UIText.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/GamePlugin/AnimationTriggerDetectorComponent.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/Physics/vHavokCharacterController.h"

#include <string>

namespace
{
// The first two arguments of SetupPhysicsAndBound for summons, stalls and social items;
// kBoundThird is the third. Gacha displays set up no bound here.
constexpr float kBoundSize = 10.0f;
constexpr float kBoundThird = 1.0f;
constexpr float kStallRange = 300.0f;
constexpr float kLandingRange = 200.0f;
constexpr uint8_t kTurnAtOnce = 1;
} // namespace

// ---- record-card summons ----

CAkashicObject* CObjectMng::CreateAkashicObject(const hkvVec3& position, uint32_t objectId, uint32_t recordId,
                                                const char* name)
{
    // An id that is already present is moved instead of created again, and the record id and name
    // passed in are then ignored. The move goes through the physics controller, so a summon
    // without one is returned where it stands.
    if (CAkashicObject* existing = GetAkashicObject(objectId))
    {
        if (vHavokCharacterController* controller = existing->GetPhysicsControl()) controller->SetPosition(position);
        return existing;
    }
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Akashic_Records* record = tables->FindAkashicRecords(recordId);
    // Two lookups in a row: the record id gives the record, and the first entry of its f14_16
    // gives the parts row. A missing record leaves parts null, so the one check below covers both
    // and record can be used freely after it.
    const tb_Akashic_Parts* parts = record ? tables->FindAkashicParts(record->f14_16[0]) : nullptr;
    if (!parts) return nullptr;
    // A null or empty name falls back to the UI text of the record's nameTextId.
    const std::string shownName =
        name && *name ? std::string(name) : WideToStdString(GetUIString(record->nameTextId).c_str());
    auto* summon = CreateWorldEntity<CAkashicObject>("CAkashicObject", position, objectId);
    if (!summon) return nullptr;
    summon->SetRecord(record);
    summon->InitialObjectInfo(objectId, static_cast<int32_t>(recordId), shownName.c_str());
    // One base name from the record yields both component files: a base of "abc" gives
    // "FXs\abc.XML" and "Character\ActionData\abc".
    const std::string base = WideToStdString(record->f17.c_str());
    AddCharacterComponents(*summon, {"FXs\\" + base + ".XML", "Character\\ActionData\\" + base});
    summon->EquipAkashicParts();
    summon->SetupPhysicsAndBound(kBoundSize, kBoundSize, kBoundThird);
    summon->SetCollisionEnable(0);
    summon->SetLightInfluenceBitMask(1);
    summon->SetResourceIndex(static_cast<int32_t>(recordId));
    summon->SetupAnimationSet(WideToStdString(parts->texts[1].c_str()));
    // Every early return lies above this call, so a summon that could not be created is never
    // appended.
    AppendEntity(objectId, summon);
    summon->SetLocationPos(position);
    InitParticles(*summon);
    ApplyShadowOption(*summon);
    return summon;
}

CAkashicObject* CObjectMng::GetAkashicObject(uint32_t objectId) const
{
    return FindFiled(m_mapAkashicObject, objectId);
}

bool CObjectMng::DestroyAkashicObject(uint32_t objectId)
{
    // The skill list is told first, while the id still leads to the object; after DestroyFiled
    // there would be no pointer left to hand over. An unknown id skips this step and only gets
    // DestroyFiled's answer.
    if (const CAkashicObject* summon = GetAkashicObject(objectId)) CMySkillList::GetInstance().ForgetMover(summon);
    return DestroyFiled(m_mapAkashicObject, objectId);
}

// ---- personal shop stalls ----

CPersonalShopObject* CObjectMng::CreatePersonalShopObject(const hkvVec3& position, uint32_t ownerId, uint32_t tableId,
                                                          const char* model, const char* name)
{
    // Stalls are kept by their owner's player id, so a player has at most one. A second call for
    // the same owner moves the stall and leaves its model and name as they were.
    if (CPersonalShopObject* existing = GetPersonalShopObject(ownerId))
    {
        existing->SetPosition_ForLua(position);
        return existing;
    }
    auto* stall = CreateWorldEntity<CPersonalShopObject>("CPersonalShopObject", position, ownerId);
    if (!stall) return nullptr;
    stall->InitialObjectInfo(ownerId, static_cast<int32_t>(tableId), name);
    // The model file serves as model and animation file.
    CGachaEffectObject::SetMoverMeshData(*stall, model, model);
    stall->SetupPhysicsAndBound(kBoundSize, kBoundSize, kBoundThird);
    stall->SetCollisionEnable(1);
    stall->SetLocationPos(position);
    AppendEntity(ownerId, stall);
    // IsNearPersonalShop reaches stalls through this link on the owner. An owner who is not in
    // m_mapPlayer is passed over, and the stall is still returned.
    if (const auto owner = m_mapPlayer.find(ownerId); owner != m_mapPlayer.end())
        owner->second->Links().SetPersonalShopID(ownerId);
    return stall;
}

bool CObjectMng::IsNearPersonalShop() const
{
    const CPlayer* me = GetMyPlayer();
    if (!me) return false;
    // The walk goes over players and follows each one's link to a stall, not over the stalls
    // themselves. No owner is left out, so the local player's own stall counts too if that player
    // is in the map.
    for (const auto& [id, player] : m_mapPlayer)
    {
        if (!player->Links().HasPersonalShop()) continue;
        const CPersonalShopObject* stall = GetPersonalShopObject(player->Links().GetPersonalShopID());
        // A link may name a stall that is not there, hence the null test. The distance is measured
        // in all three axes and the limit is inclusive: 300 units away is near, 301 is not.
        if (stall && (stall->GetPosition() - me->GetPosition()).getLength() <= kStallRange) return true;
    }
    return false;
}

// ---- social items ----

CSocialItemObject* CObjectMng::CreateSocialItemObject(SocialItemPlacement record)
{
    // Done before record.position is read, so an existing item and a new one are placed from the
    // same value. The record is a by-value copy, which keeps the caller's placement unchanged.
    if (const CPlayer* me = GetMyPlayer()) me->CheckLandZPos(record.position, kLandingRange, 0.0f);
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Social_Item* row = tables->FindSocialItem(record.socialItemId);
    // Without a social item row nothing happens, not even the move of an item already placed. A
    // missing tb_Item row is milder: the object just gets an empty name.
    if (!row) return nullptr;
    const tb_Item* item = tables->GetItem(record.itemId);
    const std::string name = item ? ItemDisplayName(*item) : std::string();
    if (CSocialItemObject* existing = GetSocialItemObject(record.objectId))
    {
        existing->SetPosition_ForLua(record.position);
        return existing;
    }
    auto* placed = CreateWorldEntity<CSocialItemObject>("CSocialItemObject", record.position, record.objectId);
    if (!placed) return nullptr;
    placed->InitialObjectInfo(record.objectId, record.socialItemId, name.c_str());
    const std::string actionData = "Character\\ActionData\\" + WideToStdString(row->actionDataFile.c_str());
    placed->AddComponent(new AnimationTriggerDetectorComponent(actionData.c_str()));
    placed->SetModel(WideToStdString(row->modelName.c_str()).c_str());
    placed->SetupPhysicsAndBound(kBoundSize, kBoundSize, kBoundThird);
    placed->GetPhysicsControl()->NoUpdateOwner();
    placed->SetCollisionEnable(0);
    placed->ChangeMotion(eMotion_Spawn, 1, 1);
    placed->SetHome(record.position, record.yaw);
    placed->SetLocationPos(record.position);
    placed->SetDestYawMode(record.yaw, kTurnAtOnce);
    AppendEntity(record.objectId, placed);
    return placed;
}

CSocialItemObject* CObjectMng::GetSocialItemObject(uint32_t objectId) const
{
    return FindFiled(m_mapSocialItemObject, objectId);
}

const CSocialItemObject* CObjectMng::FindSocialItemBySocialId(uint32_t socialItemId) const
{
    // The map is keyed by object id, so finding a social item id takes a linear search. Several
    // objects may share one social item id; the first in map order is returned.
    for (const auto& [objectId, item] : m_mapSocialItemObject)
        if (item && item->GetSocialItemId() == socialItemId) return item.GetPtr();
    return nullptr;
}

bool CObjectMng::DestroySocialItemObject(uint32_t objectId)
{
    // The local player's own item is on the map while it stands.
    const CSocialItemObject* item = GetSocialItemObject(objectId);
    IObjectPresentationHost* host = IObjectPresentationHost::Get();
    // The icon goes before the object is destroyed, because the host is handed the object itself.
    // Items of other owners skip this, as does a run without a presentation host.
    if (item && host && item->m_uOwnerID == GetMyPlayerID()) host->RemoveMapIcon(*item);
    return DestroyFiled(m_mapSocialItemObject, objectId);
}

void CObjectMng::DestroyAllSocialItemObject()
{
    // The local player's use of an item ends with the items, and its window with it.
    if (CMyPlayer* me = m_spMyPlayer.GetPtr())
    {
        if (IObjectPresentationHost* host = IObjectPresentationHost::Get()) host->CloseSocialItemWindow();
        me->WorldInteractions().EndSocialItemUse(0, 1);
        me->ResetMotionState();
    }
    // Cleared whether or not there is a local player, unlike the steps above.
    m_vecSocialAction.clear();
    m_dwMySocialItemID = 0;
    // The map is emptied before any entity is removed, so a lookup made during the removals finds
    // no half-removed item. The local copy holds the entries until the loop is done.
    const auto items = std::exchange(m_mapSocialItemObject, {});
    NoteFilingChange();
    for (const auto& [id, item] : items)
    {
        // Dropped per id, so no destroy request stays behind for an object that this loop has
        // already removed.
        ForgetDestroyRequest(id);
        RemoveFromEngine(item.GetPtr());
    }
}

bool CObjectMng::IsNearSocialItem(const hkvVec3& position, float margin) const
{
    for (const auto& [id, item] : m_mapSocialItemObject)
        if ((item->GetPosition() - position).getLength() < item->m_fUseRadius + margin) return true;
    return false;
}

// ---- gacha displays ----

CGachaEffectObject* CObjectMng::CreateGachaEffectObject(const hkvVec3& position, uint32_t objectId, uint32_t tableId,
                                                        const char* model, const char* name)
{
    if (CGachaEffectObject* existing = GetGachaEffectObject(objectId))
    {
        existing->SetPosition_ForLua(position);
        return existing;
    }
    auto* display = CreateWorldEntity<CGachaEffectObject>("CGachaEffectObject", position, objectId);
    if (!display) return nullptr;
    display->InitialObjectInfo(objectId, static_cast<int32_t>(tableId), name);
    // As with stalls, one file is passed both as model and as animation file.
    CGachaEffectObject::SetMoverMeshData(*display, model, model);
    display->SetLocationPos(position);
    AppendEntity(objectId, display);
    return display;
}

CGachaEffectObject* CObjectMng::GetGachaEffectObject(uint32_t objectId) const
{
    return FindFiled(m_mapGachaEffectObject, objectId);
}

void CObjectMng::DestroyAllGachaEffectObject()
{
    // The same order as for social items: empty the map, note the change once for the whole batch,
    // then remove entity by entity. No player state hangs on these displays here, so nothing has
    // to be ended first.
    const auto displays = std::exchange(m_mapGachaEffectObject, {});
    NoteFilingChange();
    for (const auto& [id, display] : displays)
    {
        ForgetDestroyRequest(id);
        RemoveFromEngine(display.GetPtr());
    }
}
