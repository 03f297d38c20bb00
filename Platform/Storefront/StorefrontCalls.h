#pragma once
// The storefront stand-ins' shared call log and reset, inside Platform/Storefront only.
#include <string>

namespace Storefront::Detail
{
void RecordCall(std::string call);
void ClearCalls();
void ResetPublisherLibraries();
} // namespace Storefront::Detail
