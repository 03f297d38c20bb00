/*
 * Keeps the members, master and buffs of the local player's force in step with what the callers
 * pass in. A full force message goes through ReceiveForceInfo, which compares it with the stored
 * members and passes the differences to AddMember and RemoveMember. Changes are recorded twice: as
 * bits in the members and in the manager for a window to pick up later, and as direct calls to the
 * view, which may be null. A member's location state depends on the local player's location key,
 * so a new key from the player's own record recomputes the state of the stored members. Buffs live
 * in a separate multimap under the same character ids and are dropped with their member.
 */
#include "GameClient/Manager/CForceMgr.h"

#include <algorithm>
#include <cmath>

#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Manager/IForceView.h"
#include "GameClient/Network/Records/PartyRecords.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Party/ForceAutoMatchingDialog_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"

namespace
{
// The notice that force play blocks the action.
constexpr uint16_t kActionBlockedPopup = 60292;
// Stands for the local player's id while there is no object manager; AddMember and
// UpdateMyLocation test for it before they compare or look up an id.
constexpr uint32_t kNoPlayer = 0xFFFFFFFFu;
// Members on maps from here on are not in a maze the force enters together.
constexpr int32_t kFirstNonMazeMap = 30000;
// The maze types a force enters together.
constexpr uint8_t kForceMazeTypes[] = {0, 2, 8, 9};
// Overlap kinds whose further stacks lengthen the buff.
constexpr uint8_t kLengtheningOverlapKinds[] = {0, 2};

uint32_t MyPlayerId()
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    return objects ? objects->GetMyPlayerID() : kNoPlayer;
}

// The world a location key names: the 16-bit field at bits 32 to 47 and the 8-bit field at bits 24 to 31.
bool SameLocation(int64_t a, int64_t b)
{
    const auto world = [](int64_t key) { return (static_cast<uint64_t>(key) >> 32) & 0xFFFFu; };
    const auto zone = [](int64_t key) { return (static_cast<uint64_t>(key) >> 24) & 0xFFu; };
    // The low 24 bits and the bits from 48 up play no part: 0x205000001 and 0x2050000FF both give
    // world 2 and zone 5 and match, while 0x206000001 gives zone 6 and does not.
    return world(a) == world(b) && zone(a) == zone(b);
}

// The buff's duration with its further stacks: each adds half of the one before, at least 1 ms.
float StackedDuration(float duration, int32_t overlap)
{
    // A count of 1 or less leaves the duration as it is. With 1000 ms and 3 stacks the extra is
    // 500 + 250, so the buff lasts 1750 ms.
    float extra = 0.0f;
    for (int32_t i = 1; i < overlap; ++i)
    {
        const double step = static_cast<double>(duration) * std::pow(0.5, i);
        // Every later stack adds its 1 ms floor: they are added at once, so that a count the server sends for a
        // buff without a limit cannot keep the loop running.
        if (step <= 1.0)
        {
            // Stacks i to overlap - 1 remain, each worth 1 ms. With 4 ms and 5 stacks, i = 1 adds
            // 2, then i = 2 reaches the floor and adds 5 - 2 = 3, which gives 9 ms in all.
            extra += static_cast<float>(overlap - i);
            break;
        }
        extra += static_cast<float>(step);
    }
    return duration + extra;
}
} // namespace

// Empties the containers without telling the view or refreshing name plates, unlike Clear, which
// undoes what was shown.
void CForceMgr::Init()
{
    m_members.clear();
    m_buffs.clear();
}

void CForceMgr::Clear()
{
    RemoveAllMembers();
    ClearAllBuffs();
    // The old force id decides whether the view hears of the leaving, so this has to come before
    // the id is set to 0 below. Outside a force only the members, buffs and values are cleared.
    if (m_forceId != 0 && GetInGamePanel() && m_view)
    {
        m_view->OnForceLeft();
        m_view->ShowPartyLeaveButton();
    }
    m_infoReceived = m_checkEnterMaze = m_matchedMaze = m_matchedMazeCleared = m_clearShownOnce = false;
    m_forceId = 0;
    m_masterId = 0;
    m_myLocationKey = 0;
    m_changeFlags = 0;
    m_infoByte = 0;
}

void CForceMgr::ReceiveForceInfo(const STPartyUserInfo* info)
{
    // Set even when there is no record, so the flag tells that an answer came and not that it held
    // a force.
    m_infoReceived = true;
    if (!info) return;
    const auto forceId = static_cast<uint32_t>(info->value1);
    bool joined = false;
    // Joining means going from id 0 to another id, so the test must precede the assignment of
    // m_forceId. A later message for the same force does not announce it again.
    if (m_forceId == 0 && forceId != 0 && GetInGamePanel())
    {
        if (m_view) m_view->OnForceJoined();
        joined = true;
    }
    m_forceId = forceId;
    const auto masterId = static_cast<uint32_t>(info->value2);
    if (masterId != m_masterId)
    {
        m_masterId = masterId;
        m_changeFlags |= kMasterChanged;
    }
    m_infoByte = info->value5;

    // Starts with every stored id and loses each one the message lists; what is left has gone from
    // the force. With 1 and 2 stored and 2 and 3 listed, 3 is added and 1 is removed. The ids are
    // a copy, so RemoveMember can erase from m_members during the second loop.
    std::set<uint32_t> unlisted;
    for (const auto& [id, member] : m_members) unlisted.insert(id);
    bool changed = false;
    for (const STPartyMemberInfo& record : info->members)
    {
        if (!m_members.count(record.charId))
        {
            AddMember(&record, false);
            changed = true;
        }
        unlisted.erase(record.charId);
    }
    for (uint32_t id : unlisted)
    {
        RemoveMember(id);
        changed = true;
    }
    // AddMember does not raise this flag itself, so an addition is reported here; RemoveMember
    // raises it on its own as well.
    if (changed) m_changeFlags |= kMembersChanged;
    // The button is updated last, when the id, the master and the member list are already the new
    // ones.
    if (joined && m_view) m_view->ShowPartyLeaveButton();
}

void CForceMgr::OnDistrictLoaded()
{
    if (!m_matchedMazeCleared) return;
    // The cleared flag is used up here, so loading another district does not raise the one-shot
    // flag again until a maze is marked as cleared once more.
    m_clearShownOnce = true;
    m_matchedMazeCleared = false;
}

void CForceMgr::SetForce(uint32_t forceId, const std::set<uint32_t>& members)
{
    STPartyUserInfo info;
    info.value1 = static_cast<int32_t>(forceId);
    // Passing the present master back keeps ReceiveForceInfo from seeing a change of master.
    info.value2 = static_cast<int32_t>(m_masterId);
    for (uint32_t id : members)
    {
        STPartyMemberInfo record;
        record.charId = id;
        info.members.push_back(record);
    }
    ReceiveForceInfo(&info);
}

bool CForceMgr::ChangeMaster(uint32_t charId)
{
    // The flag is raised even if the character already is the master. SetMasterID, by contrast,
    // neither checks membership nor raises it.
    if (!FindMember(charId)) return false;
    m_masterId = charId;
    m_changeFlags |= kMasterChanged;
    return true;
}

bool CForceMgr::IsLeader() const
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    // The player object is required as well as the id, so nobody leads before the local player
    // exists.
    return objects && objects->GetMyPlayer() && m_masterId == objects->GetMyPlayerID();
}

void CForceMgr::AddMember(const STPartyMemberInfo* record, bool showInWindow)
{
    if (!record) return;
    const uint32_t myId = MyPlayerId();
    // This comes before the check for a stored member, so the player's own record moves the
    // location key even when the member is already known. The states recomputed are those of the
    // members stored so far.
    if (myId != kNoPlayer && record->charId == myId)
    {
        m_myLocationKey = record->mapKey;
        UpdateAllLocationStates();
    }
    if (m_members.count(record->charId)) return;
    auto member = std::make_unique<ForceMember>();
    member->UpdateFrom(*record);
    m_members.emplace(record->charId, std::move(member));
    if (showInWindow && m_view) m_view->AddForceMember(record->charId);
    const CObjectMng* objects = CObjectMng::GetInstance();
    // Only a player whose object is present gets an icon and a new name plate here. The member is
    // stored first, so a lookup made during these calls already finds it.
    if (CPlayer* player = objects ? objects->GetPlayer(record->charId) : nullptr)
    {
        if (m_view) m_view->AddMapIcon(*player);
        player->UpdateNameTag();
        player->RefreshHeadUpNameVisibility();
    }
}

void CForceMgr::UpdateMember(const STPartyMemberInfo& record)
{
    ForceMember* member = FindStoredMember(record.charId);
    if (!member) return;
    member->UpdateFrom(record);
    // Another member's record changes only that member, and its location state waits for a call of
    // UpdateLocationState. The player's own record shifts the point of comparison for everyone.
    if (record.charId != MyPlayerId()) return;
    m_myLocationKey = record.mapKey;
    UpdateAllLocationStates();
}

void CForceMgr::RemoveMember(uint32_t charId)
{
    const auto found = m_members.find(charId);
    if (found == m_members.end()) return;
    // The member goes before the view and the name plate are updated, so whatever they ask of this
    // manager no longer finds it. An unknown id returns above without raising a flag.
    m_members.erase(found);
    ClearMemberBuffs(charId);
    if (m_view) m_view->RemoveMapIcon(charId);
    RefreshNamePlate(charId);
    m_changeFlags |= kMembersChanged;
}

void CForceMgr::RemoveAllMembers()
{
    // The ids are kept aside because the name plates are refreshed only after the map is empty.
    // Buffs are not touched here; Clear removes them in its next step.
    std::vector<uint32_t> ids;
    for (const auto& [id, member] : m_members) ids.push_back(id);
    m_members.clear();
    for (uint32_t id : ids) RefreshNamePlate(id);
    if (m_view) m_view->ClearMapIcons();
}

void CForceMgr::RefreshNamePlate(uint32_t charId)
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    CPlayer* player = objects ? objects->GetPlayer(charId) : nullptr;
    if (!player) return;
    player->UpdateNameTag();
    player->RefreshHeadUpNameVisibility();
}

const ForceMember* CForceMgr::FindMember(uint32_t charId) const
{
    const auto found = m_members.find(charId);
    return found == m_members.end() ? nullptr : found->second.get();
}

ForceMember* CForceMgr::FindStoredMember(uint32_t charId)
{
    const auto found = m_members.find(charId);
    return found == m_members.end() ? nullptr : found->second.get();
}

void CForceMgr::GetMemberList(std::vector<const ForceMember*>& out) const
{
    // Appends without emptying the list first. The manager keeps ownership, and a pointer is good
    // only until its member is removed.
    for (const auto& [id, member] : m_members) out.push_back(member.get());
}

bool CForceMgr::GetMemberName(uint32_t charId, char16_t* buffer, size_t capacity) const
{
    if (!buffer) return false;
    std::u16string name;
    const CObjectMng* objects = CObjectMng::GetInstance();
    const CMyPlayer* me = objects ? objects->GetMyPlayer() : nullptr;
    if (me && charId == objects->GetMyPlayerID())
        name = me->GetNameW();
    else if (const ForceMember* member = FindMember(charId))
        name = member->name;
    else
        return false;
    // A name of 12 characters needs a capacity of 13. Every false result leaves the buffer
    // untouched.
    if (name.size() + 1 > capacity) return false;
    std::copy(name.begin(), name.end(), buffer);
    buffer[name.size()] = u'\0';
    return true;
}

void CForceMgr::AddMemberFlags(uint32_t charId, uint32_t bits)
{
    if (ForceMember* member = FindStoredMember(charId)) member->changeBits |= bits;
}

void CForceMgr::RemoveMemberFlags(uint32_t charId, uint32_t bits)
{
    if (ForceMember* member = FindStoredMember(charId)) member->changeBits &= ~bits;
}

bool CForceMgr::HasMemberChanges(uint32_t charId) const
{
    const ForceMember* member = FindMember(charId);
    return member && member->changeBits != 0;
}

void CForceMgr::SetMemberState(uint32_t charId, uint8_t ready)
{
    ForceMember* member = FindStoredMember(charId);
    // An unchanged value sets no bit, so the same ready byte sent again causes no redraw.
    if (!member || member->ready == ready) return;
    member->changeBits |= ForceMember::kReadyBit;
    member->ready = ready;
}

void CForceMgr::ResetMemberStates()
{
    // SetMemberState alters the members but not the map, so calling it inside this loop is valid.
    for (const auto& [id, member] : m_members) SetMemberState(id, 0);
}

void CForceMgr::UpdateMemberStateValues(uint32_t charId, int32_t current, int32_t maximum)
{
    ForceMember* member = FindStoredMember(charId);
    if (!member) return;
    if (member->stateValue != current || member->maxStateValue != maximum)
        member->changeBits |= ForceMember::kStateValueBit;
    // Reaching 0 or rising from it can switch the member between down and another state. Only the
    // bit is set here; the state itself changes when UpdateLocationState runs.
    if (current == 0 || (member->stateValue == 0 && current != 0))
        member->changeBits |= ForceMember::kLocationDirtyBit;
    member->stateValue = current;
    member->maxStateValue = maximum;
}

void CForceMgr::UpdateLocationState(uint32_t charId)
{
    ForceMember* member = FindStoredMember(charId);
    if (!member) return;
    // The order of the tests sets the priority: absent, then down, then elsewhere. A member at 0
    // of 100 on another map therefore counts as down and keeps its buffs, while one at 0 of 0 has
    // no known maximum and is not taken for down.
    int32_t state = ForceMember::kNear;
    if (member->presence == 0)
    {
        state = ForceMember::kAbsent;
        ClearMemberBuffs(charId);
    }
    else if (member->maxStateValue != 0 && member->stateValue == 0)
    {
        state = ForceMember::kDown;
    }
    else if (!SameLocation(m_myLocationKey, member->locationKey))
    {
        state = ForceMember::kElsewhere;
        ClearMemberBuffs(charId);
    }
    // The buffs are cleared before this test, so a member who stays elsewhere or absent still
    // loses any buff added since the last call.
    if (state == member->locationState) return;
    member->locationState = state;
    member->changeBits |= ForceMember::kLocationStateBit;
}

void CForceMgr::UpdateAllLocationStates()
{
    std::vector<uint32_t> ids;
    for (const auto& [id, member] : m_members) ids.push_back(id);
    for (uint32_t id : ids) UpdateLocationState(id);
}

void CForceMgr::UpdateMyLocation()
{
    const uint32_t myId = MyPlayerId();
    if (myId == kNoPlayer) return;
    // Takes over the key alone; the members' location states are not recomputed here.
    if (const ForceMember* me = FindMember(myId)) m_myLocationKey = me->locationKey;
}

const tb_Maze_Info* CForceMgr::GetMemberMazeInfo() const
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    if (!tables) return nullptr;
    for (const auto& [id, member] : m_members)
    {
        // A map id of 30000 or more is skipped before the cast to 16 bits. Members whose maze is
        // missing from the table or of another type are passed over too, and the search goes on.
        if (member->presence == 0 || member->mapId >= kFirstNonMazeMap) continue;
        const tb_Maze_Info* maze = tables->GetMazeInfo(static_cast<uint16_t>(member->mapId));
        if (maze && std::find(std::begin(kForceMazeTypes), std::end(kForceMazeTypes), maze->kind) !=
                        std::end(kForceMazeTypes))
            return maze;
    }
    return nullptr;
}

bool CForceMgr::CurrentDistrictAllowsForce()
{
    if (GameWorldManager::s_currentWorldKind != GameWorldManager::kDistrict) return false;
    const GameTableManager* tables = GameTableManager::GetInstance();
    const tb_district* district =
        tables ? tables->GetDistrict(static_cast<int16_t>(GameWorldManager::s_currentWorldId)) : nullptr;
    // Without the tables or a row for the district the answer is no.
    return district && district->forceDisabled == 0;
}

bool CForceMgr::IsAutoMatchingOpen()
{
    const InGamePanel_cl* panel = GetInGamePanel();
    const auto* window =
        panel ? panel->DialogOfType(ForceAutoMatchingDialog_cl::kDialogType) : nullptr;
    return window && window->IsOpen();
}

bool CForceMgr::CheckActionBlocked(bool showNotice) const
{
    if (!CurrentDistrictAllowsForce() || !GetInGamePanel()) return false;
    if (m_forceId == 0 && !IsAutoMatchingOpen()) return false;
    if (MessageBoxDialog_cl* box = showNotice ? GetMessageBox() : nullptr)
        box->OpenPopup(kActionBlockedPopup, kActionBlockedPopup, nullptr);
    // The answer does not depend on the notice: the action is blocked even when no message box is
    // there to show it.
    return true;
}

bool CForceMgr::CanInviteToForce(uint32_t charId) const
{
    if (CParty::GetInstance().IsParty() || !CurrentDistrictAllowsForce()) return false;
    const CObjectMng* objects = CObjectMng::GetInstance();
    // Without a force there is no master to check, so a player outside one may invite. An id of 0
    // skips the membership test below and asks only whether inviting is possible at all.
    if (m_forceId != 0 && objects && m_masterId != objects->GetMyPlayerID()) return false;
    if (charId != 0 && FindMember(charId)) return false;
    return !IsAutoMatchingOpen();
}

void CForceMgr::AddBuff(uint32_t charId, int32_t buffId, float time, int32_t overlap)
{
    CDebugLog& log = *CDebugLog::GetInstance();
    log.ShowLog(2, "CForceMgr::AddBuff > ID:%d Buff:%d Time:%.2f Overlap:%d", charId, buffId, time, overlap);
    IForceView* window = m_view && m_view->HasForceWindow() ? m_view : nullptr;
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Buff* buff = tables ? tables->FindBuff(static_cast<uint16_t>(buffId)) : nullptr;
    // Both the buff row and its script row must exist; otherwise nothing is stored or shown.
    if (!buff || !tables->FindBuffScript(buff->scriptId)) return;
    float duration = static_cast<float>(buff->durationMs);
    // A maximum of 0 sets no limit; the stacks lengthen the buff either way.
    if (buff->maxStack != 0 && overlap > buff->maxStack)
    {
        // The count is cut down before the duration is worked out, so 5 stacks of a buff with a
        // maximum of 3 last as long as 3 and are stored as 3.
        log.ShowLog(1, "CForceMgr::AddBuff invalid overlap buff(%d) overlap(%d)", buffId, overlap);
        overlap = buff->maxStack;
    }
    if (std::find(std::begin(kLengtheningOverlapKinds), std::end(kLengtheningOverlapKinds), buff->stackMode) !=
        std::end(kLengtheningOverlapKinds))
        duration = StackedDuration(duration, overlap);
    // Seconds become milliseconds. For a 10000 ms buff with a time of 2.5, start is 2500 and start
    // + duration is 12500, and the view gets 10000 as the length and 7500 as the second value.
    const float start = time * 1000.0f;
    const ForceMemberBuff timed{buffId, start, start + duration, overlap};
    bool updated = false;
    // The multimap holds a member's buffs side by side and would accept the same buff twice. The
    // search for an existing entry keeps each buff id to one entry per member, overwritten in
    // place.
    const auto [first, last] = m_buffs.equal_range(charId);
    for (auto it = first; it != last; ++it)
        if (it->second->buffId == buffId)
        {
            *it->second = timed;
            updated = true;
        }
    if (!updated) m_buffs.emplace(charId, std::make_unique<ForceMemberBuff>(timed));
    // The buff is already stored by now, so it is kept even when there is no force window to draw
    // it.
    if (!window) return;
    const int32_t kind = buff->displayKind;
    if (!updated)
        window->AddMemberBuff(charId, buffId, kind);
    else
        window->SetBuffCount(charId, buffId, overlap, kind);
    window->BuffCoolStart(charId, buffId, static_cast<int32_t>(duration), static_cast<int32_t>(duration - start),
                          kind);
}

void CForceMgr::DeleteBuff(uint32_t charId, int32_t buffId)
{
    CDebugLog::GetInstance()->ShowLog(2, "CForceMgr::DeleteBuff > ID:%d Buff:%d", charId, buffId);
    const auto [first, last] = m_buffs.equal_range(charId);
    // erase returns the next entry and leaves the others valid, so the loop can remove while it
    // walks. The view is told even if no such buff was stored.
    for (auto it = first; it != last;)
        it = it->second->buffId == buffId ? m_buffs.erase(it) : std::next(it);
    if (m_view) m_view->RemoveMemberBuff(charId, buffId);
}

void CForceMgr::ClearMemberBuffs(uint32_t charId)
{
    if (!m_buffs.count(charId)) return;
    // The view is called only for a member that has buffs, which keeps repeated calls from
    // UpdateLocationState quiet.
    if (m_view) m_view->ClearMemberBuffs(charId);
    m_buffs.erase(charId);
}

void CForceMgr::ClearAllBuffs()
{
    if (m_view)
        for (const auto& [id, buff] : m_buffs) m_view->ClearMemberBuffs(id);
    m_buffs.clear();
}

const ForceMemberBuff* CForceMgr::FindBuff(uint32_t charId, int32_t buffId) const
{
    const auto [first, last] = m_buffs.equal_range(charId);
    for (auto it = first; it != last; ++it)
        if (it->second->buffId == buffId) return it->second.get();
    return nullptr;
}

void CForceMgr::GetMemberBuffs(uint32_t charId, std::vector<const ForceMemberBuff*>& out) const
{
    const auto [first, last] = m_buffs.equal_range(charId);
    // Appends pointers the manager still owns. AddBuff refreshes an entry in place, so a pointer
    // stays good until that buff is deleted or cleared.
    for (auto it = first; it != last; ++it) out.push_back(it->second.get());
}
