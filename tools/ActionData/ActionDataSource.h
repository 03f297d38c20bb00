#pragma once
// Readable sources of the action data, one directive per line ('#' starts a comment line):
//   version 244                       the file version (".adf" and "_Akashic.adf")
//   values 1 2 3                      the action file's value list
//   action m_szName=Attack01 m_fDuration=1.2 ...   an action and its fields (VAnimationInfo names)
//   entry key=Attack01                a record-card entry
//   trigger kind=3 m_fStart=0.2 ...   a trigger of the last action or entry, its fields by name
//   curve JumpLine                    a curve file's name, then its keys: key 0.0 0.0
// A value with blanks is written in double quotes. A source named "<name>.src" becomes the file "<name>":
// "_Akashic.adf" a record-card file, ".adf" an action file, ".jdf" a curve file.
#include <string>
#include <string_view>

struct ActionDataFile;
struct AkashicDataFile;
struct JumpDataCurve;

// False with a message naming the line when a line does not fit.
bool ParseActionDataSource(std::string_view text, ActionDataFile& data, std::string& error);
bool ParseAkashicDataSource(std::string_view text, AkashicDataFile& data, std::string& error);
bool ParseJumpDataSource(std::string_view text, JumpDataCurve& curve, std::string& error);

// Turns every source of the folder into its file in the output folder; false with a message at the first fault.
bool BuildActionDataFolder(const std::string& sourceFolder, const std::string& outputFolder, std::string& error);
