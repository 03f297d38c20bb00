#pragma once
// The process-wide driver of in-engine cut-scenes: it starts them by file name or as named groups played one
// after another, advances the current one every frame, pauses, resumes and skips it, and takes the world into
// and out of the cinematic state (the local player's input locked, the in-game dialogs marked for it closed,
// the world physics held) and back (the player where it stood, the follow camera behind it, the scene script
// told through "OnCinematicMovieClose"). Start-up creates the one instance; scripts reach it as
// "CinematicHandler".
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GameClient/UI/Widgets/CutSceneUIFunctions.h"
#include "Platform/Engine/VRefCounter.h"
#include "Platform/Engine/VisCallback.h"
#include "Platform/Engine/VisTypedEngineObject_cl.h"
#include "Platform/Engine/hkvVec3.h"

class CMyPlayer;
class CutScene;
class CutSceneGroup_cl;
class VisObject3D_cl;

// Triggered when a cut-scene sequence starts (data 0) and when it has ended (data 1).
extern VisCallback_cl CutSceneEventCallback;

class VCutsceneEventDataObject_cl : public IVisCallbackDataObject_cl
{
public:
    VCutsceneEventDataObject_cl(VisCallback_cl* sender, int32_t state)
        : IVisCallbackDataObject_cl(sender), m_iState(state)
    {
    }
    int32_t m_iState;
};

class CutSceneManager_cl : public VisTypedEngineObject_cl, public IVisCallbackHandler_cl
{
public:
    // ControlCut's actions.
    static constexpr int32_t kStartCut = 0;
    static constexpr int32_t kCutRanOut = 1;
    static constexpr int32_t kCutSkipped = 2;
    // The group whose first cut is prepared and switched to play on the plug-in's third ready frame.
    static constexpr const char* kPreparedGroup = "Event_S_1_6";
    static constexpr int32_t kSkipBoxId = 99199;

    CutSceneManager_cl();
    ~CutSceneManager_cl() override;

    // The script operations.
    void Start(const char* fileName);
    // Deletes every group; a cut-scene that plays ends first as a skipped one, so nothing stays locked.
    void Clear();
    void AddGroup(const char* groupName, const char* fileName);
    void StartGroup(const char* groupName);
    void Skip();
    void Pause();
    void Resume();
    bool IsPlay() const { return m_bPlaying; }
    // Where the camera returns to when the playing cut-scene ends: a warp during the cut-scene moves it there.
    void SetCameraReturnPoint(const hkvVec3& position, float yaw)
    {
        m_cameraReturnPosition = position;
        m_cameraReturnYaw = yaw;
    }
    const hkvVec3& GetCameraReturnPosition() const { return m_cameraReturnPosition; }
    float GetCameraReturnYaw() const { return m_cameraReturnYaw; }
    bool IsGroupPlay(const char* groupName) const;
    bool IsCutPlay(const char* fileName) const;
    bool IsPause() const;
    void SkipMessageBox(int32_t boxId);

    void ControlCut(int32_t action, const char* fileName = nullptr);
    // The cinematic lock, also taken by the scenes around their own full-screen fades: the local player's
    // input is off while it holds.
    void SetUserLock(bool lock);
    bool IsUserLocked() const { return m_bUserLock; }
    // Only the lock's flag, for a performance that hides and shows the game around it by itself.
    void SetUserLockFlag(bool lock) { m_bUserLock = lock; }
    // Whether the players' and the monsters' particles stay visible while a cut-scene plays; both from the start.
    void SetKeepEffects(bool players, bool monsters)
    {
        m_byKeepPlayerEffects = players ? 1 : 0;
        m_byKeepMonsterEffects = monsters ? 1 : 0;
    }
    bool IsKeepPlayerEffects() const { return m_byKeepPlayerEffects != 0; }
    bool IsKeepMonsterEffects() const { return m_byKeepMonsterEffects != 0; }
    void RegisterCallbacks();
    void UnregisterCallbacks();
    // The cancel key in a maze opens the skip question when the cut-scene may be skipped; true when consumed.
    bool OnKeyEvent(int32_t keyCode, int32_t keyState);
    bool GetSkip() const;
    void OnHandleCallback(IVisCallbackDataObject_cl* data) override;

    CutScene* GetCurrentCut() const { return m_pCurrentCut; }
    const std::string& GetGroupName() const { return m_sGroupName; }
    const std::string& GetCutName() const { return m_sCutName; }
    std::string TakeStartedGroupName();
    size_t GetGroupCount() const { return m_vecGroups.size(); }
    // The overhead plates of characters (bosses keep theirs), the monster-target plates and the critical-shot
    // blur, hidden through a cinematic sequence or a win pose.
    void SetOverheadDisplaysVisible(bool visible);

private:
    CutSceneGroup_cl* FindGroup(const std::string& name) const;
    void StartCut(const char* fileName);
    void EnterCinematicState();
    void StartCameraDirection();
    void UpdateFrame();
    void EndRanOutCut();
    void EndSkippedCut();
    void LeaveCinematicState();
    // The scene manager told that the sequence ended, and the subtitle removed.
    void EndCinematicNotice();
    void RestorePlayer(bool skipped);
    void LockPlayerInput(CMyPlayer& player, bool lock);
    // The player's cut-scene double goes when the cut that placed it ends.
    void RemoveDouble();
    void CallCloseHook(const std::string& groupName, const std::string& cutName);
    void PlayNextCut();
    void FinishGroup(bool skipped);
    // A sequence is over: the local player acts again as its world wants (maze or district).
    void RestoreWorldActionMode();
    void RemoveGroup(const std::string& name);
    void ReleaseCurrentCut();
    void OnScreenFade(IVisCallbackDataObject_cl* data);
    void OnPlayerDouble(IVisCallbackDataObject_cl* data);

    hkvVec3 m_vSavedPlayerPos;
    float m_fSavedPlayerYaw = 0.0f;
    std::string m_sCutName;
    std::vector<std::unique_ptr<CutSceneGroup_cl>> m_vecGroups;
    CutScene* m_pCurrentCut = nullptr;
    // A cut-scene started outside any group is the manager's own.
    std::unique_ptr<CutScene> m_pOwnCut;
    std::string m_sGroupName;
    std::string m_sStartedGroupName;
    bool m_bDoubleShown = false;
    bool m_bBlurWasOn = false;
    // Where sound was heard from before the sequence; the main camera hears it meanwhile.
    VSmartPtr<VisObject3D_cl> m_spSavedListener;
    bool m_bPlaying = false;
    hkvVec3 m_cameraReturnPosition;
    float m_cameraReturnYaw = 0.0f;
    bool m_bPrepareFirst = false;
    bool m_bNextCutPending = false;
    int32_t m_iReadyFrames = 0;
    bool m_bUserLock = false;
    uint8_t m_byKeepPlayerEffects = 1;
    uint8_t m_byKeepMonsterEffects = 1;
    bool m_bFrameRegistered = false;
    // Where the cut-scenes' script calls reach the UI.
    CutSceneUIFunctions m_Receiver;
};
