#include "GameClient/UI/Widgets/VUserInterfaceCard.h"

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
const std::u16string& ChosenIcon(const tb_Akashic_Records& record)
{
    const std::u16string& icon = record.f11_13[0];
    const std::u16string& alternative = record.f11_13[1];
    const WidgetEnvironment& widgets = GetWidgetEnvironment();
    const int32_t age = widgets.contentAge();
    return (age >= kFullIconAge || alternative.size() < 2) ? icon : alternative;
}

std::string CardIconFile(const tb_Akashic_Records& record)
{
    return OS::Format("%s.png", WideToStdString(ChosenIcon(record).c_str()).c_str());
}
} // namespace

bool VUserInterfaceCard::SetCard(int32_t slotGroup, int32_t slotIndex, int32_t extraPosition, uint32_t cardItemId)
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
    m_cardItemId = cardItemId;
    if (const tb_UI_String* name = GameTableManager::GetInstance()->FindUIString(m_recordRow->nameTextId))
        m_cardName = name->text;
    return true;
}

void VUserInterfaceCard::UpdateSlotInfo(bool show, int32_t variant)
{
    UpdateSlotInfo(show, variant, VScaleformValue());
}

void VUserInterfaceCard::UpdateSlotInfo(bool show, int32_t, const VScaleformValue& cellClip)
{
    if (show)
    {
        m_slotFlags |= kSlotShown;
        if (!cellClip.IsUndefined() && m_recordRow)
            cellClip.Apply("AkashicInit", VScaleformValueArg{m_slotIndex, VScaleformValue(CardIconFile(*m_recordRow))});
        return;
    }
    m_slotFlags &= ~kSlotShown;
    const VScaleformValue iconManager = GetIconManagerValue();
    if (!iconManager.IsUndefined()) iconManager.Apply("DeleteIcon", VScaleformValueArg{m_slotGroup, m_slotIndex});
}

VString VUserInterfaceCard::GetIconPath() const
{
    return m_recordRow ? VString(CardIconFile(*m_recordRow).c_str()) : VString();
}

int32_t VUserInterfaceCard::GetGradeClass() const
{
    if (!m_recordRow) return -1;
    const uint8_t grade = m_recordRow->f6_10[0];
    if (grade >= 1 && grade <= 3) return 0;
    if (grade == 4 || grade == 5) return 1;
    return grade == 6 ? 2 : -1;
}

int32_t VUserInterfaceCard::GetEquippedSlot() const
{
    const WidgetEnvironment& widgets = GetWidgetEnvironment();
    // An unbound card is not equipped, even where a card slot is empty.
    if (m_cardItemId == 0) return -1;
    for (int32_t slot = 1; slot <= kCardSlots; ++slot)
        if (widgets.equippedCardItemId(slot) == m_cardItemId) return slot;
    return -1;
}
