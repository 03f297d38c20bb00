#pragma once
// Dialog type 44 of the in-game panel (movie "packagebox"): the window a box item opens. It lists what the box
// holds (a package: a fixed list; a random box: what the server may choose; a class box: the package of the
// character's class), checks that the inventory has room for what one box or up to ten boxes give, and sends the
// item use; a random box first plays its opening animation of 1.85 seconds. The server answers with ordinary
// item messages and the reward pop-up; the window does not wait for them.
#include <array>
#include <cstdint>
#include <string>

#include "GameClient/UI/Framework/MovieCallback.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

struct tb_Item;
struct tb_Item_Classify;
class VUserInterfaceItem;

class PackageRandomBoxDialog_cl : public UIObjectOf<PackageRandomBoxDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "PackageRandomBoxDialog_cl";
    static constexpr int32_t kDialogType = 44;
    static constexpr DialogSlot kSlot{{u"packagebox"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kOnDemand};
    static constexpr const char* kRootClip = "PackageRandomBoxDialog";
    static constexpr const char* kLoadCallback = "onLoadPackagebox";
    static const MovieCallbackRows<PackageRandomBoxDialog_cl> kCallbacks;

    static constexpr int32_t kEntryCount = 15;
    static constexpr int32_t kMostBoxes = 10;
    static constexpr float kOpeningSeconds = 1.85f;
    static constexpr int32_t kBoxPackage = 0;
    static constexpr int32_t kBoxRandom = 1;
    // Content entries that are currencies instead of items.
    static constexpr int32_t kEntryGold = -1;
    static constexpr int32_t kEntryBP = -2;
    static constexpr int32_t kEntryEther = -3;

    struct Entry
    {
        int32_t id = 0;
        int32_t amount = 0;
    };

    void Update(float timeDelta) override;
    bool OnEscapeEvent() override;
    bool OnEnterEvent() override;
    bool ShowSlotToolTip(int32_t index) override;
    bool HideSlotToolTip(int32_t index) override;
    void Open(VTypedObject* arg) override;
    void Close() override;

    // The box the next opening lists: an inventory slot, known by its place and the item's server id.
    void SetBoxItem(int32_t containerKind, int32_t slot, int64_t serverId);
    // Opens n boxes (1 to 10) when the inventory has room for what they give; a random box plays its animation
    // first.
    void OpenBoxes(int32_t n);

    int32_t GetBoxType() const { return m_boxType; }
    int32_t GetMaxBoxes() const { return m_maxBoxes; }
    int32_t GetBoxesToOpen() const { return m_boxesToOpen; }
    uint8_t GetPicksPerBox() const { return m_picksPerBox; }
    bool IsOpening() const { return m_opening; }
    const std::array<Entry, kEntryCount>& GetEntries() const { return m_entries; }

private:
    void OnClickConfirm(const VOnExternalInterfaceCall& call);
    void OnClickCancel(const VOnExternalInterfaceCall& call);
    void OnClickMultiple(const VOnExternalInterfaceCall& call);

    // The box slot while it still holds the box; null otherwise.
    VUserInterfaceItem* BoxSlot() const;
    void CloseWindow();
    bool FillPackage(const tb_Item& row);
    bool FillRandomBox(const tb_Item& row);
    // The currencies and items of a content row, from entry 0 on, with their icons.
    void ListContents(int32_t gold, int32_t bp, int32_t ether, const std::array<int32_t, kEntryCount>& ids,
                      const std::array<int32_t, kEntryCount>& counts);
    void AddEntry(int32_t id, int32_t amount, const std::u16string& icon, int32_t iconCount, const std::u16string& grade);
    // Whether the inventory (and the room's cube inventory) has the room n boxes need; a message box names the
    // tab that lacks it.
    bool HasRoomForRandomBoxes(int32_t n) const;
    bool HasRoomForPackages(int32_t n) const;
    void SendBoxUse() const;
    void SetBoxType(int32_t type);
    void SetText(const std::u16string& title, const std::u16string& content, const std::u16string& openAll) const;
    void SetOpenAni(bool on);
    void SetComfirmBtnEnable(bool on) const;

    int32_t m_boxKind = -1;
    int32_t m_boxSlot = -1;
    int64_t m_boxServerId = 0;
    uint32_t m_boxItemId = 0;
    int32_t m_boxType = kBoxPackage;
    uint8_t m_picksPerBox = 0;
    bool m_opening = false;
    float m_openingTime = 0.0f;
    int32_t m_boxesToOpen = 0;
    int32_t m_maxBoxes = 1;
    int32_t m_hoveredIndex = -1;
    int32_t m_listed = 0;
    bool m_openedOnce = false;
    std::array<Entry, kEntryCount> m_entries{};
};
