#include "platform/win32/forms/Win32Picture.h"

#include <fstream>
#include <vector>

namespace platform::forms::win32 {

namespace {

constexpr WORD BitmapFileType = 0x4D42; // "BM"
constexpr WORD BitsPerPixel = 24;

// The window's pixels as 24-bit rows from the bottom up, each padded to 4 bytes.
bool ReadPixels(HWND window, int width, int height, std::vector<BYTE>& bits, BITMAPINFOHEADER& header) {
    header = {};
    header.biSize = sizeof header;
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = BitsPerPixel;
    header.biCompression = BI_RGB;
    const int stride = (width * 3 + 3) & ~3;
    header.biSizeImage = DWORD(stride) * DWORD(height);
    bits.assign(header.biSizeImage, 0);

    const HDC source = GetWindowDC(window);
    const HDC memory = CreateCompatibleDC(source);
    const HBITMAP bitmap = CreateCompatibleBitmap(source, width, height);
    const HGDIOBJ old = SelectObject(memory, bitmap);
    const bool copied = BitBlt(memory, 0, 0, width, height, source, 0, 0, SRCCOPY) != FALSE;
    SelectObject(memory, old);
    BITMAPINFO info{};
    info.bmiHeader = header;
    const bool read =
        copied && GetDIBits(memory, bitmap, 0, UINT(height), bits.data(), &info, DIB_RGB_COLORS) == height;
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(window, source);
    return read;
}

} // namespace

bool SaveWindowPicture(HWND window, const std::string& path) {
    RECT r;
    if (!GetWindowRect(window, &r) || r.right <= r.left || r.bottom <= r.top)
        return false;
    std::vector<BYTE> bits;
    BITMAPINFOHEADER header;
    if (!ReadPixels(window, r.right - r.left, r.bottom - r.top, bits, header))
        return false;
    BITMAPFILEHEADER file{};
    file.bfType = BitmapFileType;
    file.bfOffBits = sizeof file + sizeof header;
    file.bfSize = file.bfOffBits + header.biSizeImage;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(&file), sizeof file);
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    out.write(reinterpret_cast<const char*>(bits.data()), std::streamsize(bits.size()));
    return bool(out);
}

} // namespace platform::forms::win32
