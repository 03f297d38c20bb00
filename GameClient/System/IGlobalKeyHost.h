#pragma once
// What the global key commands read from and do to the rest of the game: the in-game panel and its dialogs,
// the local player, the option manager's bindings, the camera and cut-scenes, the world, the room manager,
// the sign-in hand-off. Each of those owners answers through its start-up adapter; a missing dialog or player
// answers "not there" and the step that needs it is skipped.
#include <cstdint>
#include <functional>

class IGlobalKeyHost
{
public:
    using ButtonCallback = std::function<void(int32_t button)>;
    enum class SignInMode : uint8_t
    {
        Launcher,
        Steam,
        Other
    };

    virtual ~IGlobalKeyHost() = default;

    // In-game panel.
    virtual bool IsPanelInputBlocked() const = 0;
    // The item tooltip switches its detail and description pages with keys; true when it used the key.
    virtual bool OfferKeyToItemTooltip(int32_t keyCode, int32_t state) = 0;
    virtual bool IsDialogShown(int32_t dialogType) const = 0;
    virtual bool IsDialogBusy(int32_t dialogType) const = 0;
    virtual bool HasDialog(int32_t dialogType) const = 0;
    virtual void ToggleDialog(int32_t dialogType, bool withPlayer) = 0;
    virtual void ToggleUIMode() = 0;
    // The panel flag that decides what leaving the cursor mode does to the chat input and the held state.
    virtual bool IsUIModeFlagSet() const = 0;
    virtual bool IsUIHidden() const = 0;
    virtual void SetUIHidden(bool hidden) = 0;
    virtual bool HandleCloseKey() = 0;
    virtual bool IsGachaResultShown() const = 0;
    virtual bool IsInfiniteTowerEntryShown() const = 0;
    // The widget by the in-game panel's object index (97 and up are the HUD widgets).
    virtual bool IsHudWidgetShown(int32_t objectIndex) const = 0;
    virtual bool OfferKeyToEntryWidgets(int32_t keyCode) = 0;
    virtual void ToggleQuickMenu() = 0;
    virtual void SetQuestOpenRequest() = 0;
    virtual void OpenPopup(int32_t popupId, ButtonCallback onButton) = 0;
    virtual void ReservePopup(int32_t popupId) = 0;
    virtual void ShowHelpPopupOnce(int32_t helpId) = 0;
    // Chat window.
    virtual bool IsChatShownAndIdle() const = 0;
    virtual void DisableChatWritingMode() = 0;
    virtual void SendMacroChat(int32_t macro) = 0;
    virtual void AddChatSystemMessage(uint32_t textId) = 0;

    // Local player; every call is skipped without one.
    virtual bool HasPlayer() const = 0;
    virtual bool PlayerInputProcess(int32_t keyCode, int32_t state) = 0;
    virtual void PlayerCancelInteraction() = 0;
    virtual bool IsPlayerBlocked() const = 0;
    virtual bool IsPlayerExchangeBlocked() const = 0;
    virtual bool IsPlayerHeld() const = 0;
    virtual void PlayerLeaveHeldState() = 0;
    virtual int32_t GetPlayerPersonalShop() const = 0;
    virtual int32_t GetPlayerLevel() const = 0;
    virtual int64_t GetPlayerMoney() const = 0;
    virtual int32_t GetMyPlayerId() const = 0;

    // Option manager.
    virtual bool IsKeyForAction(int32_t action, int32_t keyCode) const = 0;
    // The stored key of the action without its modifier.
    virtual int32_t GetStoredActionKey(int32_t action) const = 0;
    virtual int32_t GetKeyCaptureKind() const = 0;
    virtual int32_t GetScreenshotKey() const = 0;
    virtual bool IsHideUIOnScreenshot() const = 0;

    // Scenes, world, camera and cut-scenes.
    virtual bool IsPlayScene() const = 0;
    virtual bool IsDistrict() const = 0;
    virtual bool IsMaze() const = 0;
    virtual int32_t GetMazeKind() const = 0;
    virtual bool HasCutSceneManager() const = 0;
    virtual bool IsCutScenePlaying() const = 0;
    virtual bool HandleCutSceneSkipKey(int32_t keyCode, int32_t state) = 0;
    virtual int32_t GetCameraMode() const = 0;
    virtual void FollowPlayerWithCamera() = 0;

    // Configuration, managers and requests.
    virtual void TakeScreenshot(bool includeUI) = 0;
    virtual bool GetFeatureSwitch(int32_t index) const = 0;
    virtual int32_t GetServerOption(int32_t optionId) const = 0;
    virtual int32_t GetArenaMatchingState() const = 0;
    virtual bool IsLeagueKeyEnabled() const = 0;
    virtual bool IsRoomEnterRequestBlocked() const = 0;
    virtual bool IsInOwnRoom() const = 0;
    virtual bool OwnsRoom() const = 0;
    // The first room row's required level and price; false without the row.
    virtual bool GetRoomRequirements(int32_t& level, int64_t& price) const = 0;
    virtual void SendRoomEnterRequest(int32_t playerId) = 0;
    virtual void SendRoomCreateRequest(int32_t kind) = 0;
    virtual SignInMode GetSignInMode() const = 0;
    virtual bool IsShopWaitFlagSet() const = 0;
    virtual void OpenShopWaitBox() = 0;
};
