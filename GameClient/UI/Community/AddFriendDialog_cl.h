#pragma once
// Dialog type 24 of the in-game panel (movie "addfriend"): the name search for new friends. The panel creates it
// and gives it its movie; the rest of the window grows with its feature.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class AddFriendDialog_cl : public UIObjectOf<AddFriendDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "AddFriendDialog_cl";
    static constexpr int32_t kDialogType = 24;
    static constexpr DialogSlot kSlot{{u"addfriend"}, {}, DialogSlot::kCursor, DialogSlot::kOnDemand};

    void Open(VTypedObject* argument) override;
    // A character entering the game server: once the window has been open, the community manager's lists of the
    // last character empty and the search list redraws.
    void ClearAll() override;
    // The movie's list shows the community manager's search results: name, level, location, online, id.
    void ShowFindResult() const;

private:
    bool m_openedOnce = false;
};
