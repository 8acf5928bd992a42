/*
 * Builds the program's icon by painting a rounded die face with five pips at each of five pixel
 * sizes into one QIcon.
 */
#include "WindowIcon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

namespace voxtane {
namespace {

QPixmap DrawDie(int size)
{
    QPixmap pixmap(size, size);
    // The transparent fill leaves the corners outside the rounded face see-through.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Drawing uses a 32-unit grid, so at size 16 each unit is half a pixel and at size 64 it is
    // two pixels.
    painter.scale(size / 32.0, size / 32.0);

    QLinearGradient face(0, 0, 32, 32);
    face.setColorAt(0, QColor(0x2f, 0x7d, 0xc4));
    face.setColorAt(1, QColor(0x17, 0x3f, 0x72));
    painter.setPen(QPen(QColor(0x10, 0x2a, 0x4d), 1));
    painter.setBrush(face);
    painter.drawRoundedRect(QRectF(1.5, 1.5, 29, 29), 6, 6);

    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    for (const QPointF centre : {QPointF(9, 9), QPointF(23, 9), QPointF(16, 16), QPointF(9, 23),
                                 QPointF(23, 23)})
        painter.drawEllipse(centre, 3, 3);
    return pixmap;
}

} // namespace

QIcon VoxtaneIcon()
{
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64})
        icon.addPixmap(DrawDie(size));
    return icon;
}

} // namespace voxtane
