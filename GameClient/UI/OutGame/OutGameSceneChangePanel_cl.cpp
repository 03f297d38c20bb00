/*
 * Plays the covering and uncovering effects between two out-game screens. Starting loads the movie
 * and asks for the cover; ending asks the same movie to uncover. Each request clears its own
 * finished flag, and the movie's callback sets it again, so a caller starts an effect and then
 * polls the flag.
 */
#include "GameClient/UI/OutGame/OutGameSceneChangePanel_cl.h"

#include "Platform/UIRuntime/VScaleformMovieInstance.h"

const MovieCallbackRows<OutGameSceneChangePanel_cl> OutGameSceneChangePanel_cl::kCallbacks = {
    MovieCallback<OutGameSceneChangePanel_cl>::Load("onLoadOutGameSceneChange"),
    {"onFinishedStartEffect", MovieCallback<OutGameSceneChangePanel_cl>::kAnyArgs,
     &OutGameSceneChangePanel_cl::OnFinishedStartEffect},
    {"onFinishedEndEffect", MovieCallback<OutGameSceneChangePanel_cl>::kAnyArgs,
     &OutGameSceneChangePanel_cl::OnFinishedEndEffect},
};

OutGameSceneChangePanel_cl::OutGameSceneChangePanel_cl(const std::string& movieFileName)
    : UIObjectOf(movieFileName)
{
    SetPanelType(kPanelType);
}

void OutGameSceneChangePanel_cl::Initialize()
{
    QuillmarshPanelBase_cl::Initialize();
    SetViewScaleMode(kViewScaleExactFit);
    SetRootClipName("OutGameSceneChangePanel");
}

void OutGameSceneChangePanel_cl::OnActivate()
{
    LoadScaleformMovie();
    if (VScaleformMovieInstance* movie = GetMovieInstance())
    {
        SetMovieDepth(kLayer);
        movie->SetHandleInput(false);
    }
}

void OutGameSceneChangePanel_cl::StartEffect()
{
    // Cleared before the movie is asked, so that the end of an earlier run is not taken for this
    // one.
    m_startFinished = false;
    OnActivate();
    SetSceneChange(kStartEffect);
}

void OutGameSceneChangePanel_cl::EndEffect()
{
    // Ending does not load the movie; it relies on the one that starting loaded.
    m_endFinished = false;
    SetSceneChange(kEndEffect);
}

void OutGameSceneChangePanel_cl::SetSceneChange(int32_t kind)
{
    if (kind == -1) return;
    InvokeRoot("SetSceneChange", VScaleformValueArg{kind});
}
