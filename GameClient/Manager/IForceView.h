#pragma once
// What the force asks of the windows above it: the chat's channel menus, the force window's member frames and
// buff icons, the HUD's leave button and the members' map icons. Start-up hands the program's answer to the
// force; without one the force keeps its records and shows nothing.
#include <cstdint>

class CPlayer;

class IForceView
{
public:
    virtual ~IForceView() = default;

    virtual void OnForceJoined() = 0;
    // The chat's menus and the force window forget the force.
    virtual void OnForceLeft() = 0;
    virtual void ShowPartyLeaveButton() = 0;
    virtual bool HasForceWindow() const = 0;
    virtual void AddForceMember(uint32_t charId) = 0;
    virtual void AddMemberBuff(uint32_t charId, int32_t buffId, int32_t kind) = 0;
    virtual void SetBuffCount(uint32_t charId, int32_t buffId, int32_t overlap, int32_t kind) = 0;
    virtual void BuffCoolStart(uint32_t charId, int32_t buffId, int32_t totalMs, int32_t remainingMs,
                               int32_t kind) = 0;
    virtual void RemoveMemberBuff(uint32_t charId, int32_t buffId) = 0;
    // Both icon rows of the member's frame.
    virtual void ClearMemberBuffs(uint32_t charId) = 0;
    virtual void AddMapIcon(const CPlayer& player) = 0;
    virtual void RemoveMapIcon(uint32_t charId) = 0;
    virtual void ClearMapIcons() = 0;
};
