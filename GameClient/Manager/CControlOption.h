#pragma once
// The control options ("Control Option" of the common file): the camera mode, the evade and attack-direction
// switches, whether the pad drives the game and the camera inversion choice.
#include "GameClient/Manager/COptionBase.h"

class CControlOption : public COptionBase
{
public:
    void SetDefault() override;
    void Load(int32_t version, const std::string& file) override;
    void Save() override;
    bool IsChanged(const COptionBase* other) const override;
    void LoadDefault();
    // The option dialog's choice of a type: 0 "UseGamePad", 1 to 3 the switches inverted (0 on, 1 off),
    // 4 "UseCameraInversion"; 0 for another type.
    int32_t GetSelectIndex(int32_t type) const;

    bool operator==(const CControlOption&) const = default;

    // "Camera Mode" is written and never read: each start begins with 1.
    int32_t m_iCameraMode = 1;
    uint8_t m_byEvadeFromMoveKey = 0;
    uint8_t m_byCameraLookAtToAttack = 0;
    uint8_t m_byEvadeAfterDash = 0;
    // 0: the pad drives the game; 1: keyboard and mouse.
    int32_t m_iUseGamePad = 1;
    int32_t m_iUseCameraInversion = 1;
};
