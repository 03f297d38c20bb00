#pragma once
// Reads a player script: one command per line, blank lines and lines starting with '#' skipped, words
// separated by spaces, double quotes around an argument that holds spaces. The whole script is read before
// it runs, so that a line it cannot understand stops it before the first frame.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/PlayerCommand.h"

class PlayerScriptParser
{
public:
    // The limit of a 'wait log' or 'wait call' that names none.
    static constexpr double kDefaultWaitLimit = 30.0;

    // False with the first error; a file that cannot be read is an error of line 0.
    bool ParseFile(const std::string& path);
    bool ParseText(std::string_view text);

    const std::vector<PlayerCommand>& GetCommands() const { return m_commands; }
    int32_t GetErrorLine() const { return m_errorLine; }
    const std::string& GetError() const { return m_error; }

private:
    bool Fail(int32_t line, std::string reason);

    std::vector<PlayerCommand> m_commands;
    int32_t m_errorLine = 0;
    std::string m_error;
};
