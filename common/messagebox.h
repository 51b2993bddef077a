// Message boxes captioned with the program name and a single OK button. Tests
// install a handler that records the message instead of showing a box.
#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>

namespace ConsoleMessage {

using Handler = std::function<void(QMessageBox::Icon icon, const QString &text)>;

void warning(QWidget *parent, const QString &text);
void critical(QWidget *parent, const QString &text);
void information(QWidget *parent, const QString &text);

// Makes a box wide enough that the window manager shows its caption whole,
// however short its message; captionWidth() is the width that needs.
void fitCaption(QMessageBox &box);
int captionWidth(const QString &caption);

// Asks a question with two buttons, yes (the button text given) and no;
// true for yes. Escape and the close box answer no.
bool question(QWidget *parent, const QString &text, const QString &yes, const QString &no);

// Answers questions in place of the box: gets the text and the two button
// texts, returns the answer. An empty handler shows boxes again.
using QuestionHandler = std::function<bool(const QString &text, const QString &yes, const QString &no)>;
void setQuestionHandler(QuestionHandler handler);

// Replaces the boxes by handler; an empty handler shows boxes again. The
// connection failure dialog reaches it as a critical message "failed: <code>".
void setHandler(Handler handler);
// The handler installed by a test, or an empty one.
const Handler &handler();

} // namespace ConsoleMessage
