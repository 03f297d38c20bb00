#include "tests/Support/CleanStartListener.h"

#include "GameClient/Network/CPacketParser.h"
#include "GameClient/System/CGeneral.h"
#include "GameClient/System/GameWorldManager.h"

namespace Testing
{
void CleanStartListener::OnTestStart(const ::testing::TestInfo&)
{
    CPacketParser& parser = CPacketParser::GetInstance();
    parser.SetInMaze(0);
    parser.SetCurrentMazeKind(0);
    parser.SetLastSkillSent(0);
    GameWorldManager::s_currentWorldKind = GameWorldManager::kDistrict;
    CGeneral::GetInstance()->m_iWorldReady = 1;
}
} // namespace Testing
