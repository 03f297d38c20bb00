/*
 * Builds the overhead plates' movie paths into one shared record. Until the choice is made the
 * getter returns its empty strings, so choose before reading.
 */
#include "GameClient/UI/InGame/OverheadDisplayMovieFiles.h"

namespace
{
OverheadDisplayMovieFiles g_files;
} // namespace

void ChooseOverheadDisplayMovieFiles(bool packed)
{
    const char* extension = packed ? ".gfx" : ".swf";
    g_files.character = VString("GUI\\HeadUpStat") + extension;
    g_files.speechBubble = VString("GUI\\speechbubble") + extension;
    g_files.portal = g_files.character;
    g_files.monster = VString("GUI\\targetmarker") + extension;
}

const OverheadDisplayMovieFiles& GetOverheadDisplayMovieFiles()
{
    return g_files;
}
