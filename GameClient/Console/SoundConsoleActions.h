#pragma once
// The developer's console commands of sound: "SoundList" switches the list of playing events that the sound
// system draws every frame; "BSoundVolume", "EventSoundVolume" and "OperationSoundVolume" set the sound options'
// background-music, master and effect percent (not saved). The music that plays takes its percent at once;
// other sounds take the options when they next start. A volume command without its number fails and changes
// nothing.
class VModule;

namespace SoundConsoleActions
{
// Registers the four commands with the module, once.
void Register(VModule& module);
} // namespace SoundConsoleActions
