#pragma once
// What the achievement manager asks of the layers above it, handed in by start-up: the achievement dialog (in-game
// dialog 38), which redraws now while it is open and keeps a pending flag while it is not, and the interface
// sounds. Each call does nothing while the dialog is absent.
class IAchievementView
{
public:
    virtual ~IAchievementView() = default;

    // The whole list is to be drawn anew: at once when the dialog is open, otherwise when it opens.
    virtual void RefreshList() = 0;
    // The list is to be drawn anew when the dialog opens next, whether it is open now or not.
    virtual void MarkListRefresh() = 0;
    // The recent changes are to be shown: at once when the dialog is open, otherwise when it opens.
    virtual void Refresh() = 0;
    // An achievement was completed since the dialog last looked.
    virtual void MarkNewCompletion() = 0;
    virtual void ClearList() = 0;
    virtual void PlayCompletionSound() = 0;
};
