#include "GameClient/UI/System/RewardPopupDialog_cl.h"

#include "Platform/UIRuntime/VScaleformValue.h"

void RewardPopupDialog_cl::SetTitle(const std::u16string& title, int32_t value) const
{
    InvokeRoot("SetTitle", VScaleformValueArg{VScaleformValue(title), VScaleformValue(value)});
}

void RewardPopupDialog_cl::AddItemReward(int32_t itemId, int32_t count) const
{
    InvokeRoot("AddItemReward", VScaleformValueArg{VScaleformValue(itemId), VScaleformValue(count)});
}

void RewardPopupDialog_cl::ShowRewards(int32_t kind) const
{
    InvokeRoot("ShowRewards", VScaleformValueArg{VScaleformValue(kind)});
}
