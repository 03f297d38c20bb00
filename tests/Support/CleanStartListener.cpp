#include "tests/Support/CleanStartListener.h"

#include "GameClient/Core/CGeneral.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/Table/OpenClassBits.h"
#include "GameClient/Text/UIText.h"
#include "Platform/Engine/VisShaders_cl.h"
#include "Platform/OS/Testing.h"
#include "Platform/UIRuntime/Testing.h"
#include "tests/Support/SampleMovies.h"

namespace Testing
{
namespace
{
// The clocks run as the system's and no sleep a held clock took is left to read.
void LetClocksGo()
{
    OS::Testing::UseSystemClocks();
    OS::Testing::TakeSleptMicroseconds();
}
} // namespace

void CleanStartListener::OnTestStart(const ::testing::TestInfo&)
{
    CPacketParser& parser = CPacketParser::GetInstance();
    parser.SetInMaze(0);
    parser.SetCurrentMazeKind(0);
    parser.SetLastSkillSent(0);
    GameWorldManager::s_currentWorldKind = GameWorldManager::kDistrict;
    CGeneral::GetInstance()->m_iWorldReady = 1;
    SetTextCodePage(kDefaultTextCodePage);
    CGeneral::SetOpenClassSource(&CollectOpenClassBits);
    // A library stays loaded under its path, and tests write libraries of one path with other effects.
    Vision::Shaders.UnloadAll();
    LetClocksGo();
}

// Every test that loads movies, on a fixture or not, is held to the movies the program ships; the fixtures check
// and reset before they restore the managers, which leaves nothing here to report twice.
void CleanStartListener::OnTestEnd(const ::testing::TestInfo&)
{
    ExpectNoMissingMovieNames();
    ExpectShippedMoviesDescribed();
    UIRuntime::Testing::Reset();
    LetClocksGo();
}
} // namespace Testing
