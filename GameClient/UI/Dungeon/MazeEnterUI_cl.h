#pragma once
// HUD widget 12 of the in-game panel, the maze entrance (movie "maze"). Whether it is open is its own flag. The widget
// itself grows with its feature; the panel creates it and gives it its movie.
#include <cstdint>
#include <map>

#include "GameClient/UI/Dungeon/OwnOpenFlag.h"
#include "GameClient/UI/Framework/QuillmarshUIBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class MazeEnterUI_cl : public UIObjectOf<MazeEnterUI_cl, OwnOpenFlag<QuillmarshUIBase_cl>>
{
public:
    static constexpr int32_t kWidgetIndex = 12;
    static constexpr DialogSlot kSlot{{u"maze"}, {}, 0, DialogSlot::kWithContainer};

    static constexpr const char* kClassName = "MazeEnterUI_cl";

    // The running day-event boosts by maze id (the booster id of each), as the server last listed them; the
    // entrance's difficulty boxes show them for the mazes of its portal.
    void SetEventBoostList(const std::map<int16_t, int16_t>& boosts) { m_eventBoostList = boosts; }
    const std::map<int16_t, int16_t>& GetEventBoostList() const { return m_eventBoostList; }

    // The automatic-matching wait window keeps the entrance's keys off while it is open.
    void MazeKeyDisable(bool disable) const { InvokeRoot("MazeKeyDisable", VScaleformValueArg{disable}); }
    // Whether the entrance has asked for automatic matching; the wait window's closing clears it.
    bool IsMatchingRequested() const { return m_matchingRequested; }
    void SetMatchingRequested(bool on) { m_matchingRequested = on; }

private:
    std::map<int16_t, int16_t> m_eventBoostList;
    bool m_matchingRequested = false;
};
