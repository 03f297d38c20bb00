#pragma once
// Hands the league manager what it asks of the layers above it: the server clock, the league windows, the chat
// window, the message box and the invitation answers.
void InstallLeagueManagerServices();
