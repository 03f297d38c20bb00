// The object manager's visibility limit: how many other players exist as objects, how many players and
// monsters are drawn, which of them animate at full rate and which show particles, all by the player's
// graphic options; and the monsters exempted from the engine's view-distance clipping.
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/CObjectMngInternals.h"

#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/GameObject/ObjectIdentity.h"
#include "GameClient/Manager/CCommunityManager.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/System/ProcessObjects.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Widgets/MoverPreviewComponent.h"
#include "Platform/Engine/VisFrustum_cl.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Engine/VisRenderContext.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/SystemOption.h"

#include <algorithm>
#include <cstdlib>

namespace
{
// Two timed passes share the object option and both rank by distance to the local player.
// UpdateVisibility works on existing players and monsters every 0.2 s: it marks what it hides with
// OBJ_STATUS_VIEW_LIMIT, and the particle pass then reads that mark. ProcessPendingPlayers works
// on records about once a second: it ranks queued and existing players together, creates at most
// one and sends those ranked too low back to the queue. The clip exemptions at the end stand apart
// and use neither ranking.
constexpr int32_t kDrawLimits[] = {20, 40, 100};
// Squared distances, compared with squared lengths: 2000, 3000 and 5000 units for options 0, 1 and
// 2.
constexpr float kFrameSkipDistances[] = {4000000.0f, 9000000.0f, 25000000.0f};
constexpr size_t kCreatedPlayerLimits[] = {15, 30, 50};
constexpr int32_t kParticleLimits[] = {5, 10, 20};
// Players beyond the created limit are removed only from this many ranks further down.
constexpr size_t kRemoveMargin = 10;
constexpr float kDrawInterval = 0.2f;
constexpr float kPlayerInterval = 1.0f;
constexpr float kFrameSkip = 0.1f;
constexpr float kLargeMonsterHalfDiagonal = 200.0f;
constexpr uint8_t kUnlimitedKinds[] = {6, 17};

// Every table treats an option outside 0..2 as 0.
template <class T, size_t N> T ByOption(const T (&table)[N], int32_t option)
{
    return table[option >= 0 && option < static_cast<int32_t>(N) ? option : 0];
}

// The box the view is tested against: the model's, else the capsule's, else the position alone.
hkvAlignedBBox VisibilityBox(const CMover& mover)
{
    hkvAlignedBBox box = mover.GetCurrentVisBoundingBox();
    if (box.isValid()) return box;
    const hkvVec3& p = mover.GetPosition();
    const float r = mover.GetHavokCapsuleRadius();
    const float h = mover.GetHavokCapsuleHeight();
    // The capsule box stands on the position, reaching from p.z up to p.z + h. With a zero radius
    // and height it shrinks to the single point.
    return hkvAlignedBBox(hkvVec3(p.x - r, p.y - r, p.z), hkvVec3(p.x + r, p.y + r, p.z + h));
}

bool IsUnlimitedMonster(const CMonster& monster)
{
    // Such monsters are passed over by the draw limit: they take no slot and are not hidden by it.
    // They still count in the particle pass.
    if (monster.m_iSummonKind == 0 || monster.IsBossMonster()) return true;
    const uint8_t kind = monster.GetMonsterKind();
    return std::find(std::begin(kUnlimitedKinds), std::end(kUnlimitedKinds), kind) != std::end(kUnlimitedKinds);
}

// A list sort that moves the members of one group to the front and keeps the order within each part.
void GroupFirst(std::list<STCharInfoEx>& candidates, auto inGroup)
{
    // std::list::sort is stable, so comparing group membership alone leaves the earlier order
    // intact within both parts.
    candidates.sort([&](const STCharInfoEx& a, const STCharInfoEx& b) { return inGroup(a) && !inGroup(b); });
}
} // namespace

std::vector<CMoverEx*> CObjectMng::CollectVisibilityCandidates() const
{
    std::vector<CMoverEx*> candidates;
    // An operator's character is never hidden by the limit (nor shown by it).
    for (const auto& [id, player] : m_mapPlayer)
        if (player.GetPtr() != GetMyPlayer() && !player->Permission().HasAuthority()) candidates.push_back(player.GetPtr());
    for (const auto& [id, monster] : m_mapMonster)
        candidates.push_back(monster.GetPtr());
    return candidates;
}

// An operator, a cut-scene, the win pose and a character preview each keep everything as it is shown.
bool CObjectMng::IsVisibilityFrozen() const
{
    const CMyPlayer* me = GetMyPlayer();
    if (me && (me->Permission().HasAuthority() || me->IsPlayingWinPose())) return true;
    return g_Process.IsCutScenePlaying() || MoverPreviewComponent::GetLivePreviewCount() > 0;
}

void CObjectMng::UpdateVisibility(float dt)
{
    // Returning before the timer advances leaves every status and count as it was, and the limit
    // carries on from there afterwards.
    if (IsVisibilityFrozen()) return;
    SystemOption& options = SystemOption::GetInstance();
    const int32_t objectOption = options.GetObjectVisibility();
    m_fVisibilityTimer += dt;
    if (m_fVisibilityTimer <= kDrawInterval) return;
    // Reset before the checks below, so a pass that finds no context, character or frustum waits a
    // full interval before the next try.
    m_fVisibilityTimer = 0.0f;
    const VisRenderContext_cl* context = VisRenderContext_cl::GetCurrentContext();
    const CPlayer* character = GetMyPlayer();
    VisFrustum_cl frustum;
    if (!context || !character || !context->GetViewFrustum(frustum)) return;
    std::vector<CMoverEx*> candidates = CollectVisibilityCandidates();
    // Despite the setter's name, the value is the squared distance to the local player's
    // character. The sort, the frame skip test and its limits all rely on it being squared.
    for (CMoverEx* candidate : candidates)
        candidate->Display().SetDistanceToCamera(
            (candidate->GetPosition() - character->GetPosition()).getLengthSquared());
    // Nearest first, so the draw and particle slots go to the closest candidates.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const CMoverEx* a, const CMoverEx* b)
                     { return a->Display().GetDistanceToCamera() < b->Display().GetDistanceToCamera(); });
    VisibilityCounts counts;
    const int32_t limit = ByOption(kDrawLimits, objectOption);
    const float skipDistance = ByOption(kFrameSkipDistances, objectOption);
    const uint32_t myId = character->GetID();
    int32_t shown = 0;
    for (CMoverEx* candidate : candidates)
    {
        // Invisible candidates are neither shown nor counted, and their view-limit mark is left
        // alone.
        if (candidate->IsStatus(OBJ_STATUS_INVISIBLE)) continue;
        const auto* monster = dynamic_cast<const CMonster*>(candidate);
        if (monster && IsUnlimitedMonster(*monster)) continue;
        const bool inView = frustum.Overlaps(VisibilityBox(*candidate));
        const bool outOfSight = candidate->IsStatus(OBJ_STATUS_OUT_OF_SIGHT) != 0;
        // Whoever targets the local player, or a monster whose target display is still running, is
        // shown even outside the view or past the limit.
        const bool forced = candidate->GetTargetID() == myId || (monster && monster->m_fTargetDisplayTime > 0.0f);
        // A candidate outside the view uses no slot, which leaves room for farther ones inside it.
        // Forced ones do count: with a limit of 20 and 20 already shown, a forced one raises the
        // count to 21 and the next ordinary one is hidden.
        if ((!outOfSight && shown < limit && inView) || forced)
        {
            float skip = 0.0f;
            if (candidate->Display().GetDistanceToCamera() > skipDistance)
            {
                const hkvAlignedBBox box = VisibilityBox(*candidate);
                // A distant monster whose box diagonal exceeds 400 units keeps its full animation
                // rate, since it still looks big from afar.
                const bool large = monster && (box.m_vMax - box.m_vMin).getLength() * 0.5f > kLargeMonsterHalfDiagonal;
                skip = large ? 0.0f : kFrameSkip;
            }
            // Set on each pass, so a candidate that has come nearer loses its earlier skip.
            candidate->SetFrameSkip(skip);
            // Only what this limit hid is shown again; a candidate without the mark keeps whatever
            // visibility it has.
            if (candidate->IsStatus(OBJ_STATUS_VIEW_LIMIT))
            {
                candidate->ClearStatus(OBJ_STATUS_VIEW_LIMIT);
                candidate->SetVisiblePlayer(1);
            }
            ++shown;
            continue;
        }
        ++counts.hidden;
        // Already hidden by an earlier pass, so the steps below run only at the moment of hiding.
        if (candidate->IsStatus(OBJ_STATUS_VIEW_LIMIT)) continue;
        candidate->SetStatus(OBJ_STATUS_VIEW_LIMIT);
        candidate->SetVisiblePlayer(0);
        candidate->CancelPendingActions();
    }
    counts.shown = shown;
    // Must follow the loop above, which has just settled who carries the view-limit mark.
    RunParticlePass(candidates, ByOption(kParticleLimits, options.GetParticleVisibility()));
    // Logged only when a count changes. Shown and hidden may add up to less than the total, as
    // invisible candidates and unlimited monsters are in neither.
    if (counts != m_lastVisibility)
        CDebugLog::GetInstance()->ShowLog(2, "UpdateVisibility>> shown %d hidden %d of %d", counts.shown, counts.hidden,
                                          static_cast<int32_t>(candidates.size()));
    m_lastVisibility = counts;
}

void CObjectMng::RunParticlePass(const std::vector<CMoverEx*>& candidates, int32_t limit) const
{
    int32_t lit = 0;
    // Relies on the nearest-first order of the list: the first candidates that are drawn get
    // particles until the limit is used up.
    for (CMoverEx* candidate : candidates)
    {
        // Hidden candidates take no particle slot and keep their last particle setting.
        if (candidate->IsStatus(OBJ_STATUS_VIEW_LIMIT | OBJ_STATUS_INVISIBLE)) continue;
        const bool light = lit < limit;
        if (light) ++lit;
        candidate->SetParticleVisible(light);
    }
}

void CObjectMng::ProcessPendingPlayers(float dt)
{
    m_fPlayerTimer += dt;
    const CPlayer* character = GetMyPlayer();
    if (m_fPlayerTimer < kPlayerInterval || !character) return;
    m_fPlayerTimer = 0.0f;
    // Ranking works on a copy; the real queue changes only when a player is created or sent back.
    std::list<STCharInfoEx> candidates(m_listPendingPlayer.begin(), m_listPendingPlayer.end());
    for (const auto& [id, player] : m_mapPlayer)
        if (player->GetClassId() != 0 && player.GetPtr() != character)
        {
            // A player pushed out of the limit goes back to the queue with this record and is made again from
            // it: its last applied record with the health and speed rates it has now.
            STCharInfoEx own;
            if (const STCharInfoEx* record = player->GetCharInfo()) own = *record;
            own.stats.gauge[0] = static_cast<int32_t>(player->Stats().GetHP());
            own.stats.gaugeMax[0] = static_cast<int32_t>(player->Stats().GetMaxHP());
            own.stats.moveRate = player->Stats().Get(CharacterStats::kMoveSpeed);
            own.stats.actionRate = player->Stats().Get(CharacterStats::kAttackSpeed);
            own.charId = id;
            own.base.classId = player->GetClassId();
            own.base.name = player->GetNameW();
            const hkvVec3& p = player->GetPosition();
            own.position.position = {p.x, p.y, p.z};
            candidates.push_back(own);
        }
    if (candidates.empty()) return;
    candidates.sort(DistanceLess{*character});
    const uint32_t myId = character->GetID();
    const CParty& party = CParty::GetInstance();
    const CCommunityManager& community = CCommunityManager::GetInstance();
    const STCharInfoEx* myRecord = character->GetCharInfo();
    const int32_t myLeague = myRecord ? myRecord->league.leagueId : 0;
    // League 0 means none, so two players without a league do not count as fellow members.
    const auto inLeague = [&](const STCharInfoEx& r) { return myLeague != 0 && r.league.leagueId == myLeague; };
    const auto isFriend = [&](const STCharInfoEx& r) { return community.IsFriend(r.charId); };
    const auto inParty = [&](const STCharInfoEx& r) { return party.IsPartyMember(r.charId, myId) != 0; };
    // Each pass moves its group to the front: party members end first, then friends, then league members.
    GroupFirst(candidates, inLeague);
    // Distance order survives within each group. If the order is A, B (a friend), C (a party
    // member), D, the result is C, B, A, D.
    GroupFirst(candidates, isFriend);
    GroupFirst(candidates, inParty);
    // Both flags cover queued and existing players alike, whether or not they fall within the
    // limit.
    m_bFriendCandidate = std::any_of(candidates.begin(), candidates.end(), isFriend);
    m_bPartyCandidate = std::any_of(candidates.begin(), candidates.end(), inParty);
    const size_t limit = ByOption(kCreatedPlayerLimits, SystemOption::GetInstance().GetObjectVisibility());
    std::vector<STCharInfoEx> create;
    std::vector<uint32_t> remove;
    size_t rank = 0;
    for (const STCharInfoEx& candidate : candidates)
    {
        const bool exists = GetPlayer(candidate.charId) != nullptr;
        if (!exists && rank < limit) create.push_back(candidate);
        // With a limit of 15, ranks 0 to 14 may be created and ranks from 25 on are removed. Ranks
        // 15 to 24 are left as they are, so a player near the edge is not made and destroyed in
        // turn.
        if (exists && rank >= limit + kRemoveMargin) remove.push_back(candidate.charId);
        ++rank;
    }
    for (const uint32_t id : remove)
    {
        // The search cannot miss, because each id in remove was taken from this same list.
        const auto found = std::find_if(candidates.begin(), candidates.end(),
                                        [&](const STCharInfoEx& r) { return r.charId == id; });
        const STCharInfoEx copy = *found;
        DestroyPlayer(id);
        AddPendingPlayer(copy);
    }
    // One creation per pass spreads the cost; the front entry is the best ranked player who does
    // not exist yet.
    if (!create.empty()) CreateSelectedPlayer(create.front());
    // Comes after the creation, so a player made just now can board in the same pass.
    RunTransportBoardings(dt);
}

void CObjectMng::CreateSelectedPlayer(const STCharInfoEx& record)
{
    const std::string name = WideToStdString(record.base.name.c_str());
    VSmartPtr<CPlayer> player = CreatePlayer(PositionOf(record), name.c_str(), record.base.classId, record.charId,
                                             false, -1);
    // The record must not be a reference into m_listPendingPlayer, since this erase would destroy
    // it while it is still needed below; the caller passes a copy. The entry leaves the queue even
    // when creation failed.
    std::erase_if(m_listPendingPlayer, [&](const STCharInfoEx& r) { return r.charId == record.charId; });
    if (!player)
    {
        // The next frame selects again.
        m_fPlayerTimer = kPlayerInterval;
        return;
    }
    player->ApplyCharInfoStatus(record);
    player->CreatePlayer(record);
    player->UpdateNameTag();
    player->RefreshHeadUpNameVisibility();
}

void CObjectMng::AddTransportBoarding(uint32_t playerId, uint16_t transportId, float seconds)
{
    // Kept only for a player still waiting in the queue; for anyone else the call does nothing.
    if (!IsPendingPlayer(playerId)) return;
    m_internals->transportBoardings.push_back(
        std::make_unique<Internals::TransportBoarding>(Internals::TransportBoarding{playerId, transportId, seconds}));
}

size_t CObjectMng::GetTransportBoardingCount() const
{
    return m_internals->transportBoardings.size();
}

void CObjectMng::RunTransportBoardings(float dt)
{
    // An entry is dropped once its player exists and has been put on the transport; until then it
    // stays.
    std::erase_if(m_internals->transportBoardings,
                  [&](const std::unique_ptr<Internals::TransportBoarding>& entry)
                  {
                      if (CPlayer* player = GetPlayer(entry->playerId))
                      {
                          // The ride has gone on for as long as the player waited to be made.
                          player->TakeTransport(entry->transportId, entry->seconds);
                          return true;
                      }
                      entry->seconds += dt;
                      return false;
                  });
}

void CObjectMng::AddClipCheckIgnoreMonster(const char* text)
{
    // Text that does not begin with a number becomes id 0.
    if (text) AddClipCheckIgnoreMonsterId(std::atoi(text));
}

void CObjectMng::AddClipCheckIgnoreEntityByObjectKey(const char* objectKey)
{
    if (!objectKey) return;
    // Acts once on the entity found now. The key is not remembered, unlike the table ids below.
    if (VisBaseEntity_cl* entity = Vision::Game.SearchEntity(objectKey)) entity->SetFarClipDistance(kForcedFarClip);
}

void CObjectMng::AddClipCheckIgnoreMonsterId(int32_t tableId)
{
    // A listed id has already been applied to the monsters present when it was added, so there is
    // nothing to repeat.
    if (std::find(m_vecClipIgnoreMonster.begin(), m_vecClipIgnoreMonster.end(), tableId) != m_vecClipIgnoreMonster.end())
        return;
    for (auto& [id, monster] : m_mapMonster)
        if (monster->GetTableID() == tableId) monster->SetForcedMoverFarClipDist(kForcedFarClip);
    // The id stays listed until PrepareSceneChange empties the list.
    m_vecClipIgnoreMonster.push_back(tableId);
}
