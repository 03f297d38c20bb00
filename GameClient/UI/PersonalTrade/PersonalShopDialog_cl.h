#pragma once
// Dialog type 35 of the in-game panel (movie "personalshop"): a player's personal shop. So far it keeps whose
// shop it shows, which the play scene reads when that player leaves sight. The window itself grows with its
// feature.
#include <cstdint>

#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"

class PersonalShopDialog_cl : public UIObjectOf<PersonalShopDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr int32_t kDialogType = 35;
    static constexpr const char* kClassName = "PersonalShopDialog_cl";

    // The object id of the player whose shop the window shows; 0 for none.
    uint32_t GetShopOwnerId() const { return m_shopOwnerId; }
    void SetShopOwnerId(uint32_t ownerId) { m_shopOwnerId = ownerId; }

private:
    uint32_t m_shopOwnerId = 0;
};
