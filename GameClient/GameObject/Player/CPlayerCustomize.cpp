// A player's chosen look and the body textures that items change without models: hair style, hair colour,
// eyes and skin by appearance id; socks, lower and upper underwear; and the age cover that hides the skin
// textures for accounts below fifteen.
#include "GameClient/GameObject/Player/CPlayer.h"

#include "GameClient/Core/CGeneral.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "Platform/Engine/VisBaseEntity_cl.h"
#include "Platform/GamePlugin/CEquipItem.h"
#include "Platform/OS/TextConvert.h"

namespace
{
constexpr const char* kSockMaterial = "MT_SOCK";
constexpr const char* kAgeMaterial = "MT_AGE";
constexpr const char* kUnderMaterial = "MT_UNDER";
constexpr const char* kTopMaterial = "MT_TOP";
constexpr const char* kAgeCover = "Textures\\AgeTextures.dds";
constexpr const char* kNoSocks = "Textures\\AlphaBlack.dds";
constexpr uint8_t kUnderwearKind = 16;
constexpr uint8_t kBasePartFive = 5;
// ChangeSocks starts from this colour, so it holds when socks are taken off and for sock items
// without a colour row.
const CEquipItem::Colour kDefaultSocksColour{0.0f, 0.0f, 0.0f, 1.0f};

bool IsAdult()
{
    // An age equal to the limit already counts as adult; only a lower one gets the cover.
    return CGeneral::GetInstance()->m_iAccountAge >= PlayerEquipment::kAdultAge;
}

std::string TextureOf(const std::u16string& name)
{
    // An empty name comes back as ".dds", not as an empty string, so the sock and underwear code
    // tests a second model name before it calls this.
    return OS::Utf16ToUtf8(name) + ".dds";
}

const tb_item_model* ModelOfItem(uint32_t itemId)
{
    const tb_Item* row = GameTableManager::GetInstance()->GetItem(itemId);
    return row ? GameTableManager::GetInstance()->FindItemModel(row->Item_Model_ID) : nullptr;
}

// The model of the index-th part (1..5) of the item's sub-model set.
const tb_item_model* ModelOfSetPart(uint32_t itemId, int32_t index)
{
    const tb_Item* row = GameTableManager::GetInstance()->GetItem(itemId);
    const tb_Item_SubModel* set = row ? GameTableManager::GetInstance()->FindItemSubModel(row->subModelId) : nullptr;
    // The index counts from 1: index 1 reads partItemIds[0], and with five parts index 6 gives
    // null, as does 0. An item without a set gives null too.
    if (!set || index < 1 || index > static_cast<int32_t>(set->partItemIds.size())) return nullptr;
    return ModelOfItem(set->partItemIds[static_cast<size_t>(index - 1)]);
}

void SetTexture(VisBaseEntity_cl* entity, const char* material, const std::string& texture, int32_t slot)
{
    if (entity) entity->SetMaterialTexture(material, slot, texture);
}

// Both entities of an item (its own and its second one).
void SetItemTexture(const CItem* item, const char* material, const std::string& texture, int32_t slot)
{
    if (!item || !item->IsValid()) return;
    SetTexture(item->GetEntity(), material, texture, slot);
    SetTexture(item->GetSecondEntity(), material, texture, slot);
}

void SetAgeCover(VisBaseEntity_cl* entity)
{
    SetTexture(entity, kAgeMaterial, kAgeCover, 0);
    SetTexture(entity, kAgeMaterial, kAgeCover, 1);
}

void SetItemAgeCover(const CItem* item)
{
    SetItemTexture(item, kAgeMaterial, kAgeCover, 0);
    SetItemTexture(item, kAgeMaterial, kAgeCover, 1);
}
} // namespace

// ---- customisation ----

// Applies an appearance id of the kind (hair style, hair colour, eyes, skin); an id without a row, or 0,
// falls back to the player's base id of the kind; nothing when that gives nothing either.
void CPlayer::ChangeCustomize(int32_t value, int32_t kind)
{
    // The range check must come first: the kind indexes the appearance array below, and the
    // switch's default takes whatever is left as skin.
    if (kind < PlayerCustomize::kCustomizeHairStyle || kind > PlayerCustomize::kCustomizeSkin) return;
    int32_t applied = PlayerCustomize::CustomizeValueOf(value, kind);
    if (applied == 0)
        applied = PlayerCustomize::CustomizeValueOf(m_customize.GetAppearance()[static_cast<size_t>(kind)], kind);
    // The costume previews take the hair off with a hair style of 0 when the player has no base hair to return to.
    if (applied == 0 && value == 0 && kind == PlayerCustomize::kCustomizeHairStyle)
        ChangePartsBaseEquip(0, PlayerEquipment::kHairBasePart, PlayerEquipment::kHairSlot);
    if (applied == 0) return;
    m_customize.SetApplied(kind, applied);
    switch (kind)
    {
    case PlayerCustomize::kCustomizeHairStyle:
        ApplyHairStyle(applied);
        break;
    case PlayerCustomize::kCustomizeHairColour:
        ChangeHairColor(applied, 1);
        break;
    case PlayerCustomize::kCustomizeEyes:
        ChangeEyeTexture(applied);
        break;
    default:
        ChangeBodyColor(applied);
        break;
    }
}

// Puts the base hair part on first and hides it after, because the entity to hide is the one the
// part holds once the swap is done.
void CPlayer::ApplyHairStyle(int32_t partId)
{
    ChangePartsBaseEquip(partId, PlayerEquipment::kHairBasePart, PlayerEquipment::kHairSlot);
    // A hair costume keeps the base hair hidden.
    if (GetEquip() && GetEquip()->IsEquip(PlayerEquipment::kHairSlot))
        if (VisBaseEntity_cl* hair = GetEquip()->GetBaseEquipItem(PlayerEquipment::kHairBasePart)->GetEntity())
            hair->SetVisibleBitmask(0);
}

bool CPlayer::ChangeEyeTexture(int32_t partId)
{
    // Without a row nothing changes here: the eye id and the texture are set together or not at
    // all.
    const tb_Character_Parts* row = GameTableManager::GetInstance()->FindCharacterParts(static_cast<uint16_t>(partId));
    if (!row) return false;
    m_customize.SetEyeTextureId(partId);
    CreateEquip().ChangeEyeTexture(OS::Utf16ToUtf8(row->textureName) + ".DDS");
    return true;
}

// ---- socks ----

// Socks and underwear items put textures on the body; 0 takes them off.
void CPlayer::ChangeSocks(int32_t itemId, int32_t index)
{
    std::string texture;
    std::string second;
    CEquipItem::Colour colour = kDefaultSocksColour;
    if (itemId > 0)
    {
        const tb_item_model* model = index == 0 ? ModelOfItem(static_cast<uint32_t>(itemId))
                                                : ModelOfSetPart(static_cast<uint32_t>(itemId), index);
        if (model)
        {
            m_customize.SetSocks({itemId, index});
            texture = TextureOf(model->modelName);
            // Only the whole item (index 0) brings a second texture, and a name of a single
            // character counts as none.
            if (index == 0 && model->secondModelName.size() > 1) second = TextureOf(model->secondModelName);
        }
        // The colour row has the item's own id as its key and is read whether or not a model was
        // found. Components 3 to 6 become colour 0 to 3, scaled from 0..255 to 0..1: a component
        // of 51 gives 0.2.
        if (const tb_Color* row = GameTableManager::GetInstance()->FindColor(static_cast<uint32_t>(itemId)))
            for (size_t i = 0; i < 4; ++i)
                colour[i] = static_cast<float>(row->components[3 + i]) / 255.0f;
    }
    else
    {
        m_customize.SetSocks({});
        texture = kNoSocks;
    }
    CEquipItem& equip = CreateEquip();
    equip.ChangeSocks(texture, colour);
    // An adult's body shows the sock texture through the age material as well; a younger account
    // gets the cover there and in place of the second texture.
    if (IsAdult())
    {
        equip.ChangeSocksEtc(second);
        SetTexture(this, kAgeMaterial, texture, 0);
    }
    else
    {
        equip.ChangeSocksEtc(kAgeCover);
        SetAgeCover(this);
    }
    SetTexture(this, kSockMaterial, texture, 0);
}

// Puts the sock texture that CEquipItem keeps back on the player and on the base and equipped
// items, without touching the recorded sock item or the colour.
void CPlayer::ReapplySocksTextures()
{
    CEquipItem& equip = CreateEquip();
    const std::string& socks = equip.GetSocksTexture();
    SetTexture(this, kSockMaterial, socks, 0);
    if (IsAdult())
        SetTexture(this, kAgeMaterial, socks, 0);
    else
    {
        equip.ChangeSocksEtc(kAgeCover);
        SetAgeCover(this);
    }
    // For the items in the body slot and the body-linked slot: besides the socks they get the age
    // material, so the choice by age made for the player is repeated on them. The base parts and
    // the linked gear below take the sock material alone.
    const auto body = [&](const CItem* item)
    {
        if (!item || !item->IsValid()) return;
        SetItemTexture(item, kSockMaterial, socks, 0);
        if (IsAdult())
            SetItemTexture(item, kAgeMaterial, socks, 0);
        else
            SetItemAgeCover(item);
    };
    SetItemTexture(equip.GetBaseEquipItem(PlayerEquipment::kBodyBasePart), kSockMaterial, socks, 0);
    body(equip.GetEquipItem(CharacterEquipmentModels::kBodySlot));
    SetItemTexture(equip.GetBaseEquipItem(PlayerEquipment::kLowerBasePart), kSockMaterial, socks, 0);
    body(equip.GetEquipItem(PlayerEquipment::kBodyLinkedSlot));
    SetItemTexture(equip.GetBaseEquipItem(kBasePartFive), kSockMaterial, socks, 0);
    SetItemTexture(equip.GetEquipItem(PlayerEquipment::kLinkedGearSlot), kSockMaterial, socks, 0);
}

// ---- underwear ----

void CPlayer::ChangeUnderwear(int32_t itemId, int32_t index)
{
    std::string lower;
    std::string upper;
    if (itemId > 0)
    {
        const tb_Item* row = GameTableManager::GetInstance()->GetItem(static_cast<uint32_t>(itemId));
        const tb_Item_Classify* classify =
            row ? GameTableManager::GetInstance()->FindItemClassify(row->Item_Classify) : nullptr;
        // An item classified as another kind is turned away before anything is recorded. An item
        // without a classify row gets past this test.
        if (classify && classify->itemType != kUnderwearKind) return;
        m_customize.SetUnderwear({itemId, index});
        if (index == 0)
        {
            // The whole item dresses both halves: its model names the lower texture, its second
            // model the upper one. A second name that starts with '0' stands for none.
            if (const tb_item_model* model = ModelOfItem(static_cast<uint32_t>(itemId)))
            {
                lower = TextureOf(model->modelName);
                if (!model->secondModelName.empty() && model->secondModelName[0] != u'0')
                    upper = TextureOf(model->secondModelName);
            }
        }
        else if (const tb_item_model* part = ModelOfSetPart(static_cast<uint32_t>(itemId), index))
            upper = TextureOf(part->modelName);
    }
    else
    {
        m_customize.SetUnderwear({});
        // Underwear is written to slot 1 of these materials and slot 0 is left alone, so copying
        // slot 0 over slot 1 takes the underwear off.
        lower = GetMaterialTexture(kUnderMaterial, 0);
        upper = GetMaterialTexture(kTopMaterial, 0);
    }
    CEquipItem& equip = CreateEquip();
    // A set part (index 1 and up) changes the upper texture alone; the lower one stays as it was.
    if (index == 0)
    {
        if (IsAdult())
            equip.ChangeUnderwear(lower, 1);
        else
        {
            // CEquipItem is handed the cover instead of the lower texture, though the player's own
            // under material still gets the real one below.
            equip.ChangeUnderwear(kAgeCover, 1);
            SetAgeCover(this);
        }
        SetTexture(this, kUnderMaterial, lower, 1);
    }
    equip.ChangeUnderwear(upper, 0);
    SetTexture(this, kTopMaterial, upper, 1);
}

// Repeats the textures held by CEquipItem on the player and the items, the lower (1) and the upper
// (0) each on its own: an empty lower one is skipped and the upper still handled.
void CPlayer::ReapplyUnderwearTextures()
{
    CEquipItem& equip = CreateEquip();
    const bool adult = IsAdult();
    if (!adult) equip.ChangeSocksEtc(kAgeCover);
    const std::string& lower = equip.GetUnderwearTexture(1);
    if (!lower.empty())
    {
        SetTexture(this, kUnderMaterial, lower, 1);
        if (!adult) SetAgeCover(this);
        // The casts give the braced list the single element type it needs; null or invalid items
        // are skipped inside the helpers.
        for (const CItem* item : {static_cast<const CItem*>(equip.GetBaseEquipItem(PlayerEquipment::kLowerBasePart)),
                                  static_cast<const CItem*>(equip.GetEquipItem(PlayerEquipment::kBodyLinkedSlot)),
                                  static_cast<const CItem*>(equip.GetEquipItem(CharacterEquipmentModels::kBodySlot))})
        {
            SetItemTexture(item, kUnderMaterial, lower, 1);
            if (!adult) SetItemAgeCover(item);
        }
    }
    const std::string& upper = equip.GetUnderwearTexture(0);
    if (upper.empty()) return;
    SetTexture(this, kTopMaterial, upper, 1);
    SetItemTexture(equip.GetBaseEquipItem(PlayerEquipment::kBodyBasePart), kTopMaterial, upper, 1);
    SetItemTexture(equip.GetEquipItem(CharacterEquipmentModels::kBodySlot), kTopMaterial, upper, 1);
}
