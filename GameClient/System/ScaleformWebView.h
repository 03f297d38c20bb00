#pragma once
// A web view shown inside a Flash clip of a dialog: the movie's image resource of the given name shows the
// web texture, and the mouse, wheel and keys of the focused view reach the page relative to the clip.
#include "GameClient/System/GameWebView.h"
#include "Platform/UIRuntime/VScaleformValue.h"

#include <string>

class VScaleformMovieInstance;

class ScaleformWebView : public GameWebView
{
public:
    // One wheel step of the page, in the library's scroll units.
    static constexpr int32_t kWheelStep = 25;

    ScaleformWebView(const VScaleformValue& clip, const std::string& imageName, int32_t id, int32_t x, int32_t y,
                     int32_t width, int32_t height);
    ~ScaleformWebView() override;

    // Whether the movies' cursor lies strictly inside the rectangle moved by the clip's position.
    bool IsMouseOver() const override;
    void HandleInput(uint32_t message, uintptr_t wParam, intptr_t lParam) override;

    const VScaleformValue& GetClip() const { return m_clip; }

private:
    void ShowTextureInMovie(const std::string& imageName);

    VScaleformValue m_clip;
    VSmartPtr<VScaleformMovieInstance> m_movie;
};
