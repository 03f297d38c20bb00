#pragma once
// HUD widget 20 of the in-game panel, the casual-raid entrance (movie "specialmazeenterance"). Whether it is open is its own flag. The widget
// itself grows with its feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Dungeon/OwnOpenFlag.h"
#include "GameClient/UI/Framework/QuillmarshUIBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class CasualRaidEnterUI_cl : public UIObjectOf<CasualRaidEnterUI_cl, OwnOpenFlag<QuillmarshUIBase_cl>>
{
public:
    static constexpr int32_t kWidgetIndex = 20;
    static constexpr DialogSlot kSlot{{u"specialmazeenterance"}, {}, 0, DialogSlot::kOnDemand};

    static constexpr const char* kClassName = "CasualRaidEnterUI_cl";

    // Whether the entrance has asked for automatic matching; the wait window's closing clears it.
    bool IsMatchingRequested() const { return m_matchingRequested; }
    void SetMatchingRequested(bool on) { m_matchingRequested = on; }

private:
    bool m_matchingRequested = false;
};
