#pragma once
// Dialog type 37 of the in-game panel (movie "leaguemanagement"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include <cstdint>

#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"

class LeagueManagerDialog_cl : public UIObjectOf<LeagueManagerDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "LeagueManagerDialog_cl";
    static constexpr int32_t kDialogType = 37;

    // A league-name check waits for the server's answer.
    bool IsRequestPending() const { return m_requestPending; }
    void SetRequestPending(bool pending) { m_requestPending = pending; }

private:
    bool m_requestPending = false;
};
