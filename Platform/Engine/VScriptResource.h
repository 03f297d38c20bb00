#pragma once
// A script file of the engine's script host: its text, read through the engine's file system.
#include <string>

#include "Platform/Engine/VRefCounter.h"

class VScriptInstance;

class VScriptResource : public VRefCounter
{
public:
    VScriptResource(std::string name, std::string text) : m_name(std::move(name)), m_text(std::move(text)) {}

    const std::string& GetName() const { return m_name; }
    const std::string& GetText() const { return m_text; }
    // Reads the file again, so that a loaded script is up to date with its file; false (the text kept) when
    // the file is gone.
    bool Reload();
    // A new instance of the script (the caller holds it by a reference); null when it does not load or run.
    VScriptInstance* CreateScriptInstance();

private:
    std::string m_name;
    std::string m_text;
};
