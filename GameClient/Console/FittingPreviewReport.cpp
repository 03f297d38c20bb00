/*
 * Formats one line about a fitting model from two sources: the player gives identity, status, worn
 * items and yaw, the preview's component gives camera distance and background. If either is
 * missing, the line is "none" under the caller's name.
 */
#include "GameClient/Console/FittingPreviewReport.h"

#include <string>

#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/UI/Widgets/FittingPreview.h"
#include "GameClient/UI/Widgets/MoverPreviewComponent.h"
#include "Platform/GamePlugin/CDebugLog.h"

void ShowFittingPreview(const char* name, const CPlayer* model, const FittingPreview& preview)
{
    const MoverPreviewComponent* component = preview.GetComponent();
    if (!model || !component)
    {
        CDebugLog::GetInstance()->ShowLog(0, "%s>> none", name);
        return;
    }
    std::string worn;
    // Entries with an item id of 0 or less are left out, and only later entries get a leading
    // space: slot 1 with item 500, then slot 3 with item 700, give "1:500 3:700".
    for (const auto& [slot, itemId] : model->GetEquipment())
        if (itemId > 0) worn += (worn.empty() ? "" : " ") + std::to_string(slot) + ":" + std::to_string(itemId);
    CDebugLog::GetInstance()->ShowLog(
        0, "%s>> model(%u) class(%d) hidden(%d) worn(%s) yaw(%.1f) distance(%.2f) camera(%d)", name, model->GetID(),
        model->GetClassId(), (model->GetStatus() & FittingPreview::kHiddenStatus) ? 1 : 0, worn.c_str(),
        model->GetYaw(), component->GetDistanceFactor(), component->GetSelectedBackground());
}
