#pragma once
// The global key commands' view of the running program. It answers from the objects that exist: the
// in-game panel and its dialogs, the local player and its interaction, the key options, the scenes and the world,
// the logic camera, the help pop-ups, the configuration, the server options, the message box and the sign-in
// hand-off. The player's held state and its exchange-blocking byte are answered "not there": nothing in the
// player sets them.
#include "GameClient/System/IGlobalKeyHost.h"

class GlobalKeyHost : public IGlobalKeyHost
{
public:
    bool IsPanelInputBlocked() const override;
    bool OfferKeyToItemTooltip(int32_t keyCode, int32_t state) override;
    bool IsDialogShown(int32_t dialogType) const override;
    bool IsDialogBusy(int32_t dialogType) const override;
    bool HasDialog(int32_t dialogType) const override;
    void ToggleDialog(int32_t dialogType, bool withPlayer) override;
    void ToggleUIMode() override;
    bool IsUIModeFlagSet() const override;
    bool IsUIHidden() const override;
    void SetUIHidden(bool hidden) override;
    bool HandleCloseKey() override;
    bool IsGachaResultShown() const override;
    bool IsInfiniteTowerEntryShown() const override;
    bool IsHudWidgetShown(int32_t widget) const override;
    // While the maze entrance is open it takes its keys and the shortcut keys do nothing.
    bool OfferKeyToEntryWidgets(int32_t keyCode) override;
    void ToggleQuickMenu() override;
    void SetQuestOpenRequest() override {}
    void OpenPopup(int32_t popupId, ButtonCallback onButton) override;
    void ReservePopup(int32_t popupId) override;
    void ShowHelpPopupOnce(int32_t popupId) override;

    bool IsChatShownAndIdle() const override;
    void DisableChatWritingMode() override;
    void SendMacroChat(int32_t macro) override;
    void AddChatSystemMessage(uint32_t textId) override;

    bool HasPlayer() const override;
    bool PlayerInputProcess(int32_t keyCode, int32_t state) override;
    void PlayerCancelInteraction() override;
    bool IsPlayerBlocked() const override;
    bool IsPlayerExchangeBlocked() const override { return false; }
    bool IsPlayerHeld() const override { return false; }
    void PlayerLeaveHeldState() override {}
    int32_t GetPlayerPersonalShop() const override;
    int32_t GetPlayerLevel() const override;
    int64_t GetPlayerMoney() const override;
    int32_t GetMyPlayerId() const override;

    bool IsKeyForAction(int32_t action, int32_t keyCode) const override;
    int32_t GetStoredActionKey(int32_t action) const override;
    int32_t GetKeyCaptureKind() const override;
    int32_t GetScreenshotKey() const override;
    bool IsHideUIOnScreenshot() const override;

    bool IsPlayScene() const override;
    bool IsDistrict() const override;
    bool IsMaze() const override;
    int32_t GetMazeKind() const override;
    bool HasCutSceneManager() const override;
    bool IsCutScenePlaying() const override;
    bool HandleCutSceneSkipKey(int32_t keyCode, int32_t state) override;
    int32_t GetCameraMode() const override;
    void FollowPlayerWithCamera() override;

    void TakeScreenshot(bool includeUI) override;
    bool GetFeatureSwitch(int32_t index) const override;
    int32_t GetServerOption(int32_t optionId) const override;
    int32_t GetArenaMatchingState() const override;
    bool IsLeagueKeyEnabled() const override { return true; }
    bool IsRoomEnterRequestBlocked() const override;
    bool IsInOwnRoom() const override;
    bool OwnsRoom() const override;
    bool GetRoomRequirements(int32_t& requiredLevel, int64_t& price) const override;
    void SendRoomEnterRequest(int32_t owner) override;
    void SendRoomCreateRequest(int32_t room) override;
    SignInMode GetSignInMode() const override;
    bool IsShopWaitFlagSet() const override;
    void OpenShopWaitBox() override;
};
