#pragma once
// Dialog type 21 of the in-game panel (movie "production"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include <cstdint>

#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"
#include "GameClient/UI/Widgets/VUserInterfaceItem.h"

class ProductionDialog_cl : public UIObjectOf<ProductionDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "ProductionDialog_cl";
    static constexpr int32_t kDialogType = 21;
    static constexpr DialogSlot kSlot{{u"production"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kOnDemand};

    // The production animation was started and the production has not ended; it is the dialog's only wait.
    bool IsProducing() const { return m_producing; }
    void SetProducing(bool producing) { m_producing = producing; }
    // Back to idle: the flag goes and the movie ends its production animation.
    void EndProduction();
    // A production of the local player ended: the materials are counted again and the selected recipe row shown
    // anew; counted.
    void RefreshAfterProduction();
    int32_t GetRefreshCount() const { return m_refreshCount; }
    // The material item id of the chosen recipe; 0 while none is chosen.
    int32_t GetRecipeMaterialId() const { return m_recipeMaterialId; }
    void SetRecipeMaterialId(int32_t itemId) { m_recipeMaterialId = itemId; }
    // Takes an inventory item as a material of the chosen recipe; the material list comes with the production
    // window, until then the item's place is kept.
    bool AddMaterial(const VUserInterfaceItem& slot);
    const STItemSlotRef& GetLastMaterial() const { return m_lastMaterial; }

private:
    int32_t m_recipeMaterialId = 0;
    STItemSlotRef m_lastMaterial;
    bool m_producing = false;
    int32_t m_refreshCount = 0;
};
