#pragma once
// Test hooks of the web browser stand-in. Only tests include this header.
#include <cstdint>
#include <string>
#include <vector>

class WebView;

namespace WebCore::Testing
{
// Whether the next WebCore::Initialize starts the core (true by default).
void SetWebCoreStarts(bool starts);
// Every view that exists, oldest first.
std::vector<WebView*> GetLiveViews();
// The number of WebCore::Update calls since the core started.
int64_t GetUpdateCount();
// The page of that view asks for a new window / changes its focused element; the view's listener hears it.
void RequestNewWindow(WebView& view, const std::string& url);
void ChangeFocusedElement(WebView& view, int32_t elementType);
// Holds the view's page in its loading state, or lets it finish.
void SetLoading(const WebView& view, bool loading);
} // namespace WebCore::Testing
