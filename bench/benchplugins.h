// Registered plug-ins and bookmarks as the bookmark benchmarks need them,
// without modules.
#pragma once

#include "bookmarkstore.h"
#include "tovan/kontcontainer.h"
#include "tovan/plugininterface.h"

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>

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

// 500 folders of 20 bookmarks each, every tenth folder at the top and each
// other one inside the folder before it, in pre-order. Bookmark i of a
// folder belongs to plug-in 1 + i % 5 (every fifth one not among the four
// addPlugins() registers) and logs in as admin<i>. folderFormat takes the
// folder's number; describe(item, f, i) gives bookmark i of folder f its
// name and host.
template <typename Describe>
void fillNested(BookmarkStore &store, const QString &folderFormat, Describe describe)
{
    int parent = 0;
    for (int f = 0; f < 500; ++f) {
        const int folder = store.createFolder(folderFormat.arg(f), nullptr, f % 10 == 0 ? 0 : parent);
        store.order.append(folder);
        parent = folder;
        for (int i = 0; i < 20; ++i) {
            BookmarkItem item;
            describe(item, f, i);
            item.parent = folder;
            item.application = 1 + i % 5;
            item.username = QStringLiteral("admin%1").arg(i);
            store.order.append(store.addItem(item));
        }
    }
}

} // namespace Bench
