#pragma once
// The game options ("Game Option" of the common file): what the HUD shows, the camera and UI switches, the
// receive filters, the mouse speed and the screenshot folder, format and key. The language index is the
// configuration's and is written to "General.ini".
#include <string>

#include "GameClient/Manager/COptionBase.h"

class CKeyOption;
class COptionManager;

class CGameOption : public COptionBase
{
public:
    // Key texts are read and written with the key names of `keyNames` (the process-wide option manager when
    // null).
    explicit CGameOption(const COptionManager* keyNames = nullptr);

    void SetDefault() override;
    void Load(int32_t version, const std::string& file) override;
    void Save() override;
    bool IsChanged(const COptionBase* other) const override;
    // The default game options file; with a key option, also its pad binding of the screenshot action from the
    // default key file.
    void LoadDefault(CKeyOption* keyOption = nullptr);
    // The option dialog's choices by type (switches inverted: 0 on, 1 off); 0 for another type.
    int32_t GetSelectIndex(int32_t type) const;
    // 0 "CameraSensitivity", 1 "UIScalePer", 2 "MouseSensitivity"; 0 for another type.
    int32_t GetSliderValue(int32_t type) const;
    // "MiniMapRotation" 1 turns the minimap with the camera; any other value keeps north up.
    bool IsMiniMapTurning() const { return m_iMiniMapRotation == 1; }

    bool operator==(const CGameOption&) const = default;

    // Until loaded or defaulted: -1 and 0 mark the values not loaded yet.
    int32_t m_iCharacterNameShow = -1;
    int32_t m_iLeagueNameShow = -1;
    int32_t m_iCharacterTitleShow = -1;
    int32_t m_iEchelonMarkShow = -1;
    int32_t m_iMonsterNameShow = -1;
    int32_t m_iMonsterHPShow = -1;
    uint8_t m_byNPCNameShow = 0;
    int32_t m_iChattingBubbleShow = -1;
    uint8_t m_byMyDamageInfoShow = 0;
    uint8_t m_byMyAttackInfoShow = 0;
    uint8_t m_byAllyDamageInfoShow = 0;
    uint8_t m_byAllyAttackInfoShow = 0;
    uint8_t m_byShowFPS = 0;
    int32_t m_iLanguageIndex = 0;
    uint8_t m_byAutoPickUp = 1;
    // The key name as the files hold it.
    uint8_t m_bySkillDitrctionCamera = 0;
    uint8_t m_byCameraShake = 0;
    int32_t m_iCameraSensitivity = 0;
    int32_t m_iUIScalePer = 0;
    int32_t m_iDropItemShow = -1;
    int32_t m_iAkashicModeChange = -1;
    int32_t m_iSkillNavigation = -1;
    uint8_t m_byCharacterStateDirection = 0;
    int32_t m_iMiniMapRotation = 1;
    int32_t m_iMouseSensitivity = 0;
    int32_t m_iWhisperMsgRecv = -1;
    int32_t m_iPersonalTradeRecv = -1;
    int32_t m_iPartyInviteRecv = -1;
    int32_t m_iLeagueInviteRecv = -1;
    uint8_t m_byFriendRequestRecv = 0;
    int32_t m_iMyInfoPublic = -1;
    std::string m_strScreenShotPath;
    int32_t m_iScreenshotExt = 0;
    int32_t m_iScreenShotKey = 127;

private:
    // Compares equal always: which names parse the texts is no option value.
    struct KeyNames
    {
        const COptionManager* manager = nullptr;
        bool operator==(const KeyNames&) const { return true; }
    };
    const COptionManager& GetKeyNames() const;
    KeyNames m_keyNames;
};
