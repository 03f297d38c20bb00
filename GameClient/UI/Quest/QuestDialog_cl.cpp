#include "GameClient/UI/Quest/QuestDialog_cl.h"

void QuestDialog_cl::ResetQuestContents(int32_t value)
{
    InvokeRoot("QuestContentsReset", VScaleformValueArg{VScaleformValue(value)});
}
