#pragma once
// Dialog type 96 of the in-game panel (movie "transport"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include <cstdint>

#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"

class TeleportDialog_cl : public UIObjectOf<TeleportDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "TeleportDialog_cl";
    static constexpr int32_t kDialogType = 96;

    // A district transport request was sent and is not answered yet; further clicks wait for it.
    bool IsRequestPending() const { return m_requestPending; }
    void SetRequestPending(bool pending) { m_requestPending = pending; }

private:
    bool m_requestPending = false;
};
