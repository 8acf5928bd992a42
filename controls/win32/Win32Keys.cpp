#include "Win32Keys.h"

#include <algorithm>
#include <array>

namespace voxtane {
namespace {

// The vocabulary's keys are numbered as the virtual keys they stand for, so a named virtual
// key converts as it is.
constexpr std::array<int, 11> NamedKeys = {VK_BACK, VK_RETURN, VK_ESCAPE, VK_END, VK_HOME, VK_LEFT,
                                          VK_UP, VK_RIGHT, VK_DOWN, VK_INSERT, VK_DELETE};
static_assert(static_cast<int>(Key::Back) == VK_BACK && static_cast<int>(Key::Return) == VK_RETURN
              && static_cast<int>(Key::Escape) == VK_ESCAPE && static_cast<int>(Key::End) == VK_END
              && static_cast<int>(Key::Home) == VK_HOME && static_cast<int>(Key::Left) == VK_LEFT
              && static_cast<int>(Key::Up) == VK_UP && static_cast<int>(Key::Right) == VK_RIGHT
              && static_cast<int>(Key::Down) == VK_DOWN && static_cast<int>(Key::Insert) == VK_INSERT
              && static_cast<int>(Key::Delete) == VK_DELETE);

} // namespace

Key KeyOf(WPARAM virtualKey)
{
    const auto code = static_cast<int>(virtualKey);
    return std::ranges::find(NamedKeys, code) != NamedKeys.end() ? static_cast<Key>(code) : Key::None;
}

} // namespace voxtane
