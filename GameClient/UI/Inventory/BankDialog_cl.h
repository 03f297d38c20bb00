#pragma once
// Dialog type 2 of the in-game panel (movie "bank"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include <cstdint>

#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"

class BankDialog_cl : public UIObjectOf<BankDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr int32_t kDialogType = 2;

    static constexpr const char* kClassName = "BankDialog_cl";
    // The page of the bank the window shows, 48 slots a page.
    int32_t GetCurrentPage() const { return m_currentPage; }
    void SetCurrentPage(int32_t page) { m_currentPage = page; }

private:
    int32_t m_currentPage = 0;
};
