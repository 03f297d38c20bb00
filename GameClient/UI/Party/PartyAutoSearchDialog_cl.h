#pragma once
// Dialog type 47 of the in-game panel (movie "partyautomatching"): the window that stays open while the player
// waits for automatic party matching for a maze: the maze, the players matched so far with the one chosen as
// leader, a countdown and the cancel button. While the matching waits (mode 0) closing the window leaves it;
// once the party is matched (mode 1) the button is off and the window closes itself 15 s after its countdown.
#include <cstdint>

#include "GameClient/UI/Framework/MovieCallback.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

struct SPartyInfo;
struct tb_Maze_Info;

class PartyAutoSearchDialog_cl : public UIObjectOf<PartyAutoSearchDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr int32_t kDialogType = 47;
    static constexpr DialogSlot kSlot{{u"partyautomatching"}, {}, DialogSlot::kHoldCursor, DialogSlot::kOnDemand};

    static constexpr const char* kClassName = "PartyAutoSearchDialog_cl";
    static constexpr UpdatesOnlyWhileOpen<PartyAutoSearchDialog_cl> kUpdatesOnlyWhileOpen{};
    static constexpr const char* kRootClip = "onLoadPartyautomatching";
    static constexpr const char* kLoadCallback = "onLoadPartyautomatching";
    static const MovieCallbackRows<PartyAutoSearchDialog_cl> kCallbacks;
    // The runtime bit that records the first opening since the movie was loaded.
    static constexpr uint32_t kRuntimeTextsSent = 0x02;
    static constexpr int32_t kModeWaiting = 0;
    static constexpr int32_t kModeMatched = 1;
    // How long a matched window stays after its countdown.
    static constexpr float kMatchedCloseDelay = 15.0f;

    void Update(float timeDelta) override;
    void UnregisterCallbacks() override;
    void ProcessToggleReservation() override;
    void Open(VTypedObject* arg) override;
    void Close() override;

    // The game server took the player in again: the maze inputs are disabled, the countdown stops, the mode is
    // waiting and no close is pending.
    void ClearAll() override;
    void SetTexts() const;
    // The maze's name and its line of number, second text and difficulty; nothing without a row.
    void SetMazeName(const tb_Maze_Info* maze);
    // Minutes and unpadded seconds, with the seconds' label when it exists.
    void SetTime(float seconds, bool running);
    // Only modes 0 and 1; the button's text and whether it is enabled.
    void SetCancelButton(int32_t mode);
    void ClearList() const { InvokeRoot("ClearList"); }
    void SetList(const SPartyInfo& member) const;
    void SetLeader(int32_t row) const;
    // Alone in the list the window closes at once; with others the player is asked first.
    void OnClickCancelBtn();

    // Set by a maze entrance that asked for the matching: the matching's entry message then opens the window.
    bool IsOpenOnEnter() const { return m_openOnEnter; }
    void SetOpenOnEnter(bool on) { m_openOnEnter = on; }
    float GetRemainingTime() const { return m_remainingTime; }
    bool IsCountdownRunning() const { return m_countdownRunning; }
    int32_t GetCancelButtonMode() const { return m_cancelButtonMode; }
    float GetCloseDelay() const { return m_closeDelay; }

private:
    void _OnClickCancelBtn(const VOnExternalInterfaceCall&) { OnClickCancelBtn(); }
    // The panel's maze hit and the maze entrance's keys follow the window.
    static void SetMazeInputDisabled(bool disabled);

    bool m_openOnEnter = false;
    float m_remainingTime = 0.0f;
    bool m_countdownRunning = false;
    int32_t m_cancelButtonMode = kModeWaiting;
    // The maze shown, by id: the table row is looked up again when the state is pushed anew.
    uint16_t m_mazeId = 0;
    float m_closeDelay = 0.0f;
};
