#pragma once
// Dialog type 36 of the in-game panel (movie "systemmenu"): the menu the escape key opens during play. Its list
// follows where the player is (a district, a maze, the tutorial maze, the personal room), taken anew at every
// opening. An entry acts at once (options, help, the notices, closing) or asks first: the return to the character
// or the server selection, leaving a maze or the tutorial, leaving the personal room, quitting and the escape
// request. Several of those questions count down in their box and answer themselves when the count runs out;
// the count runs only while the menu is open and its box is the one shown. Changing server or character, leaving
// a maze, quitting and the escape request wait while the player is in combat.
#include "GameClient/UI/Framework/MessageBoxRequest.h"
#include "GameClient/UI/Framework/MovieCallback.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

#include <cstdint>
#include <string>
#include <vector>

class SystemMenuDialog_cl : public UIObjectOf<SystemMenuDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr int32_t kDialogType = 36;
    static constexpr DialogSlot kSlot{{u"systemmenu"}, {}, DialogSlot::kCursor, DialogSlot::kWithContainer};

    static constexpr const char* kClassName = "SystemMenuDialog_cl";
    static constexpr const char* kRootClip = "SystemMenuDialog";
    static constexpr const char* kLoadCallback = "onSystemMenu";
    static const MovieCallbackRows<SystemMenuDialog_cl> kCallbacks;

    // The entries, by their ids.
    enum eSystemMenuItem : int32_t
    {
        kNotices = 0,
        kOptions = 2,
        kHelp = 3,
        kCharacterSelect = 4,
        kServerSelect = 5,
        kEscape = 7,
        kLeaveMaze = 8,
        kSkipTutorial = 9,
        kLeaveMyRoom = 10,
        kQuit = 11,
        kClose = 12,
    };
    struct SystemMenuEntry
    {
        int32_t nId = 0;
        std::u16string strText;
    };
    // The used-room-item id of a player who sits on none.
    static constexpr uint64_t kNoRoomItem = UINT64_MAX;
    // Seconds between two escape requests.
    static constexpr float kEscapeInterval = 65.0f;

    void Open(VTypedObject* arg) override;
    void Close() override;
    // The pending toggle, then the countdown.
    void Update(float timeDelta) override;
    void RefreshGamePadButtons() override { SetGamePadButtons(); }

    // The entries of the situation the player is in, and their texts to the movie.
    void SetMenuList();
    const std::vector<SystemMenuEntry>& GetEntries() const { return m_entries; }
    // The entry at the index of the list, as the movie reports a click.
    void OnClickSystemMenuEvent(int32_t index);
    // The escape request, once in 65 seconds.
    void RequestEscape();
    // The gamepad's buttons of the entries, in stage units.
    void SetGamePadButtons() const;

    // The player leaves the world: the system menu and the force matching window close, and the cursor mode ends.
    void CloseMenusForLobby() const;
    // The pop-up row's box with its countdown (the seconds of the row); false when the row cannot be shown.
    bool OpenTimerPopup(uint16_t popupId, MessageBoxCallback callback);
    void StartPopupTimer(float seconds);
    int32_t GetPopupId() const { return m_popupId; }
    int32_t GetTimerShown() const { return m_timerShown; }
    // One countdown at a time for the whole program.
    static bool IsCountdownActive();
    static void EndCountdown();

private:
    void _OnClickSystemMenuEvent(const VOnExternalInterfaceCall& call);
    void OpenLeaveMazeQuestion();
    void AdvanceCountdown(float timeDelta);
    std::u16string CountdownText(int32_t seconds) const;
    // The confirming handlers of the questions.
    MessageBoxCallback MakeChangeServerAnswer(bool toCharacterSelect) const;
    MessageBoxCallback MakeLeaveMazeAnswer(bool skip, bool second);
    static bool ReceiveExit(int32_t button);
    static bool ReceiveLeaveMyRoom(int32_t button);

    int32_t m_popupId = -1;
    std::u16string m_popupText;
    MessageBoxCallback m_popupCallback;
    float m_timerElapsed = 0.0f;
    float m_timerTotal = 0.0f;
    int32_t m_timerShown = 0;
    bool m_inMaze = false;
    bool m_inTutorialMaze = false;
    bool m_tutorialSkipAllowed = false;
    bool m_inMyRoom = false;
    bool m_usingRoomItem = false;
    std::vector<SystemMenuEntry> m_entries;
};
