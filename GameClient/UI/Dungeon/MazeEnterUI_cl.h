#pragma once
// HUD widget 12 of the in-game panel, the maze entrance (movie "maze"). Whether it is open is its own flag. The widget
// itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshUIBase_cl.h"

class MazeEnterUI_cl : public QuillmarshUIBase_cl
{
public:
    const char* GetClassName() const override { return "MazeEnterUI_cl"; }
    bool IsOpen() const { return m_open; }
    void SetOpenUI(bool open)
    {
        m_open = open;
        SetVisible(open);
    }

private:
    bool m_open = false;
};
