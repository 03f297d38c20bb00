#pragma once
// The local player: the one player character this client controls. It is a player entity of the engine's
// game like the others, created by the object manager from the local character's information and held apart
// from the other players; beside the player it keeps what only the local character has (input locks, requests
// the play scene answers, the room layout it carries into a personal room, the flags the movement and world
// requests test, the sound listener) and it listens to the engine's scene loading.
#include <cstdint>

#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/GameObject/Player/LocalPlayerAimCheck.h"
#include "GameClient/GameObject/Player/LocalPlayerAlphaObjects.h"
#include "GameClient/GameObject/Player/LocalPlayerAnimationCapture.h"
#include "GameClient/GameObject/Player/LocalPlayerAttackInput.h"
#include "GameClient/GameObject/Player/LocalPlayerCameraOffset.h"
#include "GameClient/GameObject/Player/LocalPlayerComboCount.h"
#include "GameClient/GameObject/Player/LocalPlayerDeath.h"
#include "GameClient/GameObject/Player/LocalPlayerDeckBonuses.h"
#include "GameClient/GameObject/Player/LocalPlayerDeveloperDisplays.h"
#include "GameClient/GameObject/Player/LocalPlayerDirecting.h"
#include "GameClient/GameObject/Player/LocalPlayerEvadeInput.h"
#include "GameClient/GameObject/Player/LocalPlayerEventBoxes.h"
#include "GameClient/GameObject/Player/LocalPlayerFurniture.h"
#include "GameClient/GameObject/Player/LocalPlayerGestureRequest.h"
#include "GameClient/GameObject/Player/LocalPlayerGroundReport.h"
#include "GameClient/GameObject/Player/LocalPlayerHelperRelease.h"
#include "GameClient/GameObject/Player/LocalPlayerInputLock.h"
#include "GameClient/GameObject/Player/LocalPlayerInputWindow.h"
#include "GameClient/GameObject/Player/LocalPlayerKeyInput.h"
#include "GameClient/GameObject/Player/LocalPlayerLockOn.h"
#include "GameClient/GameObject/Player/LocalPlayerMarkerPlates.h"
#include "GameClient/GameObject/Player/LocalPlayerMarking.h"
#include "GameClient/GameObject/Player/LocalPlayerMazeExit.h"
#include "GameClient/GameObject/Player/LocalPlayerMoveInput.h"
#include "GameClient/GameObject/Player/LocalPlayerMoveReport.h"
#include "GameClient/GameObject/Player/LocalPlayerMyRoom.h"
#include "GameClient/GameObject/Player/LocalPlayerNearby.h"
#include "GameClient/GameObject/Player/LocalPlayerOutOfView.h"
#include "GameClient/GameObject/Player/LocalPlayerOverlap.h"
#include "GameClient/GameObject/Player/LocalPlayerOwnTraps.h"
#include "GameClient/GameObject/Player/LocalPlayerPicking.h"
#include "GameClient/GameObject/Player/LocalPlayerPoseChange.h"
#include "GameClient/GameObject/Player/LocalPlayerPositionWatch.h"
#include "GameClient/GameObject/Player/LocalPlayerQuickActions.h"
#include "GameClient/GameObject/Player/LocalPlayerRideReport.h"
#include "GameClient/GameObject/Player/LocalPlayerScriptServices.h"
#include "GameClient/GameObject/Player/LocalPlayerSetItemSkills.h"
#include "GameClient/GameObject/Player/LocalPlayerSkillLink.h"
#include "GameClient/GameObject/Player/LocalPlayerSkillStart.h"
#include "GameClient/GameObject/Player/LocalPlayerSkillTargetPoint.h"
#include "GameClient/GameObject/Player/LocalPlayerSocialItem.h"
#include "GameClient/GameObject/Player/LocalPlayerStatus.h"
#include "GameClient/GameObject/Player/LocalPlayerWinPose.h"
#include "GameClient/GameObject/Player/LocalPlayerWorldInteractions.h"
#include "Platform/Engine/VRefCounter.h"
#include "Platform/Engine/VisCallback.h"
#include "Platform/Engine/VisCameraTurnWatch.h"
#include "Platform/Engine/hkvVec3.h"

class FlareHole_cl;
struct tagACTION_BUFFER;
struct tb_Deck_Bonus;
struct tb_Skill;
class VEventObject;
class VisObject3D_cl;
class VisBaseEntity_cl;

class CMyPlayer : public CPlayer, public IVisCallbackHandler_cl
{
    V_DECLARE_DYNCREATE(CMyPlayer)

public:
    CMyPlayer();
    ~CMyPlayer() override;

    int32_t GetObjectId() const { return static_cast<int32_t>(GetID()); }

    void OnHandleCallback(IVisCallbackDataObject_cl* data) override;
    static bool IsMessageSuspended();
    void MessageFunction(int32_t id, intptr_t paramA, intptr_t paramB) override;

    // What the local player's keys are allowed and leave behind: the input lock, the key handlers, the movement keys,
    // the attack and skill keys, the evade keys and the running action's input window.
    LocalPlayerInputLock& InputLock() { return m_inputLock; }
    const LocalPlayerInputLock& InputLock() const { return m_inputLock; }
    LocalPlayerKeyInput& KeyInput() { return m_keyInput; }
    const LocalPlayerKeyInput& KeyInput() const { return m_keyInput; }
    LocalPlayerMoveInput& MoveInput() { return m_moveInput; }
    const LocalPlayerMoveInput& MoveInput() const { return m_moveInput; }
    LocalPlayerAttackInput& AttackInput() { return m_attackInput; }
    const LocalPlayerAttackInput& AttackInput() const { return m_attackInput; }
    LocalPlayerEvadeInput& EvadeInput() { return m_evadeInput; }
    const LocalPlayerEvadeInput& EvadeInput() const { return m_evadeInput; }
    LocalPlayerInputWindow& InputWindow() { return m_inputWindow; }
    const LocalPlayerInputWindow& InputWindow() const { return m_inputWindow; }

    // The skill learning, the tutorial's allowed actions and the portal warps the scripts ask for.
    LocalPlayerScriptServices& ScriptServices() { return m_scriptServices; }
    const LocalPlayerScriptServices& ScriptServices() const { return m_scriptServices; }

    void OnActivateScene();
    void Destroy() override;
    void ApplyWorldActionDataSet();
    int32_t GetSceneActivationCount() const { return m_sceneActivations; }
    void RefreshTutorialUI();
    float GetControlTutorialTime() const { return m_fControlTutorialTime; }
    float GetCriticalBlurTime() const { return m_fCriticalBlurTime; }
    void DamageReaction(HitResult& hit) override;

    // ---- what the parts do, answered by the player itself ----
    void SetEnableInputProcess(int32_t enable) { m_inputLock.SetEnableInputProcess(enable); }
    bool IsInSafeArea(bool rescan) const { return m_localEventBoxes.IsInSafeArea(rescan); }
    void EndSocialItemUse(uint32_t itemId, int32_t mark) { m_worldInteractions.EndSocialItemUse(itemId, mark); }
    LocalPlayerNearby::PickupResult ActionPickup(CDropObject* drop) { return m_nearby.ActionPickup(drop); }
    void RemoveFromOutList(uint32_t objectId) { m_outOfView.RemoveFromOutList(objectId); }
    void AddToOutList(uint32_t objectId) { m_outOfView.AddToOutList(objectId); }
    void UpdateNearbyTargetMarkers() { m_markerPlates.UpdateNearbyTargetMarkers(); }
    void SetTargetLock(bool on) { m_lockOn.SetTargetLock(on); }
    void UpdateHp(float hp) { m_localDeath.UpdateHp(hp); }
    void SetTutorialLock(uint8_t locked) { m_keyInput.SetTutorialLock(locked); }
    int32_t InputProcess(int32_t keyCode, int32_t state) { return m_keyInput.InputProcess(keyCode, state); }
    void RemoveInputLock(uint32_t bits) { m_inputLock.RemoveInputLock(bits); }
    void AddInputLock(uint32_t bits) { m_inputLock.AddInputLock(bits); }
    void RemoveAlphaObject(const VisBaseEntity_cl* entity) { m_alphaObjects.RemoveAlphaObject(entity); }
    void AddAlphaObject(const VisBaseEntity_cl* entity) { m_alphaObjects.AddAlphaObject(entity); }
    void SetMoveReportModeByMap(uint16_t mapId, int32_t operationMapId)
    {
        m_worldInteractions.SetMoveReportModeByMap(mapId, operationMapId);
    }
    float GetSkillAnimLength(int32_t skillId) { return m_skillStart.GetSkillAnimLength(skillId); }
    void ClearNaviSkill() { m_skillStart.ClearNaviSkill(); }
    void ActionSkill(int32_t slot) { m_skillStart.ActionSkill(slot); }
    const std::vector<uint32_t>& GetSetItemEffectList() { return m_setItemSkills.GetSetItemEffectList(); }
    bool IsCanGesture(const tb_Gesture* gesture) { return m_quickActions.IsCanGesture(gesture); }
    void EndGesture() { m_quickActions.EndGesture(); }
    void SetMoveReportMode(int32_t mode) { m_moveReport.SetMoveReportMode(mode); }
    void MoveKeyCheck() { m_moveInput.MoveKeyCheck(); }
    void SetJumpBlock() { m_moveInput.SetJumpBlocked(); }
    void OpenMazeExitPrompt() { m_mazeExit.OpenMazeExitPrompt(); }
    void UpdateLockTarget(bool cycle) { m_lockOn.UpdateLockTarget(cycle); }
    bool IsInEventBox20(const hkvVec3& position) const { return m_localEventBoxes.IsInEventBox20(position); }
    void CheckPreAttackKey() { m_keyInput.CheckPreAttackKey(); }
    void RequestReleaseUsedFurniture() { m_furniture.RequestReleaseUsedFurniture(); }
    void StopAnimationCapture() { m_capture.StopAnimationCapture(); }
    bool StartAnimationCapture(const char* prefix, float framesPerSecond)
    {
        return m_capture.StartAnimationCapture(prefix, framesPerSecond);
    }

    // ---- win pose ----
    int32_t StartWinPose();
    bool IsPlayingWinPose() const;
    const LocalPlayerWinPose& WinPose() const { return m_winPose; }
    void EndWinPose();
    // The leave prompt's request and whether the prompt is open.
    LocalPlayerMazeExit& MazeExit() { return m_mazeExit; }
    const LocalPlayerMazeExit& MazeExit() const { return m_mazeExit; }
    // ---- end win pose ----

    // Straight-line distance from the player to a point.
    float GetDistanceTo(const hkvVec3& point) const { return (point - GetPosition()).getLength(); }

    // ---- picking and interactions ----
    // The mover picked as the target and the cursor's hover, as the scene's picking found them.
    LocalPlayerPicking& Picking() { return m_picking; }
    const LocalPlayerPicking& Picking() const { return m_picking; }
    void StartInteraction(float seconds, VEventObject* object, int32_t playMotion) override;

    // ---- pick-up key, interaction gauge, death and revival ----
    // What the marker search found near the player and the pick-up key acts on.
    LocalPlayerNearby& Nearby() { return m_nearby; }
    const LocalPlayerNearby& Nearby() const { return m_nearby; }

    void CancelInteraction() override { LocalDeath().CancelInteractionGauge(true); }
    void FinishInteraction() override { LocalDeath().CompleteInteractionGauge(); }
    void StopInteraction(bool sendRequest) override { LocalDeath().CancelInteractionGauge(sendRequest); }
    void Revive() override;
    // The gauge, death and revival, and the revivals of the character's own allowance.
    LocalPlayerDeath& LocalDeath() { return m_localDeath; }
    const LocalPlayerDeath& LocalDeath() const { return m_localDeath; }
    LocalPlayerStatus& Status() { return m_status; }
    const LocalPlayerStatus& Status() const { return m_status; }

    // The plates of the nearby candidates and their search.
    LocalPlayerMarkerPlates& MarkerPlates() { return m_markerPlates; }

    // ---- status on the HUD ----
    void SetBuffStatus(uint16_t buffId, uint32_t casterId, uint8_t effectShown) override;
    void ClearBuffStatus(uint16_t buffId, uint8_t castEndSkill) override;
    void SetBuffTime(int16_t slot, float remainTime, uint8_t stackCount) override;
    void SetComboCount(uint16_t count) override;
    void SetTargetID(uint32_t id) override;
    // The world is cleared: the player forgets the target it was engaged with.
    void ClearEngagedTargets() { SetTargetID(kNoObjectID); }
    void SetCurSuperArmorGage(float gauge) override;
    void UpdateFPGauge();
    void ShowStaminaDisplay(bool show, float value, float maximum);
    // ---- end status on the HUD ----

    // ---- lock-on and players out of view (all by object id) ----
    // What the local player aims at: the lock-on, the players out of view, a marking skill's marks, an aimed skill's
    // ground point, the aim check and the character standing in the player.
    LocalPlayerLockOn& LockOn() { return m_lockOn; }
    const LocalPlayerLockOn& LockOn() const { return m_lockOn; }
    // The out list, the zombie list and the tracked mover.
    LocalPlayerOutOfView& OutOfView() { return m_outOfView; }
    const LocalPlayerOutOfView& OutOfView() const { return m_outOfView; }
    LocalPlayerMarking& Marking() { return m_marking; }
    const LocalPlayerMarking& Marking() const { return m_marking; }
    LocalPlayerSkillTargetPoint& SkillTargetPoint() { return m_skillTargetPoint; }
    const LocalPlayerSkillTargetPoint& SkillTargetPoint() const { return m_skillTargetPoint; }
    LocalPlayerAimCheck& AimCheck() { return m_aimCheck; }
    const LocalPlayerAimCheck& AimCheck() const { return m_aimCheck; }
    LocalPlayerOverlap& Overlap() { return m_overlap; }
    const LocalPlayerOverlap& Overlap() const { return m_overlap; }
    // ---- end lock-on and players out of view ----

    // What the local player's skills keep beyond the action: the start of the running skill, the link of the last ended
    // one, the skills of completed item sets and the bonuses of the extra skill decks.
    LocalPlayerSkillStart& SkillStart() { return m_skillStart; }
    const LocalPlayerSkillStart& SkillStart() const { return m_skillStart; }
    LocalPlayerSkillLink& SkillLink() { return m_skillLink; }
    const LocalPlayerSkillLink& SkillLink() const { return m_skillLink; }
    LocalPlayerSetItemSkills& SetItemSkills() { return m_setItemSkills; }
    const LocalPlayerSetItemSkills& SetItemSkills() const { return m_setItemSkills; }
    LocalPlayerDeckBonuses& DeckBonuses() { return m_deckBonuses; }
    const LocalPlayerDeckBonuses& DeckBonuses() const { return m_deckBonuses; }
    // The chosen bonus of the navigated deck's place that the skill holds (its second to fourth), or null
    // (CMyPlayerDecks.cpp).
    const tb_Deck_Bonus* GetDeckBonusForSkill(int32_t skillId) const;
    // Whether the navigated deck's skill after this one (its first to third) could not follow it now.
    bool IsNextDeckSkillBlocked(int32_t skillId);

    void RegisterTrap(FlareHole_cl& trap) override { m_ownTraps.AddOwnTrap(trap, GetClassId()); }
    const LocalPlayerOwnTraps& OwnTraps() const { return m_ownTraps; }
    LocalPlayerOwnTraps& OwnTraps() { return m_ownTraps; }
    void RequestReleaseAllHelpers();

    // ---- end pick-up key, interaction gauge, death and revival ----

    // ---- public transport and ride monsters ----
    void TakeTransport(uint16_t transportId, float elapsed) override;
    void GetOffTransport() override;
    void RideMonster(const hkvVec3& position, uint32_t objectId, uint32_t tableId, float alpha, float fadeTime,
                     const char* animation, bool fadePlayer) override;
    // Boarding a defensive weapon, the camera follows the weapon and the HUD shows its gauge; leaving it, the
    // camera comes back to the player and the gauge goes.
    void OnRideDefensiveWeapon(bool boarding, CMoverEx* weapon);
    // ---- end public transport and ride monsters ----

    // ---- my-room furniture ----
    void UseFurniture(CBatchLayer* layer, uint32_t keyLow, uint32_t keyHigh, uint8_t seat, int32_t variant) override;
    void ReleaseUsedFurniture(CBatchLayer* layer, uint32_t keyLow, uint32_t keyHigh, const hkvVec3& position,
                              float yaw) override;
    // What the local player keeps of the personal room: its own furniture and what the room's messages keep.
    // The player's own furniture: the nearby piece, its use request and the request the use answers.
    LocalPlayerFurniture& Furniture() { return m_furniture; }
    const LocalPlayerFurniture& Furniture() const { return m_furniture; }
    // What the room's messages keep until the placement layer and the characters they name exist.
    LocalPlayerMyRoom& MyRoom() { return m_myRoom; }
    const LocalPlayerMyRoom& MyRoom() const { return m_myRoom; }
    // ---- end my-room furniture ----

    // ---- world interactions ----
    // What only the controlling client does of them.
    LocalPlayerWorldInteractions& WorldInteractions() { return m_worldInteractions; }
    bool AdvanceLoopMotion() override;
    void ResetWorldState() override;
    void ResetActionState() override;
    // The scene's boxes near the player and what the world's boxes keep on it.
    LocalPlayerEventBoxes& LocalEventBoxes() { return m_localEventBoxes; }
    const LocalPlayerEventBoxes& LocalEventBoxes() const { return m_localEventBoxes; }
    // What the local player tells the server of its place: the movement report, the ridden monster's movement report
    // and the ground state.
    LocalPlayerMoveReport& MoveReport() { return m_moveReport; }
    const LocalPlayerMoveReport& MoveReport() const { return m_moveReport; }
    LocalPlayerRideReport& RideReport() { return m_rideReport; }
    const LocalPlayerRideReport& RideReport() const { return m_rideReport; }
    LocalPlayerGroundReport& GroundReport() { return m_groundReport; }
    const LocalPlayerGroundReport& GroundReport() const { return m_groundReport; }
    LocalPlayerSocialItem& LocalSocialItem() { return m_localSocialItem; }
    const LocalPlayerSocialItem& LocalSocialItem() const { return m_localSocialItem; }
    // ---- end world interactions ----

    // ---- the quick actions and the gesture asked of the server ----
    LocalPlayerQuickActions& QuickActions() { return m_quickActions; }
    LocalPlayerGestureRequest& GestureRequest() { return m_gestureRequest; }
    const LocalPlayerGestureRequest& GestureRequest() const { return m_gestureRequest; }

    // ---- ability values from equipment and set-item skills ----
    void CalcEquipOptionTotals(OptionTotals& totals, OptionValueMap& special) override;
    int32_t GetSkillOptionSum(int16_t optionKey, uint32_t group) const;
    virtual void ClearSetSkills(bool rebuild);
    static void ClearOptionValueMap(OptionValueMap& values) { values.clear(); }

    // What the play scene, the world requests and the HUD read and set.
    float GetCombatTimer() const { return m_status.CombatTimer().Get(); }

    // ---- directing, sound listener and developer rights ----
    // The object the sound system listens from while this player is in the world; made with the player.
    VisObject3D_cl* GetListenerObject() const { return m_listenerObject.GetPtr(); }
    void ResumeAfterDirecting();
    LocalPlayerDirecting& Directing() { return m_directing; }
    const LocalPlayerDirecting& Directing() const { return m_directing; }
    const LocalPlayerDeveloperDisplays& DeveloperDisplays() const { return m_developerDisplays; }
    LocalPlayerDeveloperDisplays& DeveloperDisplays() { return m_developerDisplays; }

    // ---- keys, attacks, skills, jumps, evades and the action buffer ----
    bool IsCanMove() override;
    bool IsCanAttack() override;
    virtual bool IsCanJump();
    virtual bool CanStartEvadeSkill();
    virtual bool IsCounterState();
    virtual bool IsCanAttackInAction();
    void UpdateActionTime(float dt) override;

    // ---- the current action's frame steps: overlap push, target marking, the skill target point ----
    void StartTargetMarking(const tb_Skill& skill);
    void UpdateTargetMarking(float dt);
    void FinishTargetMarking();
    void UpdateSkillTargetPoint();
    bool CheckAimTarget();


    const tb_Skill* StartSkillAction(int32_t skillId, int32_t value) override;
    void EndSkillAction() override;
    virtual void CancelSkillAction();
    void ClearMarkedTargets(const tb_Skill& ended);
    void ClearActionModes();
    void SetTransparency(float alpha);
    void EndSkillCharge(int32_t flag);
    void NextCastStep() override;
    void UpdateTurn(float dt) override;
    LocalPlayerCameraOffset& CameraOffset() { return m_cameraOffset; }

    void ActionJump();
    void ActionRun() {}
    virtual bool CanAirAction() const;
    bool IsCanEvade() const;
    bool ActionEvade(uint8_t direction);
    void ActionDash(int32_t keyCode);
    hkvVec3 GetMoveKeyTarget(int32_t keyCode) const;
    void ActionTargetChange();
    void ResetCameraBehind(float yaw);

    int32_t ActionBufferProcess(tagACTION_BUFFER& entry) override;
    void ProcessUserCommand(int32_t command, int32_t a, int32_t b) override;
    void OnActionUserData(int32_t subType, int32_t value, float duration);
    void ResumeMovementMotion();
    // The damage frame of the player's attack event; the answer says whether the event was handled.
    void ActionProcess(int16_t eventIndex) override { ProcessAttackEvent(eventIndex); }
    bool ProcessAttackEvent(int16_t eventIndex);


    // ---- the frame, movement reports, motion and ground, developer overlays ----
    void PreThinkFunction() override;
    void ThinkFunction() override;
    LocalPlayerPositionWatch& PositionWatch() { return m_positionWatch; }
    LocalPlayerAnimationCapture& AnimationCapture() { return m_capture; }
    LocalPlayerAlphaObjects& AlphaObjects() { return m_alphaObjects; }
    void CheckSendMovePacket(int32_t force) override;
    virtual void SendRealTimeMovePacket(int32_t force);
    virtual void SendBatchedMovePacket();
    virtual void ForceSendMovePacket();
    // Motion and ground.
    void ClearMotion() override;
    void ChangeMotion(MotionType motion, int32_t reset, int32_t mode) override;
    void OnEvadeEnd(MotionType motion) override;
    void OnDashEnd(MotionType motion) override;
    void StopMoving() override;
    using CPlayer::ChangeBattlePose;
    void ChangeBattlePose(uint8_t pose, int32_t withMotion) override;
    void ShowChargeGauge();
    const LocalPlayerPoseChange& PoseChange() const { return m_poseChange; }
    LocalPlayerPoseChange& PoseChange() { return m_poseChange; }
    MotionType GetNextMotion() override;
    void OnJumpLand(MotionType landing) override;
    bool IsCanTurn() const;
    void OnChangeGroundState(int32_t groundState) override;
    void SetCrossHairState(int32_t value, int32_t extra);
    void SnapToFloor();
    void NotifyTutorialActionState();
    void DebugDrawMovePath() override;
    void DrawServerInfoOverlay();
    void DrawMemoryOverlay();
    void InitFunction() override;
    void DeInitFunction() override;

private:
    LocalPlayerInputLock m_inputLock;
    LocalPlayerKeyInput m_keyInput{*this};
    LocalPlayerMoveInput m_moveInput{*this};
    LocalPlayerAttackInput m_attackInput{*this};
    LocalPlayerEvadeInput m_evadeInput;
    LocalPlayerInputWindow m_inputWindow;
    LocalPlayerScriptServices m_scriptServices;
    int32_t m_sceneActivations = 0;
    LocalPlayerWinPose m_winPose;
    LocalPlayerFurniture m_furniture{*this};
    LocalPlayerMyRoom m_myRoom;
    LocalPlayerMazeExit m_mazeExit{*this};
    LocalPlayerNearby m_nearby{*this};
    LocalPlayerSocialItem m_localSocialItem;
    LocalPlayerWorldInteractions m_worldInteractions{*this};
    VSmartPtr<VisObject3D_cl> m_listenerObject;
    VisCameraTurnWatch m_listenerCameraWatch;
    // Only the player's own code reads these: the frame's timers and marks.
    float m_fCollisionOffTime = 0.0f;
    float m_fCriticalBlurTime = 0.0f;
    float m_fControlTutorialTime = 0.0f;
    uint8_t m_snapshotArmed = 0;
    LocalPlayerSkillStart m_skillStart{*this};
    LocalPlayerSkillLink m_skillLink;
    LocalPlayerSetItemSkills m_setItemSkills{*this};
    LocalPlayerDeckBonuses m_deckBonuses;
    LocalPlayerDeath m_localDeath{*this};
    LocalPlayerPicking m_picking;
    LocalPlayerLockOn m_lockOn{*this};
    LocalPlayerOutOfView m_outOfView;
    LocalPlayerMarking m_marking;
    LocalPlayerSkillTargetPoint m_skillTargetPoint;
    LocalPlayerAimCheck m_aimCheck;
    LocalPlayerOverlap m_overlap{*this};
    LocalPlayerMarkerPlates m_markerPlates{*this};
    LocalPlayerStatus m_status;
    LocalPlayerComboCount m_comboCount{*this};
    LocalPlayerDeveloperDisplays m_developerDisplays;
    LocalPlayerDirecting m_directing;
    LocalPlayerMoveReport m_moveReport{*this};
    LocalPlayerRideReport m_rideReport{*this};
    LocalPlayerGroundReport m_groundReport;
    LocalPlayerOwnTraps m_ownTraps;
    LocalPlayerPoseChange m_poseChange;
    LocalPlayerGestureRequest m_gestureRequest;
    LocalPlayerQuickActions m_quickActions{*this};
    LocalPlayerHelperRelease m_helperRelease;
    // ---- keys and actions ----
    LocalPlayerCameraOffset m_cameraOffset;
    void StartOwnCameraShake(const tagACTION_BUFFER& entry);
    void StartOwnScreenBlur(const tagACTION_BUFFER& entry);
    void ApplyOwnSkillMove(const tagACTION_BUFFER& entry);
    void PlayOwnCameraAnimation(const tagACTION_BUFFER& entry, bool optionOn);
    // The frame's own state.
    void RunTimers(float dt);
    LocalPlayerAlphaObjects m_alphaObjects{*this};
    LocalPlayerPositionWatch m_positionWatch;
    LocalPlayerAnimationCapture m_capture{*this};
    LocalPlayerEventBoxes m_localEventBoxes{*this};
    int32_t m_crossHairValue = 0;
};
