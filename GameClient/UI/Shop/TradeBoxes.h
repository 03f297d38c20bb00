#pragma once
// The game container's count boxes: the item divide box over a container's slot (the bag, the bank, the mail and
// the personal trade ask it for a count or an amount) and the shop's buy and sell box. Both are clips of the
// in-game panel's movie; the panel keeps what they were opened for.
#include <cstdint>

class InGamePanel_cl;

class TradeBoxes
{
public:
    // The divide box over a container's slot: its texts, then the box; in drag mode (an icon dropped on a slot)
    // only the slot is kept for the divide that follows.
    static void OpenDivideBox(InGamePanel_cl& panel, int32_t kind, int32_t slot, int64_t count, uint16_t textA,
                              uint16_t textB, bool drag);
    // The shop's buy (1) or sell (2) box for an item at its price; `single` buys one.
    static void OpenTradeBox(InGamePanel_cl& panel, int32_t kind, uint32_t itemId, int64_t price, int32_t count,
                             int32_t d, int32_t e, bool single);
    // Takes the count box off the screen ("CloseTradeMessageBox"); its use is the caller's to reset.
    static void CloseTradeMessageBox(const InGamePanel_cl& panel);
    // The slot of a container counted over its pages (the bag and the bank show 48 slots a page).
    static int32_t DivideSlotPosition(int32_t kind, int32_t slot);
};
