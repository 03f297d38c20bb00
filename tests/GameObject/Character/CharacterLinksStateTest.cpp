// A character's links on their own: none at first; a carrier's release lets go only of the carrier linked, and the
// stall link is given up once; the weapon aims at the linked entity while its mode is on.
#include "GameClient/GameObject/Character/CharacterLinks.h"

#include <gtest/gtest.h>

// Sets, takes and clears the object ids a CharacterLinks holds, with kNoObjectID standing for no
// link. The carrier, the stall and the linked entity are separate ids, and the weapon mode is a
// number of its own beside them. No objects are created: the ids alone are enough.
TEST(CharacterLinksStateTest, ANewCharacterIsLinkedToNothing)
{
    const CharacterLinks links;
    EXPECT_EQ(links.GetCarrierID(), kNoObjectID);
    EXPECT_EQ(links.GetPersonalShopID(), kNoObjectID);
    EXPECT_FALSE(links.HasPersonalShop());
    EXPECT_EQ(links.GetLinkedEntityID(), kNoObjectID);
    EXPECT_FALSE(links.HasLinkedEntity());
    EXPECT_EQ(links.GetWeaponTargetMode(), 0);
    EXPECT_FALSE(links.IsWeaponAiming());
}

TEST(CharacterLinksStateTest, OnlyTheLinkedCarrierReleasesTheCharacter)
{
    struct Case
    {
        const char* name;
        uint32_t released;
        uint32_t expected;
    };
    // The release names the carrier that lets go. With 40 linked, a release from 41 changes
    // nothing, so a late release from a former carrier cannot undo a newer link.
    const Case kCases[] = {
        {"the carrier linked", 40u, kNoObjectID},
        {"another carrier", 41u, 40u},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        CharacterLinks links;
        links.SetCarrierID(40u);
        links.ReleaseCarrier(c.released);
        EXPECT_EQ(links.GetCarrierID(), c.expected);
    }
    CharacterLinks links;
    links.SetCarrierID(40u);
    // Unlike ReleaseCarrier, this drops the link whichever carrier holds it.
    links.ClearCarrier();
    EXPECT_EQ(links.GetCarrierID(), kNoObjectID);
}

TEST(CharacterLinksStateTest, TheStallLinkIsTakenOnce)
{
    CharacterLinks links;
    links.SetPersonalShopID(60u);
    EXPECT_TRUE(links.HasPersonalShop());
    // Returns the id and clears the link in one call, so a second take gets kNoObjectID.
    EXPECT_EQ(links.TakePersonalShop(), 60u);
    EXPECT_FALSE(links.HasPersonalShop());
    EXPECT_EQ(links.TakePersonalShop(), kNoObjectID);
    links.SetPersonalShopID(61u);
    links.ClearPersonalShop();
    EXPECT_EQ(links.GetPersonalShopID(), kNoObjectID);
}

TEST(CharacterLinksStateTest, TheWeaponAimsWhileItsModeIsNotZero)
{
    CharacterLinks links;
    links.SetLinkedEntityID(7u);
    EXPECT_TRUE(links.HasLinkedEntity());
    EXPECT_EQ(links.GetLinkedEntityID(), 7u);
    links.SetWeaponTargetMode(2);
    EXPECT_TRUE(links.IsWeaponAiming());
    // Aiming depends on the mode alone; the entity stays linked and would be aimed at again once a
    // mode is set.
    links.SetWeaponTargetMode(0);
    EXPECT_FALSE(links.IsWeaponAiming());
    EXPECT_EQ(links.GetLinkedEntityID(), 7u) << "the mode leaves the link";
}
