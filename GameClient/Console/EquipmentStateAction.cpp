/*
 * Logs the items the local player wears, then the equipment's texture names and hair colour, then
 * the body mesh. Without a character it stops after one "none" line; a character without an
 * equipment object gets the body line alone.
 */
#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/Console/EquipmentStateAction.h"

#include "GameClient/GameObject/Player/CPlayer.h"
#include "Platform/Engine/VDynamicMesh.h"
#include "Platform/GamePlugin/CAttachItem.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/CEquipItem.h"

bool EquipmentStateAction::Do(const VArgList&)
{
    CDebugLog& log = *CDebugLog::GetInstance();
    const CPlayer* character = LocalPlayerView::Player();
    if (!character)
    {
        log.ShowLog(0, "EquipmentState>> none");
        return true;
    }
    if (const CEquipItem* equip = character->GetEquip())
        for (uint8_t slot = 0; slot < CEquipItem::kSlotCount; ++slot)
        {
            // This test has to come first: the next line dereferences the slot's item without a
            // check.
            if (!equip->IsEquip(slot)) continue;
            const CItem& item = *equip->GetEquipItem(slot);
            // The entity may be absent or of another class; the line then has entity(0), an empty
            // bone and alpha 0.00, while the model path still comes from the item. entity(0)
            // beside a bone name means an attached entity without a mesh.
            const auto* entity = dynamic_cast<const CAttachItem*>(item.GetEntity());
            log.ShowLog(0, "EquipmentState>> slot(%d) item(%u) model(%s) entity(%d) bone(%s) visible(%d) alpha(%.2f)",
                        slot, item.GetID(), item.GetModelPath().c_str(), entity && entity->HasMesh() ? 1 : 0,
                        entity ? entity->GetBoneName().c_str() : "", item.GetVisible() ? 1 : 0,
                        entity ? entity->GetAlpha() : 0.0f);
        }
    if (const CEquipItem* equip = character->GetEquip())
    {
        const CEquipItem::Colour& hair = equip->GetHairColors()[0];
        // Underwear texture 1 is logged as the lower part and 0 as the upper, so the indices run
        // against the order of the line.
        log.ShowLog(0, "EquipmentState>> textures socks(%s) lower(%s) upper(%s) age(%s) hair(%.2f,%.2f,%.2f)",
                    equip->GetSocksTexture().c_str(), equip->GetUnderwearTexture(1).c_str(),
                    equip->GetUnderwearTexture(0).c_str(), character->GetMaterialTexture("MT_AGE", 0).c_str(),
                    hair[0], hair[1], hair[2]);
    }
    const VDynamicMesh* body = character->GetMesh();
    log.ShowLog(0, "EquipmentState>> body(%s) alpha(%.2f)", body ? body->GetFilename() : "", character->GetAlpha());
    return true;
}
