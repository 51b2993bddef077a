// Bookmarks for the tests and benchmarks that write bookmark files: many in
// folders for a large file, or one that keeps its password. Header only: the
// benchmarks include it without the test libraries.
#pragma once

#include "bookmarkstore.h"

#include <QString>

namespace BookmarkSample {

// Folders of 20 bookmarks each ("Servers of site <f>"), in pre-order, for
// bookmarks bookmarks in all. nameFormat takes the folder's and the
// bookmark's number. Every other bookmark keeps its password.
inline void fill(BookmarkStore &store, int bookmarks,
                 const QString &nameFormat = QStringLiteral("Database %1.%2"))
{
    for (int f = 0; f < bookmarks / 20; ++f) {
        const int folder = store.createFolder(QStringLiteral("Servers of site %1").arg(f), nullptr, 0);
        store.order.append(folder);
        for (int i = 0; i < 20; ++i) {
            BookmarkItem item;
            item.name = nameFormat.arg(f).arg(i);
            item.parent = folder;
            item.application = 1 + i % 4;
            item.host = QStringLiteral("db%1-%2.example.org").arg(f).arg(i);
            item.username = QStringLiteral("admin%1").arg(i);
            item.savePassword = i % 2 == 0;
            if (item.savePassword)
                item.password = QStringLiteral("secret-%1-%2").arg(f).arg(i);
            store.order.append(store.addItem(item));
        }
    }
}

// Adds a bookmark on db.example.org that logs in as admin and keeps password,
// at the end of store's order.
inline void addWithPassword(BookmarkStore &store, const QString &name, int parent, int application,
                            const QString &password)
{
    BookmarkItem item;
    item.name = name;
    item.parent = parent;
    item.application = application;
    item.host = QStringLiteral("db.example.org");
    item.username = QStringLiteral("admin");
    item.password = password;
    item.savePassword = true;
    store.order.append(store.addItem(item));
}

} // namespace BookmarkSample
