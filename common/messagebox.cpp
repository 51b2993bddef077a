#include "messagebox.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QSpacerItem>
#include <QPushButton>

namespace ConsoleMessage {

static Handler &installed()
{
    static Handler h;
    return h;
}

const Handler &handler()
{
    return installed();
}

int captionWidth(const QString &caption)
{
    // The window manager draws the caption in a bold face of about the
    // program's size, between the icon on the left and three buttons on the
    // right; each of those is about two lines high and wide.
    QFont font = QApplication::font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(caption) + 8 * metrics.height();
}

void fitCaption(QMessageBox &box)
{
    // A short message makes a narrow box, and the window manager then cuts
    // the caption short. The box takes no minimum width of its own, but its
    // grid takes a row that is as wide as the caption needs.
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (!grid)
        return;
    const int width = captionWidth(box.windowTitle()) - 2 * grid->contentsMargins().left();
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

static void show(QWidget *parent, QMessageBox::Icon icon, const QString &text)
{
    if (handler()) {
        handler()(icon, text);
        return;
    }
    QMessageBox box(icon, QCoreApplication::translate("QObject", "Tovan Administration Console"),
                    text, QMessageBox::Ok, parent);
    fitCaption(box);
    box.exec();
}

void warning(QWidget *parent, const QString &text) { show(parent, QMessageBox::Warning, text); }
void critical(QWidget *parent, const QString &text) { show(parent, QMessageBox::Critical, text); }
void information(QWidget *parent, const QString &text) { show(parent, QMessageBox::Information, text); }

static QuestionHandler &questionHandler()
{
    static QuestionHandler h;
    return h;
}

bool question(QWidget *parent, const QString &text, const QString &yes, const QString &no)
{
    if (questionHandler())
        return questionHandler()(text, yes, no);
    QMessageBox box(QMessageBox::Question, QCoreApplication::translate("QObject", "Tovan Administration Console"),
                    text, QMessageBox::NoButton, parent);
    QPushButton *yesButton = box.addButton(yes, QMessageBox::AcceptRole);
    QPushButton *noButton = box.addButton(no, QMessageBox::RejectRole);
    box.setDefaultButton(noButton);
    box.setEscapeButton(noButton);
    // Enter answers what has the focus: the safe answer, whichever button
    // the window system would focus first.
    noButton->setFocus();
    fitCaption(box);
    box.exec();
    return box.clickedButton() == yesButton;
}

void setQuestionHandler(QuestionHandler h)
{
    questionHandler() = std::move(h);
}

void setHandler(Handler h)
{
    installed() = std::move(h);
}

} // namespace ConsoleMessage
