#pragma once
// The game plug-in's render-target service that pictures one character by itself. Headless, the picture is a
// blank, fully transparent PNG of a fixed size written with libpng, so that a folder that cannot be written
// fails as it would; tests read the paths saved (Platform/GamePlugin/Testing.h).

class CMover;

class VRenderTargetObjectManager
{
public:
    static constexpr int kPictureSize = 16;
    // The path as given, in Windows or Unix form. False when the file cannot be written.
    static bool SavePNGMover(const CMover& mover, const char* fileName);
};
