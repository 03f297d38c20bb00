#pragma once
// The local player: the one player character this client controls. It is a player entity of the engine's
// game like the others, created by the object manager from the local character's information and held apart
// from the other players; beside the player it keeps what only the local character has (input locks, requests
// the play scene answers, the room layout it carries into a personal room, the flags the movement and world
// requests test, the sound listener) and it listens to the engine's scene loading.
#include <cstdint>
#include <string>
#include <vector>

#include "GameClient/GameObject/CPlayer.h"
#include "Platform/Engine/VRefCounter.h"
#include "Platform/Engine/VisCallback.h"
#include "Platform/Engine/hkvVec3.h"

class CMover;

// The action-data set the characters' files are chosen by: 0 before any world (the lobby), 1 in a district,
// 2 in a maze. The local player keeps it.
extern int32_t g_nActionDataSet;
class VEventObject;
class VisObject3D_cl;
class VisBaseEntity_cl;

class CMyPlayer : public CPlayer, public IVisCallbackHandler_cl
{
    V_DECLARE_DYNCREATE(CMyPlayer)

public:
    // The owners of the input lock, one bit each: the modal dialog, the game logic (SetEnableInputProcess) and
    // the cut-scene manager's user lock. Input returns only when the last of them lets go; other bits are kept
    // and ignored.
    static constexpr uint32_t kInputLockModal = 0x1;
    static constexpr uint32_t kInputLockLogic = 0x2;
    static constexpr uint32_t kInputLockCutScene = 0x4;
    static constexpr uint32_t kInputLockOwners = kInputLockModal | kInputLockLogic | kInputLockCutScene;

    // One piece of furniture of the carried room layout.
    struct RoomItem
    {
        uint64_t item = 0;
        hkvVec3 position;
        int32_t kind = 0;
    };

    CMyPlayer();
    ~CMyPlayer() override;

    int32_t GetObjectId() const { return static_cast<int32_t>(GetID()); }

    // The engine's scene loading brackets a scene change: messages wait from its start to its end.
    void OnHandleCallback(IVisCallbackDataObject_cl* data) override;
    static bool IsMessageSuspended();

    void AddInputLock(uint32_t bits);
    void RemoveInputLock(uint32_t bits);
    // Any value but 0 enables (lock bit 2 off); the log line says "true" only for 1.
    void SetEnableInputProcess(int32_t enable);
    bool IsInputEnabled() const { return m_inputEnabled; }
    uint32_t GetInputLockBits() const { return m_inputLockBits; }

    // ---- script services ----
    // The skill-learning request for a skill id given as decimal text; false, with nothing sent, for any other
    // text.
    bool LearnSkill(const char* skillText);
    // Whether the skill of the decimal text stands among the learned entries of the skill list.
    bool IsLearn(const char* skillText) const;
    bool IsSkillLearned(int32_t skillId) const;
    // The tutorial maze (maze type 1) allows only the actions of its list; everywhere else every action.
    void ResetTutorialActionList();
    void AddTutorialActionSkill(uint8_t actionCode);
    bool IsTutorialActionAllowed(uint8_t actionCode) const;
    const std::vector<uint8_t>& GetTutorialActions() const { return m_tutorialActions; }
    // The world warp request to a portal of the current map.
    bool WarpToPortal(int32_t portalId);
    // ---- end script services ----

    // Placed for the new zone with its input enabled again.
    void OnActivateScene();
    int32_t GetSceneActivationCount() const { return m_sceneActivations; }
    void RunScreenFocus() { ++m_screenFocusRuns; }
    int32_t GetScreenFocusRunCount() const { return m_screenFocusRuns; }

    // Non-zero when the win pose started.
    int32_t StartWinPose();
    bool IsPlayingWinPose() const { return m_playingWinPose; }
    void EndWinPose() { m_playingWinPose = false; }

    void SetTargetLock(bool on) { m_targetLock = on ? 1 : 0; }
    void UpdateLockTarget(bool) {}
    // Straight-line distance from the player to a point.
    float GetDistanceTo(const hkvVec3& point) const { return (point - GetPosition()).getLength(); }

    // ---- picking and interactions ----
    // Status flag 1: the player is busy with an action and starts no interaction.
    static constexpr uint32_t kStatusActing = 0x1;
    static constexpr int32_t kPickTypeTarget = 2;
    // The mover becomes the picked target (pick type 2) and the one picked before is released (pick type 0);
    // null forgets the picked id and leaves the mover's pick type as it is.
    void SetPickedMover(CMover* mover);
    int32_t GetPickedMoverID() const { return m_pickedMoverId; }
    // A timed interaction with a world object: nothing for a time at or below 0 or without an object.
    // Otherwise the character's interaction starts and the HUD's cross-hair shows it with a progress circle of
    // the time plus 100 ms.
    void StartInteraction(float seconds, VEventObject* object, int32_t playMotion) override;
    float GetInteractionTime() const { return m_fInteractionTime; }

    // ---- what the world manager's event and portal boxes keep on the player ----
    // The stored safe-area flag; with `rescan`, whether a safe-area box of the loaded world holds the player.
    bool IsInSafeArea(bool rescan) const;
    uint8_t m_safeAreaFlag = 0;
    int32_t m_box17Flag = 0;
    int32_t m_portalBoxId = -1;          // the portal box the player is held at; -1 for none
    int32_t m_lastLuaFunctionBoxId = -1; // the last kind-4 script box that answered true; -1 for none
    uint8_t m_mazeEntranceFlag = 0;      // the player asked to enter the maze of the open entrance
    uint8_t m_noticeSuppressed = 0;      // the safe-area notices stay hidden
    uint8_t m_cameraFollow = 0;          // the camera turns behind the player while set

    // Fields the play scene, the world requests and the HUD read and write directly.
    uint8_t m_introCameraRequest = 0;
    uint8_t m_screenFocusRequest = 0;
    uint8_t m_targetLock = 0;
    uint8_t m_serverControl = 0;        // the server moves the player (stop sync applies)
    uint8_t m_worldStateBytes[3] = {};  // cleared and set by a world change
    uint8_t m_positionSync = 0;         // movement reports allowed
    uint8_t m_socialItemReady = 1;
    // Seconds of player-versus-player combat left; a hit between the player and another player sets 7.
    float m_fPlayerCombatTime = 0.0f;
    bool m_bNothingHovered = true;      // no object is under the cursor
    int16_t m_interactionState = 0;     // not 0 while an interaction runs
    bool m_bMyRoomInteractionBusy = false;
    float m_lastWorldRequestTime = 0.0f; // of the last (4, 51) request
    int32_t m_roomLayoutCount = 0;
    std::vector<RoomItem> m_roomItems;
    std::vector<uint8_t> m_roomDoors;

    // ---- directing, sound listener and developer rights ----
    // The object the sound system listens from while this player is in the world; made with the player.
    VisObject3D_cl* GetListenerObject() const { return m_listenerObject.GetPtr(); }
    // Back from a directing that paused the player: charging input on again.
    void ResumeAfterDirecting();
    uint8_t m_pausedByDirecting = 0;
    uint8_t m_chargingInput = 0;
    // From the character information the server sends; the developer hot keys act only above 0.
    int32_t m_permissionLevel = 0;
    // While set, the player's think prints the revision and table-version lines, respectively the memory lines.
    uint8_t m_revisionDisplay = 0;
    uint8_t m_memoryDisplay = 0;
    // ---- end directing, sound listener and developer rights ----

    // ---- movement keys ----
    // Direction keys acted on: 1 "Up", 2 "Down", 4 "Left", 8 "Right".
    static constexpr uint8_t kKeyUp = 0x1;
    static constexpr uint8_t kKeyDown = 0x2;
    static constexpr uint8_t kKeyLeft = 0x4;
    static constexpr uint8_t kKeyRight = 0x8;
    // Once per frame, before the player's own step: the held direction keys and the camera's view direction
    // become the move target one second of its speed ahead; with no key held a walking player leaves its move
    // motion.
    void MoveKeyCheck();
    // The held direction keys of the key options.
    uint8_t GetMoveKeyMask() const;
    uint8_t GetKeyFlags() const { return m_keyFlags; }
    // ---- end movement keys ----

    // ---- the frame, movement reports, motion and ground, developer overlays (CMyPlayerThink.cpp,
    // CMyPlayerCapture.cpp, CMyPlayerAlphaObjects.cpp, CMyPlayerMovementReport.cpp, CMyPlayerGround.cpp,
    // CMyPlayerOverlays.cpp) ----
    // The engine's frame, pre-think first; neither does anything while no world is loaded, and the think
    // nothing while the battle arena's matching state is 2.
    void PreThinkFunction() override;
    void ThinkFunction() override;
    // Held at a place and yaw (the win pose) while the lock is set.
    void SetPositionLock(bool locked);
    bool IsPositionLocked() const { return m_positionLock != 0; }
    // Developer capture of the playing animation: one PNG a frame, "<prefix>_%04d.png" in the capture folder.
    // Refused without the developer switch and rights above 0, and for a prefix that is not a plain name.
    bool StartAnimationCapture(const char* prefix, float framesPerSecond);
    void StopAnimationCapture();
    int32_t GetCaptureFrameIndex() const { return m_captureFrame; }
    // Entities that fade while near the player (by their engine ids: one that is gone is skipped).
    void AddAlphaObject(const VisBaseEntity_cl* entity);
    void RemoveAlphaObject(const VisBaseEntity_cl* entity);
    void UpdateAlphaObjects();
    size_t GetAlphaObjectCount() const { return m_alphaObjects.size(); }
    // The opacity last given to the entity; 1 for one not listed.
    float GetAlphaObjectFade(const VisBaseEntity_cl* entity) const;
    // Ids destroyed at the end of this think.
    void AddZombie(uint32_t objectId) { m_zombieIds.push_back(objectId); }
    // What the movement reports keep (the real-time sender in mazes, the batched one in districts).
    struct MoveReport
    {
        float timer = 0.0f;
        int32_t open = 0;
        int32_t standConfirm = 1;
        uint8_t keyFlags = 0;
        MovePoint target;
        hkvVec3 position;
        int16_t yaw = 0;
        int16_t pitch = 0;
        uint8_t startPending = 0;
        float startTimer = 0.0f;
        hkvVec3 startPosition;
        uint8_t speedCode = 0;
        uint8_t stopPending = 0;
        float stopTimer = 0.0f;
        uint8_t jumpPending = 0;
        float jumpTimer = 0.0f;
        uint8_t jumpFly = 0;
    };
    static constexpr uint8_t kSpeedWalk = 0;
    static constexpr uint8_t kSpeedRun = 1;
    static constexpr uint8_t kSpeedDash = 100;
    void CheckSendMovePacket(int32_t force) override;
    virtual void SendRealTimeMovePacket(int32_t force);
    virtual void SendBatchedMovePacket();
    virtual void ForceSendMovePacket();
    // Entering a world: nothing reported yet, the current yaw and pitch as the reported ones.
    void ResetMoveReport();
    uint8_t GetSpeedCode() const;
    MoveReport m_moveReport;
    int32_t m_moveReportMode = 2;
    uint8_t m_positionSyncPending = 0;
    // Motion and ground.
    void ClearMotion() override;
    void ChangeMotion(MotionType motion, int32_t reset, int32_t mode) override;
    MotionType GetNextMotion() override;
    bool IsCanTurn() const;
    void OnChangeGroundState(int32_t groundState) override;
    void SetCrossHairState(int32_t value, int32_t extra);
    // Outside mazes, onto the floor under the player.
    void SnapToFloor();
    void NotifyTutorialActionState();
    int32_t GetCrossHairValue() const { return m_crossHairValue; }
    bool IsOnFloor() const { return m_onFloor != 0; }
    float m_fCollisionOffTime = 0.0f;
    float m_fCrossHairResetTime = 0.0f;
    float m_fCriticalBlurTime = 0.0f;
    float m_fControlTutorialTime = 0.0f;
    uint8_t m_snapshotArmed = 0;
    // Developer overlays: text lines from the bottom of the screen upward, and the server and memory lines.
    void DebugDrawMovePath() override;
    void DrawServerInfoOverlay();
    void DrawMemoryOverlay();
    int32_t m_statListFlag = 0;
    // ---- end frame ----
    // Entering the engine's game makes the sound listener object; leaving lets the sound system go of it first.
    void InitFunction() override;
    void DeInitFunction() override;

private:
    uint32_t m_inputLockBits = 0;
    bool m_inputEnabled = true;
    std::vector<uint8_t> m_tutorialActions;
    int32_t m_sceneActivations = 0;
    int32_t m_screenFocusRuns = 0;
    bool m_playingWinPose = false;
    VSmartPtr<VisObject3D_cl> m_listenerObject;
    int32_t m_pickedMoverId = -1;
    uint8_t m_keyFlags = 0;
    // The frame's own state.
    struct AlphaObject
    {
        uint64_t entityId = 0;
        float fade = 1.0f;
    };
    void WatchPosition();
    void DetectFall();
    void RunTimers(float dt);
    void ReleaseDeadTargetInMaze();
    void DestroyZombies();
    void StepAnimationCapture();
    bool IsReportGrouped() const;
    std::vector<AlphaObject> m_alphaObjects;
    std::vector<uint32_t> m_zombieIds;
    int32_t m_positionLock = 0;
    hkvVec3 m_lockedPosition;
    float m_lockedYaw = 0.0f;
    float m_fallStartTime = 0.0f;
    int32_t m_captureFrame = -1;
    float m_captureStep = 0.05f;
    std::string m_capturePrefix;
    int32_t m_crossHairValue = 0;
    int32_t m_onFloor = 0;
    int32_t m_groundState = 0;
    float m_groundReference = 0.0f;
    int32_t m_groundCounter = 0;
};
