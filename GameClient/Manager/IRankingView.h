#pragma once
// What the ranking lists ask of the windows above them: whether the in-game panel is there, the ranking window
// (in-game dialog 73) and the shared message box. Start-up hands the program's answer to the rankings; without
// one they keep their lists and show nothing.
#include <cstdint>

class IRankingView
{
public:
    virtual ~IRankingView() = default;

    virtual bool HasInGamePanel() const = 0;
    virtual bool IsRankingDialogOpen() const = 0;
    virtual void ToggleRankingDialog() = 0;
    // Draws an operation's ranking in the open ranking window.
    virtual void UpdateOperationRankingInfo(uint32_t operationId) = 0;
    // A list just stored for a page of the ranking window (1 raid, 2 tower chapter, 3 District 6) and its key; the
    // window redraws it only when that page and key are on screen.
    virtual void RefreshPageIfShown(int32_t page, int32_t key) = 0;
    // The operation page's take-reward button, when the ranking window is there.
    virtual void DisableTakeReward() = 0;
    virtual void OpenMessageBox(uint16_t popupId) = 0;
};
