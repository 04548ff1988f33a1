#include "platform/win32/forms/Win32VisualStyles.h"

#include "platform/win32/forms/Win32Module.h"

namespace platform::forms::win32 {

namespace {

// Made once per module and kept for the life of the process, as the windows made in it may be.
HANDLE ModuleContext() {
    static const HANDLE context = [] {
        ACTCTXA request{};
        request.cbSize = sizeof request;
        request.dwFlags = ACTCTX_FLAG_HMODULE_VALID | ACTCTX_FLAG_RESOURCE_NAME_VALID;
        request.hModule = ModuleInstance();
        request.lpResourceName = ISOLATIONAWARE_MANIFEST_RESOURCE_ID;
        return CreateActCtxA(&request);
    }();
    return context;
}

} // namespace

VisualStylesActive::VisualStylesActive() {
    const HANDLE context = ModuleContext();
    active_ = context != INVALID_HANDLE_VALUE && ActivateActCtx(context, &cookie_);
}

VisualStylesActive::~VisualStylesActive() {
    if (active_)
        DeactivateActCtx(0, cookie_);
}

} // namespace platform::forms::win32
