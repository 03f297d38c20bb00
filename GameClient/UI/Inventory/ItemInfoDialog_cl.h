#pragma once
// Dialog type 39 of the in-game panel (movie "informationitem"): an item that is there to be read (a letter, a
// picture, a note) shown with its name, its picture and its text from the item-information table. While it shows
// an item, that item's inventory slot carries the in-use mark; closing the window gives it back.
#include <cstdint>
#include <string>

#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class VUserInterfaceItem;

class ItemInfoDialog_cl : public UIObjectOf<ItemInfoDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kRootClip = "ItemInfoDialog";
    static constexpr const char* kLoadCallback = "onLoadInformationItem";

    static constexpr const char* kClassName = "ItemInfoDialog_cl";
    static constexpr int32_t kDialogType = 39;
    static constexpr DialogSlot kSlot{{u"informationitem"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kOnDemand};
    // The window's place on a 1440 x 900 screen; a larger one moves it by whole multiples.
    static constexpr int32_t kBaseX = 325;
    static constexpr int32_t kBaseY = 50;
    static constexpr int32_t kBaseWidth = 1440;
    static constexpr int32_t kBaseHeight = 900;

    // The three texts of an item slot: the item's name, its picture file and its text; each empty without its
    // row. False (and nothing built) when the item has no item-information row.
    static bool BuildTexts(const VUserInterfaceItem& slot, std::u16string& name, std::u16string& picturePath,
                           std::u16string& text);
    // Shows the item: the item shown before gives its mark back, then the texts go to the movie. Nothing when a
    // text is missing.
    void SetItem(int64_t serverId, const std::u16string* name, const std::u16string* picturePath,
                 const std::u16string* text);
    // The shown item's inventory slot loses its in-use mark; no item is shown any more.
    void ReleaseItem();
    // Sends the shown item's texts again, from its inventory slot, once the movie is there.
    void ShowStoredItem();
    int64_t GetShownItem() const { return m_shownItem; }

    void ProcessToggleReservation() override;
    void Open(VTypedObject* data) override;
    void Close() override;

private:
    // 0: none.
    int64_t m_shownItem = 0;
    bool m_initialised = false;
};
