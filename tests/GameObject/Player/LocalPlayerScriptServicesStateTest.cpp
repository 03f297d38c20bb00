// The scripts' services on their own: the tutorial's list keeps each code it is given, twice when given twice,
// until it is emptied; a skill text that is not a decimal id is neither learned nor asked for.
#include "GameClient/GameObject/Player/LocalPlayerScriptServices.h"

#include <gtest/gtest.h>

TEST(LocalPlayerScriptServicesStateTest, TheTutorialListKeepsEachCodeInOrderUntilItIsEmptied)
{
    LocalPlayerScriptServices services;
    EXPECT_TRUE(services.GetTutorialActions().empty());
    services.AddTutorialActionSkill(15);
    services.AddTutorialActionSkill(4);
    services.AddTutorialActionSkill(15);
    EXPECT_EQ(services.GetTutorialActions(), (std::vector<uint8_t>{15, 4, 15}));
    services.ResetTutorialActionList();
    EXPECT_TRUE(services.GetTutorialActions().empty());
}

TEST(LocalPlayerScriptServicesStateTest, ASkillTextThatIsNoDecimalIdIsNeitherLearnedNorAskedFor)
{
    for (const char* text : {"", "abc", "12a"})
    {
        SCOPED_TRACE(text);
        EXPECT_FALSE(LocalPlayerScriptServices::LearnSkill(text));
        EXPECT_FALSE(LocalPlayerScriptServices::IsLearn(text));
    }
}
