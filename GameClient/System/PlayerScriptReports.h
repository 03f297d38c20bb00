#pragma once
// What the player script reads of the game: the current scene with the world it stands in, and the local
// player. The process spine registers them with the platform's script at start-up.
#include <optional>

#include "Platform/Engine/PlayerScript.h"

namespace PlayerScriptReports
{
PlayerScript::SceneReport ReportScene();
// None while there is no local player.
std::optional<PlayerScript::PlayerReport> ReportPlayer();
} // namespace PlayerScriptReports
