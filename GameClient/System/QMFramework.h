#pragma once
// The application object: owns the running engine and the main window and runs one engine frame per Run.
// Start-up creates it and calls Init with the window flags and size, SetupScene after the world exists;
// the frame loop calls Run once per turn; shutdown calls DeInit.
#include "Platform/Engine/VisCallback.h"
#include "Platform/Engine/VisionApp.h"

#include <cstdint>
#include <string>

namespace QMVideoFlag
{
constexpr uint32_t kFullScreen = 0x1;
constexpr uint32_t kVideoStep1 = 0x4;
constexpr uint32_t kVideoStep2 = 0x8;
constexpr uint32_t kVSync = 0x10;
constexpr uint32_t kBorderless = 0x20;
constexpr uint32_t kAlways = 0x100;
constexpr uint32_t kVideoStep3 = 0x400;
constexpr uint32_t kSkipDataDirectories = 0x800;
constexpr uint32_t kExtraByteSetting = 0x2000;
constexpr uint32_t kExtraValueSetting = 0x8000;
constexpr uint32_t kCheckFullScreenModes = 0x200000;
constexpr uint32_t kHeadless = 0x1000000;
} // namespace QMVideoFlag

class QMFramework : public VisionApp_cl, public IVisCallbackHandler_cl
{
public:
    QMFramework();
    ~QMFramework() override;

    bool Init(const char* title, uint32_t videoFlags, int32_t width, int32_t height, uint32_t engineFlags,
              int32_t threadsPlusOne);
    // One engine frame; false when the frame loop shall end. It decides whether the engine's frame updates the
    // scene, so the engine's own Run stays private.
    bool Run();
    void SetupScene(int32_t lightIndex);
    void DeInit();

    bool IsWideScreen() const { return m_bWideScreen != 0; }
    float GetFramesPerSecond() const { return m_fFramesPerSecond; }
    // Set while a performance holds the screen; the render set-up of a scene clears it.
    void SetPerformanceRendering(bool on) { m_bPerformanceRendering = on ? 1 : 0; }
    bool IsPerformanceRendering() const { return m_bPerformanceRendering != 0; }
    uint32_t GetVideoFlags() const { return m_uiVideoFlags; }

    // The main window's messages: its close ends crash reporting, since what follows is the way out.
    void OnHandleCallback(IVisCallbackDataObject_cl* data) override;

    // True when the adapter offers a mode with the wanted pixel count; otherwise the outputs name the last mode.
    static bool CheckFullscreenMode(int32_t width, int32_t height, int32_t& outWidth, int32_t& outHeight);

private:
    using VisionApp_cl::Run;
    void CountFrame();
    bool InitDataDirectories();

    int32_t m_iFrameRateTextX = 10;
    int32_t m_iFrameCount = 0;
    float m_fFrameSeconds = 0.0f;
    float m_fFramesPerSecond = 0.0f;
    std::string m_workingDirectory;
    uint8_t m_bInitialized = 0;
    uint8_t m_bWideScreen = 0;
    uint8_t m_bVisualDebugger = 0;
    uint8_t m_bPhysicsDebugDraw = 0;
    uint8_t m_bPhysicsThirdSwitch = 0;
    uint8_t m_bPerformanceRendering = 0;
    int32_t m_iShadowLightIndex = 1;
    uint32_t m_uiVideoFlags = 0;
};
