// A character's special options in the play scene: each entry sets the option at its index, an index outside the
// option array leaves every option as it was, and a character that is not in the scene changes nothing.
#include "GameClient/Network/Records/CharacterRecords.h"
#include "tests/Scene/DeliverReceived.h"
#include "tests/Scene/PlaySceneFixture.h"

#include <gtest/gtest.h>

namespace
{
using Testing::Payload;

constexpr int32_t kFirstOptionCode = 100; // the option of index i answers to code 100 + i

class PlaySceneProfileMessagesTest : public Testing::PlaySceneFixture
{
protected:
    STSpecialOptionList Options(uint32_t characterId, int16_t index, float value) const
    {
        STSpecialOptionList list;
        list.characterId = static_cast<int32_t>(characterId);
        list.entries.push_back({index, value});
        return list;
    }
    std::vector<float> AllOptions() const
    {
        std::vector<float> values;
        for (int32_t i = 0; i < 55; ++i) values.push_back(player->GetAbilityValue(kFirstOptionCode + i));
        return values;
    }
};

TEST_F(PlaySceneProfileMessagesTest, AnOptionIsSetOnlyAtAnIndexOfTheArray)
{
    struct Case
    {
        const char* name;
        int16_t index;
        bool set;
    };
    const Case cases[] = {
        {"the first index", 0, true}, {"the last index", 54, true}, {"just past the array", 55, false},
        {"an option code, not an index", 100, false}, {"a negative index", -1, false},
    };
    float value = 1.5f;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        value += 1.0f;
        const std::vector<float> before = AllOptions();
        Payload(3, 71, Options(player->GetObjectId(), c.index, value)).Deliver();
        std::vector<float> expected = before;
        if (c.set) expected[static_cast<size_t>(c.index)] = value;
        EXPECT_EQ(AllOptions(), expected);
    }
}

TEST_F(PlaySceneProfileMessagesTest, ACharacterOutsideTheSceneChangesNothing)
{
    const std::vector<float> before = AllOptions();
    Payload(3, 71, Options(player->GetObjectId() + 777, 3, 9.0f)).Deliver();
    EXPECT_EQ(AllOptions(), before);
}
} // namespace
