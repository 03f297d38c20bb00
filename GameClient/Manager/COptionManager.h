#pragma once
// The option model: graphic, sound, game and key settings, and what the configuration object asks of them.
// It holds the screen and sound settings that start-up and the application object read; the option files and
// dialogs grow with the options features.
#include "GameClient/Core/IGeneralOptionLink.h"
#include "GameClient/Manager/CChattingOption.h"
#include "GameClient/Manager/CControlOption.h"
#include "GameClient/Manager/CGameOption.h"
#include "GameClient/Manager/CGraphicOption.h"
#include "GameClient/Manager/CKeyOption.h"
#include "GameClient/Manager/CSoundOption.h"
#include "GameClient/Manager/IOptionCaptureHost.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

struct GamePadTriggerState;
class IOptionDialogView;
class IOptionWidgetView;
class IScreenModeView;
class VisBaseEntity_cl;

class COptionManager : public IGeneralOptionLink
{
public:
    static COptionManager& GetInstance();
    COptionManager();
    // The object-visibility distance of the graphic settings.
    float GetObjectVisibilityValue() const;

    // The graphic options "ObjectVisibilityQuality" and "TerrainVisibilityQuality" (levels 0 to 2). Each setter
    // stores the value and, with `apply`, hands it to the game plug-in; the terrain takes 2 instead while the
    // current world is a maze of maze type 1.
    int32_t GetObjectVisibility() const { return m_graphicOption.m_iObjectVisibilityQuality; }
    void SetObjectVisibility(int32_t value, bool apply);
    int32_t GetTerrainVisibility() const { return m_graphicOption.m_iTerrainVisibilityQuality; }
    void SetTerrainVisibility(int32_t value, bool apply);

    // Start-up: the key and chat options from the language's default key file.
    void Init();

    // ---- graphic settings: each stores its value in the graphic options and, with `apply`, hands it on ----
    // A level below 0 is the detected one; the preset's values are filled in before the level goes to the game
    // plug-in, and once more after it with `fill`.
    void SetGraphicQuality(int32_t level, bool fill);
    // Also adds the characters to the real shadows (0) or removes them (1).
    void SetShadowType(int32_t value, bool apply);
    void SetShadowQuality(int32_t value, bool apply);
    void SetVisibility(int32_t value, bool apply);
    void SetParticleQuality(int32_t value, bool apply);
    // The engine's texture down-scale: 2 for 0, 1 for 1, 0 otherwise.
    void SetTextureQuality(int32_t value, bool apply);
    void SetBrightness(int32_t value, bool apply);
    void SetContrast(int32_t value, bool apply);
    void SetGamma(int32_t value, bool apply);
    void SetRadialBlur(int32_t value, bool apply);
    void SetScreenBlur(int32_t value, bool apply);
    void SetGlowEffect(int32_t value, bool apply);
    void SetDepthOfField(int32_t value, bool apply);
    void SetDestructionPhysics(int32_t value, bool apply);
    // Stored only: anti-aliasing reaches the engine at start-up.
    void SetAntiAliasing(int32_t value, bool apply);
    void SetVSync(int32_t value, bool apply);
    void SetMinimumGraphic(int32_t value, bool apply);
    void SetMotionBlur(int32_t value, bool apply);
    // The stored graphic options go to the game plug-in once at start-up; with `reset` they first take the
    // preset's values and its screen size. The preset and the desktop size are recorded.
    void ApplyStartupGraphicSettings(int32_t preset, bool reset);
    // The shadow type's choice for a character the object manager makes: 0 real shadows, 1 blob shadows.
    void ApplyShadowTypeToObject(VisBaseEntity_cl* object) const;
    // The dialog's edited graphic options applied where they differ from the stored ones.
    void ApplyChangedGraphicOptions(const CGraphicOption& edited);
    // With `detected`, the preset first becomes the graphic option values; then every graphic setting goes to
    // the game plug-in and the desktop size is recorded.
    void ApplyGraphicPreset(int32_t preset, bool detected);
    // Hands every stored graphic setting to the game plug-in again (with `screen` the screen mode first);
    // `forceHigh` is the world's wish for the high look. The calling scene then lets the UI take the screen size.
    void ApplyAllGraphicSettings(bool screen, bool forceHigh);
    // The anti-aliasing option to the game plug-in, which only start-up and the lobby pass on: two samples while it
    // is on.
    void ApplyAntiAliasing() const;

    // IGeneralOptionLink
    void BuildKeyActions() override { BuildOptionItemTable(); }
    // The common option file of the configuration's data root, under the layout version rule.
    void ReadCommonOptionFile(const CGeneral& general) override;
    // Stores the size as the graphic options' and chooses the resolution index in the working list (the
    // supported window sizes, or the adapter's modes when there are none or in full screen): the exact size,
    // else the first within 8 x 30, else the last; an empty list leaves the index.
    void FindResolutionIndex(int32_t width, int32_t height) override;
    // The adapter's modes (32 bits, 60 Hz, at least 1024 x 768, unique, by width) and the supported window sizes
    // of "SupportWindowResolutionList.ini" that fit the desktop.
    void BuildResolutionLists();
    void ClearModeList() { m_modeList.clear(); }
    // -1 when none: the exact size, else the first within 8 in width or 30 in height (either is enough).
    int32_t FindSupportedResolutionIndex(int32_t width, int32_t height) const;
    int32_t FindModeIndex(int32_t width, int32_t height) const;
    // The desktop size (recorded when none is yet) in the working list: the supported window sizes, or the
    // adapter's modes when there are none; -1 when absent.
    int32_t FindDesktopResolutionIndex();
    using Resolution = std::pair<int32_t, int32_t>;
    const std::vector<Resolution>& GetModeList() const { return m_modeList; }
    const std::vector<Resolution>& GetSupportedList() const { return m_supportedList; }
    void SetScreenMode(int32_t screenMode) override { m_graphicOption.m_iScreenMode = screenMode; }
    // Puts the screen into the mode (0 window, 1 borderless window, 2 full screen) at the size of the list index
    // (the adapter's modes in full screen or without supported window sizes) with the vertical sync: a window as
    // large as the desktop is made smaller by its frame, a size beyond the desktop is refused with a box, and a
    // window changes only when something changed. A failed change keeps the stored mode and size.
    void SetScreenMode(int32_t mode, int32_t index, int32_t vsync);
    // A pending screen-mode change: the stored mode, size and sync again, then the gamma, and the option dialog's
    // graphic page shows them.
    void ReapplyScreenSettings();
    // The desktop became smaller than the configured window: full screen at 1024 x 768 (or the nearest size) with
    // gamma 50, stored for the next screen-mode change.
    void SetFullScreenDefaults();
    GeneralGraphicSettings GetGraphicSettings() const override;
    void SetControlTestValues(bool, bool) override {}
    // 0 none, 2 the screenshot key of the game options, 5 an action of the key options.
    int32_t GetKeyCaptureKind() const override { return m_iKeyCaptureKind; }
    // The game options' "Save ScreenShot Path", under which the screenshot key saves.
    std::string GetScreenShotRoot() const override { return m_gameOption.m_strScreenShotPath; }
    int32_t GetMouseSpeed() const override { return m_gameOption.m_iMouseSensitivity; }
    void ApplyMouseSpeed() override {}
    uint8_t GetGameOptionFlag() const override { return 0; }

    int32_t GetScreenMode() const { return m_graphicOption.m_iScreenMode; }
    int32_t GetWidth() const { return m_graphicOption.m_iScreenWidth; }
    int32_t GetHeight() const { return m_graphicOption.m_iScreenHeight; }
    int32_t GetResolutionIndex() const { return m_graphicOption.m_iResolutionIndex; }
    bool IsVSync() const { return m_graphicOption.m_byVSync != 0; }
    // The destruction-physics graphic option: broken monsters fly apart instead of fading.
    bool GetDestructionPhysics() const { return m_graphicOption.m_byUseDestroyPhysics != 0; }
    void SetDestructionPhysics(bool on) { m_graphicOption.m_byUseDestroyPhysics = on ? 1 : 0; }
    void SetVSync(bool on) { m_graphicOption.m_byVSync = on ? 1 : 0; }
    // The preset that start-up detected.
    int32_t GetGraphicPreset() const { return m_iGraphicPreset; }
    int32_t GetGraphicQuality() const { return m_graphicOption.m_iGraphicQuality; }
    // The master switch and volume (percent) of the sound options.
    bool IsSoundOn() const { return m_soundOption.IsOn(CSoundOption::kMaster); }
    int32_t GetMasterVolume() const { return m_soundOption.GetVolume(CSoundOption::kMaster); }
    // A channel's switch (CSoundOption::Channel); false outside the five channels.
    bool IsSoundChannelOn(int32_t channel) const { return m_soundOption.IsOn(channel); }
    // The volumes the sound system sets: 0 while the master switch or the channel's own switch is off, else
    // the channel's percent times the master percent, each as a fraction (80 and 80 give 0.64); not clamped.
    float GetEffectSoundVolume() const { return GetChannelVolume(CSoundOption::kEffect); }
    float GetVoiceSoundVolume() const { return GetChannelVolume(CSoundOption::kVoice); }
    float GetEnvSoundVolume() const { return GetChannelVolume(CSoundOption::kEnvironment); }
    float GetBGSoundVolume() const { return GetChannelVolume(CSoundOption::kBackground); }
    CSoundOption& GetSoundOption() { return m_soundOption; }
    const CSoundOption& GetSoundOption() const { return m_soundOption; }
    bool IsShowFPS() const { return m_gameOption.m_byShowFPS != 0; }
    void SetShowFPS(bool on) { m_gameOption.m_byShowFPS = on ? 1 : 0; }

    // The options the server stores for the player (items 1 to 27 of a 64-byte text; see the .cpp).
    static constexpr int32_t kServerOptionItemCount = 27;
    static constexpr size_t kServerOptionTextSize = 64;
    // The server's copy: a version below this client's, or an empty copy, sends the client's own values instead.
    void ApplyServerOptionString(const char* text);
    // Items outside 1 to 27 are ignored; item 1 is always 1, switches store 1 only for 1.
    void SetServerOptionItem(int32_t item, int32_t value);
    // The item's value in decimal; empty outside 1 to 27.
    std::string GetServerOptionItem(int32_t item) const;
    int32_t GetServerOptionItemValue(int32_t item) const;
    std::array<char, kServerOptionTextSize> BuildServerOptionText() const;
    void SendLoginOptionUpdate() const; // (2,50)
    void SendOptionUpdate() const;      // (1,2)

    // ---- key names: what the option files store and the dialogs show ----
    // The first registration of a code wins.
    void AddKeyName(const std::u16string& name, int32_t keyCode);
    void AddModifierName(const std::u16string& name, int32_t modifierCode);
    // Null for a code without a name; 127 (no key, no modifier) has the empty name.
    const std::u16string* GetKeyName(int32_t keyCode) const;
    const std::u16string* GetModifierName(int32_t modifierCode) const;
    // 127 for a name that is none (names match without regard to ASCII case).
    int32_t FindKeyCodeByName(const std::u16string& name) const;
    int32_t FindModifierCodeByName(const std::u16string& name) const;
    // Key texts of the option files: a key name alone, or a modifier name, "+" and a key name. The text splits
    // at every "+" (empty pieces dropped); the key is the only piece or the second one, the modifier the first
    // of two or more. A null text, no piece or a piece that names nothing gives 127.
    int32_t ParseKeyText(const char* text) const;
    int32_t ParseModifierText(const char* text) const;
    // Leaves the text untouched when the key has no name; a modifier without a name (or 127) is left out.
    void FormatKeyText(int32_t keyCode, int32_t modifierCode, std::string& text) const;
    // 131 while the left control key is held in the keyboard buffer, else 127 (also while there is none).
    int32_t GetHeldModifier() const;
    // The keyboard buffer's answer whether a key is held; it installs it while it exists.
    using HeldKeyQuery = bool (*)(int32_t keyCode);
    static void SetHeldKeyQuery(HeldKeyQuery query);
    // Pad controls: the stored names of the option files, or the display names of pad 0's kind (an Xbox-like
    // pad's letters, or the other kind's symbols). An axis name carries the half of its direction.
    void GetPadButtonName(int32_t code, int32_t direction, std::u16string& name, bool storedForm) const;
    // -1 for a text that names no control; `direction` becomes -1 or 1 for a stick half, else 0.
    int32_t ParsePadButton(const char* text, int32_t& direction) const;
    // A text with "+" that gives fewer than two pieces leaves the binding as it was.
    void ParsePadBinding(PadKeyBinding* binding, const char* text) const;
    // False, and nothing written, for a null binding or text or an empty binding.
    bool FormatPadBinding(const PadKeyBinding* binding, std::u16string* text, bool storedForm) const;

    // The display text of the key bound to the action: "c+Q" with the Ctrl modifier, "Q" without, empty when the
    // action's key has no name (unbound, or an action outside 0 to 77).
    std::u16string GetKeyText(int32_t action) const;

    // ---- what the player lets through: 0 all, 1 the player's own company, any other value none ----
    // Names and speech bubbles: the local player, party and force members pass the restricted setting.
    bool IsCharacterNameVisible(uint32_t characterId) const;
    bool IsChatBubbleVisible(uint32_t characterId) const;
    // Whispers, trade requests and invitations: friends pass the restricted setting (a null name does not).
    bool AcceptWhisperFrom(const char16_t* senderName) const;
    bool AcceptTradeRequestFrom(uint32_t characterId) const;
    bool AcceptPartyInviteFrom(uint32_t characterId) const;
    bool AcceptLeagueInviteFrom(uint32_t characterId) const;

    // The chat colour of a chat type as upper-case RRGGBB; other types leave the text as it was.
    void GetChatColorHex(int32_t chatType, std::u16string& text) const;
    // The system message colour 0 to 4; another index leaves the text as it was.
    void GetSystemMessageColorHex(int32_t index, std::u16string& text) const;
    // The UI texts of a choice set (1 to 10; the extra sets 1 and 2) appended to the list.
    void GetChoiceTexts(int32_t set, std::vector<std::u16string>& texts) const;
    void GetExtraChoiceTexts(int32_t set, std::vector<std::u16string>& texts) const;

    // ---- the option dialogs' pages: kinds 1 control, 2 game, 3 graphic, 4 sound, 5 key, 6 chat ----
    enum OptionKind : int32_t
    {
        kControlKind = 1,
        kGameKind = 2,
        kGraphicKind = 3,
        kSoundKind = 4,
        kKeyKind = 5,
        kChatKind = 6,
    };
    // Null outside the six kinds.
    COptionBase* GetOption(int32_t kind);
    const COptionBase* GetOption(int32_t kind) const;
    // Writes the object of that kind into its file; another kind does nothing.
    void SaveOption(int32_t kind);
    // Whether the object of that kind differs from `other`; false for a null object, one of another class or
    // another kind.
    bool IsOptionChanged(int32_t kind, const COptionBase* other) const;
    // The source becomes the object of that kind when it is of that class; otherwise nothing changes.
    void CopyOption(int32_t kind, const COptionBase* source);
    // The in-game option dialog shows the page again, while it is shown (the graphic page with the stored
    // graphic options).
    void RefreshOptionDialogPage(int32_t kind);
    // Start-up hands over the dialog's view; null while there is none.
    void SetOptionDialogView(IOptionDialogView* view) { m_optionDialogView = view; }
    IOptionDialogView* GetOptionDialogView() const { return m_optionDialogView; }
    // Start-up hands over the minimap's and the quick menu's view; null while there is none.
    void SetOptionWidgetView(IOptionWidgetView* view) { m_optionWidgetView = view; }
    // Start-up hands over the view of the login option panel and the chat window; null while there is none.
    void SetScreenModeView(IScreenModeView* view) { m_screenModeView = view; }
    // The minimap's compass is locked unless "MiniMapRotation" turns the map with the camera.
    void RefreshMinimapRotation() const;
    // Stores the speed (below 0: the stored one) as "MouseSensitivity" and hands it to the desktop.
    void SetMouseSpeed(int32_t speed);

    // The items of the key page, six groups (one per key tab) of (action, enabled); rebuilt from the
    // configuration's feature switches.
    struct OptionItem
    {
        int32_t id = 0;
        bool enabled = true;
        bool operator==(const OptionItem&) const = default;
    };
    static constexpr int32_t kOptionItemGroupCount = 6;
    void BuildOptionItemTable();
    // An empty group outside 0 to 5.
    const std::vector<OptionItem>& GetOptionItemGroup(int32_t group) const;
    // The first entry of the group with that id; nothing when there is none.
    void SetOptionItemEnabled(int32_t group, int32_t id, bool enabled);

    // The current key options; built-in bindings until the player's option file is read.
    CKeyOption& GetKeyOption() { return m_keyOption; }
    const CKeyOption& GetKeyOption() const { return m_keyOption; }
    // The chat options; a new chat window position is saved at once, an unchanged one is not.
    const CChattingOption& GetChatOption() const { return m_chatOption; }
    // The per-user option file of the configuration's account, read at each login result.
    void ReadUserOptionFile(const CGeneral& general);
    // Nothing for an account number of 0 or below.
    void ReadUserOptionFile(int32_t accountNumber);
    // The version and the sections of the common file's four options; keys already there are replaced, others
    // stay.
    void WriteCommonOptionFile();
    // The version, the opened-citadel flag and the key and chat options.
    void WriteUserOptionFile(int32_t accountNumber);
    // The per-user option file of the account the configuration names.
    void SaveUserOptions(const CGeneral& general);
    // The key and chat options from the language's default key file (the built-in keys without one).
    void LoadDefaultKeyAndChatOptions();
    // Set while the sound options keep the music silent; the sound page reads and clears it.
    bool IsMusicNotStarted() const { return m_bMusicNotStarted; }
    void SetMusicNotStarted(bool value) { m_bMusicNotStarted = value; }
    // The per-user flag of the world map: the citadel was opened once.
    bool IsOpenedCitadel() const { return m_bOpenedCitadel; }
    void SetOpenedCitadel(bool value) { m_bOpenedCitadel = value; }
    // Sends the chat auto word of an index (0 to 8) as a normal chat line, only while the player has company
    // (another party member from a party message, or a force) and the auto words are switched on.
    void SendAutoWordMessage(int32_t index);
    void SetChatWindowPosition(float x, float y);

    // The control option "UseGamePad": 0 when the pad drives the game, 1 (the default) for keyboard and mouse.
    int32_t GetUseGamePad() const { return m_controlOption.m_iUseGamePad; }
    void SetUseGamePad(int32_t value) { m_controlOption.m_iUseGamePad = value; }

    // The control options of the local player's attacks and evades: "Camera Mode" (1 by default; 0 the classic
    // camera), "CameraLookAtToAttack" (on by default: attacks face the camera's direction) and
    // "EvadeFromMoveKey" (on by default: a double press of a direction key evades in a maze).
    int32_t GetCameraControlMode() const { return m_controlOption.m_iCameraMode; }
    void SetCameraControlMode(int32_t value) { m_controlOption.m_iCameraMode = value; }
    bool IsCameraLookAtToAttack() const { return m_controlOption.m_byCameraLookAtToAttack != 0; }
    void SetCameraLookAtToAttack(uint8_t value) { m_controlOption.m_byCameraLookAtToAttack = value; }
    bool IsEvadeFromMoveKey() const { return m_controlOption.m_byEvadeFromMoveKey != 0; }
    void SetEvadeFromMoveKey(uint8_t value) { m_controlOption.m_byEvadeFromMoveKey = value; }

    // The game option "CameraSensitivity" (2 by default): the cameras' key turning factor.
    int32_t GetCameraSensitivity() const { return m_gameOption.m_iCameraSensitivity; }
    void SetCameraSensitivity(int32_t value) { m_gameOption.m_iCameraSensitivity = value; }
    // The game option "SkillNavigation" (0 by default; server item 19): while it is 0 the skill navigation also
    // lists the offered skills on its display.
    int32_t GetSkillNavigation() const { return m_gameOption.m_iSkillNavigation; }
    void SetSkillNavigation(int32_t value) { m_gameOption.m_iSkillNavigation = value; }
    // The game option "UIScalePer" (100 by default): the size of the in-game UI in percent.
    int32_t GetUIScalePer() const { return m_gameOption.m_iUIScalePer; }
    void SetUIScalePer(int32_t value) { m_gameOption.m_iUIScalePer = value; }
    // The game option "CameraShake" (on by default): attacks may shake the camera.
    bool IsCameraShakeOn() const { return m_gameOption.m_byCameraShake != 0; }
    void SetCameraShake(uint8_t value) { m_gameOption.m_byCameraShake = value; }
    // The game option "SkillDitrctionCamera" (on by default): skills may turn the camera toward their target.
    bool IsSkillDirectionCameraOn() const { return m_gameOption.m_bySkillDitrctionCamera != 0; }
    // The control option "UseCameraInversion" (1 by default): 0 makes the cameras negate the pitch input.
    int32_t GetUseCameraInversion() const { return m_controlOption.m_iUseCameraInversion; }
    void SetUseCameraInversion(int32_t value) { m_controlOption.m_iUseCameraInversion = value; }

    // The game options' screenshot key (Print Screen by default).
    int32_t GetScreenShotKeyCode() const { return m_gameOption.m_iScreenShotKey; }
    // The game options' screenshot choice beside the key and the folder: 0 takes the picture with the UI, any other
    // value without it.
    bool IsScreenshotWithoutUI() const { return m_gameOption.m_iScreenshotExt != 0; }
    void SetScreenShotKeyCode(int32_t keyCode) { m_gameOption.m_iScreenShotKey = keyCode; }

    // The option objects; the dialogs edit copies and hand them back.
    CControlOption& GetControlOption() { return m_controlOption; }
    CGameOption& GetGameOption() { return m_gameOption; }
    CGraphicOption& GetGraphicOption() { return m_graphicOption; }
    CChattingOption& GetChatOption() { return m_chatOption; }

    // ---- what the local player's input asks of the key options, with the modifier held now ----
    // The action's key with the action's modifier held.
    bool IsActionKey(int32_t action, int32_t keyCode) const;
    // One of "UseSkill1 Key" to "UseSkill6 Key"; false unless the quick-slot bar is there and not changing its
    // deck.
    bool IsSkillKey(int32_t keyCode) const;
    bool IsBreakSkillKey(int32_t keyCode) const;
    bool IsAkashicKey(int32_t keyCode) const;

    // The option dialog's windows, which the captures below show their boxes and bindings in. Start-up installs
    // them; null takes them away.
    static void SetCaptureHost(IOptionCaptureHost* host);

    // Capturing a key while the option dialog waits for one: kind 2 the screenshot key (the action is the
    // dialog's index), kind 5 an action of the key options. The keyboard buffer hands every released key,
    // mouse button and wheel step to OnCapturedKey while no box of the capture is open.
    void BeginKeyCapture(int32_t kind, int32_t action);
    void OnCapturedKey(int32_t keyCode);
    // Esc during an action's capture: the dialog's key slot stops waiting; the capture itself goes on.
    void CancelKeyCaptureDisplay();
    // True while a refusal or conflict box of a capture waits for its answer.
    bool IsWaitingForCaptureBox() const { return m_bWaitingForBox; }
    int32_t GetKeyCaptureAction() const { return m_iKeyCaptureAction; }

    // The display text of the pad binding of "PrintScreen Key"; empty when it has none.
    std::u16string GetPrintScreenPadText() const;
    // Capturing a pad binding for a key action while the option dialog waits for one (page: the dialog page
    // that asked). One step per update with the active pad triggers; true when the attempt ended (stored,
    // refused, or waiting for all buttons to be let go is over).
    void BeginPadCapture(int32_t page, int32_t action);
    bool IsCapturingPadKey() const { return m_iCapturePage != 0 && !m_bWaitingForBox; }
    int32_t GetPadCaptureAction() const { return m_iPadCaptureAction; }
    bool StepPadCapture(const GamePadTriggerState* inputs, int32_t count);
    // True when the captured buttons may not be bound to the action (a refusal box says why).
    bool CheckPadCaptureRules();
    void FinishPadCapture();
    // Any key or pad capture ends.
    void ResetCapture();
    // Once per scene update: a box when pad 0 was connected or lost since the last check.
    void CheckGamePadConnection();
    bool IsPadConnected() const { return m_bPadConnected; }

private:
    // The engine part of a screen-mode change; true when the screen changed.
    bool ChangeScreen(int32_t mode, Resolution size, Resolution window, int32_t vsync);
    // After any screen-mode request: the login option panel closes; after a change the camera and the chat window
    // take the new screen.
    void FinishScreenModeChange(bool screenChanged);
    // Items 1 to 27 from a copy of this client's version; a copy cut short or holding other characters sets none.
    void ApplyServerOptionItems(const char* text);

    // Before the options, so that they can ask for their resolution and key names while they load defaults.
    std::map<int32_t, std::u16string> m_keyNames;
    std::map<int32_t, std::u16string> m_modifierNames;
    std::map<std::u16string, int32_t> m_keyCodes;
    std::map<std::u16string, int32_t> m_modifierCodes;
    CControlOption m_controlOption;
    CGameOption m_gameOption{this};
    CGraphicOption m_graphicOption{this};
    std::vector<Resolution> m_modeList;
    std::vector<Resolution> m_supportedList;
    int32_t m_iGraphicPreset = 0;
    bool m_bMusicNotStarted = false;
    bool m_bOpenedCitadel = false;
    int32_t m_iDesktopWidth = 0;
    int32_t m_iDesktopHeight = 0;
    CKeyOption m_keyOption = DefaultKeyOption();
    CChattingOption m_chatOption;
    CSoundOption m_soundOption;
    int32_t m_iCapturePage = 0;
    int32_t m_iPadCaptureAction = -1;
    int32_t m_iPadCaptureState = 0;
    int32_t m_iPadCaptureButton[2] = {-1, -1};
    int32_t m_iPadCaptureDirection = 0;
    int32_t m_iKeyCaptureKind = 0;
    int32_t m_iKeyCaptureAction = -1;
    PadKeyBinding m_pendingPadBinding;
    int32_t m_iPadConflictAction = -1;
    bool m_bWaitingForBox = false;
    // Starts false, so a pad present at the first check shows the connection box once.
    bool m_bPadConnected = false;
    std::array<std::vector<OptionItem>, kOptionItemGroupCount> m_optionItemGroups;
    IOptionDialogView* m_optionDialogView = nullptr;
    IOptionWidgetView* m_optionWidgetView = nullptr;
    IScreenModeView* m_screenModeView = nullptr;

    static CKeyOption DefaultKeyOption();
    float GetChannelVolume(int32_t channel) const;
    void RegisterKeyNames();
    // The control and game options start from the default game options file, then the desktop's mouse speed.
    void LoadDefaultOptions();
    static IOptionCaptureHost* CaptureHost();
    // The capture's box: waiting for its answer while it is open; false when there is no box to open.
    bool OpenCaptureBox(uint16_t popupId, IOptionCaptureHost::Answer answer, const std::u16string& arg0 = {},
                        const std::u16string& arg1 = {});
    IOptionCaptureHost::Answer ClearWaitingOnConfirm();
    void CaptureScreenShotKey(int32_t keyCode, const std::u16string& keyText);
    void CaptureActionKey(int32_t keyCode, int32_t modifier, const std::u16string& keyText,
                          const std::u16string& modifierText);
    bool IsKeyRefusedForAction(int32_t action, int32_t keyCode, int32_t modifier) const;
    std::u16string PadButtonDisplayName(int32_t code, int32_t direction) const;

public:
    // The damage-number switches of the game options ("MyDamageInfo Show", "MyAttackInfo Show",
    // "AllyDamageInfo Show", "AllyAttackInfo Show"); non-zero shows.
    uint8_t& m_byMyDamageInfoShow = m_gameOption.m_byMyDamageInfoShow;
    uint8_t& m_byMyAttackInfoShow = m_gameOption.m_byMyAttackInfoShow;
    uint8_t& m_byAllyDamageInfoShow = m_gameOption.m_byAllyDamageInfoShow;
    uint8_t& m_byAllyAttackInfoShow = m_gameOption.m_byAllyAttackInfoShow;
};
