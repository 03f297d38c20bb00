#include "tests/Support/CleanStartListener.h"

#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/VDamageVisualizer.h"
#include "GameClient/Manager/CMyRoomMgr.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Manager/CPartyMatchingManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/System/CGameServerTimeManager.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/Table/OpenClassBits.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/SystemHelp/CLoadingTipManager.h"
#include "Platform/Engine/InputTesting.h"
#include "Platform/Engine/VisContextCamera.h"
#include "Platform/Engine/VisError.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Engine/VisMessage.h"
#include "Platform/Engine/VisRenderContext.h"
#include "Platform/Engine/VisShaders_cl.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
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

// The matching's lists and countdowns as before any matching; a waiting a test left running ends without its
// system line, which would go to that test's chat.
void ForgetPartyMatching()
{
    CPartyMatchingManager& matching = CPartyMatchingManager::GetInstance();
    matching.ClearAwaitingFlag();
    matching.Reset();
    matching.ClearMatchedMembers();
}

// A loading or play scene locks the render loops while it builds its world; one a test left locked draws nothing
// for the tests after it (the overhead plates, the previews). The lock logs its change, so only a held one is let go.
void UnlockRenderLoops()
{
    VGamePlugInSceneManager::GetInstance().SetRenderLoopLock(false);
    if (GetRenderLoopLock() != 0) UIManager::GetInstance().SetRenderLoopLock(0);
}

VisContextCamera_cl& MainViewCamera()
{
    return *VisRenderContext_cl::GetMainRenderContext()->GetCamera();
}
} // namespace

CleanStartListener::CleanStartListener()
    : m_graphicSettings(SystemOption::GetInstance()), m_cameraPosition(MainViewCamera().GetPosition()),
      m_cameraRotation(MainViewCamera().GetRotationMatrix())
{
    m_startState.Save();
}

void CleanStartListener::OnTestStart(const ::testing::TestInfo&)
{
    m_startState.Restore();
    // No key is held and no pad connected, and the option manager, which remembers whether a pad was, knows it: a
    // pad an earlier test connected would otherwise be told lost at the next test's first check.
    Vision::Testing::ResetInput();
    COptionManager::GetInstance().CheckGamePadConnection();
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
    // Texts a test printed without rendering a frame would show in the next test's first frame.
    Vision::Message = VisMessage_cl{};
    // A scene finds its camera among the entities by its key: one an earlier test left would be taken for it.
    CLogicCamera_cl::RemoveMainCamera();
    Vision::Game.RemoveAllEntities();
    // A scene's activation loads the damage display's glyphs again on top of those a scene left active loaded.
    VDamageVisualizer::GetInstance().DeInit();
    // A test that narrows the view distance would keep the next one's effects and entities from being made.
    SystemOption::GetInstance() = m_graphicSettings;
    // Effects farther than the view distance from the main camera are not made.
    MainViewCamera().SetPosition(m_cameraPosition);
    MainViewCamera().SetRotationMatrix(m_cameraRotation);
    // A matching a test entered keeps its matched players, and the next wait window to arrive lists them first.
    ForgetPartyMatching();
    // The wait after a room-entry request is a time of the engine's timer, which the next test sets back: it would
    // refuse that test's requests.
    CMyRoomMgr::GetInstance().Reset();
    // A loading scene keys the tips to the world it loads, and a later loading screen would look for that world's.
    CLoadingTipManager& tips = CLoadingTipManager::GetInstance();
    tips.Release();
    tips.SetCurrentKey(0);
    // A start-up turns the engine's reports off for the process.
    Vision::Error.SetReportStatus(true);
    // The server's clock is known once the server tells it; one a test set would date the next test's periods,
    // stages and cool-downs.
    CGameServerTimeManager::GetInstance().Reset();
    UnlockRenderLoops();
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
