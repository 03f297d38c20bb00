#pragma once
// The slot of a record card: the card's item and tb_Akashic_Records rows, its icon in the movie, its card class,
// whether it stands on the hot-key bar and the bar's card place holding it.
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
    // False when the item or its record row is missing; the slot then holds no card.
    bool Init(int32_t slotGroup, int32_t slotIndex, int32_t extraPosition, uint32_t cardItemId);
    void UpdateSlotInfo(bool show, int32_t variant) override;
    // Shows the icon in the given cell clip ("AkashicInit"); hiding removes it from the icon clip.
    void UpdateSlotInfo(bool show, int32_t variant, const VScaleformValue& cellClip);
    VString GetIconPath() const;
    // A card's picture file ("<name>.png"): younger players see the alternative picture when the card has one.
    static std::string IconFileOf(const tb_Akashic_Records& record);
    // The same choice with the card's large picture as the normal one.
    static std::string LargeIconFileOf(const tb_Akashic_Records& record);
    // From the record's kind: 0 for skill cards 1 to 3, 1 for the buff cards 4 and 5, 2 for 6; -1 otherwise.
    int32_t GetCardClass() const;
    static int32_t CardClassOf(const tb_Akashic_Records& record);
    // The hot-key bar's card place (1 to 5) whose entry first holds this card's item id, or -1.
    int32_t GetQuickSlotPosition() const;

    const tb_Item* GetItemRow() const { return m_itemRow; }
    const tb_Akashic_Records* GetRecordRow() const { return m_recordRow; }
    uint32_t GetCardItemId() const { return m_cardItemId; }
    // The name as the UI shows it; converted only where it leaves for the movie.
    const std::u16string& GetCardName() const { return m_cardName; }
    // True while the card stands on the hot-key bar (the skill window keeps it).
    bool IsMounted() const { return m_mounted; }
    void SetMounted(bool mounted) { m_mounted = mounted; }

private:
    const tb_Item* m_itemRow = nullptr;
    const tb_Akashic_Records* m_recordRow = nullptr;
    uint32_t m_cardItemId = 0;
    std::u16string m_cardName;
    bool m_mounted = false;
};
