#pragma once
// A player's look as values: the appearance ids of the character record (its own and the stored ones that
// replace them) with the record's variant, the value last applied for each kind, the eye texture, the socks and
// underwear items whose textures the body wears, and the remembered hair and body colour ids. The player loads
// the parts, textures and colours.
#include <array>
#include <cstdint>

class PlayerCustomize
{
public:
    // The kinds: hair style, hair colour, eyes, skin.
    static constexpr int32_t kKinds = 4;
    enum CustomizeKind : int32_t
    {
        kCustomizeHairStyle = 0,
        kCustomizeHairColour = 1,
        kCustomizeEyes = 2,
        kCustomizeSkin = 3
    };
    struct TextureItem
    {
        int32_t itemId = 0;
        int32_t index = 0;
        bool operator==(const TextureItem&) const = default;
    };

    // Appearance as the character record carries it: the player's own ids and the stored ones (0 for none).
    void SetAppearance(const std::array<int16_t, 4>& custom, const std::array<int16_t, 4>& customOverride);
    const std::array<int16_t, 4>& GetAppearance() const { return m_custom; }
    const std::array<int16_t, 4>& GetAppearanceOverride() const { return m_customOverride; }
    // The id the player shows for the kind: the stored one, or its own when none is stored; 0 outside the kinds.
    int16_t GetAppearanceInForce(int32_t kind) const;
    void SetAppearanceVariant(uint8_t variant) { m_appearanceVariant = variant; }
    uint8_t GetAppearanceVariant() const { return m_appearanceVariant; }
    // What an appearance id gives for the kind: hair style and eyes its character part, the colours its colour
    // id; 0 when it has none.
    static int32_t CustomizeValueOf(int32_t appearanceId, int32_t kind);

    // The value last applied for the kind (a character part or a colour id); 0 outside the kinds.
    int32_t GetApplied(int32_t kind) const;
    // Nothing outside the kinds.
    void SetApplied(int32_t kind, int32_t value);

    int32_t GetEyeTextureId() const { return m_eyeTextureId; }
    void SetEyeTextureId(int32_t partId) { m_eyeTextureId = partId; }
    // The items whose textures the body wears; an empty item for none.
    const TextureItem& GetSocks() const { return m_socks; }
    void SetSocks(const TextureItem& socks) { m_socks = socks; }
    const TextureItem& GetUnderwear() const { return m_underwear; }
    void SetUnderwear(const TextureItem& underwear) { m_underwear = underwear; }

    // The tb_Color ids last remembered for the body and the hair.
    int32_t GetBodyColour() const { return m_bodyColour; }
    void SetBodyColour(int32_t colourId) { m_bodyColour = colourId; }
    int32_t GetHairColour() const { return m_hairColour; }
    void SetHairColour(int32_t colourId) { m_hairColour = colourId; }

private:
    static bool IsKind(int32_t kind) { return kind >= 0 && kind < kKinds; }

    std::array<int16_t, 4> m_custom{};
    std::array<int16_t, 4> m_customOverride{};
    uint8_t m_appearanceVariant = 0;
    std::array<int32_t, 4> m_applied{};
    int32_t m_eyeTextureId = 0;
    TextureItem m_socks;
    TextureItem m_underwear;
    int32_t m_bodyColour = 0;
    int32_t m_hairColour = 0;
};
