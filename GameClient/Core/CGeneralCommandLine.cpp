// The command line of the launcher or Steam, and the developer switch tokens mixed into it.
#include "GameClient/Core/CGeneral.h"

#include "GameClient/Core/TextBuffer.h"
#include "Platform/OS/CommandLine.h"
#include "Platform/OS/Processes.h"
#include "Platform/OS/TextConvert.h"

#include <algorithm>
#include <vector>

namespace
{
// Turns the process command line into settings. The text is cut at blanks, the first token is
// passed over as the program, and each later token is tried first as a switch, whose value follows
// the colon, and then as an option, whose value is the next token. Both kinds write straight into
// the configuration's members, so a later token can replace what an earlier one set. Choosing a
// language does more than that: it runs the whole SetLanguage sequence in the middle of the parse.
enum class Switch
{
    ServerIP,
    ServerPort,
    MultiExecuteClient,
    GfxFlashLoad,
    InGameUILoad,
    TallowmereAuthInfo,
};

struct SwitchRow
{
    const char* name;
    Switch kind;
};

// The colon is part of the name, and the comparison is case-sensitive: "PORT:80" is a switch,
// "PORT" and "port:80" are not. The first matching row wins, so no name may be the beginning of a
// later one.
constexpr SwitchRow kSwitches[] = {
    {"IP:", Switch::ServerIP},
    {"PORT:", Switch::ServerPort},
    {"MultiExecuteClient:", Switch::MultiExecuteClient},
    {"GfxFlashLoad:", Switch::GfxFlashLoad},
    {"InGameUILoad:", Switch::InGameUILoad},
    {"TallowmereAuthInfo:", Switch::TallowmereAuthInfo},
};

// Runs of blanks give no empty tokens. Quotes have no special meaning, so a value cannot contain a
// blank.
std::vector<std::string> SplitAtBlanks(const char* text)
{
    std::vector<std::string> tokens;
    std::string token;
    for (const char* c = text; *c; ++c)
    {
        if (*c == ' ' || *c == '\t' || *c == '\r' || *c == '\n')
        {
            if (!token.empty()) tokens.push_back(std::move(token));
            // A moved-from string has an unspecified content; clearing it makes it usable for the
            // next token.
            token.clear();
            continue;
        }
        token += *c;
    }
    // The last token has no blank after it, so the loop has not stored it yet.
    if (!token.empty()) tokens.push_back(std::move(token));
    return tokens;
}

// An empty value keeps the flag as it was; any text other than "yes", in any letter case, turns it
// off. "GfxFlashLoad:" therefore leaves the default 1, while "GfxFlashLoad:no" gives 0.
void SetYesNo(uint8_t& flag, const std::string& value)
{
    if (!value.empty()) flag = OS::LowerCase(value) == "yes" ? 1 : 0;
}

// Lists the options that consume the following token. A new one needs an entry here as well as a
// branch in ApplyCommandLineOption, otherwise the parse ends at it.
bool IsValueOption(const std::string& token)
{
    return token == "--authCode" || token == "--ip" || token == "--port" || token == "--language";
}

constexpr const char* kCommandLineUsage =
    "Usage: QMClient [options] [switches]\n"
    "\n"
    "Start it in the data root, the folder that holds General.ini and the Table folder (build/data for the\n"
    "sample: cd build/data && ../GameClient/QMClient --language English); scripts/run.sh does that.\n"
    "\n"
    "Options:\n"
    "  --language NAME         the language of the texts: English, German, French, Spanish, Polish or Italian\n"
    "                          (another name is taken as English); without it, and without --steam, the\n"
    "                          program asks in its language dialog and stops when nobody chooses\n"
    "  --authCode CODE         the sign-in code that the publisher's launcher hands over\n"
    "  --ip ADDRESS            the server address, unless General.ini sets USE_GENERAL_IP\n"
    "  --port PORT             the server port, unless General.ini sets USE_GENERAL_IP\n"
    "  --steam                 sign in through Steam, which also gives the language\n"
    "  -h, --help              print this text and exit\n"
    "\n"
    "Switches:\n"
    "  MultiExecuteClient:yes  run although another client is running\n"
    "\n"
    "Environment:\n"
    "  QM_PLAYER_SCRIPT=FILE   play the player script FILE into the client (Platform/README.md)\n"
    "\n"
    "Exit codes:\n"
    "  0    a normal end (the window closed, Ctrl-C, SIGTERM, a script's quit) or this text\n"
    "  2    the player script failed (its line is printed as player script <file>:<line>: <reason>)\n"
    "  255  start-up stopped (QMClient: start-up stopped: <why>) or an engine fatal error ended the run\n";
} // namespace

bool CGeneral::AsksForUsage(const std::string& commandLine)
{
    const std::vector<std::string> tokens = SplitAtBlanks(commandLine.c_str());
    // The minimum keeps the start inside the range when there are no tokens at all; a plain
    // begin() + 1 would then lie past the end.
    return std::any_of(tokens.begin() + std::min<size_t>(tokens.size(), 1), tokens.end(),
                       [](const std::string& token) { return token == "--help" || token == "-h"; });
}

const char* CGeneral::GetCommandLineUsage()
{
    return kCommandLineUsage;
}

void CopyCommandLineText(char* buffer, const char* text)
{
    CopyTextBuffer(buffer, CGeneral::kCommandLineBufferSize, text ? text : "");
}

void CGeneral::ParseCommandLine()
{
    ParseCommandLineText(OS::GetCommandLineText());
}

void CGeneral::ParseCommandLineText(const std::string& commandLine)
{
    // The working copy holds at most 8192 characters and the terminator; text beyond that is
    // dropped before the split, so the last token may be cut short.
    std::vector<char> buffer(kCommandLineBufferSize);
    CopyCommandLineText(buffer.data(), commandLine.c_str());
    const std::vector<std::string> tokens = SplitAtBlanks(buffer.data());
    for (size_t i = 1; i < tokens.size(); ++i)
    {
        const std::string& token = tokens[i];
        // Switches go first because they may stand anywhere between the options. A single
        // character is skipped and does not end the parse.
        if (ParseSwitchToken(token.c_str()) || token.size() < 2) continue;
        if (token == "--steam")
        {
            m_bySignInMode = 1;
            m_byNeedsLanguageSelection = 0;
            continue;
        }
        // An unknown token, or a value option with nothing after it, ends the whole parse: in
        // "QMClient --foo --steam" the sign-in mode stays 0. What was applied before that point
        // remains.
        if (!IsValueOption(token) || i + 1 >= tokens.size()) return;
        // The increment consumes the value, so it is never examined as a switch or option itself.
        ApplyCommandLineOption(token, tokens[++i]);
    }
}

// With USE_GENERAL_IP set, "--ip" and "--port" match no branch: their values are consumed without
// effect and the parse goes on. The "IP:" and "PORT:" switches do not ask that flag.
void CGeneral::ApplyCommandLineOption(const std::string& option, const std::string& value)
{
    if (option == "--authCode")
    {
        // The sign-in code is a secret: once taken, other programs must not read it from our command line.
        m_strAuthCode = value;
        OS::HideCommandLineText(value);
    }
    else if (option == "--ip" && !m_byUseGeneralIP)
        CopyTextBuffer(m_szServerIP, value);
    else if (option == "--port" && !m_byUseGeneralIP)
        m_usServerPort = static_cast<uint16_t>(TextToInt(value));
    else if (option == "--language")
        ApplyLanguageOption(value);
}

// A name outside the selectable six becomes English, even one the language table knows:
// "--language Korean" gives English. SetLanguage thus always receives a name that is not empty.
void CGeneral::ApplyLanguageOption(const std::string& value)
{
    m_byNeedsLanguageSelection = 0;
    SetLanguage(IsSupportedLanguage(value.c_str()) ? value.c_str() : "English");
}

// A switch is recognised only at the start of its token: a value of another option that happens to contain a
// switch name ("xIP:1.2.3.4") must not redirect the client.
bool CGeneral::ParseSwitchToken(const char* token)
{
    if (!token || std::strlen(token) < 2) return false;
    const std::string_view text(token);
    const auto row = std::find_if(std::begin(kSwitches), std::end(kSwitches),
                                  [&](const SwitchRow& s) { return text.substr(0, std::strlen(s.name)) == s.name; });
    // False tells ParseCommandLineText to try the token as an option.
    if (row == std::end(kSwitches)) return false;
    char value[kSwitchValueBufferSize];
    CopyTextBuffer(value, text.substr(std::strlen(row->name)));
    const std::string valueText(value);
    switch (row->kind)
    {
    case Switch::ServerIP:
        if (!valueText.empty()) CopyTextBuffer(m_szServerIP, valueText);
        break;
    case Switch::ServerPort:
        if (!valueText.empty()) m_usServerPort = static_cast<uint16_t>(TextToInt(valueText));
        break;
    case Switch::MultiExecuteClient:
        SetYesNo(m_byMultiExecuteClient, valueText);
        break;
    case Switch::GfxFlashLoad:
        SetYesNo(m_byGfxFlashLoad, valueText);
        break;
    case Switch::InGameUILoad:
        // Any other value, including an empty one, leaves the setting alone.
        if (OS::LowerCase(valueText) == "all")
            m_iInGameUILoad = 0;
        else if (OS::LowerCase(valueText) == "usetype")
            m_iInGameUILoad = 1;
        break;
    // Nothing is stored, but the token still counts as recognised; otherwise the parse would end
    // here and ignore the tokens behind it.
    case Switch::TallowmereAuthInfo:
        break;
    }
    return true;
}

uint32_t CGeneral::IsOtherInstanceRunning(const char* executableName, uint32_t ownProcessId)
{
    if (!executableName || !*executableName) return 0;
    // The search by name can find the calling process too, so its own id has to be passed over.
    for (const uint32_t processId : OS::FindProcessesByName(executableName))
        if (ownProcessId == 0 || processId != ownProcessId) return processId;
    return 0;
}
