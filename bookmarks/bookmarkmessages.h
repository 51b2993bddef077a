// Warnings of the bookmark code. They go through one place so that tests can
// answer them without a modal box.
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace BookmarkMessages {

// A warning box captioned "Tovan Administration Console" with one OK button.
void warning(QWidget *parent, const QString &text);

// Tests install a hook that receives the texts instead of a box being shown;
// an empty hook restores the boxes.
using Hook = std::function<void(const QString &text)>;
void setHook(Hook hook);

} // namespace BookmarkMessages
