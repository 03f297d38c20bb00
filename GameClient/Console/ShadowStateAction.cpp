/*
 * Collects the characters the graphic options reach and runs two separate shadow tests on each.
 * One character can raise both counts or neither, so own and drawn need not add up to the number
 * of characters.
 */
#include "GameClient/Console/ShadowStateAction.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/GraphicOptionCharacters.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/CMover.h"
#include "Platform/GamePlugin/SystemOption.h"

#include <vector>

bool ShadowStateAction::Do(const VArgList&)
{
    std::vector<CMover*> characters;
    // Without an object manager the list stays empty, and the line is still logged with zero
    // counts.
    if (const CObjectMng* objects = CObjectMng::GetInstance()) CollectGraphicOptionCharacters(*objects, characters);
    const SystemOption& plugIn = SystemOption::GetInstance();
    int32_t own = 0;
    int32_t drawn = 0;
    for (CMover* mover : characters)
    {
        if (mover->IsShadowEnabled()) ++own;
        if (plugIn.CastsShadow(mover)) ++drawn;
    }
    CDebugLog::GetInstance()->ShowLog(0, "ShadowState>> expression(%d) characters(%d) own(%d) drawn(%d)",
                                      plugIn.GetShadowExpression(), static_cast<int32_t>(characters.size()), own,
                                      drawn);
    return true;
}
