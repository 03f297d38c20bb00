#pragma once
// The world's scene: current while the player is in a district or a maze. It is created once and kept for the
// life of the process; each time loading ends it becomes current (ActivateScene enters the world), and a world
// change or the way back to the character screen ends it (DeactivateScene leaves it). Every server message
// that is no error reply reaches it through OnPacket, which takes the message out of the hub and dispatches it
// through one table of (main, sub) rows (PlaySceneDispatch.cpp). The frame update is PlaySceneUpdate.cpp, the
// world change and the operations that handlers share are PlaySceneWorld.cpp.
#include "GameClient/Scene/GameCommonScene.h"

// ---- play-a: lifecycle, dispatch, frame update, world change ----
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "GameClient/Scene/MazeClearInfo.h"
#include "Platform/Engine/hkvVec3.h"

class CBatchLayer;
class CasualRaidTimerUI_cl;
class CharacterHeadUpDisplay;
class CMoverEx;
class CMyPlayer;
class CPlayer;
class InGamePanel_cl;
class VEventBox;
class XPacket;
struct STCharInfoEx;
struct STGestureShow;
struct STInteractionInfo;
struct STPositionInfo;
struct STSocialItemPlaceInfo;
class CSocialItemObject;

// An ambient monster waiting for its creation delay.
struct PendingSpawn
{
    uint32_t monsterId = 0;
    float delay = 0.0f;
    hkvVec3 position;
};
// ---- end play-a ----

// ---- play-b: gamepad input, callbacks and focus panels ----
#include <array>
#include <functional>
#include <string>

#include "GameClient/Manager/CKeyOption.h"
#include "GameClient/Manager/GamePadTriggerState.h"

class VisCallback_cl;
class hkvVec3;
struct GamePadPoint;
// ---- end play-b ----

class PlayScene : public GameCommonScene
{
public:
    static constexpr const char* kName = "PlayScene";
    // Whether the scene manager's play scene runs a screen fade (the local player's position report waits).
    static bool IsScreenFadeRunning();
    // The scene manager's current scene when it is a play scene; null otherwise.
    static PlayScene* FindCurrent();
    // The local player's own name plate, at its class's overhead height and higher, where the other players' plates
    // float; null when there is no HUD or class row, or the plate exists already.
    static CharacterHeadUpDisplay* CreateOwnPlate(CMyPlayer& me);

    // One record of the scene's maze clear list, created by the maze-clear message. (The message's own record
    // of the same name is the network's `::STMazeClearInfo`.)
    struct STMazeClearInfo
    {
        int32_t kind = 0; // 0: a maze clear; other values: a text notice
        std::vector<int32_t> mazeIds;
        std::u16string text;
        bool announced = false;
    };

    // ---- play-a: lifecycle, dispatch, frame update, world change ----
    // Start-up pop-up flags: which pop-ups the activation queued; the frame update opens them in turn.
    static constexpr int32_t kPopupWeeklyMission = 0x01;
    static constexpr int32_t kPopupWeeklyMissionDone = 0x02;
    static constexpr int32_t kPopupNotice = 0x04;
    static constexpr int32_t kPopupNoticeDone = 0x08;
    static constexpr int32_t kPopupAttendance = 0x10;
    // Scene flags of the maze-end sequence, set by the maze messages.
    static constexpr int32_t kMazeEndRewardReceived = 0x10000;
    static constexpr int32_t kMazeEndExitPortalMade = 0x20000;
    static constexpr int32_t kMazeEndBossSectorCleared = 0x40000;
    static constexpr int32_t kMazeEndWithoutResult = 0x80000;
    static constexpr int32_t kMazeEndWinPose = 0x100000;
    // Maze-end states.
    static constexpr int32_t kMazeEndIdle = 0;
    static constexpr int32_t kMazeEndCounting = 2;
    static constexpr int32_t kMazeEndResultShown = 3;
    static constexpr int32_t kMazeEndExitPortal = 4;
    static constexpr int32_t kMazeEndWinPoseStep = 5;
    static constexpr float kMazeEndCountSeconds = 2.0f;
    static constexpr float kArenaStartReportSeconds = 5.0f;
    // The maze kind of a zone that is no maze.
    static constexpr int32_t kNoMazeKind = 14;
    static constexpr int32_t kInfiniteTowerMazeKind = 7;
    static constexpr int32_t kFirstMazeId = 20000;

    PlayScene();
    ~PlayScene() override;

    int32_t ActivateScene() override;
    int32_t DeactivateScene() override;
    void DoUpdateScene(float dt) override;
    int32_t RenderScene() override { return 0; }
    int32_t OnDeactivateScene() override { return 0; }

    // The dispatcher: takes the message out of the hub and runs the handler of its (main, sub) row.
    bool OnPacket(IRemoteSnapshot& snapshot, uint8_t main, const RemoteSnapshotCommand& command) override;
    // The handler of the row, run at once; false when (main, sub) has no row (the message is dropped).
    bool DispatchPacket(XPacket& packet);

    // The game script holds the maze's end on its waiting step (no result window) until it clears the wait.
    void SetWaitResult(bool wait);

    // Finds "InGamePanel_cl" and keeps it as the scene's panel.
    void AttachInGamePanel();
    // While the out-game screens still show: keeps the in-game panel (null when none is registered) and loads its
    // movie paused, hidden and deaf to input.
    void PreloadInGamePanel();
    InGamePanel_cl* GetInGamePanel() const { return m_inGamePanel; }
    // Whether the UI shows the scene's in-game panel now (the chat messages add lines only then).
    bool IsInGamePanelCurrent() const;

    // The furnishing layer of the personal room the player is in; null when none.
    CBatchLayer* GetPlacementLayer() const { return m_placementLayer.get(); }
    // Where the flowerpot that the open cultivation window shows stands; false while the window is closed or the
    // room has no such pot.
    bool FindCultivationFlowerpot(hkvVec3& position) const;

    void SetFlags(int32_t bits) { m_popupFlags |= bits; }
    void ClearFlags(int32_t bits)
    {
        if (m_popupFlags != 0) m_popupFlags &= ~bits;
    }
    bool HasFlag(int32_t bits) const { return (m_popupFlags & bits) != 0; }
    void ResetFlags(int32_t value) { m_popupFlags = value; }
    int32_t GetFlags() const { return m_popupFlags; }
    // The notice pop-ups the activation queued (0x04) have shown: their step is done (0x08), so the attendance
    // check may follow. False, and nothing set, while no such showing is pending.
    bool FinishNoticeStep();

    void ShowBattleArenaHud(int32_t ignored);
    void UpdateChaosAura(bool restart);
    const std::string& GetAuraEffectName() const { return m_auraEffectName; }

    void PlayIntroCamera(const char* cameraName);
    bool HasIntroCameraFollowUp() const { return static_cast<bool>(m_fnIntroCameraPlayAfterJob); }
    void UpdatePendingSpawns(float dt);
    // The character database load must be confirmed within 5 s of engine time, else it is asked for again.
    void StartDatabaseLoadWatch();
    void RetryCharacterDbLoad();

    // World change and shared operations (PlaySceneWorld.cpp).
    void ChangeWorld(int32_t worldId, const hkvVec3& position, float yaw);
    void SpawnDistrictMonsters();
    void ClearMazeClearInfos();
    void RemoveMazeClearInfo(int32_t mazeId);
    bool HasMazeClearInfo(int32_t mazeId) const;
    void AnnounceMazeClearInfos();
    void AddMazeClearInfo(STMazeClearInfo info);
    const std::vector<STMazeClearInfo*>& GetMazeClearInfos() const { return m_mazeClearInfos; }
    // The player's cleared mazes of a clear group, as the server's clear records last listed them; null for a
    // group it has not listed.
    const MazeClearInfo* FindMazeClearRecord(int32_t groupKey) const;
    const std::map<int32_t, MazeClearInfo>& GetMazeClearRecords() const { return m_mazeClearRecords; }
    // The name of a maze's difficulty (0, 1 or 2); empty for another or without its text.
    static std::u16string MazeDifficultyName(uint8_t difficulty);
    // The maze-opened notice of a first clear that opens a whole group at once: the group's text with the first
    // maze's name and the mazes' distinct difficulties ("[name]" joined by " / ").
    static std::u16string CombinedOpenNoticeText(uint16_t textId, const std::vector<int32_t>& mazeIds);
    void BuildSpecialMazeIndex();
    // The special-maze row of a maze id; 0 without one.
    uint16_t FindSpecialMazeRow(uint16_t mazeId) const;
    void RefreshZoneMap();
    // The value the server's event message gave a key; 0 for a key it never sent.
    int32_t GetSystemEventValue(int32_t key) const;
    void SetSystemEvent(int32_t key, int32_t value) { m_systemEvents[key] = value; }
    int32_t GetCurrentEscortPoint() const { return m_currentEscortPoint; }
    // The scene's global state value; 2 holds the keys back from the in-game panel.
    int32_t GetGlobalState() const { return m_globalState; }
    void SetGlobalState(int32_t value) { m_globalState = value; }
    int16_t GetTowerClearedChapter() const { return m_towerClearedChapter; }
    int16_t GetTowerEnterCount() const { return m_towerEnterCount; }

    // State that the handlers and the frame update share.
    int32_t m_mazeEndState = kMazeEndIdle;
    int32_t m_globalState = 0;
    float m_mazeEndTimer = 0.0f;
    float m_arenaStartTimer = 0.0f;
    // The infinite tower as the server last reported it: the chapter cleared, two values it passes along and the
    // player's entries, which the tower's entrance and panel read.
    int16_t m_towerClearedChapter = 0;
    int16_t m_towerValue2 = 0;
    int64_t m_towerValue3 = 0;
    int16_t m_towerEnterCount = 0;
    // The event-box id of the maze's exit portal, -1 for none; a received message sets it. The box belongs to
    // the loaded world and is looked up whenever it is used, so a world that dropped it leaves nothing dangling.
    int32_t m_exitPortalId = kNoExitPortal;
    static constexpr int32_t kNoExitPortal = -1;
    // The event-box id of the maze portal the server opened last; -1 before any.
    int32_t m_lastEnabledPortalId = -1;
    uint16_t m_mazeLinkValue = 0;
    bool m_changeServerRequest = false;
    bool m_lineUpLogOverlay = false;
    float m_dbLoadDeadline = 0.0f;
    // The terrain and object visibility options saved on boarding a routed transport, given back on leaving it.
    uint8_t m_savedTerrainVisibility = 0;
    uint8_t m_savedObjectVisibility = 0;
    // Only what boarding saved is given back: leaving a line that boarded at once keeps the options as they are.
    bool m_rideVisibilitySaved = false;
    // The server has sent the record cards of the skill window, and the owned-card collection of the record-card
    // window (set once, never cleared).
    bool m_recordCardsReceived = false;
    bool m_recordCardCollectionReceived = false;
    bool IsFirstActivation() const { return m_firstActivation; }
    bool IsWorldUpdated() const { return m_worldUpdated; }
    std::map<int32_t, PendingSpawn>& GetPendingSpawns() { return m_pendingSpawns; }

    // Brings another character onto the server's move: placed at the message position when it is more than
    // 300 units off (or when forced), then steered towards the destination at the message speed scaled by the
    // share of the way still to go; a player also takes the side-step kind of its travel against its facing.
    static void ApplyRemoteMove(CMoverEx& mover, const hkvVec3& position, float destX, float destY, float yaw,
                                float speed, bool force);
    // Brings a character to the server's stop: placed when more than 300 units off or dashing, slid over 0.1 s
    // when more than 3 units off, placed when nearer; with stop it turns to the yaw and stops.
    static void ApplyRemoteStop(CMoverEx& mover, const hkvVec3& position, float yaw, bool stop);
    // The side-step kind of a move whose travel lies at this angle (degrees) from the facing: 3 backwards beyond
    // 150 either way, 2 to the left below -30, 1 to the right above 30, else 0 forwards.
    static uint8_t SideStepKind(float travelAgainstFacing);

    // The received-message handlers, one per row of the dispatch table.
#define QM_PLAY_HANDLER(name) void name(XPacket& packet);
#include "GameClient/Network/Handlers/PlaySceneHandlerList.inc"
#undef QM_PLAY_HANDLER
    void receive_NoOp(XPacket&) {}
    // The effect type a maze portal takes from its quest episodes: 0 lets the player through (its script hears
    // of it), 1 lights it as closed.
    static int32_t PortalEffectType(const VEventBox& portal);
    // The text of a refused battle-zone entry (its code is a UI text, but for one code that shows another); the
    // codes of a missing member name the first such member. Empty when the code has no text.
    static std::u16string BattleZoneRefusalText(int32_t result);
    // The move to another channel is told in the chat window and the notice banner.
    void AnnounceChannel(int32_t channel);
    // Another character's gesture, unless the player blocks it or it names no gesture or no player.
    void ShowGesture(const STGestureShow& gesture);
    // A placed social item comes into sight with its users.
    void PlaceSocialItem(const STSocialItemPlaceInfo& place);
    // A user of the item the social-item window shows came or went.
    void ShowSocialItemUsers(const CSocialItemObject& item, bool localUser);
    void ToggleSocialItemDialog();
    // The percentage a monster skill gauge's text shows for the ratio.
    static int32_t SkillGaugePercent(float ratio);
    // ---- end play-a ----

    // ---- play-b: gamepad input (PlaySceneGamePad.cpp) ----
    using TriggerStateList = std::array<GamePadTriggerState, GamePadTriggerState::kListSize>;
    // Pad triggers of the scene's input map.
    static constexpr int32_t kPadTriggerUp = 80;
    static constexpr int32_t kPadTriggerLeftStickX = 84;
    static constexpr int32_t kPadTriggerLeftStickY = 85;
    static constexpr int32_t kPadTriggerRightStickX = 87;
    static constexpr int32_t kPadTriggerRightStickY = 88;
    static constexpr int32_t kPadTriggerStart = 90;
    static constexpr int32_t kPadTriggerSelect = 91;
    static constexpr int32_t kPadTriggerY = 95;
    static constexpr int32_t kPadTriggerB = 93;
    static constexpr int32_t kPadTriggerL2 = 96;
    static constexpr int32_t kPadTriggerR2 = 97;
    static constexpr int32_t kPadTriggerL1 = 98;
    static constexpr float kWheelStepSeconds = 0.2f;

    void ConfigureGamePad() override;
    void ProcessGamePadInput() override;
    void ProcessGamePadCursor() override;
    void ProcessAxisInput(float value, float previous, bool secondAxis) override;
    // Fills one record per active trigger (the list is zeroed first); the number of active triggers.
    int32_t PollGamePadTriggers(TriggerStateList& list) const;
    // The key event of the key bound to the action, as the keyboard would raise it (sender: key down or up).
    void RaiseKeyEvent(VisCallback_cl& callback, int32_t action);
    void OnMappedAction(int32_t action, bool pressed);
    // Forgets what the pad held; activation calls it.
    void ResetGamePadState()
    {
        m_padState = PadState{};
    }

    // ---- play-b: what waits for a message-box answer or a fade (PlaySceneCallbacks.cpp) ----
    // Answers get the pressed button (0 confirms) and return a value nobody reads; steps run once.
    using AnswerCallback = std::function<bool(int32_t button)>;
    using StepCallback = std::function<void()>;
    // A pop-up of the play scene's handlers whose answer only closes the box; 0 ends a list, and `chosen`
    // marks handlers that also pick a pop-up at run time.
    struct ClosingPopupRow
    {
        const char* handler;
        std::array<uint16_t, 6> popupIds;
        bool chosen;
    };
    static const ClosingPopupRow* GetClosingPopupRows(size_t& count);
    static bool IsClosingPopup(uint16_t popupId);
    static AnswerCallback MakeCloseAnswer();
    // Opens the pop-up with an answer that only closes it; the box id is the pop-up id.
    static void OpenClosingPopup(uint16_t popupId, const char16_t* arg = nullptr);
    // As OpenClosingPopup for a pop-up id the server sends; a value that names no pop-up (0 or less, or past 16
    // bits) opens nothing.
    static void OpenServerPopup(int32_t popupId, const char16_t* arg = nullptr);

    // The shut-down notice (kick-out false) and the kick-out box quit on the first button only.
    static AnswerCallback MakeQuitAnswer(bool kickOut);
    static StepCallback MakeTakeTransportJob(uint16_t transportId, float value);
    static StepCallback MakeLeaveTransportJob();
    void SaveVisibilityForRide();
    void RestoreVisibilityAfterRide();
    static AnswerCallback MakeMazeCreateAnswer(uint16_t mazeId, uint16_t value);
    static AnswerCallback MakeRelogAfterRenameAnswer();
    // Party (force false) or force invitation: accept, decline, or (another button) nothing and false.
    static AnswerCallback MakeInvitationAnswer(bool force, int32_t inviterId, const std::u16string& inviterName);
    static AnswerCallback MakeLeagueDialogCloseAnswer();
    // A friend invitation: with a local player, answers the inviter's request (1 on confirm, else 0) when the
    // inviter was filed when the box opened; false without a local player.
    static AnswerCallback MakeFriendInvitationAnswer(const std::u16string& inviterName,
                                                     std::optional<int32_t> inviterId);
    StepCallback MakeChannelNoticeJob(int32_t channel);
    // Party (force false) or force matching check; a box closed without an answer opens the follow-up.
    static AnswerCallback MakeMatchingAnswer(bool force);
    // The party maze-entry (event spawn false) or event-spawn request: a refusal box declines on the first
    // button; an answer box accepts only with an item in equipment slot 0, otherwise declines.
    static AnswerCallback MakeEntryRefusalAnswer(bool eventSpawn, int32_t requestId);
    static AnswerCallback MakeEntryAnswer(bool eventSpawn, int32_t requestId);
    // Warps within the zone after the fade: the local player moves to the target; a maze portal also moves the
    // other players and tells the scene script ("OnPortalMove") when it listens.
    StepCallback MakeZoneWarpJob(const hkvVec3& target, float direction);
    StepCallback MakeMazePortalWarpJob(const hkvVec3& target, float direction, int32_t portalId);
    // Runs a warp job once the screen is dark: behind a short white fade when the target's zone is loaded,
    // otherwise behind a black screen that waits for the zone.
    void WarpBehindFade(const hkvVec3& target, StepCallback job);
    // Hands a maze portal's warp to the portal directing: the cut-scene the scene script names for the portal
    // plays first.
    void DirectPortalWarp(int32_t portalId, StepCallback warp);

    // ---- play-b: gamepad focus panels (PlaySceneGamePadPanels.cpp) ----
    // Puts the pad focus on the panel of the dialog the player looks at and the cursor on its focused button.
    void SelectGamePadPanel();
    // The named panel (one shown centred on the screen, like the room's setting window) takes the pad focus and
    // the cursor goes to its focused button.
    void FocusCentredGamePadPanel(const char* panelName) const;
    // True when the named dialog is open and has laid out its own buttons again.
    bool BuildDialogGamePadLayout(const char* panelName);
    // Whether the named panel's dialog is open; x and y get its screen origin where it has one, else 0.
    bool GetGamePadPanelOrigin(const char* panelName, int32_t& x, int32_t& y);
    // Selects again when the current panel's dialog has closed.
    void CheckGamePadPanel();
    void UpdateGamePadHelper(bool padUsed, bool uiMode);
    // A focus position of the current panel (on the 1920 x 1080 movie stage) in screen pixels.
    void PanelToScreenPosition(GamePadPoint* position, int32_t originX, int32_t originY) const;
    // ---- end play-b ----

protected:
    // In the personal room: the furnishing layer for the room layout the local player carries (made once and
    // emptied), then the carried layout is forgotten.
    void ApplyMyRoomLayout();

private:
    // Opens the quest tracker (closes it in the battle arena) and has it wait for the zone.
    void ShowQuestTrackerOnActivate();
    // ---- play-a ----
    // The local player of the object manager; null without either.
    static CMyPlayer* MyPlayer();
    // The steps the players' came-into-sight and left-sight messages share.
    static void PlayerCameIntoSight(const STCharInfoEx& record);
    static void PlayerLeftSight(uint32_t playerId, const char* command);
    static void RefreshPlayerBackInSight(CPlayer& player);
    // Another player warped inside the world: it stands at the target at once, and outside battle operations the
    // target's zone streams in under it.
    static void RelocateOtherPlayer(CPlayer& other, const hkvVec3& target, float yaw);
    // A maze portal takes the other players along to the local player's target.
    static void WarpOtherPlayersAlong(const hkvVec3& target, float yaw);
    // The quest tracker's routes that lead through the portal move on, when the tracker is there.
    static void TellQuestTrackerOfPortalWarp(int32_t portalId);
    // A world entry on the game server the client is connected to: the channel, the world change and what the
    // new district or maze starts afresh.
    void EnterWorldOnThisServer(int32_t worldId, int32_t channel, const STPositionInfo& entry);
    // The server answers the trip that the open teleport list asked for: the teleport item's inventory slot is
    // drawn again, and with closeList (a warp inside the world; a world entry closes it with the world) the list
    // closes, the world moves again for this client and the player reports its position again. Nothing when no
    // pending request of the list started the trip.
    void EndTeleportTrip(bool closeList);
    void InitOnFirstActivate();
    // The exchange's interest list and own registrations are emptied and, while the server has the exchange
    // switched on, asked for anew.
    void RequestExchangeLists();
    // The head-up display's frame shows the local player: class, level and name, alive, the party leave button
    // and the centred cross-hair.
    void ShowOwnCharacterOnHud() const;
    void SetCollisionGroups();
    void SetUpUIOnActivate();
    void QueueStartupPopups();
    // The attendance notice is shown once the weekly missions and the notices before it have had their turn.
    void QueueAttendanceNotice();
    void RequestActiveWorldEvent();
    // Back in a district from the infinite tower: the pop-up that names the chapter played and whether it was
    // completed, once.
    void ShowInfiniteTowerResultPopup();
    // The tower maze has loaded: the tower panel opens its in-tower view.
    void OpenInfiniteTowerPanel();
    // Frame update steps (PlaySceneUpdate.cpp); false ends the frame's update.
    bool ShowShutDownMessage();
    void OpenStartupPopups();
    void UpdateArenaStartReport(float dt);
    bool UpdateMazeEnd(float dt);
    bool RunExitPortalStep();
    // The exit portal's box in the loaded world; null while there is none.
    VEventBox* FindExitPortal() const;
    void RunIntroCameraFollowUp();
    void WatchDatabaseLoad();
    int32_t GetCurrentMazeKind() const;
    // The world asks for the high graphics look unless it is a maze whose row keeps its own look.
    static bool ForcesHighGraphics();
    bool InDistrictOrMazeOfKind(int32_t kind) const;
    void QueueFirstClearNotices();
    // The maze-mode announcements' own HUD calls; false for the kinds that set no notice line.
    bool ApplyModeNotice(int32_t kind, int32_t value, float ratio);
    void ShowMonsterSkillGauge(int32_t kind, int32_t value, float ratio) const;
    CasualRaidTimerUI_cl* CasualRaidTimer() const;
    void RunMazeInteraction(const STInteractionInfo& state);
    bool WarpLocalPlayerInSector(CMyPlayer& player, const hkvVec3& target, float yaw);

    // The local player's name plate has been refreshed since the last activation.
    static bool s_namePlateRefreshed;
    InGamePanel_cl* m_inGamePanel = nullptr;
    std::unique_ptr<CBatchLayer> m_placementLayer;
    bool m_firstActivation = true;
    bool m_worldUpdated = false;
    bool m_skillDialogPrepared = false;
    bool m_dialog50Prepared = false;
    std::map<int32_t, MazeClearInfo> m_mazeClearRecords;
    std::unordered_map<uint16_t, uint16_t> m_specialMazeIndex;
    std::vector<STMazeClearInfo*> m_mazeClearInfos;
    std::string m_auraEffectName;
    std::function<void()> m_fnIntroCameraPlayAfterJob;
    std::map<int32_t, int32_t> m_systemEvents;
    // The escort point the server named last.
    int32_t m_currentEscortPoint = 0;
    std::map<int32_t, PendingSpawn> m_pendingSpawns;
    int32_t m_popupFlags = 0;
    // ---- end play-a ----

    // ---- play-b: gamepad input state ----
    struct PadState
    {
        std::array<uint8_t, CKeyOption::kActionCount> held{};
        float lastX = 0.0f;
        float lastY = 0.0f;
        bool dashHeld = false;
        float lastL2 = 0.0f;
        float lastR2 = 0.0f;
        // Below 0 while no wheel step has been made.
        float lastWheelTime = -1.0f;
        float lastStart = 0.0f;
        float lastSelect = 0.0f;
        float lastB = 0.0f;
    };

    void ReleasePadMovement();
    void FeedPadMouseButtons();
    // The pressed set and the number of pressed buttons (axes excluded).
    int32_t ReadPressedButtons(CKeyOption::PressedSet& pressed) const;
    // The entry of the walk list that this frame's buttons select; -1 for none.
    int32_t SelectPadEntry(const CKeyOption::PressedSet& pressed, int32_t pressedCount) const;
    void UpdatePadDash();
    void ApplyPadSelection(int32_t selectedEntry);
    void PressPadAction(int32_t action, bool down);
    bool CapturePadBinding();
    bool ClickFromPadButton(int32_t trigger, float& last, uint32_t downMessage, uint32_t upMessage,
                            uintptr_t buttonFlag);
    bool ConfirmMazeEntranceByPad();
    void MoveCursorByPad();
    void TurnWheelByPad();
    void PressKeyByPad(int32_t trigger, int32_t action, float& last);

    PadState m_padState;
    // ---- end play-b ----
};
