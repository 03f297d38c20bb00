/*
 * Stores a UTF-16 name as UTF-8; null clears the name.
 */
#include "Platform/GamePlugin/CGameObject.h"

#include "Platform/OS/TextConvert.h"

void CGameObject::SetNameW(const char16_t* name)
{
    m_name = name ? OS::Utf16ToUtf8(name) : std::string();
}
