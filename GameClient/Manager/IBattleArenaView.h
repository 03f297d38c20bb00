#pragma once
// What the battle arena asks of the layers above it: the server clock, its UI texts, the quick menu's arena alarm, the lobby
// dialog and the auto-matching wait dialog, each only when it is there. Start-up hands the program's answer to
// the arena; without one the arena keeps its schedule and shows nothing.
#include <cstdint>
#include <initializer_list>
#include <string>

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
};
