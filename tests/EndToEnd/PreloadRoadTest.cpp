// The preloading of a newly loaded world on the offline road of the shipped program: the monster the Warrior's
// action data calls is preloaded with the Warrior's class, its body's model handed to the background loader as an
// entity job under its part id and the effect of its particle definitions loaded.
#include "tests/EndToEnd/SampleClient.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
TEST(PreloadRoadTest, TheMonsterTheClassCallsIsPreloadedWithItsModelAndItsParticles)
{
    Testing::SampleClient client;
    client.WriteGeneralIni(Testing::kOfflineIni);
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/preload.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);
    EXPECT_TRUE(Testing::Contains(
        result, "PreloadState>> summon(171) model(Character/Monster/MarshImp.model) job(4) effects(1/1)"))
        << "the marsh imp's body part 4 and its one spark";
}
} // namespace
