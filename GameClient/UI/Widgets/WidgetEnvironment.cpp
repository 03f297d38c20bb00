/*
 * Holds the one hook set all callers share, made at first use.
 */
#include "GameClient/UI/Widgets/WidgetEnvironment.h"

WidgetEnvironment& GetWidgetEnvironment()
{
    static WidgetEnvironment environment;
    return environment;
}
