// Registered plug-ins as the bookmark benchmarks need them, without modules.
#pragma once

#include "tovan/kontcontainer.h"
#include "tovan/plugininterface.h"

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>

namespace Bench {

// Four plug-ins with icons, as a registered console has them.
inline void addPlugins(KontContainer &container)
{
    QImage icon(16, 16, QImage::Format_ARGB32);
    icon.fill(QColor(0x30, 0x60, 0xa0));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    icon.save(&buffer, "PNG");
    for (int i = 0; i < 4; ++i) {
        container.setRunInt(10000 + i, TovanKeys::Id, 1 + i);
        container.setRunString(10000 + i, TovanKeys::Name, QStringLiteral("Server %1").arg(i + 1));
        container.setData(10000 + i, TovanKeys::Icon16, png.constData(), int(png.size()));
    }
    container.setRunInt(0, TovanKeys::Modules, 10004);
}

} // namespace Bench
