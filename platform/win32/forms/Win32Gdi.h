// The fonts and brushes the windows of one form draw with, made once per distinct font or colour and deleted with
// the form's windows. The model lays out every text with its own text metrics (TextMetrics.h); a system font is
// often wider, and would wrap or cut texts where the model gave them room. So a font is narrowed until its text is
// no wider than the model measures it, as the SVG snapshot fits its text to the model's widths; at another resolution
// than the model's, heights and widths are scaled with the windows.
#pragma once

#include "platform/forms/Font.h"
#include "platform/win32/forms/Win32Dpi.h"

#include <windows.h>

#include <map>
#include <string>
#include <tuple>

namespace platform::forms::win32 {

inline COLORREF ToColorRef(platform::Color c) {
    return RGB(c.Red, c.Green, c.Blue);
}

// The room Text takes on one line in Font, its accelerator marks ("&") resolved as a label shows them.
SIZE TextExtent(HFONT font, const std::string& text);

class GdiCache {
public:
    GdiCache() = default;
    GdiCache(const GdiCache&) = delete;
    GdiCache& operator=(const GdiCache&) = delete;
    ~GdiCache();

    // The font of that face, character height and weight at Scale's resolution, at most as wide as the model
    // measures its text there.
    HFONT FontOf(const Font& font, const DpiScale& scale);
    // A solid brush of Color as it shows now.
    HBRUSH BrushOf(ControlColor color);

private:
    std::map<std::tuple<std::string, int, bool, int>, HFONT> fonts_; // face, height, bold, resolution
    std::map<COLORREF, HBRUSH> brushes_;
};

} // namespace platform::forms::win32
