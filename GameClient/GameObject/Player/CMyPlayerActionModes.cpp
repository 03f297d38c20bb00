// The local player's special control modes, ended when a cut-scene takes the screen.
#include "GameClient/GameObject/Player/CMyPlayer.h"

// A cut-scene starts: the aim mode hands the camera and the pointer speed back, and a running skill ends.
void CMyPlayer::ClearActionModes()
{
    RestoreAimedSkill();
    CancelSkillAction();
}
