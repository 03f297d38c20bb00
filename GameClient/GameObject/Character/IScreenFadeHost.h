#pragma once
// What a character's messages ask of the script helper, which sits above the characters: the screen fades of
// the play scene, with their log lines and the scene script's hook at their end. The script module installs
// the helper when it opens; until then a fade message does nothing.
class VColorRef;

class IScreenFadeHost
{
public:
    enum Fade : int
    {
        kFadeOutAndIn,
        kFadeIn,
        kFadeOut,
    };

    virtual ~IScreenFadeHost() = default;
    virtual void DoScreenFadeInOut(float time, const VColorRef& color, bool keep) = 0;
    virtual void DoScreenFadeIn(float time, const VColorRef& color, bool keep) = 0;
    virtual void DoScreenFadeOut(float time, const VColorRef& color, bool keep) = 0;

    static void Install(IScreenFadeHost* host);
    static IScreenFadeHost* Get();
};
