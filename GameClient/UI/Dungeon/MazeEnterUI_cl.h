#pragma once
// HUD widget 12 of the in-game panel, the maze entrance (movie "maze"). Whether it is open is its own flag. The widget
// itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Dungeon/OwnOpenFlag.h"
#include "GameClient/UI/Framework/QuillmarshUIBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"

class MazeEnterUI_cl : public UIObjectOf<MazeEnterUI_cl, OwnOpenFlag<QuillmarshUIBase_cl>>
{
public:
    static constexpr int32_t kWidgetIndex = 12;

    static constexpr const char* kClassName = "MazeEnterUI_cl";
};
