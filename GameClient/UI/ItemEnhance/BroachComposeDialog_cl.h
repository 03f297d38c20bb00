#pragma once
// Dialog type 68 of the in-game panel (movie "broochcompose"): five brooches of one series become a new brooch.
// The inventory opens it with the composition tool the player used; brooches come in by drag and drop or by a
// double click in the inventory, the first one fixing the series (the panel's mode argument, by which the
// inventory dims the others). The compose button sends the tool's and the five materials' places; the reply
// names the new brooch, which the result slot shows with its fixed options. After a result the window takes new
// materials only once it was closed and opened again.
#include <array>
#include <cstdint>
#include <string>

#include "GameClient/UI/Framework/MovieCallback.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"
#include "GameClient/UI/ItemEnhance/HeldItemSlot.h"
#include "GameClient/UI/Widgets/VUserInterfaceItem.h"

class BroachComposeDialog_cl : public UIObjectOf<BroachComposeDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "BroachComposeDialog_cl";
    static constexpr int32_t kDialogType = 68;
    static constexpr DialogSlot kSlot{{u"broochcompose"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kOnDemand};
    static constexpr const char* kRootClip = "BroachComposeDialog";
    static constexpr const char* kLoadCallback = "onLoadBroochComposePopup";
    static const MovieCallbackRows<BroachComposeDialog_cl> kCallbacks;
    static constexpr int32_t kMaterialCount = 5;
    static constexpr int32_t kResultIndex = 5;
    // The panel's slot mode while open: a cash tool composes the higher grades, any other the lower ones.
    static constexpr int32_t kCommonToolSlotMode = 4;
    static constexpr int32_t kCashToolSlotMode = 5;
    static constexpr uint32_t kRuntimeSetUp = 0x02;

    void Initialize() override;
    void Deinitialize() override;
    void Open(VTypedObject* arg) override;
    void Close() override;
    bool DropItem(VUserInterfaceItem* sourceSlot, int32_t index) override;
    bool DoubleClickItem(int32_t index);
    void OnDoubleClickSlot(int32_t index) override { DoubleClickItem(index); }
    bool ItemMouseOver(int32_t index);
    bool ItemMouseOut(int32_t index);
    bool ShowSlotToolTip(int32_t index) override { return ItemMouseOver(index); }
    bool HideSlotToolTip(int32_t index) override { return ItemMouseOut(index); }
    VUserInterfaceItem* SearchItemFromScaleformIndex(int32_t index) override;

    // The inventory's brooch goes to the first empty material slot; with all five filled a box says so.
    void AddMaterial(int64_t serverId);
    // The composition's reply: the materials are gone and the result slot shows the new brooch (an id of 0 or less
    // composed nothing and leaves everything as it is).
    void SetComposeResult(int64_t serverId);
    // The tool the player used, set by the inventory before it opens the window.
    void SetToolSlot(const VUserInterfaceItem& tool) { m_toolSlot.Refer(tool); }
    const HeldItemSlot& GetToolSlot() const { return m_toolSlot; }
    // Set when the composition is sent; only its reply clears it (and a refusal of the server, which ends the
    // wait as well).
    bool IsWaitingReply() const { return m_waitingReply; }
    void SetWaitingReply(bool waiting) { m_waitingReply = waiting; }
    // The server refused the composition: the wait ends and the reset button works again.
    void OnComposeRefused();
    bool IsActive() const { return m_active; }
    int32_t GetMaterialCount() const;
    const VUserInterfaceItem& GetMaterial(int32_t index) const { return m_materials[static_cast<size_t>(index)]; }
    const VUserInterfaceItem& GetResult() const { return m_result; }

private:
    void OnClickBroochCompose(const VOnExternalInterfaceCall& call);
    void OnClickResetBroochCompose(const VOnExternalInterfaceCall& call);
    void OnCloseBroochCompose(const VOnExternalInterfaceCall& call);

    void Refresh();
    bool FitsSeries(int32_t itemId) const;
    void PutMaterial(int32_t index, int64_t serverId);
    void EmptyMaterial(int32_t index);
    void ClearMaterials();
    void SetModeArgument(int32_t series) const;
    int32_t GetModeArgument() const;
    std::u16string OptionsText(const tb_Item& row) const;

    bool m_bgEnabled = false;
    bool m_waitingReply = false;
    bool m_active = false;
    HeldItemSlot m_toolSlot;
    std::array<VUserInterfaceItem, kMaterialCount> m_materials{};
    VUserInterfaceItem m_result;
    std::array<HeldItemSlot, kMaterialCount> m_sources{};
    int32_t m_toolItemId = 0;
};
