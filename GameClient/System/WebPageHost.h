#pragma once
// The dialogs' pages through the web view manager, which is made (and its web core started) by the first page.
#include "GameClient/UI/Framework/IWebPageHost.h"

class WebPageHost : public IWebPageHost
{
public:
    int32_t CreatePage(const VScaleformValue& movie, const std::string& imageName, int32_t x, int32_t y,
                       int32_t width, int32_t height) override;
    bool LoadURL(int32_t id, const std::string& url) override;
    bool DestroyPage(int32_t id) override;
    void SetFocus(int32_t id, bool input) override;
    int32_t GetFocusedPage() const override;
    void SetPageInput(int32_t id, bool enabled) override;
    bool IsPageLoading(int32_t id) const override;
    void SetPageScreenPosition(int32_t id, int32_t x, int32_t y) override;
};
