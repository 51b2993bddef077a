// The console's side of the metadata record (tovan/pluginrecord.h): reading
// one into the registry's PluginMetadata, and writing one, which is how the
// separate examining process hands back what an older module's init
// function returned.
#pragma once

#include "registrycache.h"

#include <QByteArray>
#include <QString>

// Fills metadata from a record; false with an English reason when the record
// is unsound (then metadata is left as it was).
bool decodeRecord(const QByteArray &record, PluginMetadata *metadata, QString *error);

// The record of the given metadata; images only when not empty.
QByteArray encodeRecord(const PluginMetadata &metadata);

// A text from outside the console (a module, a cache file, another process)
// made fit for a log line or a dialog: control characters, line breaks and
// direction overrides are shown as \uXXXX, and the text is cut to maxLength
// characters with an ellipsis.
QString printableText(const QString &text, int maxLength = 300);
