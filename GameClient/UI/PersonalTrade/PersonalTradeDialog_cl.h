#pragma once
// Dialog type 31 of the in-game panel (movie "personaltrade"): trading items with another player. So far it
// keeps whether a trade is in progress, which the panel reads when it closes the trade windows. The window
// itself grows with its feature.
#include <cstdint>

#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"

class PersonalTradeDialog_cl : public UIObjectOf<PersonalTradeDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr int32_t kDialogType = 31;
    // The message boxes of a running trade; they go when the trade is dropped.
    static constexpr uint16_t kTradeBoxes[] = {3011, 3012};

    static constexpr const char* kClassName = "PersonalTradeDialog_cl";
    // Non-zero while a trade runs.
    int32_t GetTradeState() const { return m_tradeState; }
    void SetTradeState(int32_t state) { m_tradeState = state; }

private:
    int32_t m_tradeState = 0;
};
