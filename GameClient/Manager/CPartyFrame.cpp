// The party's entries from the party messages and the party frame (the party dialog) drawn from them.
#include "GameClient/Manager/CParty.h"

#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/Manager/CHelperDatacontroller.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/PartyRecords.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Map/CMapDataManager.h"
#include "GameClient/UI/Map/MapIconLists.h"
#include "GameClient/UI/Party/PartyDialog_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"

namespace
{
constexpr size_t kMaxNameUnits = 40;
// The record's words: map id, channel, maximum HP, HP.
constexpr size_t kMapIdWord = 0;
constexpr size_t kMaxHpWord = 2;
// Indices into the record's values array; CopyMemberRecord reads the hit points through them, but
// takes map and channel from the location word instead.
constexpr size_t kHpWord = 3;

HeadUpDisplay_cl* HeadUpDisplay()
{
    InGamePanel_cl* panel = GetInGamePanel();
    return panel ? panel->Find<HeadUpDisplay_cl>() : nullptr;
}

// A member elsewhere shares no experience and shows a full bar.
void ShowFullBarWhenElsewhere(PartyDialog_cl* frame, const SPartyInfo& member, int32_t status)
{
    // The 1 of 1 goes to the frame only; the entry keeps its real hit points for when the member
    // is beside the local player again.
    if (frame && status == SPartyInfo::kElsewhere)
        frame->SetPartyState(member.memberId, 1, 1);
}

// Bits 32 to 47 of the location word, and bits 24 to 31, each sign-extended.
int32_t LocationMap(uint64_t location)
{
    // For the location 0x0000000302000000 this gives map 3, and LocationChannel gives channel 2.
    // The unsigned cast first drops the higher bits, then the signed one turns 0xFFFF into -1.
    return static_cast<int16_t>(static_cast<uint16_t>(location >> 32));
}

int32_t LocationChannel(uint64_t location)
{
    return static_cast<int8_t>(static_cast<uint8_t>(location >> 24));
}

// What a member record says of the member: name, level, class, location with its map and channel, hit points and
// whether the member is logged in.
void CopyMemberRecord(SPartyInfo& member, const STPartyMemberInfo& record)
{
    // Entry kind, id, class variant and display state are not written here, so an update of a
    // listed member leaves them alone.
    member.name = record.name.substr(0, kMaxNameUnits);
    member.level = record.level;
    member.classId = record.classId;
    member.location = static_cast<uint64_t>(record.mapKey);
    member.mapId = LocationMap(member.location);
    member.channel = LocationChannel(member.location);
    member.word = static_cast<uint32_t>(record.values[kMaxHpWord]);
    member.hp = record.values[kHpWord];
    member.login = record.online != 0;
}

const CPlayer* CharacterOf(uint32_t memberId)
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    // Null both without an object manager and for a member whose character is not in the world;
    // callers treat the two alike.
    return objects ? objects->GetPlayer(memberId) : nullptr;
}

// A member whose character is in the world is shown on the maps; true when it was.
bool AddMapIconOf(CMapDataManager& maps, uint32_t memberId)
{
    const CPlayer* character = CharacterOf(memberId);
    if (character) maps.AddMapIcon(*character);
    // RefreshPartyUI counts nearby members by this result.
    return character != nullptr;
}

void RemoveMapIconOf(CMapDataManager& maps, uint32_t memberId)
{
    if (const CPlayer* character = CharacterOf(memberId)) maps.RemoveMapIcon(*character);
}

// The low 16 bits of a map id name a maze when the maze table has that row.
bool IsMazeMap(int32_t mapId)
{
    return GameTableManager::GetInstance()->GetMazeInfo(static_cast<uint16_t>(mapId & 0xFFFF)) != nullptr;
}

int32_t StatusOf(const SPartyInfo& member, uint64_t ownLocation)
{
    // The order of the tests matters. Supporters come first because their location is never filled
    // in and would read as elsewhere. An offline member stays offline whatever its location says,
    // and hit points decide only once the member is known to be in the same place.
    if (member.entry == SPartyInfo::kHelperEntry) return SPartyInfo::kNormal;
    if (!member.login) return SPartyInfo::kOffline;
    // The whole 64-bit word is compared, so the same map on another channel already counts as
    // elsewhere.
    if (member.location != ownLocation) return SPartyInfo::kElsewhere;
    return member.hp <= 0 ? SPartyInfo::kDown : SPartyInfo::kNormal;
}
} // namespace

void CParty::AddPartyUser(const STPartyMemberInfo& record)
{
    // The local player gets no entry and no buff list; its record only supplies the location that
    // StatusOf compares the others with.
    if (LocalPlayerView::Exists() && record.charId == LocalPlayerView::ObjectId())
    {
        m_ownLocation = static_cast<uint64_t>(record.mapKey);
        m_ownMapId = record.values[kMapIdWord];
        return;
    }
    SPartyInfo member;
    member.entry = SPartyInfo::kMessageEntry;
    member.memberId = record.charId;
    CopyMemberRecord(member, record);
    member.classVariant = record.value1;
    // StatusOf does not return this state, so the first status pass sees a change and sends the
    // member's state to the frame.
    member.displayStatus = SPartyInfo::kNotShown;
    AddMember(member);
    // An existing list is kept, so a repeated record for a listed member does not lose its buffs.
    m_buffLists.try_emplace(member.memberId);
    RefreshNamePlate(member.memberId);
}

void CParty::DeleteParty()
{
    // The ids are copied before the list is emptied, because the name plates are rebuilt further
    // down, when the entries are gone and the players no longer count as members.
    std::vector<uint32_t> former;
    for (const SPartyInfo& member : m_members) former.push_back(member.memberId);
    m_members.clear();
    m_buffLists.clear();
    m_nearbyCount = 0;
    m_leaderId = kNoLeader;
    if (PartyDialog_cl* frame = FindDialog<PartyDialog_cl>())
    {
        frame->AllClearParty();
        InGamePanel_cl* panel = GetInGamePanel();
        // Toggle switches between open and closed, so calling it on a closed frame would open it.
        if (panel && frame->IsOpen()) panel->Toggle(PartyDialog_cl::kDialogType, nullptr);
    }
    if (HeadUpDisplay_cl* hud = HeadUpDisplay()) hud->SetLeader(false);
    CMapDataManager::GetInstance().ClearMapIcons(MapIconLayer_Party);
    for (const uint32_t memberId : former) RefreshNamePlate(memberId);
    // This has to follow the clearing above, which would otherwise drop the supporters again. It
    // only refills the list and draws nothing in the frame.
    RelistFriendHelpers();
}

void CParty::RelistFriendHelpers()
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects) return;
    // Friend helpers whose monster is not in the world are skipped; AddHelperMember makes its own
    // checks on the rest.
    for (const CHelperDatacontroller::FriendHelper& helper : CHelperDatacontroller::GetInstance().GetFriendHelpers())
        if (const CMonster* monster = objects->GetMonster(helper.objectId)) AddHelperMember(*monster);
}

void CParty::RefreshPartyUI()
{
    PartyDialog_cl* frame = FindDialog<PartyDialog_cl>();
    // Frame and map icons are emptied before the local player is checked, so without one they stay
    // empty instead of showing old members.
    if (frame) frame->AllClearParty();
    CMapDataManager& maps = CMapDataManager::GetInstance();
    maps.ClearMapIcons(MapIconLayer_Party);
    if (!LocalPlayerView::Exists()) return;
    const uint32_t myId = LocalPlayerView::ObjectId();
    size_t shown = 0;
    m_nearbyCount = 0;
    for (SPartyInfo& member : m_members)
    {
        if (member.memberId == myId) continue;
        ++shown;
        // The member is added before its bar and state are set, since those calls refer to it by
        // id in the frame just cleared.
        if (frame) frame->AddParty(member);
        member.displayStatus = StatusOf(member, m_ownLocation);
        ShowFullBarWhenElsewhere(frame, member, member.displayStatus);
        if (member.displayStatus == SPartyInfo::kElsewhere)
            CDebugLog::GetInstance()->ShowLog(1, "Party Report : <<PartyStatue_DisableExp>> bLoginStatus(%s), MapID(%lld, %lld)",
                                              member.login ? "true" : "false", static_cast<long long>(member.location),
                                              static_cast<long long>(m_ownLocation));
        if (frame) frame->SetPartyListState(member.memberId, member.displayStatus);
        // Supporters and members who are down are not counted. The icon call comes last because it
        // has an effect: it runs only for members that pass the first two tests, and the count
        // rises only if their character was found.
        if (member.entry == SPartyInfo::kMessageEntry && member.displayStatus == SPartyInfo::kNormal &&
            AddMapIconOf(maps, member.memberId))
            ++m_nearbyCount;
    }
    InGamePanel_cl* panel = GetInGamePanel();
    // Toggles only on a mismatch: closed with 2 members shown opens it, open with 0 closes it, and
    // otherwise it stays as it is. The local player's own entry does not count as shown.
    if (frame && panel && frame->IsOpen() != (shown > 0)) panel->Toggle(PartyDialog_cl::kDialogType, nullptr);
    // Passes the current leader back in to restore the mark, as the frame was cleared at the start
    // of the refresh.
    ChangePartyLeader(m_leaderId);
    if (HeadUpDisplay_cl* hud = HeadUpDisplay()) hud->ShowPartyLeaveButton();
}

void CParty::ChangePartyLeader(uint32_t memberId)
{
    if (!LocalPlayerView::Exists()) return;
    // Stored only once a local player exists; SetPartyLeaderId stores the leader without that
    // condition.
    m_leaderId = memberId;
    const uint32_t myId = LocalPlayerView::ObjectId();
    const bool iLead = memberId == myId;
    if (PartyDialog_cl* frame = FindDialog<PartyDialog_cl>())
    {
        frame->SetPartyLeaderClear();
        // A leader who is not in the list leaves the frame without a mark, since the old one has
        // already been cleared.
        for (const SPartyInfo& member : m_members)
            if (member.memberId != myId && !iLead && member.memberId == memberId) frame->SetPartyLeader(member.memberId);
        frame->SetLeaderFlag(iLead);
    }
    if (HeadUpDisplay_cl* hud = HeadUpDisplay()) hud->SetLeader(iLead);
}

void CParty::UpdatePartyMemberStatus()
{
    PartyDialog_cl* frame = FindDialog<PartyDialog_cl>();
    if (!frame || !LocalPlayerView::Exists()) return;
    const uint32_t myId = LocalPlayerView::ObjectId();
    for (SPartyInfo& member : m_members)
    {
        if (member.memberId == myId) continue;
        // The entry is written to the frame on every pass, and before the full bar, so that a
        // member elsewhere ends up with the full one.
        frame->SetPartyMemberInfo(member);
        const int32_t status = StatusOf(member, m_ownLocation);
        ShowFullBarWhenElsewhere(frame, member, status);
        // The stored state is what the frame was last told here, so an unchanged member causes no
        // further state call.
        if (status == member.displayStatus) continue;
        member.displayStatus = status;
        frame->SetPartyListState(member.memberId, status);
    }
}

void CParty::UpdatePartyMemberInfo(const STPartyMemberInfo& record)
{
    if (!LocalPlayerView::Exists()) return;
    if (record.charId == LocalPlayerView::ObjectId())
    {
        m_ownMapId = record.values[kMapIdWord];
        // A full refresh redraws all the other members, not just one row.
        RefreshPartyUI();
        return;
    }
    PartyDialog_cl* frame = FindDialog<PartyDialog_cl>();
    CMapDataManager& maps = CMapDataManager::GetInstance();
    for (SPartyInfo& member : m_members)
    {
        if (member.memberId != record.charId) continue;
        CopyMemberRecord(member, record);
        if (frame) frame->SetPartyMemberInfo(member);
        const int32_t status = StatusOf(member, m_ownLocation);
        ShowFullBarWhenElsewhere(frame, member, status);
        if (status != member.displayStatus)
        {
            member.displayStatus = status;
            if (frame) frame->SetPartyListState(member.memberId, status);
        }
        // An offline member's character may already have left the world, so the icon is removed by
        // id; RemoveMapIconOf does nothing without the character. A member who is down, or
        // elsewhere on the same channel, keeps the icon it has.
        if (status == SPartyInfo::kOffline)
            maps.RemoveMapIconById(MapIconLayer_Party, member.memberId);
        else if (status == SPartyInfo::kNormal)
            AddMapIconOf(maps, member.memberId);
        else if (member.channel != CPacketParser::GetInstance().GetSocket().GetChannel())
            RemoveMapIconOf(maps, member.memberId);
        // Being in a maze is not enough: a member who is down, offline or elsewhere loses the
        // buffs as well.
        if (status != SPartyInfo::kNormal || !IsMazeMap(record.values[kMapIdWord])) ClearMemberBuffs(member.memberId);
    }
}

void CParty::UpdatePartyMemberHP(uint32_t memberId, int32_t hp, int32_t maxHp)
{
    PartyDialog_cl* frame = FindDialog<PartyDialog_cl>();
    // Without the frame or the local player, the entry's hit points are not updated either.
    if (!frame || !LocalPlayerView::Exists() || memberId == LocalPlayerView::ObjectId()) return;
    for (SPartyInfo& member : m_members)
    {
        if (member.memberId != memberId) continue;
        member.hp = hp;
        member.word = static_cast<uint32_t>(maxHp);
        frame->SetPartyState(memberId, hp, maxHp);
        frame->SetPartyListState(memberId, hp <= 0 ? SPartyInfo::kDown : SPartyInfo::kNormal);
    }
}

void CParty::SetPartyMemberReady(uint32_t memberId, uint8_t flag)
{
    PartyDialog_cl* frame = FindDialog<PartyDialog_cl>();
    // An id that is not in the list is ignored. The ready mark goes to the frame alone; the entry
    // does not record it.
    if (!frame || !LocalPlayerView::Exists() || memberId == LocalPlayerView::ObjectId() || !FindPartyMember(memberId))
        return;
    frame->SetReady(memberId, flag != 0);
}

void CParty::ShowPartyFindButton(uint8_t show, int32_t count)
{
    PartyDialog_cl* frame = FindDialog<PartyDialog_cl>();
    if (!frame) return;
    InGamePanel_cl* panel = GetInGamePanel();
    // Only the value 1 shows the button, and only then is a closed frame opened. Hiding the button
    // does not close the frame.
    if (show == 1 && !frame->IsOpen() && panel) panel->Toggle(PartyDialog_cl::kDialogType, nullptr);
    frame->SetPartyfindButton(show == 1, count);
}
