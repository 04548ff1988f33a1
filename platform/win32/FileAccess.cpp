/*
 * Reads a whole regular file under a size limit, and writes a new file that must not already
 * exist, through Windows file handles. A private owner closes each handle exactly once,
 * SystemReason turns a system error code into readable text, and WriteAll writes the contents in
 * pieces. Every failure comes back as a FileResult carrying its reason, and success as an empty
 * result.
 */
#include "platform/FileAccess.h"

#include <windows.h>

#include <algorithm>

namespace platform {

namespace {

// Bytes read from a file at a time.
constexpr DWORD ReadChunk = 64 * 1024;

// Asks the system to allocate and fill the message for Code, and falls back to the number when it
// has none. Trailing line breaks and full stops are stripped, so "Access is denied.\r\n" becomes
// "Access is denied".
std::string SystemReason(DWORD code) {
    char* text = nullptr;
    const DWORD length =
        FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, code, 0, reinterpret_cast<char*>(&text), 0, nullptr);
    std::string reason = length > 0 ? std::string(text, length) : "system error " + std::to_string(code);
    LocalFree(text);
    while (!reason.empty() && (reason.back() == '\r' || reason.back() == '\n' || reason.back() == '.'))
        reason.pop_back();
    return reason;
}

// Owns one handle and closes it on destruction unless it is INVALID_HANDLE_VALUE. Copying is
// disabled so that no two owners close the same handle.
class Handle {
public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    ~Handle() {
        if (handle_ != INVALID_HANDLE_VALUE)
            CloseHandle(handle_);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    HANDLE Get() const { return handle_; }
    // Closes now; false when the system reports that the data could not be kept.
    bool Close() {
        const HANDLE handle = handle_;
        // The handle is marked invalid before it is closed, so the destructor cannot close it a
        // second time; a handle already closed counts as a success.
        handle_ = INVALID_HANDLE_VALUE;
        return handle == INVALID_HANDLE_VALUE || CloseHandle(handle) != 0;
    }

private:
    HANDLE handle_;
};

// Writes in pieces of at most ReadChunk bytes because WriteFile takes a DWORD count. A failed
// call, or one that writes nothing, returns false so the loop cannot spin forever.
bool WriteAll(HANDLE file, const std::string& contents) {
    std::size_t written = 0;
    while (written < contents.size()) {
        const DWORD piece = static_cast<DWORD>(std::min<std::size_t>(contents.size() - written, ReadChunk));
        DWORD count = 0;
        if (!WriteFile(file, contents.data() + written, piece, &count, nullptr) || count == 0)
            return false;
        written += count;
    }
    return true;
}

} // namespace

FileResult ReadRegularFile(const std::string& path, std::uintmax_t limit, std::string& contents) {
    // Without FILE_FLAG_BACKUP_SEMANTICS a folder does not open; a pipe or a device opens and is refused by its type.
    Handle file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.Get() == INVALID_HANDLE_VALUE) {
        const DWORD code = GetLastError();
        // Only to word the refusal: nothing is read by this name.
        const DWORD attributes = GetFileAttributesA(path.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
            return {NotRegularFile};
        return {"cannot be opened: " + SystemReason(code)};
    }
    if (GetFileType(file.Get()) != FILE_TYPE_DISK)
        return {NotRegularFile};
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.Get(), &size))
        return {"cannot be opened: " + SystemReason(GetLastError())};
    // The size is checked before reading so that an oversized file is refused unread. The loop
    // checks again because other writers are allowed and the file may grow during the read.
    if (static_cast<std::uintmax_t>(size.QuadPart) > limit)
        return {LargerThan(limit)};
    std::string text;
    std::string chunk(ReadChunk, '\0');
    for (;;) {
        DWORD count = 0;
        if (!ReadFile(file.Get(), chunk.data(), ReadChunk, &count, nullptr))
            return {"cannot be read: " + SystemReason(GetLastError())};
        if (count == 0)
            break;
        text.append(chunk.data(), count);
        if (text.size() > limit)
            return {LargerThan(limit)};
    }
    // Contents is assigned only on success, so any failure leaves the caller's string as it was.
    contents = std::move(text);
    return {};
}

FileResult WriteNewFile(const std::string& path, const std::string& contents) {
    // CREATE_NEW fails on any name that exists, a link included, so nothing planted there is followed.
    Handle file(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.Get() == INVALID_HANDLE_VALUE)
        return {"cannot be written: " + SystemReason(GetLastError())};
    // Success needs every byte written, the buffers flushed and the close accepted; the first
    // failure skips the rest.
    if (WriteAll(file.Get(), contents) && FlushFileBuffers(file.Get()) && file.Close())
        return {};
    // The reason is taken before Close and DeleteFileA can change the last error. The partly
    // written file is then removed.
    const std::string reason = "cannot be written: " + SystemReason(GetLastError());
    file.Close();
    DeleteFileA(path.c_str());
    return {reason};
}

} // namespace platform
