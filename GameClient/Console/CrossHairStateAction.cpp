/*
 * Reads the cross-hair clip from the head-up display's movie and logs one line about it; a missing
 * dialog and a missing clip both end in the "none" line, and both count as success.
 */
#include "GameClient/Console/CrossHairStateAction.h"

#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"

bool CrossHairStateAction::Do(const VArgList&)
{
    const HeadUpDisplay_cl* hud = FindDialog<HeadUpDisplay_cl>();
    const VScaleformValue clip = hud ? hud->GetMovieValue(HeadUpDisplay_cl::kCrossHairClip) : VScaleformValue();
    if (!clip.IsDisplayObject())
    {
        CDebugLog::GetInstance()->ShowLog(0, "CrossHairState>> none");
        return true;
    }
    CDebugLog::GetInstance()->ShowLog(0, "CrossHairState>> shown(%d)", clip.GetDisplayVisible() ? 1 : 0);
    return true;
}
