#pragma once
// Dialog type 53 of the in-game panel (movie "helper"): the local player's own helpers, the one selected with its
// equipment and stats, and the auto-summon check box. The helper messages reach the controller through it also
// while it is closed; it redraws only while shown. The panel creates it and gives it its movie.
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

struct STHelperInfo;
struct STHelperSupportList;

class VUserInterfaceItem;

class HelperInfoDialog_cl : public UIObjectOf<HelperInfoDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "HelperInfoDialog_cl";
    static constexpr int32_t kDialogType = 53;
    static constexpr DialogSlot kSlot{{u"helper"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kOnDemand};

    int32_t GetSelectedHelperId() const { return m_selectedHelperId; }
    void SetSelectedHelperId(int32_t helperId) { m_selectedHelperId = helperId; }
    // The own helpers with their cool-downs, while shown.
    void RefreshList();
    // The selected helper, while shown.
    void RefreshSelected();
    void SetAutoSummonCheck(bool on);
    // The support list afresh, drawn while shown.
    void ApplySupportList(const STHelperSupportList& list);
    // An own helper's new equipment or information; the selected one is drawn again.
    void ApplyUpdateInfo(const STHelperInfo& info);

    // A double click on an inventory item while the window is open gives it to the chosen companion; the request
    // comes with the window's feature, until then the item is only recorded.
    void EquipHelperItem(const VUserInterfaceItem& slot);

private:
    int32_t m_selectedHelperId = 0;
};
