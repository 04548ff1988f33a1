#include "platform/win32/forms/Win32Gdi.h"

namespace platform::forms::win32 {

GdiCache::~GdiCache() {
    for (const auto& [key, font] : fonts_)
        DeleteObject(font);
    for (const auto& [key, brush] : brushes_)
        DeleteObject(brush);
}

HFONT GdiCache::FontOf(const Font& font) {
    const auto key = std::make_tuple(font.Name, font.Height, font.Bold);
    if (const auto found = fonts_.find(key); found != fonts_.end())
        return found->second;
    // A negative height asks for the character height, as the model's fonts give it.
    const HFONT made = CreateFontA(-font.Height, 0, 0, 0, font.Bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                                   DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                   DEFAULT_PITCH | FF_DONTCARE, font.Name.c_str());
    fonts_.emplace(key, made);
    return made;
}

HBRUSH GdiCache::BrushOf(ControlColor color) {
    const COLORREF rgb = ToColorRef(color.Resolve());
    if (const auto found = brushes_.find(rgb); found != brushes_.end())
        return found->second;
    const HBRUSH made = CreateSolidBrush(rgb);
    brushes_.emplace(rgb, made);
    return made;
}

} // namespace platform::forms::win32
