#pragma once
// Dialog type 14 of the in-game panel (movie "tutorialsmallpopup"). The window itself grows with its feature; the
// panel creates it and gives it its movie. What is built of it yet: the tutorial's and the casual raid's notices,
// which show on the panel and as a system line in the chat.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"

#include <cstdint>

class TutorialDialog_cl : public QuillmarshDialogBase_cl
{
public:
    const char* GetClassName() const override { return "TutorialDialog_cl"; }

    // The UI text as the panel's tutorial notice; a missing text shows nothing and is logged.
    void SetTutorialNotics(int32_t textId) const;
    void DeleteTutorialNotics() const;
    // The UI text as the panel's casual-raid notice for the seconds given; a missing text is logged.
    void SetCasualRaidNotice(int32_t textId, float seconds) const;
    // Kept for the scripts that still call them; they change nothing.
    void SetTutorial(int32_t) const {}
    void ShowTutorialFlash(int32_t) const {}
};
