/*
 * Gathers every PNG under the :/icons resources into one icon, used only when the icon theme has
 * none under the application id.
 */
#include "WindowIcon.h"

#include <QDirIterator>

namespace voxtane {

QIcon VoxtaneIcon()
{
    QIcon compiledIn;
    QDirIterator sizes(QStringLiteral(":/icons"), {QStringLiteral("*.png")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (sizes.hasNext())
        compiledIn.addFile(sizes.next());
    return QIcon::fromTheme(QStringLiteral(VOXTANE_APP_ID), compiledIn);
}

} // namespace voxtane
