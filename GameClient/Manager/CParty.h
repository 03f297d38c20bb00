#pragma once
// The party of the local player: the process-wide party object, always present, that scripts reach as
// "PartyHandler": its member entries in the order they joined and the leader's id (-1 without a leader).
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "GameClient/Manager/SPartyInfo.h"

class CMonster;
struct STPartyMemberInfo;
struct tb_Buff;
struct tb_Maze_Info;

class CParty
{
public:
    static constexpr uint32_t kNoLeader = 0xFFFFFFFFu;

    static CParty& GetInstance();

    // Whether the local player is in a party: a leader or any member.
    bool IsParty() const { return m_leaderId != kNoLeader || !m_members.empty(); }
    size_t GetMemberCount() const { return m_members.size(); }
    // The entry at that position (0 joined first), null past the end.
    const SPartyInfo* GetMember(size_t index) const;
    const SPartyInfo* FindPartyMember(uint32_t memberId) const;
    // The maze of the first member online in one whose maze the party may follow into (kinds 0, 2, 8 and 9);
    // null when no member is.
    const tb_Maze_Info* GetPartyMemberMazeInfo() const;
    // The member's name, or the local player's own for its id; empty when the character is neither.
    std::u16string GetPartyMemberName(uint32_t memberId) const;
    // Appends an entry as the party messages add a member; an id already listed replaces its entry.
    void AddMember(const SPartyInfo& member);
    // Removes the member and refreshes the frame; the local player's own id ends the whole party. The member's
    // name plate is rebuilt, as it shows whether the player is in the local player's party.
    void DeletePartyUser(uint32_t memberId);
    // Empties the list, clears and closes the party frame and rebuilds the name plates of the former members;
    // the supporters of friends that are in the world stay listed, without a party.
    void DeleteParty();
    // Only while the local player exists: the frame marks the leader (none while the local player leads) and
    // the head-up display shows whether the local player leads.
    void ChangePartyLeader(uint32_t memberId);
    // 1 when the local player leads the party, else 0.
    int32_t IsPartyLeader() const;
    // 1 when another member than the excluded one (kNoLeader: the local player) has that id, else 0.
    int32_t IsPartyMember(uint32_t memberId, uint32_t excluded = kNoLeader) const;
    // Whether the local player may not invite now: inside a maze, and outside while a member is in a maze the
    // party may follow into.
    bool IsPartyInviteBlocked() const;
    // The local player leads, the character is not a member yet and inviting is not blocked.
    bool CanInviteToParty(uint32_t characterId) const;
    // Whether a member other than the local player was added from a party message (not a supporter entry).
    bool HasOtherMessageMember() const;
    // Whether the character is another member of the local player's party or of its force.
    static bool IsPartyOrForceMember(uint32_t objectId);
    uint32_t GetPartyLeaderID() const { return m_leaderId; }
    // A supporter monster joins the list once, as an entry of kind 2.
    void AddHelperMember(const CMonster& monster);
    // A member of a party message: the local player's own record only updates the party's copy of where the
    // local player is; any other is appended (or replaces the entry of the same id, so a repeated record never
    // lists a member twice) and its name plate rebuilt (the caller refreshes the frame afterwards).
    void AddPartyUser(const STPartyMemberInfo& record);
    // A member's HP and maximum HP, and the frame's bar and down state for it; only while the frame and the local
    // player exist, never for the local player itself.
    void UpdatePartyMemberHP(uint32_t memberId, int32_t hp, int32_t maxHp);
    // The frame marks another member ready for the maze; only while the frame and the local player exist.
    void SetPartyMemberReady(uint32_t memberId, uint8_t flag);
    // The frame's find button shows the applications waiting; showing it opens a closed frame.
    void ShowPartyFindButton(uint8_t show, int32_t count);
    // The leader as the party list names it; the frame follows at the next refresh.
    void SetPartyLeaderId(uint32_t leaderId) { m_leaderId = leaderId; }
    uint32_t GetPartyId() const { return m_partyId; }
    void SetPartyId(uint32_t partyId) { m_partyId = partyId; }
    // Set when the play scene activates: the next party list asks whether the player may follow a member into
    // a maze. Taking it clears it.
    void SetCheckMaze() { m_checkMaze = 1; }
    bool TakeCheckMaze() { return std::exchange(m_checkMaze, uint8_t{0}) != 0; }
    // A supporter of the local player that was sent away leaves the list.
    void RemovePartyHelper(uint32_t monsterId);
    // The party frame drawn again from the entries, their display states recomputed, the frame opened while
    // there are members and closed without; only while the local player exists.
    void RefreshPartyUI();
    // Every member but the local player drawn again in the frame (its bar and its name) with its display
    // state, the frame told of each change of state; only while the party frame and the local player exist.
    void UpdatePartyMemberStatus();
    // A member's updated record: the entry takes it, the frame shows it, the member's map icon follows its state
    // (shown beside the local player, gone when offline) and its buffs are kept only beside the local player in a
    // maze. The local player's own record only moves the party's copy of its map; only while it exists.
    void UpdatePartyMemberInfo(const STPartyMemberInfo& record);
    // The members other than the local player that stand beside it in the world, as the last refresh counted.
    int32_t GetNearbyCount() const { return m_nearbyCount; }
    // A member's buff as a battle message reports it: added to the member's list with its icon, or its stack
    // count refreshed, then its timer started in the frame. Nothing for a stack count of 0 or above the row's
    // maximum, a member without a list, a missing row or script row, or without the frame.
    void UpdatePartyMemberBuff(uint32_t memberId, uint16_t buffId, float elapsedSeconds, int32_t stackCount);
    void RemovePartyMemberBuff(uint32_t memberId, uint16_t buffId);
    // Empties the member's list and its three rows of icons in the frame.
    void ClearMemberBuffs(uint32_t memberId);
    void ClearAllMemberBuffs();
    size_t GetMemberBuffCount(uint32_t memberId) const;
    // A stacking buff (mode 0 or 2) lasts longer with each stack, each adding half of what the one before added.
    static float StackedBuffDurationMs(const tb_Buff& row, int32_t stackCount);
    uint64_t GetOwnLocation() const { return m_ownLocation; }
    int32_t GetOwnMapId() const { return m_ownMapId; }

private:
    // The name plate of the player with that id, when its character exists.
    static void RefreshNamePlate(uint32_t memberId);
    void RelistFriendHelpers();

    // One buff state of a member: its stack count, total milliseconds and the seconds gone when received.
    struct PartyBuffState
    {
        int32_t stackCount = 0;
        float totalMs = 0.0f;
        float elapsedSeconds = 0.0f;
    };

    std::vector<SPartyInfo> m_members;
    // One (possibly empty) buff list per member entry, by member id and buff id.
    std::map<uint32_t, std::map<uint32_t, PartyBuffState>> m_buffLists;
    uint32_t m_leaderId = kNoLeader;
    uint64_t m_ownLocation = 0;
    int32_t m_ownMapId = 0;
    int32_t m_nearbyCount = 0;
    uint32_t m_partyId = 0;
    uint8_t m_checkMaze = 0;
};
