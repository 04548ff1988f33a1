// Behaves like a plug-in DLL: it links its own copy of the platform library, as Snapscribe and Wirewright do.
#include "platform/Abi.h"
#include "platform/Folders.h"

#include <cstring>

// Copies the per-user data folder as this library sees it into Buffer (cut to Size - 1 characters).
extern "C" TESSELLON_EXPORT void ProbeUserDataFolder(char* buffer, size_t size) {
    const std::string folder = platform::PerUserDataFolder();
    const size_t length = folder.size() < size ? folder.size() : size - 1;
    std::memcpy(buffer, folder.data(), length);
    buffer[length] = '\0';
}
