/*
 * Gives tooltip code one shared hook table, created on first use, and passes on the local player's
 * figures.
 */
#include "GameClient/UI/Tooltip/TooltipEnvironment.h"

#include "GameClient/GameObject/Player/LocalPlayerView.h"

TooltipEnvironment& GetTooltipEnvironment()
{
    static TooltipEnvironment environment;
    return environment;
}

int32_t GetTooltipPlayerLevel()
{
    return LocalPlayerView::Level();
}

float GetTooltipPlayerStat(int32_t statKind)
{
    return LocalPlayerView::Stat(statKind);
}
