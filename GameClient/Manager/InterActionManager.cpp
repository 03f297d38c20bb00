/*
 * Keeps the entities the player can pick or use, once in a whole list and once by kind, and finds
 * the one that a line, a position or an event box means. SetupInteractionBoxes creates objects for
 * the scene's interaction boxes and files them through AddEntity; entities leave through
 * RemoveEntity, called directly or by the plug-in's removal callback, which ends in StrikeOff. The
 * traces share m_traceHits, so each one replaces the hits of the one before. PickInteraction
 * remembers a line that met nothing, and every change to the whole list forgets that line.
 */
#include "GameClient/Manager/InterActionManager.h"

#include "GameClient/Core/TypedCast.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/GameObject/World/CInteractiveObject.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/GameObject/World/CSocialItemObject.h"
#include "GameClient/Manager/CQuestMgr.h"
#include "GameClient/Manager/ContentsSnapshot.h"
#include "GameClient/Manager/IContentsUiHost.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "Platform/Engine/KeptInstance.h"
#include "Platform/Engine/VisPlacementChanges.h"
#include "Platform/GamePlugin/CAttachItem.h"
#include "Platform/GamePlugin/GamePlugInCallbacks.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/GamePlugin/VInterActionBox.h"
#include "Platform/OS/TextConvert.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
void Erase(std::vector<VisBaseEntity_cl*>& list, const VisBaseEntity_cl* entity)
{
    // Only addresses are compared, the entity itself is not read. The order of the remaining
    // entries is kept, and a pointer that is not in the list changes nothing.
    list.erase(std::remove(list.begin(), list.end(), entity), list.end());
}

// GetEntities returns a reference, so the empty answer for an invalid kind needs a list that
// outlives the call.
const std::vector<VisBaseEntity_cl*> kNoEntities;
// An object further than this off the way the player faces is not ahead of it (degrees).
constexpr float kFacingHalfAngle = 60.0f;
// The zone kinds of the world resource handler.
constexpr int32_t kDistrictZone = 0;
constexpr int32_t kMazeZone = 1;
// How near a social item whose row gives no radius must be.
constexpr float kDefaultSocialItemRange = 100.0f;

// The yaw difference brought into -180..180.
float WrappedYaw(float difference)
{
    // One turn is added or taken off, which is enough for the difference of two yaws that each lie
    // in -180..180. An object at -170 seen by a player facing 170 gives -340, which becomes 20 and
    // so counts as ahead.
    if (difference > 180.0f) return difference - 360.0f;
    if (difference < -180.0f) return difference + 360.0f;
    return difference;
}

// A quest that an interaction completes: its kind and target kind.
constexpr uint8_t kInteractionQuest = 2;
constexpr uint8_t kInteractionTarget = 4;
// The inventory tab the items of a quest go to.
constexpr int32_t kQuestItemTab = 2;

bool IsWaitingFor(const QuestInfo& quest, uint32_t interactionId)
{
    // A quest without its table row waits for nothing; the row must match in quest kind, target
    // kind and target id together.
    const tb_Quest_Condition* row = quest.record;
    return row && row->questKind == kInteractionQuest && row->targetKind == kInteractionTarget &&
           row->targetId == interactionId;
}

// The quest's first notice items come into the inventory and its second ones leave it; an item counts only
// with its item-script row.
int32_t ItemsGivenBy(const tb_Quest_Condition& row)
{
    // The result is the net number of items and may be negative: three known first items and one
    // known second item give 2, one first and two second give -1. Without the tables it is 0,
    // which HasInventoryRoomFor takes as needing no slot.
    GameTableManager* tables = GameTableManager::GetInstance();
    if (!tables) return 0;
    int32_t count = 0;
    for (const uint32_t itemId : row.firstNoticeItemIds)
        if (tables->FindItemScript(itemId)) ++count;
    for (const uint32_t itemId : row.secondNoticeItemIds)
        if (tables->FindItemScript(itemId)) --count;
    return count;
}

// The enable effect's first (0) or second (3) vector.
hkvVec3 EnableEffectVector(const tb_Interaction_Object& row, size_t first)
{
    // The row stores both vectors in one flat run, so an index of 3 reads the values 3, 4 and 5.
    const auto& values = row.enableEffectVectors;
    return hkvVec3(values[first], values[first + 1], values[first + 2]);
}
} // namespace

InterActionManager& InterActionManager::GetInstance()
{
    return KeptInstance<InterActionManager>::Get();
}

void InterActionManager::Init()
{
    Reset();
    HearRemovals();
}

// Called from Init and again for each attached item that is filed; the flag keeps this manager
// from being registered a second time.
void InterActionManager::HearRemovals()
{
    if (m_hearsRemovals) return;
    VGamePlugInCallbackManager::GetInstance().GetCallback(GamePlugInCallback::kEntityRemoved).RegisterCallback(this);
    m_hearsRemovals = true;
}

void InterActionManager::Shutdown()
{
    // The callback goes first, then the filed items are told, and Reset comes last: it empties
    // m_attachItems, through which the items are reached.
    VGamePlugInCallbackManager::GetInstance().GetCallback(GamePlugInCallback::kEntityRemoved).DeregisterCallback(this);
    m_hearsRemovals = false;
    // The items still filed (kept whole by the callback until now) no longer call back when they go later.
    for (const VisBaseEntity_cl* entity : m_entities)
        if (const auto item = m_attachItems.find(entity); item != m_attachItems.end()) item->second->SetFiledKind(-1);
    Reset();
}

void InterActionManager::OnHandleCallback(IVisCallbackDataObject_cl* data)
{
    // Data of another type fails the cast and is ignored. The kind carried by the event selects
    // the list that RemoveEntity cleans.
    if (const auto* removed = dynamic_cast<const VGamePlugInEntityRemovedDataObject*>(data))
        RemoveEntity(removed->m_pEntity, removed->m_iKind);
}

void InterActionManager::Reset()
{
    m_entities.clear();
    m_missedPick.reset();
    for (auto& list : m_kindEntities)
        list.clear();
    m_attachItems.clear();
    // Clearing alone would keep the vector's memory; the shrink asks for it to be given back as
    // well.
    m_traceHits.clear();
    m_traceHits.shrink_to_fit();
}

bool InterActionManager::IsEnabled(const CInteractiveObject& object, int32_t classNumber)
{
    const tb_Interaction_Object* row = object.GetInteractionRecord();
    if (!row) return false;
    // This flag outranks the rest: the object stays disabled even when the player has the enabling
    // episode.
    if (row->noEnable != 0) return false;
    // A row that names neither an enabling episode nor a class stays hidden until the server or the scene
    // script shows its object.
    const uint32_t episode = row->enablingEpisode;
    const uint32_t restriction = row->classRestriction;
    if (episode != 0 && CQuestMgr::GetInstance().HasEpisode(episode)) return true;
    return restriction != 0 && restriction == static_cast<uint32_t>(classNumber);
}

// Returns false as soon as a box names an interaction without a table row: boxes handled before it
// keep their objects, and those after it are not set up. Without an object manager there is
// nothing to do and the answer is true.
bool InterActionManager::SetupInteractionBoxes()
{
    m_entities.clear();
    m_missedPick.reset();
    CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects) return true;
    const int32_t classNumber = LocalPlayerView::ClassId();
    for (VEventBox* eventBox : VGamePlugInSceneManager::GetInstance().GetSortedEventBoxes(VEventBox::kInteraction))
    {
        auto* box = dynamic_cast<VInterActionBox*>(eventBox);
        if (!box) continue;
        const tb_Interaction_Object* row = GameTableManager::GetInstance()->FindInteractionObject(box->GetInteractionID());
        if (!row) return false;
        const uint32_t restriction = row->classRestriction;
        if (restriction != 0 && restriction != static_cast<uint32_t>(classNumber * tb_Character_Info::kClassRowStep))
            continue;
        // The object takes over the box's event id, which is how RefreshInteractionBoxes later
        // gets from a box to its object.
        CInteractiveObject* object =
            objects->CreateInteractiveObject(box->GetPosition(), box->GetID(), box->GetInteractionID());
        if (!object) continue;
        object->SetupFromBox(box);
        AddEntity(object, kKindInteractive);
        const bool hasModel = row->hasModel != 0;
        const std::string model = hasModel ? OS::Utf16ToUtf8(row->modelName) : std::string();
        // The model name is held in a local because the call receives a bare pointer into it. The
        // row's time is in milliseconds and is passed on in seconds, so 2500 becomes 2.5.
        box->InitRenderingObject(row->renderingType, hasModel ? model.c_str() : nullptr, false, row->renderingFlag, 0,
                                 static_cast<float>(row->range), row->runLimit,
                                 static_cast<float>(row->timeMs) * 0.001f);
        // An effect name of a single character counts as no effect, just like an empty one.
        if (row->enableEffect.size() > 1)
            box->InitEnableEffect(OS::Utf16ToUtf8(row->enableEffect).c_str(), row->enableEffectValue,
                                  EnableEffectVector(*row, 0), EnableEffectVector(*row, 3));
        box->Show(false);
        object->SetVisiblePlayer(IsEnabled(*object, classNumber));
    }
    return true;
}

void InterActionManager::UpdateInteractiveObjects()
{
    if (WorldResourceHandler::GetInstance().m_zoneKind != kMazeZone) return;
    // A step may hide an object; the list itself does not change.
    for (VisBaseEntity_cl* entity : m_kindEntities[kKindInteractive])
    {
        auto* object = TypedCast<CInteractiveObject>(entity);
        if (!object || object->GetVisibleBitmask() == 0) continue;
        const VInterActionBox* box = object->GetBox();
        if (!box || box->CheckState(VInterActionBox::kEventStateFinished)) continue;
        object->UpdateInteraction(*box);
    }
}

// Only ever shows objects: one that is no longer enabled keeps the visibility it has, and one
// without an object for its box id is passed over.
void InterActionManager::RefreshInteractionBoxes()
{
    CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects) return;
    const int32_t classNumber = LocalPlayerView::ClassId();
    for (VEventBox* box : VGamePlugInSceneManager::GetInstance().GetSortedEventBoxes(VEventBox::kInteraction))
    {
        auto* object = dynamic_cast<CInteractiveObject*>(objects->GetWorldObject(box->GetID()));
        if (object && IsEnabled(*object, classNumber)) object->SetVisiblePlayer(true);
    }
}

// Filing the same entity again adds no duplicate and still returns true. Filing it under a second
// kind puts it in that kind's list too, while the whole list holds it once. An entity that is no
// attached item drops any item record left under its address.
bool InterActionManager::AddEntity(VisBaseEntity_cl* entity, int32_t kind)
{
    if (!entity || !IsValidKind(kind)) return false;
    if (auto* item = dynamic_cast<CAttachItem*>(entity))
    {
        // An item goes away with its character, unseen by the lists: filing one starts the hearing of the
        // plug-in's entity removals (start-up does so too), so that the lists never keep one that is gone.
        HearRemovals();
        m_attachItems[entity] = item;
        item->SetFiledKind(kind);
    }
    else
        m_attachItems.erase(entity);
    // Only an entity new to the whole list can turn a remembered miss into a hit, so only then is
    // the missed line forgotten.
    if (std::find(m_entities.begin(), m_entities.end(), entity) == m_entities.end())
    {
        m_entities.push_back(entity);
        m_missedPick.reset();
    }
    auto& list = m_kindEntities[static_cast<size_t>(kind)];
    if (std::find(list.begin(), list.end(), entity) == list.end()) list.push_back(entity);
    return true;
}

void InterActionManager::RemoveEntity(VisBaseEntity_cl* entity, int32_t kind)
{
    if (!entity || !IsValidKind(kind)) return;
    auto& list = m_kindEntities[static_cast<size_t>(kind)];
    // A character leaving takes the items hanging on it along.
    if (const auto* mover = dynamic_cast<const CMover*>(entity); mover && kind <= kKindMonster && !m_attachItems.empty())
    {
        // The items are gathered first because StrikeOff erases from m_entities, which would
        // invalidate the loop running over it.
        std::vector<VisBaseEntity_cl*> items;
        for (VisBaseEntity_cl* listed : m_entities)
            if (HangsOn(listed, mover)) items.push_back(listed);
        for (VisBaseEntity_cl* item : items)
            StrikeOff(item, list);
    }
    StrikeOff(entity, list);
}

void InterActionManager::StrikeOff(VisBaseEntity_cl* entity, std::vector<VisBaseEntity_cl*>& list)
{
    // Read before the erase, since afterwards nothing tells whether the entity was there. The
    // answer decides whether the missed line is forgotten and whether an item is told that it is
    // no longer filed.
    const bool listed = std::find(m_entities.begin(), m_entities.end(), entity) != m_entities.end();
    Erase(m_entities, entity);
    if (listed) m_missedPick.reset();
    Erase(list, entity);
    const auto item = m_attachItems.find(entity);
    if (!listed || item == m_attachItems.end()) return;
    item->second->SetFiledKind(-1);
    m_attachItems.erase(item);
}

bool InterActionManager::HangsOn(const VisBaseEntity_cl* listed, const CMover* mover) const
{
    // Uses the typed pointer stored by AddEntity, so an entity that was not filed as an attached
    // item is answered by the lookup alone.
    const auto item = m_attachItems.find(listed);
    return item != m_attachItems.end() && item->second->GetParent() == mover;
}

CMover* InterActionManager::ParentOf(const VisBaseEntity_cl* entity)
{
    const auto* item = dynamic_cast<const CAttachItem*>(entity);
    return item ? item->GetParent() : nullptr;
}

// Picks the closest visible, unfinished object within its own range and within 60 degrees either
// side of the given yaw; null outside mazes or when none fits. Objects that need a line of sight
// are left out here, while AcceptsInteractiveHit admits them once the player sees them.
CInteractiveObject* InterActionManager::FindFacingInteraction(const hkvVec3& position, float yaw) const
{
    if (WorldResourceHandler::GetInstance().m_zoneKind != kMazeZone) return nullptr;
    CInteractiveObject* found = nullptr;
    float best = std::numeric_limits<float>::max();
    for (VisBaseEntity_cl* entity : m_kindEntities[kKindInteractive])
    {
        auto* object = dynamic_cast<CInteractiveObject*>(entity);
        if (!object || object->GetVisibleBitmask() == 0) continue;
        const VInterActionBox* box = object->GetBox();
        if (!box || box->CheckState(VInterActionBox::kEventStateFinished)) continue;
        if (object->GetInteractionKind() == CInteractiveObject::kKindSightChecked) continue;
        const hkvVec3 apart = object->GetPosition() - position;
        const float squared = apart.getLengthSquared();
        // Squared lengths are compared, which saves the root: a range of 300 admits up to 90000.
        // The product is formed in 64 bits, because a range of 70000 already gives 4.9 billion,
        // more than 32 bits hold.
        const uint64_t range = object->GetInteractionRange();
        if (squared > static_cast<float>(range * range)) continue;
        if (std::fabs(WrappedYaw(CMover::GetYawFromVector(apart) - yaw)) > kFacingHalfAngle) continue;
        if (squared > best) continue;
        best = squared;
        found = object;
    }
    return found;
}

// Each item is measured against its own use radius, so a nearer item with a small radius can lose
// to a farther one with a large radius. At equal distance the item later in the list wins.
CSocialItemObject* InterActionManager::FindNearestSocialItem(const hkvVec3& position) const
{
    if (WorldResourceHandler::GetInstance().m_zoneKind != kDistrictZone) return nullptr;
    CSocialItemObject* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (VisBaseEntity_cl* entity : m_kindEntities[kKindSocialItem])
    {
        auto* item = dynamic_cast<CSocialItemObject*>(entity);
        if (!item || item->GetVisibleBitmask() == 0 || !item->IsActive()) continue;
        const float distance = (item->GetPosition() - position).getLength();
        const float range = item->m_fUseRadius > 0.0f ? item->m_fUseRadius : kDefaultSocialItemRange;
        if (distance > range || distance > best) continue;
        best = distance;
        nearest = item;
    }
    return nearest;
}

const std::vector<VisBaseEntity_cl*>& InterActionManager::GetEntities(int32_t kind) const
{
    return IsValidKind(kind) ? m_kindEntities[static_cast<size_t>(kind)] : kNoEntities;
}

bool InterActionManager::AcceptsInteractiveHit(const CInteractiveObject& object) const
{
    const VInterActionBox* box = object.GetBox();
    if (!box || !object.GetInteractionRecord()) return false;
    if (box->CheckState(VInterActionBox::kEventStateFinished) || box->IsBoxState(VInterActionBox::kBoxStateClosed))
        return false;
    // A run limit of 0 or less means no limit, and the remaining runs are then not looked at.
    if (object.GetRunLimit() > 0 && box->GetRemainingRuns() <= 0) return false;
    if (object.GetInteractionKind() == CInteractiveObject::kKindSightChecked && !object.IsVisibleFromMyPlayer())
        return false;
    hkvVec3 at;
    // Without a local player there is no distance to measure, and the hit is refused.
    if (!LocalPlayerView::Position(at) || (object.GetPosition() - at).getLength() > box->GetMaxActiveRange())
        return false;
    const uint32_t episode = object.GetRequiredEpisode();
    return episode == 0 || CQuestMgr::GetInstance().HasEpisode(episode);
}

VisBaseEntity_cl* InterActionManager::AcceptedEntity(VisBaseEntity_cl* hit) const
{
    // Interactive objects are settled by their own conditions and never passed on to a parent.
    if (const auto* object = dynamic_cast<const CInteractiveObject*>(hit))
        return AcceptsInteractiveHit(*object) ? hit : nullptr;
    // An item hanging on a character picks the character.
    VisBaseEntity_cl* picked = hit;
    if (CMover* parent = ParentOf(hit)) picked = parent;
    // The test looks at the character, not at the entity hit, so clicking an item carried by an
    // unclickable NPC picks nothing either.
    if (const auto* npc = dynamic_cast<const CNpc*>(picked); npc && !npc->IsClickable()) return nullptr;
    return picked;
}

int32_t InterActionManager::TraceLineEntities(const hkvVec3& start, const hkvVec3& end)
{
    if (m_entities.empty())
    {
        // The old hits must go, or a caller reading the list after a result of 0 would find those
        // of an earlier trace.
        m_traceHits.clear();
        return 0;
    }
    return VisCollisionToolkit_cl::TraceLineEntities(start, end, m_entities, m_traceHits);
}

// The end point comes first in the parameters and is swapped for the toolkit call. The hits land
// in the same list that PickInteraction uses.
int32_t InterActionManager::TraceMonsters(const hkvVec3& to, const hkvVec3& from)
{
    return VisCollisionToolkit_cl::TraceLineEntities(from, to, m_kindEntities[kKindMonster], m_traceHits);
}

VisBaseEntity_cl* InterActionManager::PickInteraction(const hkvVec3& start, const hkvVec3& end, float& distance)
{
    distance = -1.0f;
    // The placement counter is part of the key, so a miss is reused only for the same two points
    // and while that value stays unchanged.
    const MissedLine line{start, end, VisPlacementChanges::Get()};
    if (m_missedPick == line)
    {
        m_traceHits.clear();
        return nullptr;
    }
    m_missedPick.reset();
    if (TraceLineEntities(start, end) == 0)
    {
        // Only a line that met no entity is remembered. A line whose hits were all refused is
        // traced again next time, because refusal depends on things the key does not hold, such as
        // quests, remaining runs or whether an NPC is clickable.
        m_missedPick = line;
        return nullptr;
    }
    const VisTraceHit* chosen = nullptr;
    VisBaseEntity_cl* picked = nullptr;
    for (const VisTraceHit& hit : m_traceHits)
    {
        // The hits are not assumed to be sorted. With an accepted hit at 500, a refused one at 200
        // and an accepted one at 300, the one at 300 wins: the refused hit never becomes the mark
        // to beat. A hit no nearer than the chosen one skips the costlier acceptance test.
        if (chosen && chosen->distance <= hit.distance) continue;
        if (VisBaseEntity_cl* accepted = AcceptedEntity(hit.entity))
        {
            chosen = &hit;
            picked = accepted;
        }
    }
    return picked;
}

CInteractiveObject* InterActionManager::FindInteractiveObject(const VEventObject* box) const
{
    // Without this a null box would match the first object that has no box of its own.
    if (!box) return nullptr;
    for (VisBaseEntity_cl* entity : GetEntities(kKindInteractive))
    {
        auto* object = dynamic_cast<CInteractiveObject*>(entity);
        if (object && object->GetBox() == box) return object;
    }
    return nullptr;
}

CInteractiveObject* InterActionManager::FindInteractiveObject(int32_t eventId) const
{
    for (VisBaseEntity_cl* entity : GetEntities(kKindInteractive))
    {
        auto* object = dynamic_cast<CInteractiveObject*>(entity);
        if (object && object->GetBox() && object->GetBox()->GetID() == eventId) return object;
    }
    return nullptr;
}

// Looks for the first unfinished quest in the running episodes that this interaction would
// complete and asks whether its items fit; further quests waiting for the same interaction are not
// added up.
bool InterActionManager::HasInventoryRoomFor(uint32_t interactionId) const
{
    const QuestInfo* waiting = nullptr;
    CQuestMgr::GetInstance().GetInProgressEpisodes().FindIf(
        [&](uint32_t, const EpisodeInfo* episode)
        {
            for (const auto& quest : episode->quests)
                if (quest && quest->state != QuestInfo::kComplete && IsWaitingFor(*quest, interactionId))
                {
                    waiting = quest.get();
                    return true;
                }
            return false;
        });
    if (!waiting) return true;
    const int32_t count = ItemsGivenBy(*waiting->record);
    const IContentsUiHost* host = ContentsSnapshot::GetInstance().GetUiHost();
    // A count of 0 or less needs no slot, so the bag is not asked. Without a host the answer is
    // yes, so a missing window layer does not block the interaction.
    return count <= 0 || !host || host->HasEmptySlots(kQuestItemTab, count);
}

// Checks only the state of the box and its remaining runs. Distance, sight and required episode
// are tested in AcceptsInteractiveHit, so a yes here does not mean that a click would be accepted.
bool InterActionManager::CanInteract(int32_t eventId) const
{
    const CInteractiveObject* object = FindInteractiveObject(eventId);
    const VInterActionBox* box = object ? object->GetBox() : nullptr;
    if (!box) return false;
    if (box->CheckState(VInterActionBox::kEventStateFinished) || box->IsBoxState(VInterActionBox::kBoxStateClosed))
        return false;
    return object->GetRunLimit() <= 0 || box->GetRemainingRuns() > 0;
}

void InterActionManager::StartInteraction(const VEventObject* box)
{
    if (CInteractiveObject* object = FindInteractiveObject(box)) object->StartInteraction();
}

void InterActionManager::EndInteraction(const VEventObject* box)
{
    if (CInteractiveObject* object = FindInteractiveObject(box)) object->EndInteraction();
}

void InterActionManager::CancelInteraction(const VEventObject* box)
{
    // Cancelling disables the object instead of ending its interaction, unlike EndInteraction. A
    // box without an object is ignored, as in the two calls above.
    if (CInteractiveObject* object = FindInteractiveObject(box)) object->Disable();
}

bool InterActionManager::RunInteraction(const VEventObject* box, bool flag)
{
    CInteractiveObject* object = FindInteractiveObject(box);
    // False means either that no object belongs to the box or that the object itself declined to
    // run.
    return object && object->RunInteraction(flag);
}
