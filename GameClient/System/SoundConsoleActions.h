#pragma once
// The developer's console commands of sound: "SoundList" switches the list of playing events that the sound
// system draws every frame; "BSoundVolume" takes a percent for the background music, which the music that plays
// takes at once. A volume command without its number fails and changes nothing.
class VModule;

namespace SoundConsoleActions
{
// Registers the four commands with the module, once.
void Register(VModule& module);
} // namespace SoundConsoleActions
