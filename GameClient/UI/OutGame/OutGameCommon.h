#pragma once
// What the out-game screens share: ending the application after a fatal condition or a confirmed exit, the
// exit confirmation box, the movies' UI-sound call and the OK caption of their boxes.
#include <cstdint>
#include <string>

class VOnExternalInterfaceCall;

// Logs the line at level 0 and asks the engine application to quit.
void QuitOutGame(const char* logLine);
// Pop-up 49003 (box 49003); its button 0 quits with the log line.
void OpenExitConfirmation(const char* logLine);
// "UISoundCall" (sound name, kind): plays the button sound; other argument counts do nothing.
void PlayUISoundCall(const VOnExternalInterfaceCall& call);
// UI string 1, or `fallback` when that row is missing.
std::u16string OkCaption(const char16_t* fallback = u"Ok");
