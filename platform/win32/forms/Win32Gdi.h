// The fonts and brushes the windows of one form draw with, made once per distinct font or colour and deleted with
// the form's windows. The model lays out every text with its own text metrics (TextMetrics.h); a system font is
// often wider, and would wrap or cut texts where the model gave them room. So a font is narrowed until its text is
// no wider than the model measures it, as the SVG snapshot fits its text to the model's widths.
#pragma once

#include "platform/forms/Font.h"

#include <windows.h>

#include <map>
#include <tuple>

namespace platform::forms::win32 {

inline COLORREF ToColorRef(platform::Color c) {
    return RGB(c.Red, c.Green, c.Blue);
}

class GdiCache {
public:
    GdiCache() = default;
    GdiCache(const GdiCache&) = delete;
    GdiCache& operator=(const GdiCache&) = delete;
    ~GdiCache();

    // The font of that face, character height and weight, at most as wide as the model measures its text.
    HFONT FontOf(const Font& font);
    // A solid brush of Color as it shows now.
    HBRUSH BrushOf(ControlColor color);

private:
    std::map<std::tuple<std::string, int, bool>, HFONT> fonts_;
    std::map<COLORREF, HBRUSH> brushes_;
};

} // namespace platform::forms::win32
