// What a damaging hit shows the local player: the critical-hit blur, and the evade prompt of the first fields,
// armed when the player is placed there and shown at the first damage; the think function's timers end both.
#include "GameClient/GameObject/Player/CMyPlayer.h"

#include "GameClient/GameObject/HitResult.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/UI/Help/TutorialDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"

#include <algorithm>
#include <array>

namespace
{
constexpr float kPromptArmed = -1.0f;
constexpr float kPromptSeconds = 5.0f;
constexpr float kCriticalBlurSeconds = 0.5f;
constexpr int32_t kEvadePrompt = 6;
constexpr int32_t kPromptMaxLevel = 10;
constexpr uint8_t kFieldMazeType = 0;
constexpr std::array<uint16_t, 4> kPromptMazes = {21211, 21221, 21231, 21241};

bool IsPromptMaze()
{
    if (GameWorldManager::s_currentWorldKind != GameWorldManager::kMaze) return false;
    const tb_Maze_Info* maze = GameWorldManager::GetInstance().GetMazeRow();
    return maze && maze->kind == kFieldMazeType &&
           std::find(kPromptMazes.begin(), kPromptMazes.end(), maze->id) != kPromptMazes.end();
}
} // namespace

// A low-level player in one of the first fields gets the evade prompt at its first damage: the prompt's
// timer is armed (-1) there and cleared (0) anywhere else.
void CMyPlayer::RefreshTutorialUI()
{
    m_fControlTutorialTime = GetLevel() <= kPromptMaxLevel && IsPromptMaze() ? kPromptArmed : 0.0f;
}

// A hit that did damage blurs the screen for half a second unless a blur shows already, and shows the armed evade
// prompt for 5 seconds; then the mover's own reaction.
void CMyPlayer::DamageReaction(HitResult& hit)
{
    VGamePlugInSceneManager& scene = VGamePlugInSceneManager::GetInstance();
    if (hit.nDamage > 0 && m_fCriticalBlurTime == 0.0f && scene.GetCriticalShotedBlurType() != 0)
    {
        m_fCriticalBlurTime = kCriticalBlurSeconds;
        scene.ShowCriticalShotedBlur(true, 1);
    }
    if (hit.nDamage > 0 && m_fControlTutorialTime == kPromptArmed)
    {
        m_fControlTutorialTime = kPromptSeconds;
        if (TutorialDialog_cl* tutorial = FindDialog<TutorialDialog_cl>()) tutorial->ShowControlTutorial(kEvadePrompt);
    }
    CMoverEx::DamageReaction(hit);
}
