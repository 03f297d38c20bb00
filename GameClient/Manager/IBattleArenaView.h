#pragma once
// What the battle arena asks of the layers above it: the server clock, its UI texts, the quick menu's arena alarm, the lobby
// dialog and the auto-matching wait dialog, each only when it is there. Start-up hands the program's answer to
// the arena; without one the arena keeps its schedule and shows nothing.
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>

struct ArenaMemberInfo;

class IBattleArenaView
{
public:
    virtual ~IBattleArenaView() = default;

    // The server clock in seconds; 0 while it is not set.
    virtual int64_t GetServerTime() const = 0;

    // The UI text with "{0}".. replaced by the arguments; empty when the text is missing.
    virtual std::u16string FormatText(uint16_t textId, std::initializer_list<std::u16string> args) const = 0;
    virtual void SetQuickMenuArenaAlarm(const std::u16string& text) = 0;
    // The lobby, when it is open, is drawn again.
    virtual void RefreshOpenLobby() = 0;
    // The lobby, when it is open, takes the match button's state and the information line.
    virtual void UpdateOpenLobby(bool matchEnabled, const std::u16string& info) = 0;
    // The wait dialog, when it is open and still matching, shows the time left of the window.
    virtual void UpdateOpenWaitDialog() = 0;
    // The server took the matching request: the wait dialog opens matching and the open lobby closes.
    virtual void ShowMatchingWait() = 0;
    virtual void CloseOpenWaitDialog() = 0;

    // The local player's character id, to tell the player's own leaving from a participant's.
    virtual int32_t GetMyPlayerId() const = 0;
    // Pop-up 29104: the player was taken out of the matching.
    virtual void ShowMatchingLeftNotice() = 0;
    // The matching ended: the wait dialog, when it is there, says so.
    virtual void EndMatchingWait() = 0;
    // A match was found: the wait dialog takes the found state and closes, the open lobby closes.
    virtual void ShowMatchFound() = 0;
    // The battle loading screen, when it is there: the match's tip and its participants in id order.
    virtual void ShowMatchOnLoadingScreen(int32_t contentKind, int32_t mazeId,
                                          const std::map<int32_t, ArenaMemberInfo>& participants) = 0;
    // The match's score board and kill feed load ahead of the match.
    virtual void PrepareBattleHud() = 0;
    // The timed pop-up of the found match, the force's (29115) or the player's own (29116).
    virtual void ShowMatchFoundPopup(bool forceMatch) = 0;
    // Waiting in the arena for the start: pop-up 29120, the in-game panel's item processing locked.
    virtual void HoldForMatchStart() = 0;
    // The match started: pop-up 29120 goes, the lock is lifted and the cursor mode left.
    virtual void ReleaseAtMatchStart() = 0;
};
