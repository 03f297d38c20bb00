#pragma once
// The program's answer to what the force asks of its windows: the chat window, the force window, the HUD and the
// map icons of the registered in-game panel, each only when it is there.
#include "GameClient/Manager/IForceView.h"

class ForceView final : public IForceView
{
public:
    void OnForceJoined() override;
    void OnForceLeft() override;
    void ShowPartyLeaveButton() override;
    bool HasForceWindow() const override;
    void AddForceMember(uint32_t charId) override;
    void AddMemberBuff(uint32_t charId, int32_t buffId, int32_t kind) override;
    void SetBuffCount(uint32_t charId, int32_t buffId, int32_t overlap, int32_t kind) override;
    void BuffCoolStart(uint32_t charId, int32_t buffId, int32_t totalMs, int32_t remainingMs, int32_t kind) override;
    void RemoveMemberBuff(uint32_t charId, int32_t buffId) override;
    void ClearMemberBuffs(uint32_t charId) override;
    void AddMapIcon(const CPlayer& player) override;
    void RemoveMapIcon(uint32_t charId) override;
    void ClearMapIcons() override;
};
