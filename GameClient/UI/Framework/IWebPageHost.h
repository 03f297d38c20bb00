#pragma once
// What dialogs ask of the web view manager, which sits above the UI: a page shown in an image of the dialog's
// movie, known by its view id, that loads an address, takes the input focus and goes when the dialog lets it go.
// Start-up installs the program's host; until then no dialog shows a page.
#include <cstdint>
#include <string>

class VScaleformValue;

class IWebPageHost
{
public:
    static constexpr int32_t kNoPage = -1;

    virtual ~IWebPageHost() = default;
    // A page of that size drawn into the movie's image resource of that name; its view id, kNoPage when none
    // was made.
    virtual int32_t CreatePage(const VScaleformValue& movie, const std::string& imageName, int32_t x, int32_t y,
                               int32_t width, int32_t height) = 0;
    // False for an unknown id.
    virtual bool LoadURL(int32_t id, const std::string& url) = 0;
    virtual bool DestroyPage(int32_t id) = 0;
    // An unknown id (kNoPage among them) leaves no page focused.
    virtual void SetFocus(int32_t id, bool input) = 0;
    virtual int32_t GetFocusedPage() const = 0;
    // Whether the page's mouse and keyboard input is forwarded to it.
    virtual void SetPageInput(int32_t id, bool enabled) = 0;
    // Whether the page is still loading; false for an unknown id.
    virtual bool IsPageLoading(int32_t id) const = 0;
    // Where the page's movie lies on the screen, from which its mouse positions are measured.
    virtual void SetPageScreenPosition(int32_t id, int32_t x, int32_t y) = 0;

    static void Install(IWebPageHost* host);
    static IWebPageHost* Get();
};
