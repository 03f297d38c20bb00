#pragma once
// The scene under every out-game screen: the intro, the login panel, the server list, the character list,
// character creation and customising. It owns the lobby world, the panel-step machine that makes one
// out-game panel current at a time (with the scene-change effect around the switch), and the handlers of
// every message the server sends while the player is outside the game. The own character's information hands
// over to the loading scene or the play scene.
#include <cstdint>
#include <memory>
#include <string>

#include "GameClient/Scene/AbstractScene.h"
#include "GameClient/Scene/VPanelStep.h"
#include "GameClient/System/VGamePlugInListener_cl.h"

class DeveloperHotkeyHandler;
class XPacket;

class LoginScene : public AbstractScene
{
public:
    static constexpr const char* kName = "LoginScene";
    static constexpr int32_t kLobbyDistrict = 1102;
    static constexpr float kCharacterLoadWait = 5.0f;
    static constexpr int32_t kPreviewFramesBeforeEndEffect = 12;

    // Scene flag bits of the step machine.
    static constexpr int32_t kFlagTestCharacterLoaded = 0x2;
    static constexpr int32_t kFlagLobbyLoaded = 0x4;
    static constexpr int32_t kFlagShiftPending = 0x10000;
    static constexpr int32_t kFlagPanelShifted = 0x20000;
    static constexpr int32_t kFlagStepRequested = 0x40000;
    static constexpr int32_t kFlagEndEffect = 0x80000;
    static constexpr int32_t kFlagNoEffect = 0x100000;

    // Intro phases.
    static constexpr int32_t kIntroNone = 0;
    static constexpr int32_t kIntroStart = 1;
    static constexpr int32_t kIntroFirstLogo = 3;
    static constexpr int32_t kIntroSecondLogo = 4;
    static constexpr int32_t kIntroBehindLogin = 5;
    static constexpr int32_t kIntroBehindServerList = 6;
    static constexpr int32_t kIntroClassVideo = 7;

    // Input map triggers.
    static constexpr int32_t kTriggerSkip = 0;
    static constexpr int32_t kTriggerClick = 1;
    // The pad's triggers that click the two mouse buttons and slow the cursor down.
    static constexpr int32_t kPadTriggerLeftClick = 96;
    static constexpr int32_t kPadTriggerRightClick = 97;
    static constexpr int32_t kPadTriggerSlowCursor = 98;

    LoginScene();
    ~LoginScene() override;

    int32_t ActivateScene() override;
    int32_t DeactivateScene() override;
    void DoUpdateScene(float dt) override;
    bool OnPacket(IRemoteSnapshot& snapshot, uint8_t main, const RemoteSnapshotCommand& command) override;
    // ---- the pad ----
    // At activation: the holds forgotten, the control option back to the mouse without a pad, the pad mapped.
    void InitGamePad();
    void ConfigureGamePad() override;
    // Each frame: the connection checked; while the control option leaves it to the pad, the pad moves and
    // clicks the cursor.
    void UpdateGamePad();

    // ---- panel steps ----
    void SetLoginPanel(int32_t step, bool withEffect);
    bool ProcessPanelStep();
    void OnTransitionPanelStep(int32_t step);
    void ShiftPanel();
    void UpdateIntro(float dt);
    static const char* GetPanelStepName(int32_t step);
    void NotifyPanelOfStep() {}
    // Empties the character select panel's slots before the play scene returns to the character list.
    void ClearCharacterSelect();
    // Set when the play scene hands the player back to the lobby.
    void SetBackFromGame(bool back) { m_backFromGame = back; }
    bool IsBackFromGame() const { return m_backFromGame; }

    int32_t GetCurrentStep() const { return m_currentStep; }
    int32_t GetPreviousStep() const { return m_previousStep; }
    int32_t GetRequestedStep() const { return m_requestedStep; }
    int32_t GetIntroPhase() const { return m_introPhase; }
    void SetIntroPhase(int32_t phase) { m_introPhase = phase; }
    bool IsIntroDone() const { return m_introDone; }
    float GetCharacterLoadDeadline() const { return m_characterLoadDeadline; }

private:
    using Handler = void (LoginScene::*)(XPacket& packet);
    struct HandlerRow
    {
        uint8_t main;
        uint8_t sub;
        Handler handler;
    };
    static const HandlerRow kHandlers[];

    void _SetCurrentPanelStep(int32_t step);
    void CreateInputMap();
    void LoadLobbyWorld();
    bool ShowShutDownNotice();
    void CheckCharacterLoadDeadline();
    void PrintVersion() const;
    void UpdateGamePadMouse();
    void ClickByPad(float value, float& hold, uint32_t down, uint32_t up, uintptr_t button, int32_t x, int32_t y);
    void HandOverFromIntro();
    void PlayMovie(const char* file, bool loop, bool inFront);
    void RemoveCurrentVideo();
    void StartPlatformSignIn();
    void PlayLobbyMusic();
    void TestLoadScene();
    // The own character's record becomes the local player at the record's position, the camera follows it;
    // with disableInput its input stays off until the play scene starts (the caller is named in the log).
    // The entering character's help topics and help pop-ups, and the help browser's list of them.
    static void LoadCharacterHelp();
    void EnterWithOwnPlayer(bool disableInput, const char* caller);
    bool IntroSkipPressed() const;

    // Handlers of the out-game messages (LoginSceneHandlers.cpp).
    void IgnoreSystemTexts(XPacket& packet);
    void receive_eSUB_CMD_LOGIN_RESULT(XPacket& packet);
    void receive_eSUB_CMD_SERVER_LIST(XPacket& packet);
    void receive_eSUB_CMD_ENTER_SERVER(XPacket& packet);
    void receive_eSUB_CMD_ENTER_SERVER_RES(XPacket& packet);
    void receive_eSUB_CMD_OPTION_LOAD(XPacket& packet);
    void receive_eSUB_CMD_MOBILE_AUTH(XPacket& packet);
    void receive_eSUB_CMD_ENTER_WAIT_CHECK(XPacket& packet);
    void receive_eSUB_CMD_DELETE_CHARACTER_RES(XPacket& packet);
    void receive_eSUB_CMD_CHARACTER_KICK_OUT(XPacket& packet);
    void receive_eSUB_CMD_CHARACTER_LIST_RES(XPacket& packet);
    void receive_eSUB_CMD_SELECT_CHARACTER_RES(XPacket& packet);
    void receive_eSUB_CMD_CHARACTER_ENTER_PROLOGUE(XPacket& packet);
    void receive_eSUB_CMD_CHARACTER_ENTER_BATTLE_ZONE(XPacket& packet);
    void receive_eSUB_CMD_SECOND_PASSWORD(XPacket& packet);
    void receive_eSUB_CMD_TRADE_PASSWORD(XPacket& packet);
    void receive_eSUB_CMD_ENTER_GAMESERVER_RES(XPacket& packet);
    void receive_eSUB_CMD_CHARACTER_DB_LOAD_SYNC(XPacket& packet);
    void receive_eSUB_CMD_CHARACTER_INFO_RES(XPacket& packet);
    void ReceiveBenefitFlag(XPacket& packet);
    void receive_eSUB_CMD_CHARACTER_CHECK_NAME(XPacket& packet);
    void ReceiveChangeServerReply(XPacket& packet);
    void receive_eSUB_CMD_CHARACTER_LOAD_DISTRICT_STATE(XPacket& packet);
    void receive_eSUB_CMD_CHARACTER_LOAD_MAZE_STATE(XPacket& packet);
    void receive_eSUB_CMD_WORLD_CUR_DATE(XPacket& packet);
    void receive_eSUB_CMD_ENTER_MAZE_LIMIT_COUNT_LOAD(XPacket& packet);
    void ChangeToGameWorld(int32_t worldKind, int32_t district);

    int32_t m_requestedStep = VPanelStep_None;
    bool m_backFromGame = false;
    int32_t m_previousStep = VPanelStep_None;
    int32_t m_currentStep = VPanelStep_None;
    int32_t m_introPhase = kIntroNone;
    uint32_t m_videoSerial = 0; // the video system's serial of the current video; 0 for none
    float m_leftButtonHold = 0.0f;
    float m_rightButtonHold = 0.0f;
    float m_lastWheelTime = 0.0f;
    float m_characterLoadDeadline = 0.0f;
    bool m_introDone = false;
    std::string m_lobbyMusic;
    // The developer hot keys over the scene's input map while the scene is active.
    std::unique_ptr<DeveloperHotkeyHandler> m_hotkeyHandler;
    // The game plug-in's requests (sounds, music, camera, the game's visibility) while the scene is active.
    VGamePlugInListener_cl m_gamePlugInListener;
};
