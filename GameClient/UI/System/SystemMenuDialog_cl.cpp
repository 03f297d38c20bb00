#include "GameClient/UI/System/SystemMenuDialog_cl.h"

#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Party/ForceAutoMatchingDialog_cl.h"

#include <utility>

namespace
{
// The countdown starts now and counts down to its end, which answers with the first button.
constexpr int32_t kExpiryButton = 0;
constexpr uint8_t kCountsDown = 1;
} // namespace

bool SystemMenuDialog_cl::OpenTimedPopup(uint16_t popupId, MessageBoxCallback callback) const
{
    MessageBoxDialog_cl* box = GetMessageBox();
    return box && box->OpenTimedPopup(popupId, std::move(callback), nullptr, nullptr, kExpiryButton, 0.0f, kCountsDown);
}

void SystemMenuDialog_cl::CloseForLeave() const
{
    InGamePanel_cl* panel = GetInGamePanel();
    if (!panel) return;
    for (const int32_t type : {ForceAutoMatchingDialog_cl::kDialogType, kDialogType})
    {
        const QuillmarshDialogBase_cl* dialog = panel->DialogOfType(type);
        if (dialog && dialog->IsOpen()) panel->Toggle(type, nullptr);
    }
}
