#pragma once
// Dialog type 38 of the in-game panel (movie "gameProgressWindow"). The window itself grows with its feature; the panel creates it and gives it its movie.
// Its share-point page ("ShareList") is filled by the share-point manager: a row per district and, under it, a
// row per maze of that district, each with its gauge and the state of its claim button.
#include "GameClient/UI/Framework/MovieCallback.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

#include <string>
#include <vector>

class AchievementDialog_cl : public UIObjectOf<AchievementDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "AchievementDialog_cl";
    static constexpr int32_t kDialogType = 38;
    static constexpr DialogSlot kSlot{{u"gameProgressWindow"},
                                      {"AchievementList", "ShareList"},
                                      DialogSlot::kDialogModalFlags,
                                      DialogSlot::kWithContainer};
    // The movie hands over its root clip and the list clips of its two pages.
    static constexpr const char* kRootClip = "AchievementDialog";
    static constexpr const char* kLoadCallback = "onLoadGameprogressWindow";
    static constexpr const char* kAchievementListClip = "AchievementList";
    static constexpr const char* kShareListClip = "ShareList";
    static const MovieCallbackRows<AchievementDialog_cl> kCallbacks;

    // A district's row: its season and name, its progress towards the goal and its button state (0 a reward
    // to claim, 1 nothing yet, 2 taken); the progress text is the progress as the page writes it.
    struct ShareMainEntry
    {
        int32_t sharePointId = 0;
        std::u16string season;
        std::u16string name;
        float progress = 0.0f;
        int32_t buttonState = 0;
        std::u16string progressText;
    };
    // A maze's row: the position of its district's row, its step (from 1) of the step count and the percentage
    // inside the step.
    struct ShareSubEntry
    {
        int32_t sharePointId = 0;
        int32_t districtIndex = 0;
        std::u16string name;
        std::u16string secondText;
        int32_t step = 0;
        float percent = 0.0f;
        int32_t buttonState = 0;
        int32_t stepCount = 0;
        std::u16string percentText;
    };

    // The tab texts with the share-point rewards waiting; the achievements' own counts join them with the
    // achievement page.
    void UpdateTabMarks(int32_t shareRewards) const;
    void ClearShareList();
    void AddShareMainEntry(ShareMainEntry entry);
    void AddShareSubEntry(ShareSubEntry entry);
    void UpdateShareLists() const;
    void ChangeShareMainEntry(const ShareMainEntry& entry) const;
    void ChangeShareSubEntry(const ShareSubEntry& entry) const;
    const std::vector<ShareMainEntry>& GetShareMainEntries() const { return m_shareMain; }
    const std::vector<ShareSubEntry>& GetShareSubEntries() const { return m_shareSub; }

    // What the achievement manager asks of the window: the list drawn anew, or the recent changes shown, at once
    // while it is open and on its next opening otherwise. Drawing the rows is the achievement list's own work;
    // the window tells the manager when it has shown what changed.
    void RefreshAchievementList(bool selectDefault);
    void ApplyAchievementChanges(bool selectDefault);
    void ClearAchievementList() const;
    void SetFullRefreshPending() { m_fullRefreshPending = true; }
    void SetChangesPending() { m_changesPending = true; }
    void SetNewCompletion() { m_newCompletion = true; }
    bool IsFullRefreshPending() const { return m_fullRefreshPending; }
    bool IsChangesPending() const { return m_changesPending; }
    bool HasNewCompletion() const { return m_newCompletion; }

private:
    std::vector<ShareMainEntry> m_shareMain;
    std::vector<ShareSubEntry> m_shareSub;
    bool m_fullRefreshPending = false;
    bool m_changesPending = false;
    bool m_newCompletion = false;
};
