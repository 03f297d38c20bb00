#include "GameClient/UI/InGame/ComboUI_cl.h"

void ComboUI_cl::SetComboCount(int32_t count, bool newRecord) const
{
    InvokeMovie(kRootClip, "SetComboCount", VScaleformValueArg{VScaleformValue(count), VScaleformValue(newRecord)});
}

void ComboUI_cl::SetGrade(int32_t grade) const
{
    InvokeMovie(kRootClip, "SetGrade", VScaleformValueArg{VScaleformValue(grade)});
}

void ComboUI_cl::AddBuff(int32_t buffId, const std::u16string& name, const std::u16string& icon) const
{
    InvokeMovie(kRootClip, "AddBuff", VScaleformValueArg{VScaleformValue(buffId), VScaleformValue(name),
                                                         VScaleformValue(icon)});
}
