#pragma once
// The engine application: its configuration (window, video mode, engine flags), engine start and stop, and
// one engine frame per Run. A frame steps the player script (PlayerScript.h), processes the main window's
// messages and timers, advances the engine timer and raises the update and render callbacks; drawing itself
// is an effect. The engine's start starts the player script and its end stops it.
#include "Platform/Engine/VRefCounter.h"

#include <cstdint>
#include <string>

struct VVideoConfig
{
    bool m_bFullScreen = false;
    int32_t m_iXRes = 1024;
    int32_t m_iYRes = 768;
    bool m_bBorderlessWindow = false;
    bool m_bWaitVRetrace = false;
    // The refresh rate the last resolution change asked for (0: as the display likes).
    int32_t m_iRefreshRate = 0;
    // A four-step engine video setting (0..3).
    int32_t m_iVideoSetting = 0;
    bool m_bHeadless = false;
};

struct VisAppConfig
{
    VVideoConfig m_videoConfig;
    uint32_t m_iInitFlags = 0;
    int32_t m_iThreadCount = 0;
    bool m_bExtraByteSetting = false;
    int32_t m_iExtraValueSetting = 1;
    std::string m_windowTitle;
    uint32_t m_iWindowStyle = 0;
};

class IVisApp_cl : public VRefCounter
{
public:
    // Asks the application to end; the next frame reports it.
    void Quit() { m_bQuit = true; }
    bool WantsToQuit() const { return m_bQuit; }

private:
    bool m_bQuit = false;
};

class VisionApp_cl : public IVisApp_cl
{
public:
    explicit VisionApp_cl(const char* name = "") : m_name(name ? name : "") {}

    virtual bool InitEngine();
    virtual void DeInitEngine();
    virtual bool IsInitialized() const { return m_bEngineInitialized; }
    // One engine frame; `updateScene` runs the scene's update and think step. False once the application
    // wants to quit (the window was closed or Quit was called) or the engine is not running.
    virtual bool Run(bool updateScene);

    // The program has advanced the engine timer for the coming frame itself (a frame cap that measured the
    // frame's time): that frame keeps the timer's time difference instead of advancing the timer again, which
    // would leave the frame a difference of a few microseconds.
    void KeepTimerForNextFrame() { m_bKeepTimer = true; }

    uint64_t GetFrameCount() const { return m_frameCount; }
    uint64_t GetSceneUpdateCount() const { return m_sceneUpdateCount; }

    VisAppConfig m_appConfig;

private:
    std::string m_name;
    bool m_bEngineInitialized = false;
    bool m_bKeepTimer = false;
    uint64_t m_frameCount = 0;
    uint64_t m_sceneUpdateCount = 0;
};

namespace Vision
{
void SetApplication(VisionApp_cl* application);
VisionApp_cl* GetApplication();
// Begins a new world; a world that is up is torn down first (its world de-initialisation callback), as every
// scene load does.
void InitWorld();
// Tears the world down: the world de-initialisation callback, once; nothing while no world is up.
void DeInitWorld();
bool IsWorldInitialized();
// Ends the engine: the world goes, and with it everything registered on the engine's callbacks stops hearing;
// the entities still in the game are removed and released.
void Shutdown();
} // namespace Vision

namespace Vision::Video
{
// The size of the current video mode; 0 x 0 while the engine's video is not up.
int32_t GetXRes();
int32_t GetYRes();
// Changes the running engine's video mode to the size, in full screen or in a window (borderless or framed) at
// the refresh rate, telling the video callbacks before and after; a window is resized to hold the size as its
// client area (OS::GetClientRect), plus the frame unless borderless. The borderless switch itself stays
// VVideoConfig::m_bBorderlessWindow, which the caller sets. 1 when done; 0 while the engine is not running.
int32_t ChangeScreenResolution(int32_t width, int32_t height, bool fullScreen, int32_t refresh, bool borderless);
} // namespace Vision::Video

namespace Vision::Testing
{
// The next InitEngine fails (once).
void FailNextEngineInit();
// The next ChangeScreenResolution fails (once); and how many changes were asked for since the start.
void FailNextScreenResolutionChange();
int32_t GetScreenResolutionChangeCount();
}
