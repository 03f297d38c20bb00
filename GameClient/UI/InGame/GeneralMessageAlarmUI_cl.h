#pragma once
// HUD widget 15 of the in-game panel, the general message alarm (movie "totalmessegedevice"). It answers whether it is shown from its own flag, not from its movie. The widget itself grows with its
// feature; the panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshUIBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/KeepsMovieState.h"
#include "GameClient/UI/InGame/OwnShownFlag.h"

class GeneralMessageAlarmUI_cl : public UIObjectOf<GeneralMessageAlarmUI_cl, KeepsMovieState<OwnShownFlag<QuillmarshUIBase_cl>>>
{
public:
    static constexpr const char* kRootClip = "GeneralMessageAlarm";
    static constexpr const char* kLoadCallback = "onLoadTotalmessegedevice";

    static constexpr const char* kClassName = "GeneralMessageAlarmUI_cl";
    static constexpr int32_t kWidgetIndex = 15;
};
