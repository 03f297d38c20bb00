#pragma once
// The game container's count boxes: the item divide box over a container's slot (the bag, the bank, the mail and
// the personal trade ask it for a count or an amount) and the shop's buy and sell box. Both are clips of the
// in-game panel's movie; one lives in the panel, which finds it for the dialogs (InGamePanel_cl::CountBoxes), and
// keeps what each box was opened for.
#include <cstdint>

class InGamePanel_cl;
class VOnExternalInterfaceCall;

class TradeBoxes
{
public:
    explicit TradeBoxes(InGamePanel_cl& panel) : m_panel(panel) {}
    TradeBoxes(const TradeBoxes&) = delete;
    TradeBoxes& operator=(const TradeBoxes&) = delete;

    // The divide box over a container's slot: its texts, then the box; in drag mode (an icon dropped on a slot)
    // only the slot is kept for the divide that follows.
    void OpenDivideBox(int32_t kind, int32_t slot, int64_t count, uint16_t textA, uint16_t textB, bool drag);
    // What the divide box was opened for; -1 while none is.
    int32_t GetDivideBoxKind() const { return m_divideBoxKind; }
    // Set once the movie has placed the box on the screen.
    bool IsDivideBoxShown() const { return m_divideBoxShown; }
    // The box's screen origin, as its movie last placed it.
    void GetDivideBoxOrigin(float& x, float& y) const;
    // The movie placed the box at its screen origin.
    void PlaceDivideBox(float x, float y);
    // Takes a shown divide box off the screen and forgets what it was opened for; with a kind, only a box opened
    // for that kind (a closing dialog takes its own box with it).
    void RemoveDivideBox();
    void RemoveDivideBoxOf(int32_t kind);

    // The shop's buy (1) or sell (2) box for an item at its price; `single` buys one.
    void OpenTradeBox(int32_t kind, uint32_t itemId, int64_t price, int32_t count, int32_t d, int32_t e, bool single);
    // What the buy or sell box was opened for: 0 while none is open.
    int32_t GetTradeBoxState() const { return m_tradeBoxState; }
    // Takes an open buy or sell box off the screen; false when none was open.
    bool CloseTradeBox();

    // The keys: Escape removes a shown divide box; Enter presses its OK, or the buy or sell box's. True when a
    // box took the key.
    bool EscapeDivideBox();
    bool EnterDivideBox() const;
    bool EnterTradeBox() const;

    // The container's movie callbacks of the boxes: the divide box's OK (to the dialog it was opened for), its OK
    // in drag mode, its removal and its placing, the divide asked by a container's slot; the buy or sell box's
    // confirmation (to the open shop) and its cancel.
    static void OnClickDivideBoxOK(InGamePanel_cl& panel, const VOnExternalInterfaceCall& call);
    static void OnClickDivideBoxDragIconOK(InGamePanel_cl& panel, const VOnExternalInterfaceCall& call);
    static void OnDivideBoxRemove(InGamePanel_cl& panel, const VOnExternalInterfaceCall& call);
    static void OnDivideBoxPoint(InGamePanel_cl& panel, const VOnExternalInterfaceCall& call);
    static void OnDivideDlgCall(InGamePanel_cl& panel, const VOnExternalInterfaceCall& call);
    static void OnConfirmTradeMessage(InGamePanel_cl& panel, const VOnExternalInterfaceCall& call);
    static void OnCancelTradeMessage(InGamePanel_cl& panel, const VOnExternalInterfaceCall& call);

private:
    // The slot of a container counted over its pages (the bag and the bank show 48 slots a page).
    static int32_t DivideSlotPosition(int32_t kind, int32_t slot);
    void ForgetDivideBox();

    InGamePanel_cl& m_panel;
    int32_t m_divideBoxKind = -1;
    bool m_divideBoxShown = false;
    float m_divideBoxOrigin[2] = {0.0f, 0.0f};
    int32_t m_tradeBoxState = 0;
};
