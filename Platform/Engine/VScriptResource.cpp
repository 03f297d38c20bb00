/*
 * Refreshes a script's text from its file and has the script manager build instances from that
 * text.
 */
#include "Platform/Engine/VScriptResource.h"

#include "Platform/Engine/IVScriptManager.h"
#include "Platform/Engine/VisFile.h"

bool VScriptResource::Reload()
{
    std::string text;
    if (!Vision::File.ReadText(m_name, text)) return false;
    m_text = std::move(text);
    return true;
}

VScriptInstance* VScriptResource::CreateScriptInstance()
{
    // Without a script manager the result is null too.
    IVScriptManager* host = Vision::GetScriptManager();
    return host ? host->CreateScriptInstanceFromText(m_name, m_text) : nullptr;
}
