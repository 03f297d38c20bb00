// A player's name plate on its own: the name's number only in the mazes that number their players, the display
// modes shared by every plate, and the league, titles, echelon and overhead entry kept as they are given.
#include "GameClient/GameObject/Player/PlayerNamePlate.h"

#include <gtest/gtest.h>

// Checks the plate as a plain store of what it is given, with no player or table behind it. The
// name text is built by a static function from the name, the number and whether numbers are in
// use; a number of 0 adds nothing even where they are. The display modes are static too, so they
// outlive a single plate and have to be put back by whoever changes them. All the rest belongs to
// one plate and is read back unchanged.
TEST(PlayerNamePlateStateTest, TheNameCarriesItsNumberOnlyWhereThePlayersAreNumbered)
{
    struct Case
    {
        int32_t number;
        bool numbered;
        std::u16string text;
    };
    const Case kCases[] = {{3, true, u"Rook (3)"}, {0, true, u"Rook"}, {3, false, u"Rook"}, {12, true, u"Rook (12)"}};
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(PlayerNamePlate::NameTagText(u"Rook", c.number, c.numbered), c.text);
    }
}

TEST(PlayerNamePlateStateTest, TheDisplayModesAreSharedByEveryPlate)
{
    PlayerNamePlate::SetNameTagModes({2, 1, 0});
    EXPECT_EQ(PlayerNamePlate::GetNameTagModes().league, 2);
    EXPECT_EQ(PlayerNamePlate::GetNameTagModes().title, 1);
    EXPECT_EQ(PlayerNamePlate::GetNameTagModes().echelon, 0);
    // An empty set of modes brings the zeros back, so that later tests do not start with 2 and 1.
    PlayerNamePlate::SetNameTagModes({});
    EXPECT_EQ(PlayerNamePlate::GetNameTagModes().league, 0);
}

TEST(PlayerNamePlateStateTest, TheLeagueTitlesEchelonAndOverheadEntryAreKeptAsGiven)
{
    PlayerNamePlate plate;
    EXPECT_EQ(plate.GetLeagueId(), 0);
    EXPECT_EQ(plate.GetEchelon(), 0);
    EXPECT_EQ(plate.GetHeadUpFlag(), 0);
    EXPECT_EQ(plate.GetNameTag().relation, 1) << "a plate not yet built shows a stranger";
    plate.SetLeague(12, u"Oaks", {u"sun.png", u"field.png"});
    plate.SetTitles(7001, 7002);
    plate.SetEchelon(3);
    plate.SetNameNumber(4);
    plate.SetHeadUpFlag(1);
    plate.SetHeadUpValues(5, 6);
    plate.SetHeadUpGauges(0.25f, 0.5f);
    EXPECT_EQ(plate.GetLeagueId(), 12);
    EXPECT_EQ(plate.GetLeagueName(), u"Oaks");
    EXPECT_EQ(plate.GetLeagueMarks(), (std::array<std::u16string, 2>{u"sun.png", u"field.png"}));
    EXPECT_EQ(plate.GetTitleId(), 7001);
    EXPECT_EQ(plate.GetSecondTitle(), 7002);
    EXPECT_EQ(plate.GetEchelon(), 3);
    EXPECT_EQ(plate.GetNameNumber(), 4);
    EXPECT_EQ(plate.GetHeadUpFlag(), 1);
    EXPECT_EQ(plate.GetHeadUpValues(), (std::array<int32_t, 2>{5, 6}));
    EXPECT_EQ(plate.GetHeadUpGauges(), (std::array<float, 2>{0.25f, 0.5f}));
    // The tag is replaced as a whole, so a field left out here takes the tag's own default and not
    // the plate's former value.
    PlayerNamePlate::NameTag tag;
    tag.name = u"Rook";
    tag.relation = 2;
    plate.SetNameTag(tag);
    EXPECT_EQ(plate.GetNameTag().name, u"Rook");
    EXPECT_EQ(plate.GetNameTag().relation, 2);
}

TEST(PlayerNamePlateStateTest, TheEchelonsValueIsKeptAsTheRecordGivesIt)
{
    PlayerNamePlate plate;
    EXPECT_EQ(plate.GetEchelonValue(), 0);
    // A negative value shows that the number is signed and is not clamped to 0.
    plate.SetEchelonValue(-7);
    EXPECT_EQ(plate.GetEchelonValue(), -7);
}
