// The panel's information movie (a small video inside the container movie) and what the panel does when any
// video starts or ends: a video covering the screen hides the in-game UI and the scene's glow while it plays.
#include "GameClient/UI/InGame/InGamePanel_cl.h"

#include "GameClient/System/VGameVideoDataObject_cl.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/Widgets/VUserInterfaceMovie.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

namespace
{
constexpr const char* kInfoMovieImage = "movie_info";
constexpr int32_t kInfoMovieWidth = 400;
constexpr int32_t kInfoMovieHeight = 300;
constexpr size_t kInfoMovieNameBytes = 260;
} // namespace

void InGamePanel_cl::PlayInfoMovie(const char16_t* fileName)
{
    if (!fileName || std::u16string_view(fileName) == u"0") return;
    if (!m_infoMovie)
    {
        VScaleformMovieInstance* movie = GetMovieInstance();
        if (!movie) return;
        m_infoMovie = std::make_unique<VUserInterfaceMovie>(movie);
    }
    char name[kInfoMovieNameBytes];
    WideToMultiByte(name, fileName);
    if (!m_infoMovie->Play(kInfoMovieImage, name, kInfoMovieWidth, kInfoMovieHeight, false)) return;
    m_infoMovieShown = true;
    InvokeRoot("SetVisibleInfoMov", VScaleformValueArg{true});
}

void InGamePanel_cl::StopInfoMovie()
{
    m_infoMovieShown = false;
    InvokeRoot("SetVisibleInfoMov", VScaleformValueArg{false});
}

void InGamePanel_cl::ReleaseInfoMovie()
{
    if (!m_infoMovie) return;
    m_infoMovie->Stop();
    m_infoMovie.reset();
}

void InGamePanel_cl::ReleaseEndedInfoMovie()
{
    if (!m_infoMovieShown) ReleaseInfoMovie();
}

void InGamePanel_cl::OnVideoEvent(const VGameVideoDataObject_cl& video)
{
    if (video.m_iKind == VGameVideoDataObject_cl::kStarted && video.m_bFullScreen)
    {
        if (IsInGamePanelCurrent()) HideInGameUIForCutScene(true);
        VGamePlugInSceneManager::GetInstance().SetVisibleFakeHDR(false);
    }
    else if (video.m_iKind == VGameVideoDataObject_cl::kEnded)
    {
        if (IsInGamePanelCurrent()) StopInfoMovie();
        if (!video.m_bFullScreen) return;
        if (IsInGamePanelCurrent()) HideInGameUIForCutScene(false);
        VGamePlugInSceneManager::GetInstance().SetVisibleFakeHDR(true);
    }
}
