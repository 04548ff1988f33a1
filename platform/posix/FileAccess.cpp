#include "platform/FileAccess.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

namespace {

// Bytes read from a file at a time.
constexpr std::size_t ReadChunk = 64 * 1024;

// Read and write bits for everyone, narrowed by the user's umask as for any new file.
constexpr mode_t NewFileMode = 0666;

// Callers set errno to 0 before the call whose failure this reports, so that no older error is named.
std::string SystemReason() {
    return errno ? std::strerror(errno) : "unknown error";
}

class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    ~Descriptor() {
        if (descriptor_ >= 0)
            ::close(descriptor_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return descriptor_; }
    // Closes now; false (errno set) when the system reports that the data could not be kept.
    bool Close() {
        const int descriptor = descriptor_;
        descriptor_ = -1;
        errno = 0;
        return ::close(descriptor) == 0;
    }

private:
    int descriptor_;
};

bool WriteAll(int descriptor, const std::string& contents) {
    std::size_t written = 0;
    while (written < contents.size()) {
        errno = 0;
        const ssize_t count = ::write(descriptor, contents.data() + written, contents.size() - written);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        written += static_cast<std::size_t>(count);
    }
    return true;
}

} // namespace

FileResult ReadRegularFile(const std::string& path, std::uintmax_t limit, std::string& contents) {
    errno = 0;
    Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.Get() < 0)
        return {"cannot be opened: " + SystemReason()};
    struct stat status {};
    errno = 0;
    if (::fstat(file.Get(), &status) != 0)
        return {"cannot be opened: " + SystemReason()};
    if (!S_ISREG(status.st_mode))
        return {NotRegularFile};
    if (static_cast<std::uintmax_t>(status.st_size) > limit)
        return {LargerThan(limit)};
    // Read in chunks up to the limit rather than trusting the size: a file may grow as it is read.
    std::string text;
    std::string chunk(ReadChunk, '\0');
    for (;;) {
        errno = 0;
        const ssize_t count = ::read(file.Get(), chunk.data(), chunk.size());
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return {"cannot be read: " + SystemReason()};
        if (count == 0)
            break;
        text.append(chunk.data(), static_cast<std::size_t>(count));
        if (text.size() > limit)
            return {LargerThan(limit)};
    }
    contents = std::move(text);
    return {};
}

FileResult WriteNewFile(const std::string& path, const std::string& contents) {
    errno = 0;
    Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, NewFileMode));
    if (file.Get() < 0)
        return {"cannot be written: " + SystemReason()};
    const bool kept = WriteAll(file.Get(), contents) && (errno = 0, ::fsync(file.Get()) == 0) && file.Close();
    if (kept)
        return {};
    const std::string reason = "cannot be written: " + SystemReason();
    ::unlink(path.c_str());
    return {reason};
}

} // namespace platform
