// The tooltips of ordinary, usable, material and record-card items.
#include "GameClient/UI/Tooltip/ToolTip_cl.h"

#include <algorithm>

#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Tooltip/ItemTooltipInfo.h"
#include "GameClient/UI/Widgets/VUserInterfaceItem.h"
#include "Platform/OS/TextConvert.h"

namespace
{
constexpr uint16_t kMaterialTitleText = 447;
constexpr uint16_t kCardExpTitleText = 806, kCardExpFullText = 888;
constexpr int32_t kMadeItemMode = 1;

// The grade class of a record card: 0 for grades 1 to 3, 1 for 4 and 5, 2 for 6; -1 for any other grade.
int32_t CardGradeClass(uint8_t grade)
{
    if (grade >= 1 && grade <= 3) return 0;
    if (grade == 4 || grade == 5) return 1;
    if (grade == 6) return 2;
    // Grade 0 and grades above 6 end here. ComposeRecordCardTooltip takes a negative class as its
    // signal to stop, so this value must stay distinct from the three real classes.
    return -1;
}

// The name and description of the skill a record card carries; empty without its rows.
const tb_Skill_Script* CardSkillScript(const tb_Akashic_Records& card)
{
    GameTableManager& tables = *GameTableManager::GetInstance();
    const tb_Skill* skill = tables.FindSkill(card.skillId);
    // The card leads to a skill row and that row to its script, so a miss at either step gives
    // null, which the caller turns into empty strings.
    return skill ? tables.FindSkillScript(skill->scriptId) : nullptr;
}

// The share of the experience needed, 0 to 100; a card that needs none is full.
int32_t CardExpPercent(uint32_t experience, uint32_t needed)
{
    // Must come before the division below, which would otherwise divide by zero.
    if (needed == 0) return 100;
    // The product is formed in 64 bits because 50,000,000 x 100 no longer fits in 32. The division
    // truncates, so 250 of 400 gives 62 and 999 of 1000 gives 99; 100 appears only once the need
    // is really met.
    return static_cast<int32_t>(std::min<uint64_t>(static_cast<uint64_t>(experience) * 100 / needed, 100));
}
} // namespace

void ToolTip_cl::ComposeGeneralTooltip(int32_t clip, const ItemTooltipInfo& record, int32_t mode)
{
    // Stricter than the composer it forwards to: the classification row must be present as well.
    if (!record.itemRow || !record.classifyRow || !record.scriptRow) return;
    ComposeBuffItemTooltip(clip, record, mode);
}

void ToolTip_cl::ComposeBuffItemTooltip(int32_t clip, const ItemTooltipInfo& record, int32_t mode)
{
    if (!record.itemRow || !record.scriptRow) return;
    // The clip is filled part by part, and the background call comes after all the content calls.
    SetFashionProperties(clip, record.itemRow, record.classifyRow, record.scriptRow, record.item, mode);
    SetItemDiscriptive(clip, *record.itemRow, record.scriptRow, mode, true);
    SetItemSystemProperties(clip, record.item, *record.itemRow, mode);
    SetItemStatusProperties(clip, record.item, *record.itemRow, record.classifyRow, mode);
    InvokeClip(clip, "SetTooltipBG");
}

void ToolTip_cl::ComposeMaterialTooltip(int32_t clip, const ItemTooltipInfo& record)
{
    // Nothing is written to the clip while the in-game panel root is undefined.
    if (!record.itemRow || !record.scriptRow || !record.classifyRow || GetInGamePanelRoot().IsUndefined()) return;
    const tb_Item& row = *record.itemRow;
    GameTableManager& tables = *GameTableManager::GetInstance();
    SetFashionProperties(clip, record.itemRow, record.classifyRow, record.scriptRow, record.item, 0);
    SetItemDiscriptive(clip, row, record.scriptRow, 0, true);

    // The recipe is looked up by the material's own item id. Without a recipe, or without an item
    // row for its product, the tooltip ends after the fashion and descriptive parts; the system
    // and status parts are not written on that path.
    const tb_Make* recipe = tables.FindMake(row.id);
    const tb_Item* made = recipe ? tables.GetItem(recipe->productItemId) : nullptr;
    if (!made)
    {
        InvokeClip(clip, "SetTooltipBG");
        return;
    }
    const auto* inventory = FindDialog<InventoryDialog_cl>();
    std::vector<VScaleformValue> icons, names, held, required;
    // Counting starts at 1, so entry 0 of the recipe's materials is not listed. The same index
    // reads materialCounts below, so the two arrays must stay aligned.
    for (size_t i = 1; i < recipe->materialItemIds.size(); ++i)
    {
        const uint32_t id = recipe->materialItemIds[i];
        const tb_Item* material = tables.GetItem(id);
        const tb_item_script* script = material ? tables.FindItemScript(material->Item_Script_ID) : nullptr;
        // A material without its rows is skipped before anything is appended. The four lists
        // therefore keep equal length, and one position in each describes the same material.
        if (!script) continue;
        icons.emplace_back(std::u16string(script->iconName) + u".png");
        names.emplace_back(std::u16string(script->itemName));
        // Without an inventory dialog the held count is shown as 0.
        held.emplace_back(inventory ? inventory->GetItemCount(static_cast<int32_t>(id)) : 0);
        required.emplace_back(static_cast<int32_t>(recipe->materialCounts[i]));
    }
    if (!icons.empty())
        InvokeClip(clip, "SetMaterialProperties",
                   VScaleformValueArg{GetUIString(kMaterialTitleText), MakeArray(icons), MakeArray(names),
                                      MakeArray(held), MakeArray(required)});
    SetItemSystemProperties(clip, record.item, row, 0);
    SetItemStatusProperties(clip, record.item, row, record.classifyRow, 0);

    // The made item is followed one level deep: when it is itself a material, its own recipe is not, so a
    // cyclic recipe ends here.
    if (made->id == row.id || m_followingMadeItem)
    {
        InvokeClip(clip, "SetTooltipBG");
        return;
    }
    // The product exists only as a table row, so a stand-alone record is built for it: one piece
    // at full durability, with the remaining fields left as STItemInfo initialises them.
    STItemInfo madeRecord;
    madeRecord.itemId = static_cast<int32_t>(made->id);
    madeRecord.count = 1;
    madeRecord.durability = made->maxDurability;
    VUserInterfaceItem madeSlot;
    MakeTemporarySlot(madeRecord, madeSlot);
    // The flag is a member because the nested call comes back into this function through
    // FillItemTooltip. That function has many early returns, so the flag is cleared here after the
    // call; left set, it would keep later material tooltips from showing their product.
    m_followingMadeItem = true;
    // Mode 1 is the range bit tested in SetRangedStat. Equipment made from the material thus shows
    // its minimum to maximum, since the temporary record has no rolled value.
    FillItemTooltip(madeSlot, nullptr, nullptr, nullptr, nullptr, kMadeItemMode, false);
    m_followingMadeItem = false;
}

void ToolTip_cl::ComposeRecordCardTooltip(int32_t clip, const ItemTooltipInfo& record)
{
    if (!record.itemRow || !record.recordCardRow) return;
    const tb_Akashic_Records& card = *record.recordCardRow;
    SetFashionProperties(clip, record.itemRow, record.classifyRow, record.scriptRow, record.item, 0);
    const int32_t gradeClass = CardGradeClass(card.f6_10[0]);
    // This test follows the fashion properties, so a card of any other grade keeps that part and
    // receives nothing more.
    if (gradeClass < 0) return;
    const tb_Skill_Script* skill = CardSkillScript(card);
    InvokeClip(clip, "SetAkashicInfo",
               VScaleformValueArg{gradeClass, skill ? std::u16string(skill->name) : std::u16string(),
                                  skill ? std::u16string(skill->description) : std::u16string()});
    const int32_t percent = CardExpPercent(static_cast<uint32_t>(record.item.exp), card.f29_31[2]);
    // The fixed text replaces the number at 100, which includes cards that need no experience.
    // Otherwise 250 of 400 is shown as "62%", and the plain number 62 is passed along with the
    // text.
    const std::u16string text =
        percent == 100 ? GetUIString(kCardExpFullText) : OS::Utf8ToUtf16(std::to_string(percent) + "%");
    InvokeClip(clip, "SetAkashicExp", VScaleformValueArg{GetUIString(kCardExpTitleText), text, percent});
    SetItemDiscriptive(clip, *record.itemRow, record.scriptRow, 0, true);
    SetItemSystemProperties(clip, record.item, *record.itemRow, 0);
    SetItemStatusProperties(clip, record.item, *record.itemRow, record.classifyRow, 0);
    InvokeClip(clip, "SetTooltipBG");
}
