#pragma once
// What the scenes and the world manager need of the subsystems built on top of them: the object manager and
// the local player, the in-game panel and its HUD, the option model, the sound system, the script host, the
// party, cut-scenes and the loading panel. Those subsystems fill the hooks when they start; a hook that is not
// set acts as "absent" (no player, no panel, nothing done), so scenes and world loading run on their own.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "Platform/Engine/hkvVec3.h"

struct SceneEnvironment
{
    // ---- object manager and local player ----
    std::function<bool()> hasLocalPlayer;
    std::function<int32_t()> localPlayerId; // unset: -1
    // CObjectMng::CreatePlayer for the stand-alone local player; false on failure.
    std::function<bool(const hkvVec3& position, const char* name)> createLocalPlayer;
    std::function<hkvVec3()> localPlayerPosition;
    std::function<float()> localPlayerYaw; // degrees
    // Every other player that is not told to stay is placed at the local player's position and facing, its
    // movement cleared and its zone state read again.
    std::function<void()> gatherOtherPlayersAtLocalPlayer;
    std::function<void(const hkvVec3& position)> placeLocalPlayer; // with its character controller
    std::function<void(float yaw)> turnLocalPlayer;
    std::function<bool()> localPlayerHasWeapon; // equipment slot 0 holds an item
    std::function<void(int32_t portalBoxId)> setLocalPlayerPortalBox;
    std::function<void()> snapLocalPlayerToGround;
    std::function<void(int32_t a, int32_t b, int32_t c)> changeLocalPlayerMotion;
    std::function<void(bool enable)> setLocalPlayerInputEnabled;
    std::function<void(bool on)> setLocalPlayerPositionSync; // allows the player's movement reports
    std::function<void()> stepBackFromGate;
    std::function<void()> resetLastWorldRequestTime; // (4, 51) may be sent again at once
    std::function<void()> clearAkashicLink;
    std::function<void()> setSocialItemReady;
    std::function<void()> clearMyRoomInteraction;
    std::function<void(uint8_t value)> setBox17Flag;
    std::function<bool(bool rescan)> isInSafeArea;
    std::function<void(bool inside)> setSafeAreaFlag;
    std::function<bool()> noticeSuppressed;
    std::function<bool()> mazeEntranceFlag;
    std::function<void(int32_t boxId)> setLastLuaFunctionBox;
    std::function<void()> clearObjectsForWorldChange; // CObjectMng::ClearForWorldChange
    std::function<void()> onWorldLoaded;              // CObjectMng::OnWorldLoaded and the player's reset
    std::function<void()> resetObjectStates;          // before a scene loads
    std::function<std::u16string(int32_t characterId)> partyMemberName; // empty when not a member

    // ---- in-game panel and HUD ----
    std::function<bool()> hasInGamePanel;
    std::function<bool()> isInGameUIMode;
    std::function<void(bool on)> toggleInGameUIMode;
    std::function<void(int32_t mask)> loadUIForWorld;
    std::function<void(uint16_t textId)> addChatSystemMessage; // ChattingDialog_cl::AddSystemMessage
    std::function<void(int32_t kind)> removeOverheadDisplaysOfKind;
    std::function<void(uint16_t textId, int32_t boxId)> addPortalNameDisplay;
    std::function<void(const std::u16string& text)> showNotice; // InGamePanel_cl::SetNotics
    std::function<bool()> isInfiniteTowerEntryOpen;             // HUD widget 21 is open
    std::function<void()> clearInfiniteTowerEntryWaiting;
    std::function<void()> openInfiniteTowerEntry;
    std::function<bool(int32_t guiId, int32_t boxId)> openMazeEntrance; // HUD widget 12; false: not opened
    std::function<bool(int32_t kind, int32_t guiId, int32_t boxId)> openCasualRaidEntrance; // HUD widget 20
    std::function<bool()> isMazeEntranceOpen;
    std::function<void()> closeMazeEntrance;
    std::function<void(int32_t kind, int32_t boxId)> tutorialEvent;
    std::function<void(int32_t boxId)> questEventBox;
    std::function<void()> updateOverheadDisplays; // the overhead-display manager's frame step
    std::function<bool()> isLoadingPanelReady;    // LoadingPanel_cl's ready flag; unset: no panel
    std::function<void(int32_t progress)> setLoadingProgress;

    // Dialogs' error resets: the dialog of that class ends the wait for its failed request (a waiting flag
    // or value cleared, a refresh or a production ended, its target refreshed).
    std::function<void(const char* dialogClass)> resetDialogAfterError;
    // LeagueApplicantDialog_cl: takes its waiting flag (clearing it) and the character name it holds.
    std::function<bool()> takeApplicantWaiting;
    std::function<std::u16string()> applicantRequestedName;
    std::function<void()> removePartySearchAwaiter;
    std::function<void()> forgetMyRoomPendingDeletion;
    std::function<void()> allowMyRoomEnterSoon;                    // CMyRoomMgr::SetEnterRequestDelay (false)
    std::function<void()> reselectCurrentChannel;                  // the minimap's channel menu
    std::function<std::u16string(uint32_t itemId)> itemScriptText; // empty without item or script row
    std::function<bool()> isConsoleVisible;

    // ---- option model ----
    std::function<void()> reapplyScreenSettings; // screen mode, resolution, gamma, page 3
    std::function<void(int32_t width, int32_t height)> configuredWindowSize;
    std::function<void()> switchToFullScreenDefaults; // mode 2, 1024 x 768, gamma 50
    std::function<int32_t()> useGamePadOption;        // unset: 1 (no pad)

    // ---- sound ----
    std::function<void(const char* name, const char* parameter)> changeBGM;
    std::function<void(const char* name)> stopBGM; // null: any
    std::function<void()> stopMusic;
    std::function<void(const char* name)> playMusicCue;
    std::function<void(const char* name, float value)> setMusicParameter;
    std::function<void(float dt)> updateSound;

    // ---- scripts ----
    std::function<void()> runMainScript;
    std::function<void(const char* path)> runSceneScript; // loads it and calls OnStartSceneScript
    // Calls a function of the scene script with two integers; nullopt without a script instance, false when
    // the function is missing or fails.
    std::function<std::optional<bool>(const char* function, int32_t a, int32_t b)> callSceneFunction;
    std::function<void(int32_t objectId)> raisePickEvent;

    // ---- party, force, matching and cut-scenes ----
    std::function<bool()> isParty;
    std::function<bool()> isPartyLeader;
    std::function<bool()> isForceActive; // the force has members
    std::function<bool()> isForceLeader;
    std::function<std::optional<uint16_t>()> memberMazeId; // a member's maze; nullopt when none is in one
    std::function<bool()> isRegisteredForMatching;
    std::function<void(const char* name)> playCutScene;

    // ---- play-b: what the play scene's pad input and callbacks need of the camera, HUD and player ----
    std::function<void()> clearCameraFollow;                 // the local player's camera-follow flag
    std::function<void()> resetCameraInputMaps;              // CLogicCamera_cl::ResetInputMaps
    std::function<void()> returnCameraBehind;                // CLogicCamera_cl::ReturnCameraBehind
    std::function<void(bool on)> setQuickSlotDeckChange;     // QuickSlotDialog_cl::SetDeckChange (dialog 4)
    std::function<bool()> confirmMazeEntranceByPad;          // MazeEnterUI_cl::ConfirmByGamePad; true: handled
    std::function<void(uint16_t transportId, float value)> takeTransport; // the local player boards
    std::function<void()> leaveTransport;
    std::function<void()> refreshWeeklyMissionMarks;         // CWeeklyMissionManager::RefreshMiniMapMarks
    std::function<void()> resetArenaMatching;                // BattleArenaMatchState::ResetMatching(true)
    // ChattingDialog_cl::AddMessage: a line of a chat channel in a colour.
    std::function<void(const std::u16string& text, int32_t channel, int32_t colour)> addChatLine;
    // A dialog's own gamepad sub-view by its panel name ("TradePasswordPopup", "LeagueMasterMenu",
    // "LeagueSetupPost"): whether it shows.
    std::function<bool(const char* panelName)> gamePadSubViewShown;
    std::function<bool()> infiniteTowerPadFlag;     // InfiniteTowerDialog_cl (HUD 17) handles the pad itself
    std::function<void()> buildInfiniteTowerPadPanel; // SetPadMode with its mode, BuildGamePadPanel with tab 0
    std::function<void(const char* panelName)> setGamePadHelperPanelName; // GamePadHelperUI_cl::SetPanelName
    std::function<void()> endLocalPlayerAction;
    // Every other player whose stay-in-place flag is clear ends its action and stands at the target, facing
    // the direction, its movement cleared and its motion switched.
    std::function<void(const hkvVec3& target, float direction)> warpOtherPlayers;
    // ---- end play-b ----
    // ---- what the movement requests read (their senders) ----
    std::function<bool()> isScreenFadeRunning; // the play scene's screen fade; unset: none
    // ---- play scene (play-a): the managers and the option model as the play scene drives them ----
    // Start-up pop-ups: each take* answers whether its manager has a pop-up due and, when it has, marks it taken
    // (weekly missions: pending-open cleared, opened set; notices: pending cleared; attendance: shown set).
    std::function<bool()> takeWeeklyMissionPopup;
    std::function<bool()> takeNoticePopups;
    std::function<bool()> takeAttendancePopup;
    std::function<void(int32_t weekGroup)> openWeeklyMissionDialog; // -1 keeps the week group
    std::function<void(bool first, bool second)> showNoticePopups;
    std::function<void()> openAttendanceDialog;
    std::function<bool()> titlesLoaded;                 // the title list has been loaded; unset: not loaded
    std::function<void(int32_t kind)> sendAutoWordMessage; // the option model's automatic word message
    std::function<void(bool defaultLook)> applyGraphics;   // the option model's graphics apply step
    std::function<void()> resetWorldEventState;
    std::function<void()> worldModeFrameStep;
    std::function<void()> worldModeDropObjects;
    std::function<void(float dt)> featureFrameSteps; // league, party matching, navigator, message alarms
    std::function<void(int32_t portalId)> pointNavigatorAt;
    std::function<void(const std::u16string& mapName)> loadMiniMap; // MiniMapControl_cl::LoadSceneMap
    std::function<int32_t(uint32_t monsterId)> monsterKind;          // tb_Monster's kind; -1 without a row
    std::function<void(int32_t mazeId)> addMazeClearAlarm;           // the general message alarm manager
    std::function<void(const std::u16string& text)> addTextAlarm;
    // Calls a function of the main script without arguments when the script defines it.
    std::function<void(const char* function)> callMainScriptFunction;
    std::function<void(int32_t a, int32_t b, int32_t boxId, int32_t c)> executeEventBoxTrigger;
    // The camera-animation modifier: nullopt without one, else whether it is active and playing.
    std::function<std::optional<bool>()> cameraAnimationPlaying;
    std::function<void(const std::string& file)> playCameraAnimation;
    std::function<void()> followLocalPlayerWithCamera; // modifiers reset without turning, follow the player
    // ---- end play scene ----

    // ---- camera: what the follow camera reads of the local player ----
    // CPlayer::GetCameraHeightOffset of the local player; unset: 0.
    std::function<float()> localPlayerCameraHeightOffset;
    // The local player sits on or uses a piece of personal-room furniture; unset: no furniture.
    std::function<bool()> localPlayerUsesFurniture;
    // CPlayer::GetUsedFurnitureCameraHeight of the local player; unset: 0.
    std::function<float()> localPlayerFurnitureCameraHeight;
    // The local player's transparency (1 opaque) on its model, equipment and shadows.
    std::function<void(float alpha)> setLocalPlayerTransparency;
    // ---- end camera ----

    // ---- what the request senders need of managers not built yet ----
    // CForceMgr::CheckActionBlocked: true while force play blocks the action (after its notice when asked);
    // unset: not blocked.
    std::function<bool(bool showNotice)> isActionBlockedByForce;
    // The local player's object status word (CGameObject::GetStatus); unset: no local player.
    std::function<uint32_t()> localPlayerStatus;
    // ---- end of the request senders' hooks ----

    // Helpers over the hooks.
    bool HasLocalPlayer() const { return hasLocalPlayer && hasLocalPlayer(); }
    int32_t LocalPlayerId() const { return localPlayerId ? localPlayerId() : -1; }
    bool HasInGamePanel() const { return hasInGamePanel && hasInGamePanel(); }
    bool UsesGamePad() const { return useGamePadOption && useGamePadOption() == 0; }
    template <class Hook, class... Args> static void Call(const Hook& hook, Args&&... args)
    {
        if (hook) hook(std::forward<Args>(args)...);
    }
};

SceneEnvironment& GetSceneEnvironment();
