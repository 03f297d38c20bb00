#pragma once
// What the UI framework needs of the configuration and of the subsystems built on top of it (the local
// player, the in-game panel, the sound manager, the login scene, the control options). Those subsystems fill
// the hooks when they start; a hook that is not set acts as "absent" in the way the comment says, so the
// framework runs (and is tested) on its own.
#include <cstdint>
#include <functional>
#include <string>

#include "GameClient/UI/Framework/Fwd.h"

struct UIEnvironment
{
    // Configuration ("General.ini" and the command line).
    bool fileArchive = false; // movies from "GUI\" when set, else from "..\Assets\GUI\"
    bool gfxFlashLoad = true; // ".gfx" movies when set, else ".swf"
    int32_t screenWidth = 1280;
    int32_t screenHeight = 720;
    int32_t screenMode = 0;   // 0 windowed, 1 full screen, 2 borderless
    int32_t adapterWidth = 0; // current mode of the display adapter in use; 0 while unknown
    int32_t adapterHeight = 0;
    std::string language = "Korean";
    uint32_t codePage = 949;      // the system's multibyte code page
    std::string startupDirectory; // the working directory when the configuration was built

    // Local player: unset means there is none.
    std::function<bool()> hasLocalPlayer;
    std::function<uint32_t()> localPlayerStatus;
    std::function<void(bool locked)> setLocalPlayerInputLock;

    // In-game panel: unset UI mode reads as on; unset operations do nothing; unset dialogs are absent.
    std::function<bool()> isInGameUIMode;
    std::function<void()> toggleInGameUIMode;
    std::function<QuillmarshUIBase_cl*(int32_t type)> getInGameDialog; // dialogs 0..96, widgets 97..
    std::function<void(int32_t type, VTypedObject* data)> toggleInGameDialog;
    std::function<void(QuillmarshDialogBase_cl* dialog)> unloadInGameDialog;
    std::function<bool()> areInGameDialogsUnloaded;
    std::function<void(ToolTip_cl* tooltip)> removeTooltip;
    std::function<int32_t()> inGameInputState; // 2: the panel takes no keys
    // Space, Escape and Backspace for the reward pop-up, the NPC talk and the tower entrance.
    std::function<void(int32_t keyCode)> passKeyToInGameWidgets;
    // Chat dialog: unset means it does not exist.
    std::function<void(bool on)> chatSetIMECandidate;
    std::function<void(int32_t inputMode)> chatSetLanguageButtonText;

    // Other services: unset ones do nothing.
    std::function<void()> refreshMouseSpeed; // the game's mouse speed while the window is active
    std::function<void()> restoreMouseSpeed; // the system's own when it is not
    std::function<void(const char* soundName)> playUISound;
    std::function<int32_t()> useGamePadOption; // unset reads as 1 (the gamepad does not drive the cursor)
    std::function<void()> notifyLoginScenePanelOfStep;
    std::function<void()> loginPanelClickLogin;
    std::function<void()> characterSelectPressStart;
    std::function<bool()> inGameEnterAllowed; // the world, maze and camera rules for Enter; unset allows
    std::function<bool()> creditsShown;
    std::function<void(bool show)> showCredit;
    std::function<void()> clearCashShopSearchReady;

    // Helpers over the hooks.
    bool HasLocalPlayer() const { return hasLocalPlayer && hasLocalPlayer(); }
    bool InGameUIMode() const { return !isInGameUIMode || isInGameUIMode(); }
    QuillmarshUIBase_cl* InGameObject(int32_t type) const;
};

UIEnvironment& GetUIEnvironment();
