// The local player's special control modes, ended when a cut-scene takes the screen.
#include "GameClient/GameObject/Player/CMyPlayer.h"

void CMyPlayer::ClearActionModes()
{
    RestoreAimedSkill();
    CancelSkillAction();
}
