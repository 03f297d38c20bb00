#pragma once
// HUD widget 20 of the in-game panel, the casual-raid entrance (movie "specialmazeenterance"). Whether it is open is its own flag. The widget
// itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshUIBase_cl.h"

class CasualRaidEnterUI_cl : public QuillmarshUIBase_cl
{
public:
    const char* GetClassName() const override { return "CasualRaidEnterUI_cl"; }
    bool IsOpen() const { return m_open; }
    void SetOpenUI(bool open)
    {
        m_open = open;
        SetVisible(open);
    }

private:
    bool m_open = false;
};
