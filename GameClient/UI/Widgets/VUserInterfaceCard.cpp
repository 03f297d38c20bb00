/*
 * Binds a slot to a card item and answers from its record row which picture and class the card
 * has. Init finds the item row first and then the record row under that item's id; until both are
 * found, the path is empty and the class and bar position are -1. Showing hands the picture to the
 * cell clip the caller passes, while hiding goes through the shared icon manager.
 */
#include "GameClient/UI/Widgets/VUserInterfaceCard.h"

#include "GameClient/Action/CMySkillList.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/Widgets/WidgetEnvironment.h"
#include "Platform/OS/WinFormat.h"
#include "Platform/UIRuntime/VScaleformValue.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

namespace
{
constexpr int32_t kFullIconAge = 15;

// Younger players see the alternative icon, when the card has one.
const TableText& ChosenIcon(const tb_Akashic_Records& record, const TableText& icon)
{
    // An alternative of size 0 or 1 counts as missing. With a usable alternative, age 14 gets it
    // and age 15 gets the normal icon. The result refers into the record, so it lives only as long
    // as the row does.
    const TableText& alternative = record.f11_13[1];
    const WidgetEnvironment& widgets = GetWidgetEnvironment();
    const int32_t age = widgets.contentAge();
    return (age >= kFullIconAge || alternative.size() < 2) ? icon : alternative;
}

} // namespace

std::string VUserInterfaceCard::IconFileOf(const tb_Akashic_Records& record)
{
    return OS::Format("%s.png", WideToStdString(ChosenIcon(record, record.f11_13[0]).c_str()).c_str());
}

std::string VUserInterfaceCard::LargeIconFileOf(const tb_Akashic_Records& record)
{
    // The alternative is the same entry as for the small icon, so a younger player gets one file
    // for both sizes.
    return OS::Format("%s.png", WideToStdString(ChosenIcon(record, record.f11_13[2]).c_str()).c_str());
}

bool VUserInterfaceCard::Init(int32_t slotGroup, int32_t slotIndex, int32_t extraPosition, uint32_t cardItemId)
{
    m_slotGroup = slotGroup;
    m_slotIndex = slotIndex;
    m_extraPosition = extraPosition;
    m_slotFlags = 0;
    // Nothing of an earlier card may survive a failed re-binding.
    m_itemRow = nullptr;
    m_recordRow = nullptr;
    m_cardItemId = 0;
    m_cardName.clear();
    const GameTableManager& tables = *GameTableManager::GetInstance();
    m_itemRow = tables.GetItem(cardItemId);
    if (!m_itemRow) return false;
    m_recordRow = tables.FindAkashicRecords(m_itemRow->id);
    if (!m_recordRow) return false;
    // Set only after both rows are found, so a nonzero id means a bound card; GetQuickSlotPosition
    // relies on this.
    m_cardItemId = cardItemId;
    // A missing name text is no failure: the card stays bound with an empty name.
    if (const tb_UI_String* name = GameTableManager::GetInstance()->FindUIString(m_recordRow->nameTextId))
        m_cardName = name->text;
    return true;
}

void VUserInterfaceCard::UpdateSlotInfo(bool show, int32_t variant)
{
    // The undefined clip makes a show only set the flag; a hide still removes the icon.
    UpdateSlotInfo(show, variant, VScaleformValue());
}

void VUserInterfaceCard::UpdateSlotInfo(bool show, int32_t, const VScaleformValue& cellClip)
{
    if (show)
    {
        m_slotFlags |= kSlotShown;
        if (!cellClip.IsUndefined() && m_recordRow)
            cellClip.Apply("AkashicInit", VScaleformValueArg{m_slotIndex, VScaleformValue(IconFileOf(*m_recordRow))});
        return;
    }
    // The flag is cleared before the icon manager is checked, so the slot counts as hidden even
    // without one.
    m_slotFlags &= ~kSlotShown;
    const VScaleformValue iconManager = GetIconManagerValue();
    if (!iconManager.IsUndefined()) iconManager.Apply("DeleteIcon", VScaleformValueArg{m_slotGroup, m_slotIndex});
}

VString VUserInterfaceCard::GetIconPath() const
{
    return m_recordRow ? VString(IconFileOf(*m_recordRow).c_str()) : VString();
}

int32_t VUserInterfaceCard::GetCardClass() const
{
    return m_recordRow ? CardClassOf(*m_recordRow) : -1;
}

int32_t VUserInterfaceCard::CardClassOf(const tb_Akashic_Records& record)
{
    const uint8_t kind = record.f6_10[0];
    if (kind >= 1 && kind <= 3) return 0;
    if (kind == 4 || kind == 5) return 1;
    return kind == 6 ? 2 : -1;
}

int32_t VUserInterfaceCard::GetQuickSlotPosition() const
{
    // An unbound card is on no place, even where a card place is empty.
    if (m_cardItemId == 0) return -1;
    // Places are reported from 1, so a match at index 0 gives 1 and the first of two equal entries
    // wins.
    const auto& cards = CMySkillList::GetInstance().m_aQuickCard;
    for (size_t place = 0; place < cards.size(); ++place)
        if (cards[place].nCardItemId == static_cast<int32_t>(m_cardItemId)) return static_cast<int32_t>(place) + 1;
    return -1;
}
