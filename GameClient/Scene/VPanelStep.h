#pragma once
// The steps of the login screens; each step shows at most one out-game panel.
#include <cstdint>

enum VPanelStep : int32_t
{
    VPanelStep_None = 0,
    VPanelStep_Intro = 1,
    VPanelStep_TestClient = 2,
    VPanelStep_Login = 3,
    VPanelStep_ServerSelect = 4,
    VPanelStep_CharacterSelect = 5,
    VPanelStep_ClassSelect = 6,
    VPanelStep_ClassConfirm = 7,
    VPanelStep_Custormizing = 8,
    VPanelStep_End = 9,
};
