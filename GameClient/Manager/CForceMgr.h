#pragma once
// The client's copy of the force (raid group) the local player belongs to: the force and its master, one record
// per member with change bits that tell the force window what to redraw, where each member is seen from the
// local player, and the buffs every member carries. The server's force, buff and maze messages feed it; it sends
// nothing.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "GameClient/Manager/ForceMember.h"
#include "GameClient/Manager/ForceMemberBuff.h"

class IForceView;
struct STPartyMemberInfo;
struct STPartyUserInfo;
struct tb_Maze_Info;

class CForceMgr
{
public:
    // Change flags of the force as a whole.
    static constexpr uint32_t kMembersChanged = 0x1;
    static constexpr uint32_t kMasterChanged = 0x2;

    static CForceMgr& GetInstance();
    // The windows the force shows itself in; null shows nothing.
    void SetView(IForceView* view) { m_view = view; }

    // Start-up: no members, no buffs.
    void Init();
    // Out of the force: every member and buff goes (with its icons and name plates), the chat's channels, the
    // force window and the HUD's leave button follow when the local player was in a force, and every value
    // starts afresh.
    void Clear();
    // The full force from the server: the force and master ids, members the message lists that are not stored
    // yet are added, stored members it no longer lists are removed; stored members keep their values.
    void ReceiveForceInfo(const STPartyUserInfo* info);
    // A test or a caller that knows the force outright: as a force information of bare member records.
    void SetForce(uint32_t forceId, const std::set<uint32_t>& members);

    uint32_t GetForceID() const { return m_forceId; }
    bool IsInForce() const { return m_forceId != 0; }
    uint32_t GetMasterID() const { return m_masterId; }
    // The master as the server names it, member or not.
    void SetMasterID(uint32_t masterId) { m_masterId = masterId; }
    // False when the character is not a member.
    bool ChangeMaster(uint32_t charId);
    // Whether the local player leads the force: the master is the local player's object.
    bool IsLeader() const;
    uint32_t GetChangeFlags() const { return m_changeFlags; }
    void ClearChangeFlags(uint32_t flags) { m_changeFlags &= ~flags; }
    int64_t GetMyLocationKey() const { return m_myLocationKey; }

    // The flags the force's information, the maze entry and the district loading share.
    bool HasReceivedInfo() const { return m_infoReceived; }
    bool IsCheckEnterMaze() const { return m_checkEnterMaze; }
    void SetCheckEnterMaze(bool check) { m_checkEnterMaze = check; }
    bool IsMatchedMaze() const { return m_matchedMaze; }
    void SetMatchedMaze(bool matched) { m_matchedMaze = matched; }
    bool IsMatchedMazeCleared() const { return m_matchedMazeCleared; }
    void SetMatchedMazeCleared(bool cleared) { m_matchedMazeCleared = cleared; }
    bool IsClearShownOnce() const { return m_clearShownOnce; }
    void SetClearShownOnce(bool shown) { m_clearShownOnce = shown; }
    // A district has loaded: a cleared matched maze becomes the one-shot flag the force window asks about leaving
    // with.
    void OnDistrictLoaded();

    // A member joins; an existing member is left as stored. The force window shows it when asked.
    void AddMember(const STPartyMemberInfo* record, bool showInWindow);
    // A stored member takes the record's values; the local player's own record moves every member's location.
    void UpdateMember(const STPartyMemberInfo& record);
    void RemoveMember(uint32_t charId);
    void RemoveAllMembers();
    // Null when the character is not a member.
    const ForceMember* FindMember(uint32_t charId) const;
    size_t GetMemberCount() const { return m_members.size(); }
    void GetMemberList(std::vector<const ForceMember*>& out) const;
    // The local player's name for its own id, else the member's; false without a buffer, without such a member
    // or when the name and its terminator do not fit the capacity.
    bool GetMemberName(uint32_t charId, char16_t* buffer, size_t capacity) const;

    void AddMemberFlags(uint32_t charId, uint32_t bits);
    void RemoveMemberFlags(uint32_t charId, uint32_t bits);
    bool HasMemberChanges(uint32_t charId) const;
    // The member's ready byte (set in mazes).
    void SetMemberState(uint32_t charId, uint8_t ready);
    void ResetMemberStates();
    void UpdateMemberStateValues(uint32_t charId, int32_t current, int32_t maximum);
    // Where the member is seen from the local player: near, down, elsewhere or absent; members elsewhere and
    // absent lose their buffs.
    void UpdateLocationState(uint32_t charId);
    // The local player's own member record gives its location key, once the local player exists.
    void UpdateMyLocation();
    // The maze of the first present member (in id order) in a maze that a force enters together; null when none.
    const tb_Maze_Info* GetMemberMazeInfo() const;

    // Whether the district the player is in allows forces (its district row does not disable them).
    static bool CurrentDistrictAllowsForce();
    // Whether the force auto-matching window is open.
    static bool IsAutoMatchingOpen();
    // Whether force play blocks an action now: in a district that allows forces and with the in-game panel, while
    // the local player is in a force or the auto-matching window is open; when asked, the notice pop-up says so.
    bool CheckActionBlocked(bool showNotice) const;
    // Whether the local player may invite the character into a force now: not in a party, in a district that
    // allows forces, master of its force if it has one, the character not yet a member, no auto-matching.
    bool CanInviteToForce(uint32_t charId) const;

    // A member's buff (time in seconds): a stacked buff lasts longer by half its duration per further stack,
    // and more than the buff's maximum stacks count as the maximum. Nothing for a buff without its table rows.
    void AddBuff(uint32_t charId, int32_t buffId, float time, int32_t overlap);
    void DeleteBuff(uint32_t charId, int32_t buffId);
    void ClearMemberBuffs(uint32_t charId);
    void ClearAllBuffs();
    // Null when the member has no such buff.
    const ForceMemberBuff* FindBuff(uint32_t charId, int32_t buffId) const;
    void GetMemberBuffs(uint32_t charId, std::vector<const ForceMemberBuff*>& out) const;

private:
    ForceMember* FindStoredMember(uint32_t charId);
    void UpdateAllLocationStates();
    static void RefreshNamePlate(uint32_t charId);

    IForceView* m_view = nullptr;
    bool m_infoReceived = false;
    bool m_checkEnterMaze = false;
    bool m_matchedMaze = false;
    bool m_matchedMazeCleared = false;
    bool m_clearShownOnce = false;
    uint32_t m_forceId = 0;
    uint32_t m_masterId = 0;
    uint32_t m_changeFlags = 0;
    int64_t m_myLocationKey = 0;
    uint8_t m_infoByte = 0;
    std::map<uint32_t, std::unique_ptr<ForceMember>> m_members;
    std::multimap<uint32_t, std::unique_ptr<ForceMemberBuff>> m_buffs;
};
