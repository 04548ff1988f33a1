#include "platform/win32/forms/Win32Picture.h"

namespace platform::forms::win32 {

namespace {

constexpr WORD BitmapFileType = 0x4D42; // "BM"
constexpr WORD BitsPerPixel = 24;
constexpr int BytesPerPixel = BitsPerPixel / 8;
constexpr int RowAlignment = 4; // every row of a BMP file is padded to a multiple of 4 bytes
// The window as the window manager composes it (frame and caption drawn by the system included), not only what the
// window's own procedure draws.
constexpr UINT RenderFullContent = 0x00000002;

BITMAPINFOHEADER PictureHeader(int width, int height) {
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = width;
    header.biHeight = height; // rows from the bottom up
    header.biPlanes = 1;
    header.biBitCount = BitsPerPixel;
    header.biCompression = BI_RGB;
    const int stride = (width * BytesPerPixel + RowAlignment - 1) / RowAlignment * RowAlignment;
    header.biSizeImage = DWORD(stride) * DWORD(height);
    return header;
}

// Wine prints a window without its frame and child windows, but draws frames itself into the window's own surface,
// which the window's device context reads.
bool PrintsOnlyTheClientBackground() {
    static const bool wine = GetProcAddress(GetModuleHandleA("ntdll.dll"), "wine_get_version") != nullptr;
    return wine;
}

bool DrawWindow(HWND window, HDC memory, int width, int height) {
    if (!PrintsOnlyTheClientBackground())
        return PrintWindow(window, memory, RenderFullContent) != FALSE;
    const HDC source = GetWindowDC(window);
    const bool copied = BitBlt(memory, 0, 0, width, height, source, 0, 0, SRCCOPY) != FALSE;
    ReleaseDC(window, source);
    return copied;
}

// The window drawn into a bitmap of its size, read back as the rows of Header.
bool ReadPixels(HWND window, const BITMAPINFOHEADER& header, std::string& bits) {
    bits.assign(header.biSizeImage, '\0');
    const HDC screen = GetDC(nullptr);
    const HDC memory = CreateCompatibleDC(screen);
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, header.biWidth, header.biHeight);
    const HGDIOBJ old = SelectObject(memory, bitmap);
    const bool printed = DrawWindow(window, memory, header.biWidth, header.biHeight);
    SelectObject(memory, old);
    BITMAPINFO info{};
    info.bmiHeader = header;
    const bool read = printed && GetDIBits(memory, bitmap, 0, UINT(header.biHeight), bits.data(), &info,
                                           DIB_RGB_COLORS) == header.biHeight;
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return read;
}

template <typename T> void Append(std::string& out, const T& value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

} // namespace

FileResult SaveWindowPicture(HWND window, const std::string& path) {
    RECT r;
    if (!GetWindowRect(window, &r) || r.right <= r.left || r.bottom <= r.top)
        return {"cannot be taken: the window has no area"};
    const BITMAPINFOHEADER header = PictureHeader(r.right - r.left, r.bottom - r.top);
    std::string bits;
    if (!ReadPixels(window, header, bits))
        return {"cannot be taken: the window cannot be printed (system error " + std::to_string(GetLastError()) + ")"};
    BITMAPFILEHEADER file{};
    file.bfType = BitmapFileType;
    file.bfOffBits = sizeof file + sizeof header;
    file.bfSize = file.bfOffBits + header.biSizeImage;
    std::string contents;
    Append(contents, file);
    Append(contents, header);
    contents += bits;
    return WriteFileReplacing(path, contents);
}

} // namespace platform::forms::win32
