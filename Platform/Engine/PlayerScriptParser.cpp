/*
 * Turns the text of a player script into a list of PlayerCommand records, or into one error with
 * its line number. ParseText cuts the text into lines and hands them to ParseCommand, which looks
 * the command's name up in kCommands, splits the rest into words and checks their number. The
 * reader function of the row found then converts the words into the record's fields. A reader that
 * meets a word it cannot use returns false and leaves a reason, which travels back up to Fail.
 * Fail empties the list, so a caller gets the whole script or nothing of it.
 */
#include "Platform/Engine/PlayerScriptParser.h"

#include "Platform/Engine/VisInput.h"
#include "Platform/OS/PathResolve.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <utility>

namespace
{
using Kind = PlayerCommand::Kind;

// One argument with the marks of how it was written. The text alone cannot tell "7" in quotes from
// a bare 7, and ReadClickArgument makes a text of the first and a number of the second.
struct Word
{
    std::string text;
    // Set by a quote outside brackets, wherever it stands in the word: ab"c d" becomes the text
    // abc d with this mark.
    bool quoted = false;
    // An array or object written in brackets ("[1, 2]", "{id: \"7\"}"), kept as written, quotes and all.
    bool bracketed = false;
};
using Words = std::vector<Word>;

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view TrimBlanks(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string Quote(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

std::string ToUpper(std::string_view text)
{
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    return upper;
}

// Splits at blanks; a double quote opens or closes a part in which blanks belong to the word, and so does a word
// that opens with a bracket ('[' or '{') up to the bracket that closes it.
bool SplitWords(std::string_view text, Words& words, std::string& reason)
{
    Word word;
    bool inWord = false;
    bool inQuote = false;
    int32_t depth = 0;
    for (const char c : text)
    {
        // A bracket opens a group at the start of a word or inside a group. In list[0] the word
        // has already begun, so both brackets stay plain characters.
        const bool opens = !inQuote && (c == '[' || c == '{') && (depth > 0 || !inWord);
        if (c == '"')
        {
            // A quote starts a word even when nothing stands inside it, so "" counts as an
            // argument with an empty text.
            inQuote = !inQuote;
            inWord = true;
            // Inside brackets the quotes stay in the text, because BracketReader needs them to
            // tell a text from a number; outside they are dropped.
            if (depth > 0)
                word.text += c;
            else
                word.quoted = true;
        }
        else if (opens || (!inQuote && depth > 0 && (c == ']' || c == '}')))
        {
            // One counter serves both kinds of bracket, so "[1}" counts as closed here; for a
            // click, BracketReader::ReadList refuses the wrong partner.
            depth += opens ? 1 : -1;
            word.text += c;
            word.bracketed = true;
            inWord = true;
        }
        else if (IsBlank(c) && !inQuote && depth == 0)
        {
            // The exchange leaves a fresh Word behind, so the marks of this word do not leak into
            // the next one.
            if (inWord) words.push_back(std::exchange(word, Word{}));
            inWord = false;
        }
        else
        {
            word.text += c;
            inWord = true;
        }
    }
    // With both still open, as in ["a, the quote is the one reported.
    if (inQuote || depth > 0)
    {
        reason = inQuote ? "unterminated quote" : "unterminated bracket";
        return false;
    }
    // The last word has no blank after it to finish it in the loop.
    if (inWord) words.push_back(std::move(word));
    return true;
}

// The first word of `text` (up to a blank) and what follows it.
std::string_view TakeWord(std::string_view& text)
{
    // Trimming first makes a rest of blanks give an empty word, which ParseCommand reads as "no
    // second word".
    text = TrimBlanks(text);
    const auto end = std::find_if(text.begin(), text.end(), IsBlank);
    const std::string_view word(text.data(), static_cast<size_t>(end - text.begin()));
    text.remove_prefix(word.size());
    return word;
}

// Digits with at most one point inside, optionally after a minus sign: "42", "-1", "0.5".
bool IsDecimal(std::string_view text, bool allowMinus)
{
    if (allowMinus && !text.empty() && text.front() == '-') text.remove_prefix(1);
    const size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    const auto digits = [](std::string_view part)
    { return std::all_of(part.begin(), part.end(), [](unsigned char c) { return std::isdigit(c); }); };
    // A point needs digits on both sides: "1." has an empty fraction and ".5" an empty whole part.
    // A second point, as in "1.2.3", lands in the fraction "2.3" and fails the digit test.
    const bool fractionOk = point == std::string_view::npos || (!fraction.empty() && digits(fraction));
    return !whole.empty() && digits(whole) && fractionOk;
}

// IsDecimal goes first because from_chars by itself accepts "1e5" and "inf" and stops without an
// error in the middle of "12abc". Once the form is checked, the error code is left to catch a
// value outside the range of a double.
bool ReadNumber(std::string_view text, bool allowMinus, double& value)
{
    if (!IsDecimal(text, allowMinus)) return false;
    return std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc();
}

// No minus is allowed, so a wait or a limit is zero or more seconds.
bool ReadSeconds(const Word& word, double& seconds, std::string& reason)
{
    if (ReadNumber(word.text, false, seconds)) return true;
    reason = "bad number " + Quote(word.text);
    return false;
}

// The number means a keyboard key or a mouse button depending on mouseButton, so the two have to
// travel together.
struct NamedKey
{
    const char* name;
    int32_t key;
    bool mouseButton;
};

// The names are in capitals because FindKey compares them exactly and ReadKey raises the script's
// word first. SHIFT, CTRL and ALT stand for the left key of the pair.
constexpr NamedKey kNamedKeys[] = {
    {"ESCAPE", VGLK::kEscape, false},
    {"ENTER", VGLK::kEnter, false},
    {"SPACE", VGLK::kSpace, false},
    {"TAB", VGLK::kTab, false},
    {"BACKSPACE", VGLK::kBackspace, false},
    {"UP", VGLK::kUp, false},
    {"DOWN", VGLK::kDown, false},
    {"LEFT", VGLK::kLeft, false},
    {"RIGHT", VGLK::kRight, false},
    {"SHIFT", VGLK::kLeftShift, false},
    {"CTRL", VGLK::kLeftCtrl, false},
    {"ALT", VGLK::kLeftAlt, false},
    {"MOUSE_LEFT", VMouseButton::kLeft, true},
    {"MOUSE_RIGHT", VMouseButton::kRight, true},
    {"MOUSE_MIDDLE", VMouseButton::kMiddle, true},
};
constexpr int32_t kFunctionKeyCount = 12;

// A letter or a digit is its own key number; F1 to F12 follow one another.
bool FindKey(const std::string& name, int32_t& key, bool& mouseButton)
{
    // Set here because the branches for letters, digits and function keys below do not touch it.
    mouseButton = false;
    for (const NamedKey& row : kNamedKeys)
    {
        if (name != row.name) continue;
        key = row.key;
        mouseButton = row.mouseButton;
        return true;
    }
    // ReadKey has raised the name already, so "w" arrives as "W" and gives 87, the code of the
    // capital.
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0])))
    {
        key = name[0];
        return true;
    }
    int32_t number = 0;
    const char* digits = name.data() + 1;
    const char* end = name.data() + name.size();
    // The size is tested first, so a short name is not indexed beyond its end. The test for '0'
    // refuses "F05", and the whole remainder must be digits, so "F1x" fails below.
    if (name.size() < 2 || name[0] != 'F' || name[1] == '0') return false;
    const auto read = std::from_chars(digits, end, number);
    if (read.ec != std::errc() || read.ptr != end || number < 1 || number > kFunctionKeyCount) return false;
    // F1 is the base itself: "F5" gives kF1 + 4.
    key = VGLK::kF1 + number - 1;
    return true;
}

// Serves press, release and tap. args[0] exists because their rows ask for exactly one argument,
// and the error quotes the key as the script wrote it.
bool ReadKey(const Words& args, std::string_view, PlayerCommand& command, std::string& reason)
{
    if (FindKey(ToUpper(args[0].text), command.key, command.mouseButton)) return true;
    reason = "unknown key " + Quote(args[0].text);
    return false;
}

// A number, true or false (any case); nothing for another word.
std::optional<VScaleformValue> ReadPlainValue(std::string_view text)
{
    double number = 0.0;
    if (OS::EqualsIgnoreCase(text, "true") || OS::EqualsIgnoreCase(text, "false"))
        return VScaleformValue(OS::EqualsIgnoreCase(text, "true"));
    // A word such as yes is neither a number nor true or false and gives nothing, so the caller
    // reports it instead of passing it on as text.
    if (ReadNumber(text, true, number)) return VScaleformValue(number);
    return std::nullopt;
}

// The arguments written in brackets: "[ARG, ...]" an array, "{NAME: ARG, ...}" an object, each ARG a number,
// true, false, "text" or brackets again. Reads from the front of `text` and leaves what follows.
class BracketReader
{
public:
    // The reader keeps a view, not a copy, so the word's text has to outlive it.
    explicit BracketReader(std::string_view text) : m_text(text) {}

    // What follows the value must be blank: "[1]2" reaches this point as one word, reads as an
    // array and is then refused for the 2 left over.
    bool ReadAll(ScaleformScriptArg& arg)
    {
        if (!Read(arg)) return false;
        SkipBlanks();
        return m_text.empty();
    }

private:
    // Reads one value and calls ReadList for a nested one. Both advance the same m_text, so the
    // outer level goes on where the inner one stopped.
    bool Read(ScaleformScriptArg& arg)
    {
        SkipBlanks();
        if (Take('[')) return ReadList(']', arg, false);
        if (Take('{')) return ReadList('}', arg, true);
        if (Take('"'))
        {
            // The text runs to the next quote and has no escapes, so it can hold commas and
            // brackets but no quote.
            const size_t end = m_text.find('"');
            if (end == std::string_view::npos) return false;
            arg = ScaleformScriptArg(std::string(m_text.substr(0, end)));
            m_text.remove_prefix(end + 1);
            return true;
        }
        // The stop characters stay unread for ReadList: from "1]" this takes "1" and leaves the
        // bracket. In "[1,]" the word after the comma is empty, which is no value, so the list is
        // refused.
        const std::optional<VScaleformValue> plain = ReadPlainValue(TakeUntil(",]}:"));
        if (plain) arg = ScaleformScriptArg(*plain);
        return plain.has_value();
    }

    // The opening bracket has been taken by Read. Arrays and objects share the loop; an array's
    // members get empty names, which are dropped at the end.
    bool ReadList(char close, ScaleformScriptArg& arg, bool named)
    {
        std::vector<std::pair<std::string, ScaleformScriptArg>> members;
        SkipBlanks();
        // The loop below demands at least one element, so "[]" and "{}" are settled here and give
        // an empty array or object.
        if (!Take(close))
        {
            do
            {
                std::string name;
                if (named)
                {
                    SkipBlanks();
                    name = std::string(TakeUntil(":,]}"));
                    // The colon must follow the name directly: in "{id : 7}" the name ends at the
                    // blank and the object is refused.
                    if (name.empty() || !Take(':')) return false;
                }
                ScaleformScriptArg element{VScaleformValue()};
                if (!Read(element)) return false;
                members.emplace_back(std::move(name), std::move(element));
                SkipBlanks();
            } while (Take(','));
            // Neither a comma nor the right bracket followed the last element, as in "[1 2]" or
            // "[1}".
            if (!Take(close)) return false;
        }
        if (named)
            arg = ObjectArg(std::move(members));
        else
        {
            std::vector<ScaleformScriptArg> elements;
            for (auto& member : members)
                elements.push_back(std::move(member.second));
            arg = ArrayArg(std::move(elements));
        }
        return true;
    }

    void SkipBlanks()
    {
        while (!m_text.empty() && IsBlank(m_text.front()))
            m_text.remove_prefix(1);
    }
    // Takes the character away only on a match, so callers can try one after another without
    // losing input.
    bool Take(char c)
    {
        if (m_text.empty() || m_text.front() != c) return false;
        m_text.remove_prefix(1);
        return true;
    }
    // The word up to a blank or one of `stops`.
    std::string_view TakeUntil(std::string_view stops)
    {
        size_t end = 0;
        while (end < m_text.size() && !IsBlank(m_text[end]) && stops.find(m_text[end]) == std::string_view::npos)
            ++end;
        const std::string_view word = m_text.substr(0, end);
        m_text.remove_prefix(end);
        return word;
    }

    std::string_view m_text;
};

bool ReadClickArgument(const Word& word, std::vector<ScaleformScriptArg>& args, std::string& reason)
{
    ScaleformScriptArg arg{VScaleformValue()};
    bool read = true;
    // How the word is written decides its type: "7" is a text, 7 a number and [7] an array, while
    // a bare word such as hello is an error. The test for brackets sends a mixed word such as
    // [1]"a" to BracketReader, which refuses what follows the array.
    if (word.quoted && !word.bracketed)
        arg = ScaleformScriptArg(word.text);
    else if (word.bracketed)
        read = BracketReader(word.text).ReadAll(arg);
    else if (const std::optional<VScaleformValue> plain = ReadPlainValue(word.text))
        arg = ScaleformScriptArg(*plain);
    else
        read = false;
    if (!read)
    {
        reason = "bad argument " + Quote(word.text) +
                 " (a number, true, false, \"text\", [ARG, ...] or {NAME: ARG, ...})";
        return false;
    }
    args.push_back(std::move(arg));
    return true;
}

bool ReadClick(const Words& args, std::string_view, PlayerCommand& command, std::string& reason)
{
    command.movie = args[0].text;
    command.name = args[1].text;
    // Starting two words in is sound because the row demands at least two. The arguments keep the
    // order of the script.
    for (auto arg = args.begin() + 2; arg != args.end(); ++arg)
    {
        if (!ReadClickArgument(*arg, command.args, reason)) return false;
    }
    return true;
}

// Takes the untouched rest instead of the words, so quotes and runs of blanks reach the console as
// written. The words have served to check that a line is there at all.
bool ReadConsole(const Words&, std::string_view rest, PlayerCommand& command, std::string&)
{
    command.name = rest;
    return true;
}

bool ReadFrames(const Words& args, std::string_view, PlayerCommand& command, std::string& reason)
{
    const std::string& text = args[0].text;
    const char* end = text.data() + text.size();
    const auto read = std::from_chars(text.data(), end, command.frames);
    // The test for a leading digit refuses an empty word and "-1", and the one for the end refuses
    // "3.5", where from_chars would stop at the point. "0" passes and makes a wait that ends at
    // once.
    if (!text.empty() && std::isdigit(static_cast<unsigned char>(text[0])) && read.ec == std::errc() && read.ptr == end)
        return true;
    reason = "bad number " + Quote(text);
    return false;
}

bool ReadWaitSeconds(const Words& args, std::string_view, PlayerCommand& command, std::string& reason)
{
    return ReadSeconds(args[0], command.seconds, reason);
}

// The optional limit that follows the fixed arguments.
bool ReadLimit(const Words& args, size_t index, PlayerCommand& command, std::string& reason)
{
    // The default is in place before the index is looked at: wait log "x" has one word, so index 1
    // is past the end and 30 seconds remain, while wait log "x" 5 overwrites them with 5.
    command.seconds = PlayerScriptParser::kDefaultWaitLimit;
    return index >= args.size() || ReadSeconds(args[index], command.seconds, reason);
}

bool ReadWaitLog(const Words& args, std::string_view, PlayerCommand& command, std::string& reason)
{
    command.name = args[0].text;
    return ReadLimit(args, 1, command, reason);
}

bool ReadWaitCall(const Words& args, std::string_view, PlayerCommand& command, std::string& reason)
{
    command.movie = args[0].text;
    command.name = args[1].text;
    return ReadLimit(args, 2, command, reason);
}

bool ReadWaitScene(const Words& args, std::string_view, PlayerCommand& command, std::string& reason)
{
    command.name = args[0].text;
    return ReadLimit(args, 1, command, reason);
}

// The text, the limit, then the console line, its words joined by single blanks.
bool ReadWaitConsole(const Words& args, std::string_view, PlayerCommand& command, std::string& reason)
{
    command.name = args[0].text;
    // The limit cannot be left out here as in the other waits, because the words after it are the
    // console line.
    if (!ReadSeconds(args[1], command.seconds, reason)) return false;
    // The words have lost their quotes and the runs of blanks between them: foo  "a b" becomes foo
    // a b.
    for (size_t i = 2; i < args.size(); ++i)
        command.consoleLine += (i > 2 ? " " : "") + args[i].text;
    return true;
}

// Serves print calls, print contents and print member; for the last one the name is the path of a
// member, not a function.
bool ReadMovieFunction(const Words& args, std::string_view, PlayerCommand& command, std::string&)
{
    command.movie = args[0].text;
    command.name = args[1].text;
    return true;
}

bool ReadMove(const Words& args, std::string_view, PlayerCommand& command, std::string& reason)
{
    for (size_t i = 0; i < 2; ++i)
    {
        // A move is relative, so a minus and a fraction are both allowed, unlike the pixels of
        // ReadPoint.
        double& value = i == 0 ? command.moveX : command.moveY;
        if (ReadNumber(args[i].text, true, value)) continue;
        reason = "bad number " + Quote(args[i].text);
        return false;
    }
    return true;
}

bool ReadPoint(const Words& args, std::string_view, PlayerCommand& command, std::string& reason)
{
    for (size_t i = 0; i < 2; ++i)
    {
        double value = 0.0;
        // The trip to an integer and back finds fractions: 12.5 becomes 12 and is refused, while
        // 12.0 passes.
        if (ReadNumber(args[i].text, false, value) && value == static_cast<double>(static_cast<int32_t>(value)))
        {
            (i == 0 ? command.pointX : command.pointY) = static_cast<int32_t>(value);
            continue;
        }
        reason = "bad pixel " + Quote(args[i].text);
        return false;
    }
    return true;
}

bool ReadNotches(const Words& args, std::string_view, PlayerCommand& command, std::string& reason)
{
    const std::string& text = args[0].text;
    // Skips the minus for the digit test alone; from_chars still reads from the start and keeps
    // the sign. A lone "-" leaves nothing to test and is refused, and so is a turn of 0.
    const char* begin = text.data() + (!text.empty() && text[0] == '-' ? 1 : 0);
    const char* end = text.data() + text.size();
    const auto read = std::from_chars(text.data(), end, command.notches);
    if (begin != end && std::isdigit(static_cast<unsigned char>(*begin)) && read.ec == std::errc() &&
        read.ptr == end && command.notches != 0)
        return true;
    reason = "bad number of notches " + Quote(text);
    return false;
}

bool ReadPadName(const Words& args, std::string_view, PlayerCommand& command, std::string&)
{
    command.name = args[0].text;
    return true;
}

bool ReadPadControl(const Words& args, std::string_view, PlayerCommand& command, std::string& reason)
{
    double control = 0.0;
    const std::string& controlText = args[0].text;
    // ReadNumber would accept "1.0", so a point is refused first. The range is checked on the
    // double, before the cast to an unsigned number.
    if (controlText.find('.') != std::string::npos || !ReadNumber(controlText, false, control) ||
        control >= VJoypad::kControlCount)
    {
        reason = "bad pad control " + Quote(controlText) + " (0 to " + std::to_string(VJoypad::kControlCount - 1) + ")";
        return false;
    }
    command.padControl = static_cast<uint32_t>(control);
    if (ReadNumber(args[1].text, true, command.padValue)) return true;
    reason = "bad number " + Quote(args[1].text);
    return false;
}

// For the rows that take no arguments. It lets ParseCommand call the reader of a row without
// asking whether there is one; the count check has already refused extra words.
bool ReadNothing(const Words&, std::string_view, PlayerCommand&, std::string&)
{
    return true;
}

// No list of words can be longer than this, so the upper count check does not fire for these rows.
constexpr size_t kAnyCount = SIZE_MAX;

// One row holds what the parser knows of a command. A new command needs a row here, its Kind, and
// a case in PlayerScriptRunner::Run, which otherwise passes over it without effect.
struct CommandRow
{
    const char* name;
    const char* usage;
    Kind kind;
    size_t minArgs;
    size_t maxArgs;
    // The console takes the rest of the line as it stands instead of words.
    bool wholeRest;
    // Called after the count check, so it may index the first minArgs words without looking at the
    // size. Words beyond them are optional and need a check.
    bool (*read)(const Words& args, std::string_view rest, PlayerCommand& command, std::string& reason);
};

constexpr CommandRow kCommands[] = {
    {"press", "press KEY", Kind::Press, 1, 1, false, ReadKey},
    {"release", "release KEY", Kind::Release, 1, 1, false, ReadKey},
    {"tap", "tap KEY", Kind::Tap, 1, 1, false, ReadKey},
    {"click", "click MOVIE METHOD [ARG...]", Kind::Click, 2, kAnyCount, false, ReadClick},
    {"console", "console LINE...", Kind::Console, 1, kAnyCount, true, ReadConsole},
    {"wait frames", "wait frames N", Kind::WaitFrames, 1, 1, false, ReadFrames},
    {"wait seconds", "wait seconds S", Kind::WaitSeconds, 1, 1, false, ReadWaitSeconds},
    {"wait log", "wait log \"TEXT\" [S]", Kind::WaitLog, 1, 2, false, ReadWaitLog},
    {"wait call", "wait call MOVIE FUNCTION [S]", Kind::WaitCall, 2, 3, false, ReadWaitCall},
    {"wait scene", "wait scene NAME [S]", Kind::WaitScene, 1, 2, false, ReadWaitScene},
    {"wait console", "wait console \"TEXT\" S LINE...", Kind::WaitConsole, 3, kAnyCount, false, ReadWaitConsole},
    {"print ui", "print ui", Kind::PrintUi, 0, 0, false, ReadNothing},
    {"print screen", "print screen", Kind::PrintScreen, 0, 0, false, ReadNothing},
    {"print sounds", "print sounds", Kind::PrintSounds, 0, 0, false, ReadNothing},
    {"print calls", "print calls MOVIE FUNCTION", Kind::PrintCalls, 2, 2, false, ReadMovieFunction},
    {"print contents", "print contents MOVIE FUNCTION", Kind::PrintContents, 2, 2, false, ReadMovieFunction},
    {"print member", "print member MOVIE PATH", Kind::PrintMember, 2, 2, false, ReadMovieFunction},
    {"print scene", "print scene", Kind::PrintScene, 0, 0, false, ReadNothing},
    {"print player", "print player", Kind::PrintPlayer, 0, 0, false, ReadNothing},
    {"quit", "quit", Kind::Quit, 0, 0, false, ReadNothing},
    {"move", "move DX DY", Kind::MoveMouse, 2, 2, false, ReadMove},
    {"point", "point X Y", Kind::PointMouse, 2, 2, false, ReadPoint},
    {"wheel", "wheel N", Kind::TurnWheel, 1, 1, false, ReadNotches},
    {"pad connect", "pad connect NAME", Kind::PadConnect, 1, 1, false, ReadPadName},
    {"pad disconnect", "pad disconnect", Kind::PadDisconnect, 0, 0, false, ReadNothing},
    {"pad control", "pad control N VALUE", Kind::PadControl, 2, 2, false, ReadPadControl},
};

// "wait" and "print" take their second word into the command's name.
bool HasTwoWordName(std::string_view first)
{
    // The first words come from the table itself, so "pad" counts as well and a new two-word row
    // needs no change here.
    return std::any_of(std::begin(kCommands), std::end(kCommands),
                       [&](const CommandRow& row)
                       {
                           const std::string_view name(row.name);
                           const size_t blank = name.find(' ');
                           return blank != std::string_view::npos && OS::EqualsIgnoreCase(name.substr(0, blank), first);
                       });
}

// Gives null for an unknown name, otherwise a pointer into the constant table, which the caller
// does not own.
const CommandRow* FindCommand(std::string_view name)
{
    const auto found = std::find_if(std::begin(kCommands), std::end(kCommands),
                                    [&](const CommandRow& row) { return OS::EqualsIgnoreCase(row.name, name); });
    return found == std::end(kCommands) ? nullptr : found;
}

bool ParseCommand(std::string_view text, PlayerCommand& command, std::string& reason)
{
    std::string name(TakeWord(text));
    if (HasTwoWordName(name))
    {
        const std::string_view second = TakeWord(text);
        // Joined by a single blank, as the table spells it, however many the script has. A lone
        // "wait" stays as it is, matches no row and is reported as unknown.
        if (!second.empty()) name += " " + std::string(second);
    }
    const CommandRow* row = FindCommand(name);
    if (!row)
    {
        reason = "unknown command " + Quote(name);
        return false;
    }
    const std::string_view rest = TrimBlanks(text);
    Words args;
    if (row->wholeRest)
    {
        // The whole rest counts as one argument, and an empty rest as none, so a bare "console"
        // fails the check below.
        if (!rest.empty()) args.push_back({std::string(rest), false});
    }
    else if (!SplitWords(rest, args, reason))
        return false;
    if (args.size() < row->minArgs || args.size() > row->maxArgs)
    {
        reason = "wrong arguments, expected: " + std::string(row->usage);
        return false;
    }
    command.kind = row->kind;
    return row->read(args, rest, command, reason);
}

// A '#' counts only as the first character after blanks. Further on it is an ordinary word: "tap W
// # go" has three arguments and is refused.
bool IsSkipped(std::string_view line)
{
    line = TrimBlanks(line);
    return line.empty() || line.front() == '#';
}
} // namespace

bool PlayerScriptParser::ParseFile(const std::string& path)
{
    const std::string resolved = OS::ResolvePath(path);
    std::error_code error;
    std::ifstream file(resolved, std::ios::binary);
    // An open stream is not proof enough, since on some systems a folder can be opened as a file.
    // The error code keeps the test from throwing.
    if (!std::filesystem::is_regular_file(resolved, error) || !file) return Fail(0, "cannot read the file");
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) return Fail(0, "cannot read the file");
    return ParseText(text);
}

bool PlayerScriptParser::ParseText(std::string_view text)
{
    // A second parse replaces the first. The error fields are not reset, so they mean something
    // only after a parse that returned false.
    m_commands.clear();
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // The mark would otherwise stick to the first word of the script and make its command unknown.
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
    int32_t lineNumber = 0;
    while (!text.empty())
    {
        // Skipped lines are counted too, so the number in an error matches the one an editor
        // shows.
        ++lineNumber;
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // The last line may have no line break. Adding 1 to npos would wrap to 0, nothing would be
        // removed and the loop would not end.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Files with Windows line ends leave a carriage return, which IsBlank does not count as a
        // blank.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (IsSkipped(line)) continue;
        PlayerCommand command;
        command.line = lineNumber;
        std::string reason;
        if (!ParseCommand(line, command, reason)) return Fail(lineNumber, std::move(reason));
        m_commands.push_back(std::move(command));
    }
    return true;
}

bool PlayerScriptParser::Fail(int32_t line, std::string reason)
{
    // Drops the commands read before the bad line, so the first half of a broken script cannot
    // run.
    m_commands.clear();
    m_errorLine = line;
    m_error = std::move(reason);
    return false;
}
