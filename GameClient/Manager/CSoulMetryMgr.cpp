/*
 * Holds the player's soulmetry collections in a flat vector, next to a map from completion bit to
 * collection id built from the game table. ReceiveList starts from ResetSoulMetry, which empties
 * both and rebuilds the map, so a completion bitmap has to be applied after the list or its
 * entries are lost. Messages find their entry through FindSoulMetry, whose pointers lead into the
 * vector and stop being valid once it grows or is cleared. Apart from this, a list of event object
 * ids drives the screen focusing, which UpdateScreenFocusing switches when the answer to "is a
 * target near and visible" changes.
 */
#include "GameClient/Manager/CSoulMetryMgr.h"

#include <algorithm>

#include "GameClient/GameObject/World/CInteractiveObject.h"
#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Network/Records/FeatureRecords.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableView.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/VCharacterParticleComponent.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"

namespace
{
constexpr int32_t kSoulMetryMazeLocation = 1;
constexpr int32_t kSoulMetryBitsPerByte = 8;
constexpr float kSoulMetryFocusFade = 1.0f;
constexpr float kSoulMetryPlayerStrength = 1.0f;
constexpr float kSoulMetryTargetStrength = 0.75f;
constexpr uint32_t kSoulMetryTargetPostProcess = 2;
const VColorRef kSoulMetryPlayerColour(255, 255, 255, 255);
const VColorRef kSoulMetryTargetColour(0, 255, 255, 255);

// The lookups work on 16-bit ids; adding and updating both narrow the record's id here, so they
// agree on the entry.
uint16_t SoulMetryTableId(int32_t collectionId)
{
    return static_cast<uint16_t>(collectionId);
}

// Resolves the id anew at each use, so no object pointer is kept between frames; callers must
// expect null.
CInteractiveObject* SoulMetryFocusObject(uint32_t eventObjectId)
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    return objects ? objects->GetInteractiveObject(eventObjectId) : nullptr;
}

// The range limit is inclusive: with a range of 5, an object exactly 5 away still qualifies.
// Visibility is tested last, for objects already known to be in range.
bool IsSoulMetryFocusTarget(const CInteractiveObject& object, const hkvVec3& playerPosition)
{
    const tb_Interaction_Object* row = object.GetInteractionRecord();
    if (!row || object.GetState() == CSoulMetryMgr::kUsedUpState) return false;
    const float distance = (object.GetPosition() - playerPosition).getLength();
    return distance <= static_cast<float>(row->range) && object.IsVisibleFromMyPlayer();
}
} // namespace

uint16_t SoulMetryInfo::GetId() const
{
    return record->id;
}

void CSoulMetryMgr::SetCompleteBit()
{
    for (const tb_soul_metry& row : GameTableManager::GetInstance()->GetTable<tb_soul_metry>())
    {
        // With a duplicate bit the later row wins: if rows 3 and 7 both use bit 12, bit 12 ends up
        // mapped to 7 and the clash is logged. Running this on a filled map would report its rows
        // as duplicates, which is why ResetSoulMetry clears the map first.
        const auto [entry, added] = m_completeBits.insert_or_assign(row.completeBit, row.id);
        if (!added)
            CDebugLog::GetInstance()->ShowLog(1, "Find duplicate soulmetry complete bit!! completebit : %d ",
                                              row.completeBit);
    }
}

SoulMetryInfo CSoulMetryMgr::MakeInfo(const tb_soul_metry& record) const
{
    SoulMetryInfo info;
    // The entry points at the table row instead of copying it, so the row must outlive the entry.
    info.record = &record;
    // Part ids {11, 12, 0, 0, 0} give a count of 2. UpdateSoulMetry then treats the first two
    // slots as the used ones, so the non-zero ids have to stand at the front of the row.
    info.partCount = static_cast<int32_t>(std::count_if(record.partIds.begin(), record.partIds.end(),
                                                        [](uint32_t id) { return id != 0; }));
    return info;
}

SoulMetryInfo* CSoulMetryMgr::FindSoulMetry(uint16_t id)
{
    for (SoulMetryInfo& info : m_collections)
        if (info.GetId() == id) return &info;
    return nullptr;
}

// False for an unknown collection and for one without parts. Unused slots stay 0 and so do not
// disturb the test.
bool CSoulMetryMgr::HasNoPartCollected(uint16_t id)
{
    const SoulMetryInfo* info = FindSoulMetry(id);
    return info && info->partCount > 0 &&
           std::all_of(info->parts.begin(), info->parts.end(), [](int32_t part) { return part == 0; });
}

void CSoulMetryMgr::ReceiveCompleteList(const uint8_t* bytes, size_t count)
{
    GameTableManager* tables = GameTableManager::GetInstance();
    for (size_t byte = 0; byte < count; ++byte)
        for (int32_t bit = 0; bit < kSoulMetryBitsPerByte; ++bit)
        {
            if ((bytes[byte] & (1u << bit)) == 0) continue;
            // Bits count from the lowest of each byte: byte 2, bit 3 is completion bit 2 * 8 + 3 =
            // 19.
            const auto mapped = m_completeBits.find(static_cast<uint16_t>(byte * kSoulMetryBitsPerByte + bit));
            if (mapped == m_completeBits.end()) continue;
            const tb_soul_metry* record = tables->GetSoulMetry(mapped->second);
            // A collection already in the vector keeps its state and parts; its bit adds no second
            // entry.
            if (!record || FindSoulMetry(record->id)) continue;
            SoulMetryInfo info = MakeInfo(*record);
            info.state = SoulMetryInfo::kCompleted;
            // The bitmap says nothing about single parts, so a part counts as collected when its
            // id has an interaction object record.
            for (int32_t part = 0; part < SoulMetryInfo::kPartSlots; ++part)
                info.parts[part] = tables->FindInteractionObject(record->partIds[part]) ? 1 : 0;
            m_collections.push_back(info);
        }
}

void CSoulMetryMgr::ReceiveList(const std::vector<STSoulMetryInfo>& records)
{
    ResetSoulMetry();
    for (const STSoulMetryInfo& record : records)
        AddSoulMetry(record, 0);
}

bool CSoulMetryMgr::AddSoulMetry(const STSoulMetryInfo& record, int32_t newFlag)
{
    const uint16_t id = SoulMetryTableId(record.soulMetryId);
    // A repeated id is refused and the existing entry is left as it was; changes go through
    // UpdateSoulMetry.
    if (FindSoulMetry(id)) return false;
    const tb_soul_metry* row = GameTableManager::GetInstance()->GetSoulMetry(id);
    if (!row)
    {
        CDebugLog::GetInstance()->ShowLog(1, "Not found soulmetry info. ID(%d)", id);
        return false;
    }
    // The entry must be in the vector before UpdateSoulMetry runs, because that looks it up by id.
    // The reference stays valid, as the update does not grow the vector.
    SoulMetryInfo& info = m_collections.emplace_back(MakeInfo(*row));
    info.newFlag = newFlag;
    UpdateSoulMetry(record);
    return true;
}

// A collection once complete stays so, even when parts drop out of a later mask.
bool CSoulMetryMgr::UpdateSoulMetry(const STSoulMetryInfo& record)
{
    SoulMetryInfo* info = FindSoulMetry(SoulMetryTableId(record.soulMetryId));
    if (!info) return false;
    const auto mask = static_cast<uint16_t>(record.progress);
    bool all = true;
    for (int32_t part = 0; part < info->partCount; ++part)
    {
        // Bit n of the mask is part n. With three parts, mask 5 (binary 101) gives 1, 0, 1 and
        // leaves the state alone, while mask 7 sets all three and moves the state to
        // kAllPartsCollected.
        info->parts[part] = (mask >> part) & 1u;
        all = all && info->parts[part] != 0;
    }
    if (all) info->state = SoulMetryInfo::kAllPartsCollected;
    return true;
}

// Takes the server's word without looking at the parts. Returns null for a collection the player
// does not have.
SoulMetryInfo* CSoulMetryMgr::ReceiveComplete(uint16_t id)
{
    SoulMetryInfo* info = FindSoulMetry(id);
    if (info) info->state = SoulMetryInfo::kCompleted;
    return info;
}

SoulMetryInfo* CSoulMetryMgr::ClearNewFlag(uint16_t id)
{
    SoulMetryInfo* info = FindSoulMetry(id);
    if (info) info->newFlag = 0;
    return info;
}

// The focus targets and a running focusing are not touched.
void CSoulMetryMgr::ResetSoulMetry()
{
    m_completeBits.clear();
    m_collections.clear();
    SetCompleteBit();
}

int32_t CSoulMetryMgr::CountReadyToComplete() const
{
    // Completed collections are left out: states 3, 1, 2, 3 count as 2.
    return static_cast<int32_t>(std::count_if(m_collections.begin(), m_collections.end(),
                                              [](const SoulMetryInfo& info)
                                              { return info.state == SoulMetryInfo::kAllPartsCollected; }));
}

void CSoulMetryMgr::AddFocusTarget(uint32_t eventObjectId)
{
    if (std::find(m_focusTargets.begin(), m_focusTargets.end(), eventObjectId) != m_focusTargets.end()) return;
    // The object has to exist when it is added. If it disappears later its id stays listed and is
    // skipped until EndScreenFocusing empties the list.
    if (SoulMetryFocusObject(eventObjectId)) m_focusTargets.push_back(eventObjectId);
}

void CSoulMetryMgr::UpdateScreenFocusing()
{
    // Leaving here does not stop a running focusing; outside the maze that takes
    // EndScreenFocusing.
    if (m_focusTargets.empty() || WorldResourceHandler::GetInstance().m_zoneKind != kSoulMetryMazeLocation) return;
    hkvVec3 playerPosition;
    if (!LocalPlayerView::Position(playerPosition)) return;
    const bool anyQualifies = std::any_of(m_focusTargets.begin(), m_focusTargets.end(),
                                          [&playerPosition](uint32_t id)
                                          {
                                              const CInteractiveObject* object = SoulMetryFocusObject(id);
                                              return object && IsSoulMetryFocusTarget(*object, playerPosition);
                                          });
    VGamePlugInSceneManager& scene = VGamePlugInSceneManager::GetInstance();
    // Acting on the change alone keeps the fade from being restarted each frame while a target
    // stays in range.
    if (anyQualifies && m_focusing == 0)
    {
        m_focusing = 1;
        scene.ShowScreenFocusing(kFocusStart, kSoulMetryFocusFade);
        scene.AddScreenFocusing(LocalPlayerView::Entity(), kSoulMetryPlayerStrength, kSoulMetryPlayerColour);
        // One qualifying target is enough to highlight every listed object that still exists,
        // including those out of range.
        for (const uint32_t id : m_focusTargets)
            if (CInteractiveObject* object = SoulMetryFocusObject(id))
            {
                scene.AddScreenFocusing(object, kSoulMetryTargetStrength, kSoulMetryTargetColour);
                // A focused target's own particles take the focusing's post-process.
                if (auto* particles = object->GetComponentOfType<VCharacterParticleComponent>())
                    particles->SetPostProcessEffect(kSoulMetryTargetPostProcess);
            }
    }
    else if (!anyQualifies && m_focusing != 0)
    {
        m_focusing = 0;
        scene.ShowScreenFocusing(kFocusEnd, kSoulMetryFocusFade);
    }
}

// Without a running focusing this just empties the target list, so it may be called at any time.
void CSoulMetryMgr::EndScreenFocusing()
{
    if (m_focusing != 0)
    {
        m_focusing = 0;
        VGamePlugInSceneManager::GetInstance().ShowScreenFocusing(kFocusEnd, kSoulMetryFocusFade);
    }
    m_focusTargets.clear();
}
