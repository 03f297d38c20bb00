#include "GameClient/UI/Tooltip/TooltipEnvironment.h"

#include "GameClient/GameObject/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"

TooltipEnvironment& GetTooltipEnvironment()
{
    static TooltipEnvironment environment;
    return environment;
}

const CMyPlayer* GetTooltipLocalPlayer()
{
    return CObjectMng::FindMyPlayer();
}

int32_t GetTooltipPlayerLevel()
{
    const CMyPlayer* player = GetTooltipLocalPlayer();
    return player ? player->GetLevel() : 0;
}

float GetTooltipPlayerStat(int32_t statKind)
{
    const CMyPlayer* player = GetTooltipLocalPlayer();
    return player ? player->GetStat(statKind) : 0.0f;
}
