#pragma once
// The world's scene, entered when loading ends. Its lifecycle, dispatch table and handlers come with the play
// scene itself; until then it activates as a game common scene and runs the world manager's frame update.
#include "GameClient/Scene/GameCommonScene.h"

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
    PlayScene() : GameCommonScene(kName, 0) {}

    int32_t ActivateScene() override;
    void DoUpdateScene(float dt) override;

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
    void ResetGamePadState() { m_padState = PadState{}; }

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

    // The shut-down notice (kick-out false) and the kick-out box quit on the first button only.
    static AnswerCallback MakeQuitAnswer(bool kickOut);
    static StepCallback MakeTakeTransportJob(uint16_t transportId, float value);
    static StepCallback MakeLeaveTransportJob();
    static AnswerCallback MakeMazeCreateAnswer(uint16_t mazeId, uint16_t value);
    static AnswerCallback MakeRelogAfterRenameAnswer();
    // Party (force false) or force invitation: accept, decline, or (another button) nothing and false.
    static AnswerCallback MakeInvitationAnswer(bool force, int32_t inviterId, const std::u16string& inviterName);
    static AnswerCallback MakeLeagueDialogCloseAnswer();
    static AnswerCallback MakeFriendInvitationAnswer(const std::u16string& inviterName, int32_t listValue);
    StepCallback MakeChannelNoticeJob(int32_t channel);
    // Party (force false) or force matching check; a box closed without an answer opens the follow-up.
    static AnswerCallback MakeMatchingAnswer(bool force);
    // Warps within the zone after the fade: the local player moves to the target; a maze portal also moves the
    // other players and tells the scene script ("OnPortalMove") when it listens.
    static StepCallback MakeZoneWarpJob(const hkvVec3& target, float direction);
    static StepCallback MakeMazePortalWarpJob(const hkvVec3& target, float direction, int32_t portalId);

    // ---- play-b: gamepad focus panels (PlaySceneGamePadPanels.cpp) ----
    // Puts the pad focus on the panel of the dialog the player looks at and the cursor on its focused button.
    void SelectGamePadPanel();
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

private:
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
