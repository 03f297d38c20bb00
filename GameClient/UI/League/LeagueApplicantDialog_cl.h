#pragma once
// Dialog type 58 of the in-game panel (movie "leaguesupport"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include <cstdint>
#include <string>
#include <utility>

#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"

class LeagueApplicantDialog_cl : public UIObjectOf<LeagueApplicantDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "LeagueApplicantDialog_cl";
    static constexpr int32_t kDialogType = 58;

    // While the character information of the applicant it names is asked for, the dialog waits for it.
    void SetWaiting(bool waiting) { m_waiting = waiting; }
    // Whether it was waiting; the wait ends.
    bool TakeWaiting()
    {
        const bool waiting = m_waiting;
        m_waiting = false;
        return waiting;
    }
    void SetRequestedName(std::u16string name) { m_requestedName = std::move(name); }
    std::u16string GetRequestedName() const { return m_requestedName; }
    // A request the dialog sent (an answer to an application) waits for the server.
    bool IsRequestPending() const { return m_requestPending; }
    void SetRequestPending(bool pending) { m_requestPending = pending; }

private:
    bool m_requestPending = false;
    bool m_waiting = false;
    std::u16string m_requestedName;
};
