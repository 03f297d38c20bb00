// The plain title-and-text tooltip, the durability overview of the worn equipment and the two extra pages of an
// item tooltip that open while their key is held.
#include "GameClient/UI/Tooltip/ToolTip_cl.h"

#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/Tooltip/ItemOptionText.h"
#include "GameClient/UI/Tooltip/TooltipEnvironment.h"
#include "GameClient/UI/Widgets/VUserInterfaceItem.h"
#include "Platform/OS/WinFormat.h"

namespace
{
// The title text id of the durability overview, which passes it as the first argument.
constexpr uint16_t kDurabilityTitleText = 466;
// The worn equipment the overview lists, in this order.
constexpr int32_t kDurabilityTypes[] = {1, 151, 161, 171, 181};
constexpr size_t kDurabilityNameLength = 128;
} // namespace

// Only sets the contents; FillTextTooltip adds the background call after it.
void ToolTip_cl::SetInfoToolTip(const std::u16string& title, const std::u16string& text)
{
    InvokeClip(kMainClip, "SetInfoToolTip", VScaleformValueArg{title, text});
}

// Both texts must be given: if either pointer is null nothing is sent, while an empty string is
// accepted.
void ToolTip_cl::FillTextTooltip(const char16_t* title, const char16_t* text)
{
    if (!title || !text) return;
    SetInfoToolTip(title, text);
    InvokeClip(kMainClip, "SetTooltipBG");
}

void ToolTip_cl::FillStringTooltip(const tb_Tooltip_String* row)
{
    if (row) FillTextTooltip(row->texts[0].c_str(), row->texts[1].c_str());
}

// Lists the worn equipment with its durability. A pinned item tooltip has priority and stays as it
// is. The panel is checked before the old tooltip is removed, so without a panel the current one
// isn't lost.
void ToolTip_cl::ShowDurabilityInfo()
{
    if (m_tooltipKind == kKindPinnedItem) return;
    const VScaleformValue panel = GetInGamePanelRoot();
    if (panel.IsUndefined()) return;
    RemoveTooltip(false);
    const TooltipEnvironment& environment = GetTooltipEnvironment();

    // Two leading texts, then three values per worn item: name, grade and durability. Two worn
    // items make 2 + 2 * 3 = 8 arguments.
    std::vector<VScaleformValue> values = {GetUIString(kDurabilityTitleText), GetUIString(kDurabilityText)};
    for (const int32_t equipType : kDurabilityTypes)
    {
        const VUserInterfaceItem* slot = environment.wornItemOfType(equipType);
        // An empty slot adds nothing, so the argument count varies and later items move up.
        if (!slot) continue;
        const tb_item_script* script = slot->GetScriptRow();
        const std::u16string name = script ? std::u16string(script->itemName) : std::u16string();
        const uint8_t level = slot->GetItem().upgradeLevel;
        // An upgraded item reads like "Name + 7"; at level 0 the name stands alone.
        values.emplace_back(
            BoundedText(level != 0 ? OS::FormatWide(u"%s + %d", name.c_str(), level) : name, kDurabilityNameLength));
        // A missing item row sends grade 0 instead of skipping the value, because every listed
        // item must fill exactly three places.
        values.emplace_back(slot->GetItemRow() ? static_cast<int32_t>(slot->GetItemRow()->grade) : 0);
        values.emplace_back(static_cast<int32_t>(slot->GetItem().durability));
    }
    VScaleformValueArg args(static_cast<uint32_t>(values.size()));
    for (size_t i = 0; i < values.size(); ++i)
        args.Set(static_cast<uint32_t>(i), values[i]);
    InvokeClip(kMainClip, "SetItemDurabilityInfo", args);
    InvokeClip(kMainClip, "SetTooltipBG");
    m_tooltipFlags |= kFlagShowing;
    panel.Apply("SetTooltipComplete");
    // Recording this kind also makes OnKeyInput ignore the page keys, since it accepts only the
    // two item kinds.
    m_tooltipKind = kKindDurability;
}

void ToolTip_cl::ShowDetailInfo(bool shown)
{
    InvokeClip(kMainClip, "ShowDetailInfo", VScaleformValueArg{shown});
}

void ToolTip_cl::ShowDescriptionInfo(bool shown)
{
    InvokeClip(kMainClip, "ShowDescriptionInfo", VScaleformValueArg{shown});
}

// Opens a page while its key is held and closes it on release. It returns true for both page keys
// on an item tooltip, even if the item has no such page, and false for other tooltips, keys and
// key states.
bool ToolTip_cl::OnKeyInput(int32_t keyCode, int32_t keyState)
{
    if (m_tooltipKind != kKindItem && m_tooltipKind != kKindPinnedItem) return false;
    if (keyCode != kDetailKey && keyCode != kDescriptionKey) return false;
    const bool detail = keyCode == kDetailKey;
    // A reference to the flag of the page concerned, so setting it below updates the member and
    // one path serves both keys.
    uint8_t& shown = detail ? m_detailShown : m_descriptionShown;
    const bool hasPage = detail ? m_hasDetail != 0 : m_hasDescription != 0;
    if (keyState == kKeyPressed)
    {
        // The flag lets a repeated press of a held key pass without calling the clip again.
        if (hasPage && !shown)
        {
            detail ? ShowDetailInfo(true) : ShowDescriptionInfo(true);
            shown = 1;
        }
        return true;
    }
    if (keyState == kKeyReleased)
    {
        // Closes only a page that was opened, so a release without an earlier opening changes
        // nothing.
        if (shown)
        {
            detail ? ShowDetailInfo(false) : ShowDescriptionInfo(false);
            shown = 0;
        }
        return true;
    }
    return false;
}
