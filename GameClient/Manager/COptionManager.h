#pragma once
// The option model: graphic, sound, game and key settings, and what the configuration object asks of them.
// It holds the screen and sound settings that start-up and the application object read; the option files and
// dialogs grow with the options features.
#include "GameClient/System/IGeneralOptionLink.h"

#include <cstdint>

class COptionManager : public IGeneralOptionLink
{
public:
    static COptionManager& GetInstance();

    void Init();
    // With `detected`, the preset first becomes the graphic option values; then every graphic setting goes to
    // the game plug-in and the desktop size is recorded.
    void ApplyGraphicPreset(int32_t preset, bool detected);

    // IGeneralOptionLink
    void BuildKeyActions() override {}
    void ReadCommonOptionFile() override {}
    void FindResolutionIndex(int32_t width, int32_t height) override;
    void SetScreenMode(int32_t screenMode) override { m_iScreenMode = screenMode; }
    GeneralGraphicSettings GetGraphicSettings() const override;
    void SetControlTestValues(bool, bool) override {}
    int32_t GetKeyCaptureKind() const override { return 0; }
    std::string GetScreenShotRoot() const override { return {}; }
    int32_t GetMouseSpeed() const override { return m_iMouseSpeed; }
    void ApplyMouseSpeed() override {}
    uint8_t GetGameOptionFlag() const override { return 0; }

    int32_t GetScreenMode() const { return m_iScreenMode; }
    int32_t GetWidth() const { return m_iWidth; }
    int32_t GetHeight() const { return m_iHeight; }
    int32_t GetResolutionIndex() const { return m_iResolutionIndex; }
    bool IsVSync() const { return m_byVSync != 0; }
    void SetVSync(bool on) { m_byVSync = on ? 1 : 0; }
    int32_t GetGraphicPreset() const { return m_iGraphicPreset; }
    bool IsSoundOn() const { return m_bySoundOn != 0; }
    int32_t GetMasterVolume() const { return m_iMasterVolume; }
    bool IsShowFPS() const { return m_byShowFPS != 0; }
    void SetShowFPS(bool on) { m_byShowFPS = on ? 1 : 0; }

private:
    int32_t m_iScreenMode = 0;
    int32_t m_iWidth = 1280;
    int32_t m_iHeight = 720;
    int32_t m_iResolutionIndex = -1;
    uint8_t m_byVSync = 0;
    int32_t m_iGraphicPreset = 0;
    uint8_t m_byAntiAliasing = 1;
    uint8_t m_bySoundOn = 1;
    int32_t m_iMasterVolume = 100;
    uint8_t m_byShowFPS = 0;
    int32_t m_iMouseSpeed = 10;
    int32_t m_iDesktopWidth = 0;
    int32_t m_iDesktopHeight = 0;
};
