#pragma once
// What the battle operation asks of the layers above it: the server clock, whether the play scene runs, the
// end-of-match pop-up, the result dialog and the match's HUD widgets. Start-up hands the program's answer to the
// operation; without one it keeps its records and shows nothing.
#include <cstdint>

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
};
