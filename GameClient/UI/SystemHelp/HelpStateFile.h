#pragma once
// The help state files of the user-data folder: a file named after a character or an account, whose name the
// server or the player gave.
#include <string>

namespace HelpStateFile
{
// The data root's "UserData/<owner><suffix>". The owner becomes one harmless file-name part (separators, the
// drive colon and control characters give way; dots stay, glued to the suffix), and the result is checked to lie
// in the folder; empty when it would not.
std::string PathFor(const std::string& owner, const char* suffix);
// An INI section name made of a name: "]" and line breaks would end the section header early.
std::string SectionFor(const std::string& name);
} // namespace HelpStateFile
