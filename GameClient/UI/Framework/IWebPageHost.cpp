/*
 * Stores the web page host without owning it; Get returns null until Install has run, so callers
 * must test it.
 */
#include "GameClient/UI/Framework/IWebPageHost.h"

namespace
{
IWebPageHost* g_webPageHost = nullptr;
} // namespace

void IWebPageHost::Install(IWebPageHost* host)
{
    g_webPageHost = host;
}

IWebPageHost* IWebPageHost::Get()
{
    return g_webPageHost;
}
