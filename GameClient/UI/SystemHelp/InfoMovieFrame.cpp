// The information movie of the game container, played into the movie's "movie_info" image.
#include "GameClient/UI/SystemHelp/InfoMovieFrame.h"

#include <string_view>

#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Widgets/VUserInterfaceMovie.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

namespace
{
constexpr const char* kInfoMovieImage = "movie_info";
constexpr int32_t kInfoMovieWidth = 400;
constexpr int32_t kInfoMovieHeight = 300;
constexpr size_t kInfoMovieNameBytes = 260;
} // namespace

InfoMovieFrame::InfoMovieFrame(InGamePanel_cl& panel) : m_panel(panel) {}

// Defined here, where VUserInterfaceMovie is a complete type, because the unique_ptr member needs
// that to delete the player.
InfoMovieFrame::~InfoMovieFrame() = default;

void InfoMovieFrame::Play(const char16_t* fileName)
{
    // The null test must come first, since building a string_view from a null pointer is
    // undefined.
    if (!fileName || std::u16string_view(fileName) == u"0") return;
    if (!m_player)
    {
        VScaleformMovieInstance* movie = m_panel.GetMovieInstance();
        if (!movie) return;
        m_player = std::make_unique<VUserInterfaceMovie>(movie);
    }
    char name[kInfoMovieNameBytes];
    WideToMultiByte(name, fileName);
    // When playing fails, m_shown and the frame's visibility stay as they were, while the player
    // just made is kept.
    if (!m_player->Play(kInfoMovieImage, name, kInfoMovieWidth, kInfoMovieHeight, false)) return;
    m_shown = true;
    m_panel.InvokeRoot("SetVisibleInfoMov", VScaleformValueArg{true});
}

void InfoMovieFrame::Stop()
{
    // Clearing the flag is what lets ReleaseEnded drop the player on the panel's next frame.
    m_shown = false;
    m_panel.InvokeRoot("SetVisibleInfoMov", VScaleformValueArg{false});
}

void InfoMovieFrame::OnVideoEnded()
{
    if (IsInGamePanelCurrent()) Stop();
}

void InfoMovieFrame::Release()
{
    if (!m_player) return;
    m_player->Stop();
    m_player.reset();
}

void InfoMovieFrame::ReleaseEnded()
{
    if (!m_shown) Release();
}

void InfoMovieFrame::Close()
{
    // Without a player there is nothing to hide, so a second Close sends no further call to the
    // movie.
    if (!m_player) return;
    Release();
    Stop();
}
