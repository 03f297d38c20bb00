#pragma once
// The program's answer to what the battle arena asks of the layers above it: the server clock, the UI string
// table, and the quick menu, lobby and wait dialog of the registered in-game panel, each only when it is there.
#include "GameClient/Manager/IBattleArenaView.h"

class BattleArenaView final : public IBattleArenaView
{
public:
    int64_t GetServerTime() const override;
    std::u16string FormatText(uint16_t textId, std::initializer_list<std::u16string> args) const override;
    void SetQuickMenuArenaAlarm(const std::u16string& text) override;
    void RefreshOpenLobby() override;
    void UpdateOpenLobby(bool matchEnabled, const std::u16string& info) override;
    void UpdateOpenWaitDialog() override;
    void ShowMatchingWait() override;
    void CloseOpenWaitDialog() override;
    int32_t GetMyPlayerId() const override;
    void ShowMatchingLeftNotice() override;
    void EndMatchingWait() override;
    void ShowMatchFound() override;
    void ShowMatchOnLoadingScreen(int32_t contentKind, int32_t mazeId,
                                  const std::map<int32_t, ArenaMemberInfo>& participants) override;
    void PrepareBattleHud() override;
    void ShowMatchFoundPopup(bool forceMatch) override;
    void HoldForMatchStart() override;
    void ReleaseAtMatchStart() override;
};
