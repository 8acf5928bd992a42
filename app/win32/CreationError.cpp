#include "CreationError.h"

#include <string>

namespace voxtane {
namespace {

std::string Describe(std::string_view failed, std::string_view call, DWORD code)
{
    std::string text(failed);
    text.append(": ").append(call).append(" failed");
    // Wine fails a child window without an error code when it has no display.
    return code ? text.append(" with Windows error ").append(std::to_string(code))
                : text.append(", and Windows gave no error code");
}

} // namespace

CreationError::CreationError(std::string_view failed, std::string_view call, DWORD code)
    : std::runtime_error(Describe(failed, call, code))
{
}

HWND Created(HWND window, std::string_view failed, std::string_view call)
{
    if (!window)
        throw CreationError(failed, call, GetLastError());
    return window;
}

} // namespace voxtane
