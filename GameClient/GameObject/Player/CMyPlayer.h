#pragma once
// The local player: the one player character this client controls. It is a player entity of the engine's
// game like the others, created by the object manager from the local character's information and held apart
// from the other players; beside the player it keeps what only the local character has (input locks, requests
// the play scene answers, the room layout it carries into a personal room, the flags the movement and world
// requests test, the sound listener) and it listens to the engine's scene loading.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/GameObject/Player/LocalPlayerAimCheck.h"
#include "GameClient/GameObject/Player/LocalPlayerAlphaObjects.h"
#include "GameClient/GameObject/Player/LocalPlayerAnimationCapture.h"
#include "GameClient/GameObject/Player/LocalPlayerAttackInput.h"
#include "GameClient/GameObject/Player/LocalPlayerComboCount.h"
#include "GameClient/GameObject/Player/LocalPlayerEvadeInput.h"
#include "GameClient/GameObject/Player/LocalPlayerEventBoxes.h"
#include "GameClient/GameObject/Player/LocalPlayerFpValues.h"
#include "GameClient/GameObject/Player/LocalPlayerFurniture.h"
#include "GameClient/GameObject/Player/LocalPlayerGestureRequest.h"
#include "GameClient/GameObject/Player/LocalPlayerHelperRelease.h"
#include "GameClient/GameObject/Player/LocalPlayerInputWindow.h"
#include "GameClient/GameObject/Player/LocalPlayerLockOn.h"
#include "GameClient/GameObject/Player/LocalPlayerMarkerPlates.h"
#include "GameClient/GameObject/Player/LocalPlayerMarking.h"
#include "GameClient/GameObject/Player/LocalPlayerMazeExit.h"
#include "GameClient/GameObject/Player/LocalPlayerMoveInput.h"
#include "GameClient/GameObject/Player/LocalPlayerMoveReport.h"
#include "GameClient/GameObject/Player/LocalPlayerMyRoom.h"
#include "GameClient/GameObject/Player/LocalPlayerNearby.h"
#include "GameClient/GameObject/Player/LocalPlayerOverlap.h"
#include "GameClient/GameObject/Player/LocalPlayerRideReport.h"
#include "GameClient/GameObject/Player/LocalPlayerSkillLink.h"
#include "GameClient/GameObject/Player/LocalPlayerSkillStart.h"
#include "GameClient/GameObject/Player/LocalPlayerSocialItem.h"
#include "GameClient/GameObject/Player/LocalPlayerWallet.h"
#include "GameClient/GameObject/Player/LocalPlayerWinPose.h"
#include "Platform/Engine/VRefCounter.h"
#include "Platform/Engine/VisCallback.h"
#include "Platform/Engine/hkvVec3.h"

class CBatchObject;
class CDropObject;
class CSocialItemObject;
class FlareHole_cl;
class HeadUpDisplay_cl;
class CInteractiveObject;
class CMover;
struct tagACTION_BUFFER;
struct tb_Skill;
class HeadUpDisplay_cl;
struct tb_Gesture;
class CMoverEx;
class CNpc;

// While 0 (it never changes) the record cards cannot be used from the quick slots.
extern int32_t g_nRecordCardQuickUse;
class VEventObject;
class VEventBox;
class VisObject3D_cl;
class VisBaseEntity_cl;
class VisParticleEffect_cl;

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

    CMyPlayer();
    ~CMyPlayer() override;

    int32_t GetObjectId() const { return static_cast<int32_t>(GetID()); }

    // The engine's scene loading brackets a scene change: messages wait from its start to its end.
    void OnHandleCallback(IVisCallbackDataObject_cl* data) override;
    static bool IsMessageSuspended();
    // Messages wait while a scene loads; the revive-directing message plays the revival's directing and asks the
    // server to leave the maze, the others are every character's.
    void MessageFunction(int32_t id, intptr_t paramA, intptr_t paramB) override;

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
    // The tutorial maze allows only the actions of its list; everywhere else every action.
    void ResetTutorialActionList();
    void AddTutorialActionSkill(uint8_t actionCode);
    bool IsTutorialActionAllowed(uint8_t actionCode) const;
    const std::vector<uint8_t>& GetTutorialActions() const { return m_tutorialActions; }
    // The world warp request to a portal of the current map.
    bool WarpToPortal(int32_t portalId);
    // ---- end script services ----

    // Placed for the new zone with its input enabled again.
    void OnActivateScene();
    // The player goes with what it showed and held in the world: the aim marker, its traps, its see-through
    // objects, its out-of-view list and its FP values.
    void Destroy() override;
    // The action-data set of the world entered, given to the character and kept process-wide.
    void ApplyWorldActionDataSet();
    int32_t GetSceneActivationCount() const { return m_sceneActivations; }
    // A low-level player in one of the first fields gets the evade prompt at its first damage: the prompt's
    // timer is armed (-1) there and cleared (0) anywhere else.
    void RefreshTutorialUI();
    float GetControlTutorialTime() const { return m_fControlTutorialTime; }
    // A hit that did damage shows the armed evade prompt for 5 seconds; then the mover's own reaction.
    void DamageReaction(HitResult& hit) override;
    void RunScreenFocus() { ++m_screenFocusRuns; }
    int32_t GetScreenFocusRunCount() const { return m_screenFocusRuns; }

    // ---- win pose ----
    // 1 when the pose started (or a dead player has nothing to do), 0 when the scene must try again later.
    int32_t StartWinPose();
    // While the pose motion or its camera file still plays.
    bool IsPlayingWinPose() const;
    bool HasWinPoseFlag() const { return m_winPose.IsRunning(); }
    void EndWinPose();
    // Asks whether to leave the finished maze: input waits and the screen focuses on the player until the
    // answer, which (whatever it is) sends the leave request. Nothing while the prompt is open.
    void OpenMazeExitPrompt();
    void AnswerMazeExitPrompt();
    bool IsMazeExitPromptOpen() const { return m_mazeExit.IsOpen(); }
    // Raised when the maze asks to be left; the play scene's next update takes it and opens the prompt.
    void RequestMazeExitPrompt() { m_mazeExit.Request(); }
    bool TakeMazeExitRequest() { return m_mazeExit.TakeRequest(); }
    // ---- end win pose ----

    // The target lock is the lock-on mode: on locks the nearest enemy; the update with false moves the lock to
    // the nearest one not locked before (with every one in reach locked, the lock goes off), with true cycles.
    void SetTargetLock(bool on) { SetLockOnMode(on ? 1 : 0); }
    void UpdateLockTarget(bool cycle) { SelectLockOnTarget(cycle); }
    bool IsTargetLockOn() const { return m_lockOn.IsOn(); }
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
    float GetInteractionTime() const { return Interaction().GetTime(); }

    // ---- pick-up key, interaction gauge, death and revival ----
    // What the pick-up key acted on.
    enum class PickupResult : uint8_t
    {
        kNothing,
        kDrop,
        kNpc,
        kPollen,
        kInteractiveObject,
        kDoor,
        kFurniture,
        kSocialItem
    };
    static constexpr float kDropSearchRange = 10000.0f;
    static constexpr float kDropPickupRange = 200.0f;
    static constexpr float kNpcTalkRange = 300.0f;
    // The pick-up key: the drop (without one, the nearest usable drop) or, when one is nearer than the drop,
    // the nearby NPC, door, flowerpot, furniture, interactive object or social item, in that order. A drop is
    // asked for only within 200.
    PickupResult ActionPickup(CDropObject* drop);
    // The nearest shown NPC that can be talked to, nearer than the distance; null when none.
    CNpc* FindNearestNpcMarker(float maxDistance) const;
    // The nearest shown interactive object whose range holds the player and that the player can see.
    CInteractiveObject* FindInteractionAhead() const;
    // The nearest active social item whose place holds the player, while none is used and the weapon is away.
    CSocialItemObject* FindInteractionHere() const;
    bool TalkToNearestNpc();
    bool UseNearbyPollen();
    bool UseNearbyInteractiveObject();
    // Joins the nearby social item (or tells that it takes nobody more) while standing with the weapon away.
    bool UseNearbySocialItem();
    // What the marker search found near the player and the pick-up key acts on.
    LocalPlayerNearby& Nearby() { return m_nearby; }
    const LocalPlayerNearby& Nearby() const { return m_nearby; }

    // The interaction gauge: a cancel tells the server (with `send`) and ends the HUD's circle; the completion
    // asks for the interaction (run here in the test-client mode).
    void CancelInteraction() override { CancelInteractionGauge(true); }
    void FinishInteraction() override { CompleteInteractionGauge(); }
    void StopInteraction(bool sendRequest) override { CancelInteractionGauge(sendRequest); }
    void CancelInteractionGauge(bool send);
    void CompleteInteractionGauge();
    // The HUD shows the player dead; in a maze the revival opens (or a notice by the maze's kind).
    void OnMyPlayerDie();
    // Up again with full hit points: the revival skill, the revival dialog told, collision back, a movement
    // report.
    void Revive() override;
    static constexpr uint16_t kRevivalSkillActionKey = 901;
    void StartRevivalSkill();
    void ResetDamageDisplay();
    float GetDieFadeTime() const { return m_fDieFadeTime; }
    // Stores the hit points and shows their percentage on the HUD.
    void UpdateHp(float hp);
    void SetPollenHelpAction(int32_t item, int32_t start);
    // The revivals of the character's own allowance, as the server counts them: used so far and in all.
    void SetRevivalAllowance(int32_t used, int32_t total);
    int32_t GetRevivalAllowanceUsed() const { return m_revivalAllowanceUsed; }
    int32_t GetRevivalAllowanceTotal() const { return m_revivalAllowanceTotal; }
    // The cash, soul points, ether, shop currency and friend points as the server last told them.
    LocalPlayerWallet& Wallet() { return m_wallet; }
    const LocalPlayerWallet& Wallet() const { return m_wallet; }

    // The marker plate of the nearby candidate: the search (the NPC wins, else the interactive object ahead)
    // and the plates kept on their objects. The step searches at most every 0.1 s and only after the player
    // moved or turned, and moves the plates every frame; true when it searched. Turning on the spot only looks
    // again for the interactive object ahead.
    void UpdateNearbyTargetMarkers();
    void UpdateNearbyMarkerPositions();
    bool StepNearbyTargetMarkers(float dt);
    void RefreshInteractionAheadMarker();

    // ---- status on the HUD ----
    // Each runs the character's own first; the HUD shows buffs of display kind 0 and 1 only.
    void SetBuffStatus(uint16_t buffId, uint32_t casterId, uint8_t effectShown) override;
    void ClearBuffStatus(uint16_t buffId, uint8_t castEndSkill) override;
    void SetBuffTime(int16_t slot, float remainTime, uint8_t stackCount) override;
    // The combo counter, kept as every player keeps it and shown on the combo widget; a grade of the combo table
    // passed between the previous count and this one plays its effect, and beyond the table the top grade comes
    // again past each multiple of 100.
    void SetComboCount(uint16_t count) override;
    void PlayComboEffect();
    // A new target shows in the target frame and goes on to the ridden monster.
    void SetTargetID(uint32_t id) override;
    // In player-versus-player areas the player's own frame shows the gauge break, its return and its amount.
    void SetCurSuperArmorGage(float gauge) override;
    // Unchanged values change nothing; changed ones are shown by the next UpdateFPGauge.
    void SetFPInfo(int32_t base, int32_t bonus, int32_t booster, uint8_t marker);
    void UpdateFPGauge();
    // The stamina circle over the player, a world-space panel keyed by the player's id: shown (made once, then
    // only updated) or removed.
    void ShowStaminaDisplay(bool show, float value, float maximum);
    // The FP values the server last told and whether the gauge still has to show them.
    LocalPlayerFpValues& Fp() { return m_fp; }
    const LocalPlayerFpValues& Fp() const { return m_fp; }
    // ---- end status on the HUD ----

    // ---- lock-on and players out of view (all by object id) ----
    // In mazes only: switching on locks the nearest enemy within 3000 not locked before; cycling walks back
    // through the targets locked since; with every target in reach locked the mode switches off.
    void SetLockOnMode(uint8_t mode);
    void SelectLockOnTarget(bool cycle);
    void SetLockOnTarget(CMoverEx* target);
    CMoverEx* GetLockOnTarget() const;
    bool IsVisitedLockOnTarget(uint32_t objectId) const;
    void ForgetLockOnTarget(uint32_t objectId);
    // Each frame: off once the target is gone, dead or beyond 3000; otherwise the camera turns to it.
    void UpdateLockOn();
    void TurnCameraToLockOn(const CMoverEx& target);
    // Each frame while the follow switch is set and no lock-on runs: the camera swings behind the player.
    void UpdateCameraFollow(float dt);
    // The main camera's pitch in degrees, up positive.
    float GetCameraPitch() const;
    const LocalPlayerLockOn& LockOn() const { return m_lockOn; }

    bool IsInZombieList(uint32_t objectId) const;
    void AddToZombieList(uint32_t objectId);
    bool IsInOutList(uint32_t objectId) const;
    // Mazes of type 5, 11 and 12 keep every player: one leaving sight is only hidden.
    static bool IsAllPlayersWorld();
    // Nothing in mazes of type 5, 11 and 12, nor for an id in the zombie list.
    void AddToOutList(uint32_t objectId);
    void RemoveFromOutList(uint32_t objectId);
    void ClearOutList();
    void ReleaseTrackedMover(uint32_t objectId);
    std::vector<uint32_t> m_zombieList;
    std::vector<uint32_t> m_outList;
    // ---- end lock-on and players out of view ----

    // The bonus chosen for each of the three extra skill decks: a tb_Deck_Bonus id, 0 for none.
    static constexpr int32_t kDeckBonusTierCount = 3;
    void SetDeckBonusId(int32_t tier, uint16_t bonusId) { m_deckBonusIds[static_cast<size_t>(tier)] = bonusId; }
    const std::array<uint16_t, kDeckBonusTierCount>& GetDeckBonusIds() const { return m_deckBonusIds; }

    // Releasing all support companions: alone or in a party of one only; once every 10 s. The request is sent
    // once and kept pending until its answer; a call while it is pending does nothing until 10 s have passed,
    // and then sends it again. Otherwise within the 10 s the chat tells the seconds left.
    // The traps of the class that lays them (class 2): at most two of kind 2 are the player's own, held until
    // they leave the world.
    static constexpr uint8_t kTrapClass = 2;
    static constexpr uint8_t kOwnTrapSkillKind = 2;
    void RegisterTrap(FlareHole_cl& trap) override { AddOwnTrap(trap); }
    void AddOwnTrap(FlareHole_cl& trap);
    void RemoveOwnTrap(const FlareHole_cl& trap);
    bool CanAddOwnTrap() const;
    VSmartPtr<FlareHole_cl> m_ownTraps[2];

    // The chat colour and kind of the local player's own notices: the seconds left of the release, the record
    // cards that cannot be used.
    static constexpr int32_t kNoticeChatColour = 4;
    static constexpr int32_t kNoticeChatKind = 7;
    // A line of the chat window's notice kind and colour; nothing without the window.
    void PostChatNotice(const std::u16string& text) const;
    void RequestReleaseAllHelpers();

    // ---- end pick-up key, interaction gauge, death and revival ----

    // ---- public transport and ride monsters ----
    // The line's riding camera first; off again the follow camera returns and the position is reported.
    void TakeTransport(uint16_t transportId, float elapsed) override;
    void GetOffTransport() override;
    // The camera follows the ridden monster, which the player steers; after the ride the player again.
    void RideMonster(const hkvVec3& position, uint32_t objectId, uint32_t tableId, float alpha, float fadeTime,
                     const char* animation, bool fadePlayer) override;
    // ---- end public transport and ride monsters ----

    // ---- my-room furniture ----
    // The player's own use and release also clear the pending request; the release turns movement
    // reports back on.
    void UseFurniture(CBatchLayer* layer, uint32_t keyLow, uint32_t keyHigh, uint8_t seat, int32_t variant) override;
    void ReleaseUsedFurniture(CBatchLayer* layer, uint32_t keyLow, uint32_t keyHigh, const hkvVec3& position,
                              float yaw) override;
    // The player's own furniture: the nearby piece, its use request and the request the use answers.
    LocalPlayerFurniture& Furniture() { return m_furniture; }
    const LocalPlayerFurniture& Furniture() const { return m_furniture; }
    // What the room's messages keep until the placement layer and the characters they name exist.
    LocalPlayerMyRoom& MyRoom() { return m_myRoom; }
    const LocalPlayerMyRoom& MyRoom() const { return m_myRoom; }
    // ---- end my-room furniture ----

    // ---- world interactions (CMyPlayerWorld.cpp) ----
    // A loop motion whose start the server hears of: its four animations are reported.
    void StartReportedLoopMotion(const std::string& start, const std::string& loop, const std::string& end,
                                 const std::string& specialIdle);
    // The end of a loop motion is reported and stands the player up.
    bool AdvanceLoopMotion() override;
    // Each frame: a movement key gets the player up from furniture (a release request) or ends a loop motion.
    void CheckFurnitureRelease();
    void RequestReleaseUsedFurniture();
    // Ends the social item in use (any with id 0); mark 1 notes that it was ended.
    void EndSocialItemUse(uint32_t itemId, int32_t mark);
    // A stance class in its second stance goes back to the first, its gauge emptied (on a channel change).
    void ResetStance();
    // 1 for map 30021 or the arena's map, 3 for map 30031, 2 otherwise.
    void SetMoveReportMode(int32_t mode) { m_moveReport.SetMode(mode); }
    void SetMoveReportModeByMap(uint16_t mapId);
    // Whether a safe-area box of the player's nearby event boxes (type 20) holds the position.
    bool IsInEventBox20(const hkvVec3& position) const;
    // The scene's boxes of the types the player tests, without duplicates; portal effects from the episodes.
    void CollectNearbyEventBoxes();
    // A world change: the nearby event boxes are those of the new scene.
    void ResetWorldState() override;
    // Placed elsewhere, the local player drops its skill with the skill's camera and marks, and its movement
    // reports start afresh from where it stands.
    void ResetActionState() override;
    // The scene's boxes near the player and what the world's boxes keep on it.
    LocalPlayerEventBoxes& LocalEventBoxes() { return m_localEventBoxes; }
    const LocalPlayerEventBoxes& LocalEventBoxes() const { return m_localEventBoxes; }
    // No part of the program sets the marker: movement is never blocked by it.
    bool IsMoveBlockedMarker() const { return m_moveBlockedMarker != 0; }
    // The camera fades the player as it comes close; an invisible player stays as it is.
    void SetCameraFadeAlpha(float alpha);
    // The ridden monster's movement reports (sent while the player rides one).
    void CheckSendRideMovePacket(int32_t force);
    const LocalPlayerRideReport& RideReport() const { return m_rideReport; }
    // The answer to the confirmation that plants the pollen: 0 plants it from the inventory (or tells which
    // seed item is missing).
    void AnswerPollenAdd(uint32_t pollenId, int32_t answer);
    LocalPlayerSocialItem& LocalSocialItem() { return m_localSocialItem; }
    const LocalPlayerSocialItem& LocalSocialItem() const { return m_localSocialItem; }
    // ---- end world interactions ----

    // ---- the pick-up key's room actions (CMyPlayerRoomInteraction.cpp) ----
    static constexpr float kFurnitureReach = 80.0f;
    bool ToggleNearbyDoor();
    bool UseNearbyFurniture();
    // The play scene's room placement layer; null outside the play scene or without a room.
    CBatchLayer* GetRoomBatchLayer() const;
    // The placed piece nearest the player within the reach (measured to its box); null outside a room, while the
    // room is edited or while the player uses furniture.
    const CBatchObject* FindNearestFurniture(float reach) const;
    // The room's front door (within 80) and flowerpot (within 100, counted from 0) nearest the position, as the
    // placement layer finds them in the room scene; none outside a room and while the room is edited.
    static constexpr float kRoomDoorReach = 80.0f;
    static constexpr float kRoomPollenReach = 100.0f;
    int32_t GetRoomDoorAt(const hkvVec3& position) const;
    int32_t GetRoomPollenAt(const hkvVec3& position) const;
    // 200 above the room scene's door or flowerpot; false when the room has no such object.
    bool RoomDoorMarkerPoint(int32_t door, hkvVec3& point) const;
    bool RoomPollenMarkerPoint(int32_t pollen, hkvVec3& point) const;
    // The pre-think's cultivation alarm: the room manager reports a new count of own flowerpots that are ready.
    void ReportReadyPollens() const;
    // ---- end room actions ----

    // ---- quick items, record cards and gestures ----
    // The item of quick slot 0..3: refused in a maze that forbids items (chat 52616), told while it cools down
    // (chat 52602), else the use request; true when the request went out.
    bool ActionUseQuickItem(int32_t slot);
    // Card slot 0..4: on the floor in a basic motion, unmounted, in battle pose and with no card in use, the
    // chat says that cards cannot be used from the keys (nothing is sent); true when that was said.
    bool ActionAkashic(int32_t slot);
    // Gesture slot 0..5: starts its cool-down and asks the server (or, offline, plays it); input waits for the
    // gesture's end.
    bool ActionGesture(int32_t slot);
    bool IsCanGesture(const tb_Gesture* gesture);
    void EndGesture();
    // The gesture's own motion plays under the gesture-pose flag (the player's, set by a gesture asked of the
    // server or played): the movement keys and the district's start and stop reports wait for it.
    bool IsHeldByGesturePose() const;
    // The gesture asked of the server, which the keys wait for until the server shows it or it ends.
    LocalPlayerGestureRequest& GestureRequest() { return m_gestureRequest; }
    const LocalPlayerGestureRequest& GestureRequest() const { return m_gestureRequest; }
    // ---- end quick items, record cards and gestures ----

    // ---- ability values from equipment and set-item skills (CMyPlayerAbility.cpp) ----
    // The mover's totals, then the equipment dialog's gear and costumes (table options, rolled options, socket
    // gems), the sets they complete and the two selected titles; stats 100..154 are the player's base values.
    // Summed option kinds (2, 3) keep one value a type, listed kinds every value, kind 4 none.
    void CalcEquipOptionTotals(OptionTotals& totals, OptionValueMap& special) override;
    // What the worn items and their completed sets give, in options of kind 2, to the skill option of the key
    // in the group; 0 without equipment.
    int32_t GetSkillOptionSum(int16_t optionKey, uint32_t group) const;
    // The skills the completed sets grant, built first when the list is empty.
    const std::vector<uint32_t>& GetSetItemEffectList();
    // Takes every set skill out of the skill list's extra slots (building the list first when asked), empties
    // the list and ends a running set-skill gesture.
    virtual void ClearSetSkills(bool rebuild);
    static void ClearOptionValueMap(OptionValueMap& values) { values.clear(); }
    std::vector<uint32_t> m_setSkills;
    // ---- end ability values ----

    // ---- what the world manager's event and portal boxes keep on the player ----
    // The stored safe-area flag; with `rescan`, whether a safe-area box of the loaded world holds the player.
    bool IsInSafeArea(bool rescan) const;
    uint8_t m_noticeSuppressed = 0;      // the safe-area notices stay hidden
    uint8_t m_cameraFollow = 0;          // the camera turns behind the player while set

    // Fields the play scene, the world requests and the HUD read and write directly.
    uint8_t m_introCameraRequest = 0;
    uint8_t m_screenFocusRequest = 0;
    uint8_t m_serverControl = 0;        // the server moves the player (stop sync applies)
    uint8_t m_worldStateBytes[3] = {};  // cleared and set by a world change
    // While set the minimap's channel menu stays disabled and its district alarm leads nowhere.
    uint8_t m_restrictedState = 0;
    // Seconds of player-versus-player combat left; a hit between the player and another player sets 7.
    float m_fPlayerCombatTime = 0.0f;
    // Whether no object is under the cursor, as the scene's picking last found.
    void SetNothingHovered(bool nothing) { m_bNothingHovered = nothing; }
    bool IsNothingHovered() const { return m_bNothingHovered; }
    int16_t m_interactionState = 0;     // not 0 while an interaction runs
    float m_lastWorldRequestTime = 0.0f; // of the last (4, 51) request

    // ---- directing, sound listener and developer rights ----
    // The object the sound system listens from while this player is in the world; made with the player.
    VisObject3D_cl* GetListenerObject() const { return m_listenerObject.GetPtr(); }
    // Back from a directing that paused the player: the cross-hair shows again, charging input is on again and
    // the server hears of the charge state.
    void ResumeAfterDirecting();
    uint8_t m_pausedByDirecting = 0;
    // While set, the player's think prints the revision and table-version lines, respectively the memory lines.
    uint8_t m_revisionDisplay = 0;
    uint8_t m_memoryDisplay = 0;
    // ---- end directing, sound listener and developer rights ----

    // ---- movement keys ----
    void MoveKeyCheck();
    uint8_t GetMoveKeyMask() const;
    LocalPlayerMoveInput& MoveInput() { return m_moveInput; }
    const LocalPlayerMoveInput& MoveInput() const { return m_moveInput; }
    // ---- end movement keys ----

    // ---- keys, attacks, skills, jumps, evades and the action buffer ----
    int32_t InputProcess(int32_t keyCode, int32_t state);
    static bool IsKeyHeld(int32_t keyCode);
    bool IsMoveKeyHeld() const;
    int32_t GetHeldAttackKey() const;
    int32_t GetHeldSkillKey() const;
    void UpdateMoveDirType(uint8_t force);
    void TurnToMoveKeys();
    void StorePreInput(int32_t keyCode);
    bool CanPreInput(int32_t keyCode);
    void CheckPreAttackKey();
    void SetTutorialLock(uint8_t locked) { m_tutorialLock = locked; }
    bool IsTutorialLocked() const { return m_tutorialLock != 0; }

    bool IsCanMove() override;
    bool IsCanAttack() override;
    virtual bool IsCanJump();
    virtual bool CanStartEvadeSkill();
    virtual bool IsCounterState();
    virtual bool IsCanAttackInAction();
    void UpdateActionTime(float dt) override;

    // ---- the current action's frame steps: overlap push, target marking, the skill target point ----
    void UpdateOverlapCollision(int32_t check);
    bool PushOutOfOverlap(float dt);
    const LocalPlayerOverlap& Overlap() const { return m_overlap; }
    void StartTargetMarking(const tb_Skill& skill);
    void UpdateTargetMarking(float dt);
    void FinishTargetMarking();
    const LocalPlayerMarking& Marking() const { return m_marking; }
    void UpdateSkillTargetPoint();
    bool HasSkillTargetMarker() const { return m_skillTargetMarker.GetPtr() != nullptr; }
    VSmartPtr<VisParticleEffect_cl> m_skillTargetMarker;
    bool CheckAimTarget();
    const LocalPlayerAimCheck& AimCheck() const { return m_aimCheck; }
    // ---- end frame steps ----

    void ActionAttack(int32_t keyCode, uint8_t chain, uint8_t forced);
    void ActionSkill(int32_t slot);
    void LeaveInterfacePointerMode();
    void ActionBreakSkill();
    int32_t GetBreakSkillId() const;
    int32_t StartSkill(int32_t skillId, uint8_t replaced, int32_t slot);
    uint8_t GetAttackKind(int32_t keyCode) const;
    bool IsAirAttackVariant(uint8_t kind) const;
    uint32_t GetNextAttackSkillId(int32_t keyCode, uint8_t& step, uint8_t& kind, bool air);
    uint32_t GetClassActionSkillId(uint8_t kind, bool variant, uint8_t step) const;
    static const tb_Skill* FindSkillRow(uint32_t skillId);
    // The motion of the skill's attack animation; kNoSkillMotion without a row or an animation.
    static constexpr uint16_t kNoSkillMotion = 0xFFFF;
    uint16_t GetSkillMotionType(uint32_t skillId);
    float GetSkillAnimLength(int32_t skillId);
    float GetSkillActionDuration(int32_t skillId);
    void NavigateSkill(int32_t slot, int32_t usedSkillId);
    void UpdateSkillNaviTime(float dt);
    // The skill list ended the navigation: its time is over too.
    void ClearNaviSkill() { m_skillNaviTime = 0.0f; }
    float GetSkillNaviTime() const { return m_skillNaviTime; }
    void UpdateFacing(uint8_t turnNow, const tb_Skill* action, uint8_t force);
    float AimPitchOfCurrentAnimation();
    void ApplySkillFacing(const tb_Skill* skill, uint8_t force);
    void ArmLinkedAttackKey(int32_t keyCode);
    void CheckLinkedAttackInput();
    void UpdateHoldAttack();
    LocalPlayerAttackInput& AttackInput() { return m_attackInput; }
    const LocalPlayerAttackInput& AttackInput() const { return m_attackInput; }

    const tb_Skill* StartSkillAction(int32_t skillId, int32_t value) override;
    // Where the skill started, the camera distance then, and the aim of an aimed skill.
    const LocalPlayerSkillStart& SkillStart() const { return m_skillStart; }
    void EndSkillAction() override;
    virtual void CancelSkillAction();
    void ClearMarkedTargets(const tb_Skill& ended);
    void ClearActionModes();
    void SetTransparency(float alpha);
    void EndSkillCharge(int32_t flag);
    void NextCastStep() override;
    void UpdateTurn(float dt) override;
    // The upper body's pitch as shown, moving toward the aim pitch.
    float GetDisplayedPitch() const { return m_displayedPitch; }
    // The camera offset of the running animation's action data: seconds left, and how the camera runs back.
    float GetCameraOffsetTime() const { return m_cameraOffsetTime; }
    LocalPlayerSkillLink& SkillLink() { return m_skillLink; }
    const LocalPlayerSkillLink& SkillLink() const { return m_skillLink; }
    bool IsChargingSkill() const;
    bool IsSkillKind18(int32_t slot) const;

    void ActionJump();
    void ReportJump(uint8_t moving);
    void ActionRun() {}
    virtual bool CanAirAction() const;
    bool IsCanEvade() const;
    bool ActionEvade(uint8_t direction);
    void ActionDash(int32_t keyCode);
    hkvVec3 GetMoveKeyTarget(int32_t keyCode) const;
    void ActionTargetChange();
    void ResetCameraBehind(float yaw);
    LocalPlayerEvadeInput& EvadeInput() { return m_evadeInput; }
    const LocalPlayerEvadeInput& EvadeInput() const { return m_evadeInput; }

    int32_t ActionBufferProcess(tagACTION_BUFFER& entry) override;
    void ProcessUserCommand(int32_t command, int32_t a, int32_t b) override;
    void OnActionUserData(int32_t subType, int32_t value, float duration);
    // The damage frame of the player's attack event; the answer says whether the event was handled.
    void ActionProcess(int16_t eventIndex) override { ProcessAttackEvent(eventIndex); }
    bool ProcessAttackEvent(int16_t eventIndex);

    LocalPlayerInputWindow& InputWindow() { return m_inputWindow; }
    const LocalPlayerInputWindow& InputWindow() const { return m_inputWindow; }
    uint8_t m_itemProcessLock = 0;
    // ---- end keys and actions ----


    // ---- the frame, movement reports, motion and ground, developer overlays (CMyPlayerThink.cpp,
    // CMyPlayerCapture.cpp, CMyPlayerAlphaObjects.cpp, CMyPlayerMovementReport.cpp, CMyPlayerGround.cpp,
    // CMyPlayerOverlays.cpp) ----
    void PreThinkFunction() override;
    void ThinkFunction() override;
    void SetPositionLock(bool locked);
    bool IsPositionLocked() const { return m_positionLock != 0; }
    bool StartAnimationCapture(const char* prefix, float framesPerSecond);
    void StopAnimationCapture();
    int32_t GetCaptureFrameIndex() const { return m_capture.GetFrame(); }
    void AddAlphaObject(const VisBaseEntity_cl* entity);
    void RemoveAlphaObject(const VisBaseEntity_cl* entity);
    void UpdateAlphaObjects();
    size_t GetAlphaObjectCount() const { return m_alphaObjects.GetCount(); }
    float GetAlphaObjectFade(const VisBaseEntity_cl* entity) const;
    void CheckSendMovePacket(int32_t force) override;
    virtual void SendRealTimeMovePacket(int32_t force);
    virtual void SendBatchedMovePacket();
    void RaiseStopReport();
    virtual void ForceSendMovePacket();
    void ResetMoveReport();
    LocalPlayerMoveReport& MoveReport() { return m_moveReport; }
    const LocalPlayerMoveReport& MoveReport() const { return m_moveReport; }
    // Motion and ground.
    void ClearMotion() override;
    void ChangeMotion(MotionType motion, int32_t reset, int32_t mode) override;
    void OnEvadeEnd(MotionType motion) override;
    void OnDashEnd(MotionType motion) override;
    void StopMoving() override;
    using CPlayer::ChangeBattlePose;
    void ChangeBattlePose(uint8_t pose, int32_t withMotion) override;
    void ShowChargeGauge();
    bool IsChargeGaugeShown() const { return m_chargeGaugeShown != 0; }
    int32_t m_poseChanged = 0;
    void StepBackFromGate();
    MotionType GetNextMotion() override;
    void OnJumpLand(MotionType landing) override;
    bool IsCanTurn() const;
    void OnChangeGroundState(int32_t groundState) override;
    void SetCrossHairState(int32_t value, int32_t extra);
    void SnapToFloor();
    void NotifyTutorialActionState();
    bool IsOnFloor() const { return m_onFloor != 0; }
    void DebugDrawMovePath() override;
    void DrawServerInfoOverlay();
    void DrawMemoryOverlay();
    // ---- end frame ----
    void InitFunction() override;
    void DeInitFunction() override;

private:
    uint32_t m_inputLockBits = 0;
    bool m_inputEnabled = true;
    std::vector<uint8_t> m_tutorialActions;
    int32_t m_sceneActivations = 0;
    int32_t m_screenFocusRuns = 0;
    LocalPlayerWinPose m_winPose;
    LocalPlayerFurniture m_furniture;
    LocalPlayerMazeExit m_mazeExit;
    LocalPlayerMyRoom m_myRoom;
    LocalPlayerNearby m_nearby;
    LocalPlayerSocialItem m_localSocialItem;
    VSmartPtr<VisObject3D_cl> m_listenerObject;
    int32_t m_pickedMoverId = -1;
    // Only the player's own code reads these: the revivals of its allowance, the tracked mover, the (never set)
    // move-blocking marker, the unlocked gestures, the skill navigation's time, the frame's timers and marks.
    int32_t m_revivalAllowanceUsed = 0;
    int32_t m_revivalAllowanceTotal = 0;
    uint32_t m_trackedMoverId = kNoObjectID;
    int32_t m_moveBlockedMarker = 0;
    std::vector<uint32_t> m_unlockedGestures;
    float m_skillNaviTime = 0.0f;
    float m_fCollisionOffTime = 0.0f;
    float m_fCrossHairResetTime = 0.0f;
    float m_fCriticalBlurTime = 0.0f;
    float m_fControlTutorialTime = 0.0f;
    uint8_t m_snapshotArmed = 0;
    int32_t m_statListFlag = 0;
    std::array<uint16_t, kDeckBonusTierCount> m_deckBonusIds{};
    bool m_bNothingHovered = true;
    void PutMarkerPlate(HeadUpDisplay_cl& hud, int32_t kind, const hkvVec3& point, int64_t key);
    void MoveMarkerPlate(HeadUpDisplay_cl& hud, const hkvVec3& point, int64_t key);
    void FollowNpcMarkerPlate(HeadUpDisplay_cl& hud, const CNpc& npc, const hkvVec3& point);
    void RemoveMarkerPlate(HeadUpDisplay_cl& hud, int64_t key);
    bool SetInteractionAheadMarker(HeadUpDisplay_cl& hud, const CInteractiveObject* ahead);
    bool SetRoomDoorMarker(HeadUpDisplay_cl& hud, int32_t door, bool changed);
    bool SetRoomPollenMarker(HeadUpDisplay_cl& hud, int32_t pollen, bool changed);
    void ClearRoomMarkers(HeadUpDisplay_cl& hud);
    bool SetFurnitureMarker(HeadUpDisplay_cl& hud, bool roomPlaceOrChanged);
    void ClearFurnitureMarker(HeadUpDisplay_cl& hud);
    bool FurnitureMarkerPoint(int64_t key, hkvVec3& point) const;
    void SetSocialItemMarker(HeadUpDisplay_cl& hud, const CSocialItemObject* here);
    LocalPlayerLockOn m_lockOn;
    LocalPlayerMarkerPlates m_markerPlates;
    LocalPlayerMarking m_marking;
    LocalPlayerAimCheck m_aimCheck;
    LocalPlayerAttackInput m_attackInput;
    LocalPlayerEvadeInput m_evadeInput;
    LocalPlayerComboCount m_comboCount;
    LocalPlayerMoveReport m_moveReport;
    LocalPlayerMoveInput m_moveInput;
    LocalPlayerOverlap m_overlap;
    LocalPlayerRideReport m_rideReport;
    LocalPlayerGestureRequest m_gestureRequest;
    LocalPlayerFpValues m_fp;
    LocalPlayerWallet m_wallet;
    LocalPlayerHelperRelease m_helperRelease;
    LocalPlayerInputWindow m_inputWindow;
    LocalPlayerSkillLink m_skillLink;
    LocalPlayerSkillStart m_skillStart;
    // ---- keys and actions ----
    int32_t OnKeyPress(int32_t keyCode);
    int32_t OnKeyRelease(int32_t keyCode);
    int32_t OnKeyDoublePress(int32_t keyCode);
    int32_t OnAttackKeyPress(int32_t keyCode);
    int32_t OnChargingSkillAttackKey(int32_t keyCode);
    int32_t OnChargingSkillAttackRelease(int32_t keyCode);
    int32_t OnLinkedAttackKey(int32_t keyCode);
    bool StartLinkedAttack(bool firstKey, uint8_t facing);
    int32_t OnSkillKeyPress(int32_t keyCode, int32_t slot, bool breakSkill);
    int32_t OnDirectionKeyDoublePress(int32_t keyCode);
    bool IsAttackChainOpen() const;
    int32_t GetSkillSlotOfKey(int32_t keyCode) const;
    bool IsBreakSkillKeyNow(int32_t keyCode) const;
    const VAnimationInfo* GetCurrentActionDesc();
    bool IsCurrentExtraInputOpen();
    bool IsCurrentExtraInputExecutable();
    uint32_t GetPreInputSkillId(int32_t keyCode);
    bool StartStanceAttack(int32_t keyCode);
    void RunPreInputKey(int32_t keyCode, uint8_t chain);
    bool IsSkillRequestPending() const;
    void SendOrStartSkillAction(uint32_t skillId, uint8_t replaced, uint8_t slotByte, uint8_t forced,
                                bool startLocally, int32_t startValue);
    void ApplyInputFlags(const tagACTION_BUFFER& entry);
    void ResumeMovementMotion();
    void RestoreAimedSkill();
    void StartAimedSkill();
    void EndSkillPresentation();
    void BlendAimPitch(float dt);
    void StartCameraOffset(const tagACTION_BUFFER& entry);
    void StartOwnCameraShake(const tagACTION_BUFFER& entry);
    void StartOwnScreenBlur(const tagACTION_BUFFER& entry);
    void ApplyOwnSkillMove(const tagACTION_BUFFER& entry);
    void PlayOwnCameraAnimation(const tagACTION_BUFFER& entry, bool optionOn);
    void EndCameraOffset();
    uint32_t UseAlternateSkill(uint32_t skillId, uint8_t& replaced) const;
    void AfterAlternateSkill(uint8_t replaced);
    void ReportSkillMovement();
    void HoldSlowMotion(float dt);
    void EndSlowMotionCharge();
    uint8_t m_tutorialLock = 0;
    float m_cameraOffsetTime = 0.0f;
    int32_t m_cameraOffsetKind = 0;
    float m_displayedPitch = 0.0f;
    int32_t m_lastReportedAttackYaw = 0x7fffffff;
    // ---- end keys and actions ----
    // The frame's own state.
    void WatchPosition();
    void DetectFall();
    void RunTimers(float dt);
    void DestroyZombies();
    void StepAnimationCapture();
    LocalPlayerAlphaObjects m_alphaObjects;
    int32_t m_positionLock = 0;
    hkvVec3 m_lockedPosition;
    float m_lockedYaw = 0.0f;
    float m_fallStartTime = 0.0f;
    LocalPlayerAnimationCapture m_capture;
    LocalPlayerEventBoxes m_localEventBoxes;
    int32_t m_crossHairValue = 0;
    uint8_t m_chargeGaugeShown = 0;
    int32_t m_onFloor = 0;
    int32_t m_groundState = 0;
    float m_groundReference = 0.0f;
    int32_t m_groundCounter = 0;
};
