/*
 * Turns readable source text into in-memory action data and, for a folder, into finished files.
 * ForEachLine splits the text and hands each Line to the lambda of one of three parsers, which
 * picks a branch by directive and adds to the caller's data. A trigger line belongs to the action
 * or entry added last, so line order matters. Errors grow on the way up: a helper says what is
 * wrong, ForEachLine adds the line number and BuildActionDataFolder the file name. After a failure
 * the data still holds what was read before it.
 */
#include "tools/ActionData/ActionDataSource.h"

#include "GameClient/Action/ActionTriggerFactory.h"
#include "Platform/Engine/VChunkFile.h"
#include "tools/ActionData/ActionDataFileWriter.h"
#include "tools/ActionData/TriggerFieldText.h"

#include <charconv>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

namespace
{
// One source line after splitting. A name=value word is in both lists: whole in words, cut in two
// in pairs.
struct Line
{
    std::string directive;
    std::vector<std::string> words;                         // the words after the directive
    std::vector<std::pair<std::string, std::string>> pairs; // those of them written name=value
};

// Splits a line into words; a double-quoted part keeps its blanks (the quotes go).
std::vector<std::string> Words(std::string_view line)
{
    std::vector<std::string> words;
    std::string word;
    bool quoted = false, inWord = false;
    for (char c : line)
    {
        if (c == '"')
        {
            quoted = !quoted;
            // Counts as the start of a word even with nothing between the quotes, so an empty
            // quoted part gives an empty word rather than none. Quotes may also open inside a
            // word, which keeps a name=value pair with blanks in one piece.
            inWord = true;
        }
        else if (!quoted && (c == ' ' || c == '\t' || c == '\r'))
        {
            // In a run of blanks inWord is already false, so no empty words arise. A carriage
            // return counts as a blank, so text with Windows line ends splits the same way.
            if (inWord)
                words.push_back(std::move(word));
            word.clear();
            inWord = false;
        }
        else
        {
            word += c;
            inWord = true;
        }
    }
    if (inWord)
        words.push_back(std::move(word));
    return words;
}

// Calls handle for every line that is not empty or a comment; stops at the first that it refuses.
bool ForEachLine(std::string_view text, std::string& error, const std::function<bool(const Line&, std::string&)>& handle)
{
    std::istringstream stream{std::string(text)};
    std::string raw;
    // Blank and comment lines are counted too, so the number in a message matches the line in the
    // source.
    for (int number = 1; std::getline(stream, raw); ++number)
    {
        std::vector<std::string> words = Words(raw);
        if (words.empty() || words.front().front() == '#')
            continue;
        Line line{words.front(), {words.begin() + 1, words.end()}, {}};
        for (const std::string& word : line.words)
        {
            // Cuts at the first equals sign: key=a=b gives the name key and the value a=b.
            const size_t equals = word.find('=');
            if (equals != std::string::npos)
                line.pairs.emplace_back(word.substr(0, equals), word.substr(equals + 1));
        }
        // Has to be fresh for each line: SetActionField takes an empty error as success, so
        // leftover text would make a good field fail.
        std::string why;
        if (!handle(line, why))
        {
            error = "line " + std::to_string(number) + ": " + why;
            return false;
        }
    }
    return true;
}

// The whole text has to be the number: reading 12 ends at the end of the stream, while 12x or a
// trailing blank does not. A number outside the range of an integer T also fails.
template <class T>
bool ParseNumber(const std::string& text, T& value)
{
    std::istringstream stream(text);
    return static_cast<bool>(stream >> value) && stream.eof();
}

bool ParseVersion(const Line& line, int16_t& version, std::string& error)
{
    // A version of 40000 is refused here as well, since it does not fit int16_t.
    if (line.words.size() != 1 || !ParseNumber(line.words[0], version))
    {
        error = "a version takes one number";
        return false;
    }
    return true;
}

// A trigger of the given kind with the line's fields set.
bool ParseTrigger(const Line& line, VSmartPtr<ActionTrigger>& held, std::string& error)
{
    // The kind has to come first because it decides which object is created, and the other pairs
    // are set on that object.
    if (line.pairs.empty() || line.pairs.front().first != "kind")
    {
        error = "a trigger starts with kind=";
        return false;
    }
    int32_t kind = -1;
    ParseNumber(line.pairs.front().second, kind);
    ActionTrigger* trigger = CreateActionTriggerOfKind(kind);
    if (!trigger)
    {
        error = "no trigger kind " + line.pairs.front().second;
        return false;
    }
    // The smart pointer takes its own reference, then Release gives up the one from creation,
    // which leaves held as the owner. In the other order the trigger could be destroyed before it
    // is held.
    held = trigger;
    trigger->Release();
    // Starts at 1 to pass over the kind. A field named twice is set twice, so the later value
    // stays.
    for (size_t i = 1; i < line.pairs.size(); ++i)
    {
        if (!SetTriggerField(*held, line.pairs[i].first, line.pairs[i].second, error))
            return false;
    }
    return true;
}

// Makes a setter from a pointer to a numeric member. T follows the member's type, so the range
// check in ParseNumber fits each field without further code.
template <class T>
std::function<bool(VAnimationInfo&, const std::string&)> Number(T VAnimationInfo::*member)
{
    return [member](VAnimationInfo& action, const std::string& text) { return ParseNumber(text, action.*member); };
}

// Looks the name up in a table built on the first call and runs its setter. The error must be
// empty on entry, because the result for a known field is read from it.
bool SetActionField(VAnimationInfo& action, const std::string& name, const std::string& value, std::string& error)
{
    static const std::vector<std::pair<std::string, std::function<bool(VAnimationInfo&, const std::string&)>>> kFields = {
        {"m_szName",
         [](VAnimationInfo& a, const std::string& text) {
             // Leaves room for the terminator: an array of N characters takes a name of at most N
             // - 1.
             if (text.size() >= sizeof a.m_szName)
                 return false;
             std::strncpy(a.m_szName, text.c_str(), sizeof a.m_szName - 1);
             return true;
         }},
        {"m_nActionKind", Number(&VAnimationInfo::m_nActionKind)},
        {"m_nParamA", Number(&VAnimationInfo::m_nParamA)},
        {"m_nActionId", Number(&VAnimationInfo::m_nActionId)},
        {"m_nParamB", Number(&VAnimationInfo::m_nParamB)},
        {"m_nParamC", Number(&VAnimationInfo::m_nParamC)},
        {"m_fParam", Number(&VAnimationInfo::m_fParam)},
        {"m_nParamE", Number(&VAnimationInfo::m_nParamE)},
        {"m_fDuration", Number(&VAnimationInfo::m_fDuration)},
        {"m_nParamF", Number(&VAnimationInfo::m_nParamF)},
    };
    for (const auto& [fieldName, set] : kFields)
    {
        if (fieldName == name)
        {
            if (!set(action, value))
                error = "not a value of " + name + ": " + value;
            return error.empty();
        }
    }
    error = "no action field " + name;
    return false;
}

bool ReadFile(const std::filesystem::path& path, std::string& text)
{
    // A file that does not open leaves the stream failed, which the return value reports. An empty
    // file leaves it good and gives empty text.
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    text = content.str();
    return static_cast<bool>(file);
}

bool EndsWith(const std::string& text, std::string_view ending)
{
    return text.size() >= ending.size() && text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}
} // namespace

// Several values lines add up to one list. The version line may stand anywhere, since the version
// is used when the data is written, after parsing.
bool ParseActionDataSource(std::string_view text, ActionDataFile& data, std::string& error)
{
    return ForEachLine(text, error, [&data](const Line& line, std::string& why) {
        if (line.directive == "version")
            return ParseVersion(line, data.version, why);
        if (line.directive == "values")
        {
            for (const std::string& word : line.words)
            {
                uint32_t value = 0;
                if (!ParseNumber(word, value))
                {
                    why = "not a value: " + word;
                    return false;
                }
                data.values.push_back(value);
            }
            return true;
        }
        if (line.directive == "action")
        {
            // Added before its fields are parsed, so a bad field leaves a partly filled action
            // behind; a caller that gets false should not use the data.
            VAnimationInfo& action = data.actions.emplace_back();
            for (const auto& [name, value] : line.pairs)
            {
                if (!SetActionField(action, name, value, why))
                    return false;
            }
            return true;
        }
        if (line.directive == "trigger")
        {
            if (data.actions.empty())
            {
                why = "a trigger before the first action";
                return false;
            }
            // Parsed into a local pointer first, so a trigger with a bad field never joins the
            // action.
            VSmartPtr<ActionTrigger> trigger;
            if (!ParseTrigger(line, trigger, why))
                return false;
            data.actions.back().m_aTriggers.push_back(std::move(trigger));
            return true;
        }
        why = "unknown directive " + line.directive;
        return false;
    });
}

bool ParseAkashicDataSource(std::string_view text, AkashicDataFile& data, std::string& error)
{
    return ForEachLine(text, error, [&data](const Line& line, std::string& why) {
        if (line.directive == "version")
            return ParseVersion(line, data.version, why);
        if (line.directive == "entry")
        {
            if (line.pairs.size() != 1 || line.pairs.front().first != "key")
            {
                why = "an entry takes key=";
                return false;
            }
            // The entry starts with an empty trigger list, which the trigger lines after it fill.
            data.entries.push_back({line.pairs.front().second, {}});
            return true;
        }
        if (line.directive == "trigger")
        {
            if (data.entries.empty())
            {
                why = "a trigger before the first entry";
                return false;
            }
            VSmartPtr<ActionTrigger> trigger;
            if (!ParseTrigger(line, trigger, why))
                return false;
            data.entries.back().triggers.push_back(std::move(trigger));
            return true;
        }
        why = "unknown directive " + line.directive;
        return false;
    });
}

bool ParseJumpDataSource(std::string_view text, JumpDataCurve& curve, std::string& error)
{
    return ForEachLine(text, error, [&curve](const Line& line, std::string& why) {
        // A name too long for m_szName fails this test and ends at the general message below, as
        // any misfit line does.
        if (line.directive == "curve" && line.words.size() == 1 && line.words[0].size() < sizeof curve.m_szName)
        {
            std::strncpy(curve.m_szName, line.words[0].c_str(), sizeof curve.m_szName - 1);
            return true;
        }
        // Keys are kept in the order written, without sorting, and a key is added only when both
        // numbers parse.
        JumpDataCurve::Key key;
        if (line.directive == "key" && line.words.size() == 2 && ParseNumber(line.words[0], key.x) &&
            ParseNumber(line.words[1], key.y))
        {
            curve.m_aKeys.push_back(key);
            return true;
        }
        why = "expected curve <name> or key <x> <y>";
        return false;
    });
}

// Files already saved stay in the output folder when a later source fails. The directory is walked
// in no fixed order, so which ones those are can vary.
bool BuildActionDataFolder(const std::string& sourceFolder, const std::string& outputFolder, std::string& error)
{
    std::error_code ignored;
    std::filesystem::create_directories(outputFolder, ignored);
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(sourceFolder, ignored))
    {
        const std::string sourceName = entry.path().filename().string();
        if (!EndsWith(sourceName, ".src"))
            continue;
        // Drops the four characters of the ending: Orc.adf.src becomes Orc.adf.
        const std::string name = sourceName.substr(0, sourceName.size() - 4);
        std::string text, why;
        if (!ReadFile(entry.path(), text))
        {
            error = sourceName + ": cannot be read";
            return false;
        }
        VChunkFile file;
        file.BeginWriting();
        bool parsed = false;
        // Has to be tested before the plain .adf ending, since Orc_Akashic.adf ends in both.
        if (EndsWith(name, "_Akashic.adf"))
        {
            AkashicDataFile data;
            parsed = ParseAkashicDataSource(text, data, why);
            WriteAkashicDataFile(file, data);
        }
        else if (EndsWith(name, ".adf"))
        {
            ActionDataFile data;
            parsed = ParseActionDataSource(text, data, why);
            WriteActionDataFile(file, data);
        }
        else if (EndsWith(name, ".jdf"))
        {
            JumpDataCurve curve;
            parsed = ParseJumpDataSource(text, curve, why);
            WriteJumpDataFile(file, curve);
        }
        else
            why = "not a source of .adf or .jdf";
        // The chunks are filled even when parsing failed, so this check must stay ahead of SaveAs
        // to keep a bad source from producing a file. An unknown ending also lands here, as parsed
        // is still false.
        if (!parsed)
        {
            error = sourceName + ": " + why;
            return false;
        }
        if (!file.SaveAs((std::filesystem::path(outputFolder) / name).string()))
        {
            error = name + ": cannot be written";
            return false;
        }
    }
    return true;
}
