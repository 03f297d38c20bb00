// A player's look on its own: the stored appearance that replaces the player's own id only where it is not 0,
// the applied values kept per kind with the kinds outside ignored, the texture items and colours kept as set, and
// what an appearance row gives each kind.
#include "GameClient/GameObject/Player/PlayerCustomize.h"

#include "GameClient/Table/TableRecords.h"
#include "tests/Support/CharacterTables.h"

#include <gtest/gtest.h>

TEST(PlayerCustomizeStateTest, TheStoredAppearanceReplacesThePlayersOwnOnlyWhereItIsNotZero)
{
    PlayerCustomize look;
    // The first four values are the player's own look and the second four the stored one, in which
    // 0 means that the own value stays.
    look.SetAppearance({11, 12, 13, 14}, {0, 22, 0, 24});
    EXPECT_EQ(look.GetAppearance(), (std::array<int16_t, 4>{11, 12, 13, 14}));
    EXPECT_EQ(look.GetAppearanceOverride(), (std::array<int16_t, 4>{0, 22, 0, 24}));
    struct Case
    {
        int32_t kind;
        int16_t inForce;
    };
    // Kind 0 has a stored 0 and keeps its own 11, while kind 1 has a stored 22 that wins over 12.
    // Kinds -1 and 4 lie outside the four and give 0.
    const Case kCases[] = {{0, 11}, {1, 22}, {2, 13}, {3, 24}, {-1, 0}, {4, 0}};
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(look.GetAppearanceInForce(c.kind), c.inForce);
    }
    look.SetAppearanceVariant(3);
    EXPECT_EQ(look.GetAppearanceVariant(), 3);
}

TEST(PlayerCustomizeStateTest, AnAppliedValueIsKeptPerKindAndAKindOutsideTheFourIsIgnored)
{
    PlayerCustomize look;
    // The values 100 to 103 differ by kind, so a value written to the wrong place would show.
    for (int32_t kind = 0; kind < PlayerCustomize::kKinds; ++kind)
        look.SetApplied(kind, 100 + kind);
    // The loop that follows also proves that these two calls did not spill into the first or last
    // kind.
    look.SetApplied(-1, 7);
    look.SetApplied(4, 7);
    for (int32_t kind = 0; kind < PlayerCustomize::kKinds; ++kind)
        EXPECT_EQ(look.GetApplied(kind), 100 + kind);
    EXPECT_EQ(look.GetApplied(-1), 0);
    EXPECT_EQ(look.GetApplied(4), 0);
}

TEST(PlayerCustomizeStateTest, TheBodysTextureItemsAndColoursAreKeptAsSet)
{
    PlayerCustomize look;
    // A default item stands for nothing worn. Setting it again further down is how socks are taken
    // off.
    EXPECT_EQ(look.GetSocks(), PlayerCustomize::TextureItem{});
    EXPECT_EQ(look.GetUnderwear(), PlayerCustomize::TextureItem{});
    look.SetSocks({5001, 0});
    look.SetUnderwear({5002, 2});
    look.SetEyeTextureId(31);
    look.SetBodyColour(41);
    look.SetHairColour(42);
    EXPECT_EQ(look.GetSocks(), (PlayerCustomize::TextureItem{5001, 0}));
    EXPECT_EQ(look.GetUnderwear(), (PlayerCustomize::TextureItem{5002, 2}));
    EXPECT_EQ(look.GetEyeTextureId(), 31);
    EXPECT_EQ(look.GetBodyColour(), 41);
    EXPECT_EQ(look.GetHairColour(), 42);
    look.SetSocks({});
    EXPECT_EQ(look.GetSocks(), PlayerCustomize::TextureItem{}) << "socks taken off";
}

TEST(PlayerCustomizeStateTest, AnAppearanceGivesTheStylesItsPartAndTheColoursItsColour)
{
    Testing::CharacterTableRows rows;
    tb_Character_Parts hair;
    hair.id = 305;
    rows.characterParts = {hair};
    // Row 40 names a part that exists, while row 41 names part 999, which has no row.
    rows.appearances = {{.id = 40, .partsId = 305, .colorId = 9}, {.id = 41, .partsId = 999, .colorId = 0}};
    // CustomizeValueOf is static and is handed no table, so the rows must be installed, and this
    // object kept alive, while the cases run.
    const Testing::CharacterTables tables{rows};
    struct Case
    {
        int32_t appearanceId;
        int32_t kind;
        int32_t value;
    };
    // Row 40 gives its part 305 to the hair style and the eyes, and its colour 9 to the hair
    // colour and the skin. The result is 0 when the part has no row (41), when the appearance has
    // none (42) and for appearance 0.
    const Case kCases[] = {{40, PlayerCustomize::kCustomizeHairStyle, 305}, {40, PlayerCustomize::kCustomizeEyes, 305},
                           {40, PlayerCustomize::kCustomizeHairColour, 9},  {40, PlayerCustomize::kCustomizeSkin, 9},
                           {41, PlayerCustomize::kCustomizeHairStyle, 0},   {42, PlayerCustomize::kCustomizeSkin, 0},
                           {0, PlayerCustomize::kCustomizeHairStyle, 0}};
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(testing::Message() << c.appearanceId << "/" << c.kind);
        EXPECT_EQ(PlayerCustomize::CustomizeValueOf(c.appearanceId, c.kind), c.value);
    }
}
