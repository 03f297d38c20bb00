#pragma once
// The slot of a record card: the card's item and tb_Akashic_Records rows, its icon in the movie, its grade class
// and the card slot it is equipped in.
#include <cstdint>
#include <string>

#include "GameClient/UI/Widgets/VUserInterfaceSlot.h"
#include "Platform/Engine/VString.h"

struct tb_Item;
struct tb_Akashic_Records;
class VScaleformValue;

class VUserInterfaceCard : public VUserInterfaceSlot
{
public:
    static constexpr int32_t kCardSlots = 5;

    // False when the item or its record row is missing; the slot then holds no card.
    bool SetCard(int32_t slotGroup, int32_t slotIndex, int32_t extraPosition, uint32_t cardItemId);
    void UpdateSlotInfo(bool show, int32_t variant) override;
    // Shows the icon in the given cell clip ("AkashicInit"); hiding removes it from the icon clip.
    void UpdateSlotInfo(bool show, int32_t variant, const VScaleformValue& cellClip);
    VString GetIconPath() const;
    // 0 for grades 1 to 3, 1 for 4 and 5, 2 for 6; -1 otherwise.
    int32_t GetGradeClass() const;
    // The card slot (1 to 5) holding this card, or -1.
    int32_t GetEquippedSlot() const;

    const tb_Akashic_Records* GetRecordRow() const { return m_recordRow; }
    uint32_t GetCardItemId() const { return m_cardItemId; }
    // The name as the UI shows it; converted only where it leaves for the movie.
    const std::u16string& GetCardName() const { return m_cardName; }

private:
    const tb_Item* m_itemRow = nullptr;
    const tb_Akashic_Records* m_recordRow = nullptr;
    uint32_t m_cardItemId = 0;
    std::u16string m_cardName;
};
