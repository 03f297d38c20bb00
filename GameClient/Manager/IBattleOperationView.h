#pragma once
// What the battle operation asks of the layers above it: the server clock, whether the play scene runs, the
// end-of-match pop-up, the result dialog and the match's HUD widgets. Start-up hands the program's answer to the
// operation; without one it keeps its records and shows nothing.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

class IBattleOperationView
{
public:
    virtual ~IBattleOperationView() = default;

    // The server clock in seconds; 0 while it is not set.
    virtual int64_t GetServerTime() const = 0;
    // The current scene is the play scene and it is active.
    virtual bool IsPlaySceneActive() const = 0;
    // The timed end-of-match pop-up, whose button only accepts.
    virtual void OpenResultPopup() = 0;
    virtual bool IsResultPopupCurrent() const = 0;
    // Opens the result dialog when it is not open; false when there is no result dialog.
    virtual bool ShowResultDialog() = 0;
    // The score board, the kill feed and the score timer, each when it is there.
    virtual void HideBattleHud() = 0;

    // The UI text with "{0}".. replaced by the arguments; empty when the text is missing.
    virtual std::u16string FormatText(uint16_t textId, std::initializer_list<std::u16string> args) const = 0;
    virtual bool HasScoreBoard() const = 0;
    virtual bool HasScoreTimer() const = 0;
    virtual void SetScoreBoardLayout(int32_t mode, int32_t rows) = 0;
    virtual void SetScoreBoardRow(int32_t row, int32_t value, int32_t characterClass, int32_t promotion,
                                  const std::u16string& name, int32_t count, int32_t flag) = 0;
    // The first operation state: the score timer starts and the wait dialog, when open, closes.
    virtual void StartScoreTimer(int32_t seconds) = 0;
    // The score timer, when it is there, takes the time left and the scores.
    virtual void UpdateScoreTimer(int32_t seconds, int32_t scoreA, int32_t scoreB) = 0;
    virtual void RemoveScoreTimer() = 0;
    virtual void ShowNotices(const std::vector<std::u16string>& lines) = 0;
    // The player's reward of the match as a system line of the chat.
    virtual void PostRewardLine(const std::u16string& text) = 0;
    // A kill line of the kill feed, killer first, when both are players in the world.
    virtual void AddKillLine(uint32_t killerId, uint32_t victimId) = 0;
};
