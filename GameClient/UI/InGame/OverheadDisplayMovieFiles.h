#pragma once
// The movie files of the overhead plates (the displays above characters, speech bubbles, portals and
// monsters), chosen once from the packed-data switch when the configuration is in and kept until the end.
#include "Platform/Engine/VString.h"

struct OverheadDisplayMovieFiles
{
    VString character;    // CharacterHeadUpDisplay
    VString speechBubble; // SpeechBubbleHeadUpDisplay
    VString portal;       // PortalHeadUpDisplay, the same movie as the character plate
    VString monster;      // MonsterHeadUpDisplay, the target marker
};

// Packed data load the ".gfx" movies, loose data the ".swf" ones.
void ChooseOverheadDisplayMovieFiles(bool packed);
const OverheadDisplayMovieFiles& GetOverheadDisplayMovieFiles();
