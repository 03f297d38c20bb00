#pragma once
// Dialog type 37 of the in-game panel (movie "leaguemanagement"): where a league is founded. The window itself
// grows with its feature; the panel creates it and gives it its movie. What is built of it yet: the name typed
// in it, the flag that the server found the name free, and the wait for the server's answer.
#include <cstdint>
#include <string>
#include <utility>

#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class LeagueManagerDialog_cl : public UIObjectOf<LeagueManagerDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "LeagueManagerDialog_cl";
    static constexpr int32_t kDialogType = 37;
    static constexpr DialogSlot kSlot{{u"leaguemanagement"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kOnDemand};

    // A league-name check waits for the server's answer.
    bool IsRequestPending() const { return m_requestPending; }
    void SetRequestPending(bool pending) { m_requestPending = pending; }

    const std::u16string& GetTypedName() const { return m_typedName; }
    void SetTypedName(std::u16string name) { m_typedName = std::move(name); }
    // The server found the typed name free and the player confirmed it.
    bool IsNameConfirmed() const { return m_nameConfirmed; }
    void SetNameConfirmed(bool confirmed) { m_nameConfirmed = confirmed; }
    // Empties the typed name, here and in the movie's input.
    void ClearInputText();

private:
    bool m_requestPending = false;
    bool m_nameConfirmed = false;
    std::u16string m_typedName;
};
