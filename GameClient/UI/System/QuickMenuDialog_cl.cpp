#include "GameClient/UI/System/QuickMenuDialog_cl.h"

#include "GameClient/Manager/COptionManager.h"

#include <iterator>
#include <string>

namespace
{
// The key action each button's label names, by button; the world-event and cash-shop buttons (14 and 15) have
// no key.
constexpr int32_t kNoKeyAction = -1;
constexpr int32_t kButtonKeyActions[] = {42, 44, 43, 45, 46, 48, 53, 47, 49, 50, 51, 56, 52, 54,
                                         kNoKeyAction, kNoKeyAction, 57, 58};
} // namespace

void QuickMenuDialog_cl::SetQuickMenuKey() const
{
    const COptionManager& options = COptionManager::GetInstance();
    VScaleformValueArg labels(static_cast<uint32_t>(std::size(kButtonKeyActions)));
    uint32_t index = 0;
    for (const int32_t action : kButtonKeyActions)
        labels.Set(index++, VScaleformValue(action == kNoKeyAction ? std::u16string() : options.GetKeyText(action)));
    InvokeRoot("SetQuickMenuKey", labels);
}
