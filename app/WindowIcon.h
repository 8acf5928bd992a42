#pragma once

#include <QIcon>

namespace voxtane {

// The program's icon: a die showing five, drawn at the sizes a title bar and task bar ask
// for, so no image file has to ship with the program.
QIcon VoxtaneIcon();

} // namespace voxtane
