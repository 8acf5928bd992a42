#pragma once

#include <windows.h>

#include <string>

namespace voxtane {

// The answer to WM_GETOBJECT for a control that has no label before it to take its name
// from: the system's own accessible object for the control, with a name and description
// of ours. Returns 0 for any other object id, so the control answers as usual.
LRESULT NamedAccessibleObject(HWND control, WPARAM wParam, LPARAM lParam, const std::wstring& name,
                              const std::wstring& description);

} // namespace voxtane
