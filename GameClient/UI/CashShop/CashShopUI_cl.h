#pragma once
// HUD widget 16 of the in-game panel, the cash shop (movie "cashshop"). It answers whether it is shown from its
// own flag, not from its movie. The widget itself grows with its feature; the panel creates it and gives it its
// movie.
#include "GameClient/UI/Framework/QuillmarshUIBase_cl.h"

class CashShopUI_cl : public QuillmarshUIBase_cl
{
public:
    const char* GetClassName() const override { return "CashShopUI_cl"; }
    void SetVisible(bool show) override
    {
        m_shown = show;
        QuillmarshUIBase_cl::SetVisible(show);
    }
    bool GetVisible() const override { return m_shown; }

private:
    bool m_shown = false;
};
