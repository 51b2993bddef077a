#include "demorecordswindow.h"

#include "democlient.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

// The list of records; it tells whether a record is being edited.
class DemoRecordList : public QTreeWidget
{
public:
    bool isEditing() const { return state() == QAbstractItemView::EditingState; }
};

namespace {
// The record's id, and the text the server holds for it (to go back to when
// an edit is refused).
constexpr int IdRole = Qt::UserRole;
constexpr int ServerTextRole = Qt::UserRole + 1;
} // namespace

DemoRecordsWindow::DemoRecordsWindow(DemoClient *client, int section, const QString &where)
    : m_client(client), m_section(section)
{
    setObjectName(QStringLiteral("demoRecordsWindow"));
    setWindowTitle(tr("Demo Server - Records on %1").arg(where));
    setWindowIcon(QIcon(QStringLiteral(":/demoadmin/icon16.png")));

    m_list = new DemoRecordList;
    m_list->setObjectName(QStringLiteral("records"));
    m_list->setColumnCount(2);
    m_list->setHeaderLabels({tr("Id"), tr("Text")});
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setAlternatingRowColors(true);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->header()->setStretchLastSection(true);
    m_list->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);

    m_message = new QLabel;
    m_message->setObjectName(QStringLiteral("message"));
    m_message->setWordWrap(true);
    m_message->setTextFormat(Qt::PlainText);

    m_newText = new QLineEdit;
    m_newText->setObjectName(QStringLiteral("newRecord"));
    m_newText->setPlaceholderText(tr("Text of a new record"));
    m_newText->setMaxLength(DemoClient::MaxTextBytes);
    m_add = new QPushButton(tr("A&dd"));
    m_add->setObjectName(QStringLiteral("add"));
    m_edit = new QPushButton(tr("&Edit"));
    m_edit->setObjectName(QStringLiteral("edit"));
    m_delete = new QPushButton(tr("De&lete"));
    m_delete->setObjectName(QStringLiteral("delete"));
    m_refresh = new QPushButton(tr("Re&fresh"));
    m_refresh->setObjectName(QStringLiteral("refresh"));

    auto *addRow = new QHBoxLayout;
    addRow->addWidget(m_newText, 1);
    addRow->addWidget(m_add);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_edit);
    buttons->addWidget(m_delete);
    buttons->addStretch(1);
    buttons->addWidget(m_refresh);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(11, 11, 11, 11);
    layout->setSpacing(6);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_message);
    layout->addLayout(addRow);
    layout->addLayout(buttons);

    auto *deleteKey = new QAction(this);
    deleteKey->setShortcut(QKeySequence::Delete);
    deleteKey->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    m_list->addAction(deleteKey);

    connect(m_add, &QPushButton::clicked, this, &DemoRecordsWindow::addRecord);
    connect(m_newText, &QLineEdit::returnPressed, this, &DemoRecordsWindow::addRecord);
    connect(m_edit, &QPushButton::clicked, this, &DemoRecordsWindow::editCurrent);
    connect(m_delete, &QPushButton::clicked, this, &DemoRecordsWindow::deleteCurrent);
    connect(deleteKey, &QAction::triggered, this, &DemoRecordsWindow::deleteCurrent);
    connect(m_refresh, &QPushButton::clicked, this, &DemoRecordsWindow::refresh);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item) {
        if (connected())
            m_list->editItem(item, 1);
    });
    connect(m_list, &QTreeWidget::itemChanged, this, &DemoRecordsWindow::recordEdited);
    connect(m_list, &QTreeWidget::currentItemChanged, this, &DemoRecordsWindow::updateButtons);

    m_message->setText(tr("Waiting for the login..."));
    updateButtons();
    resize(QSize(440, 360).expandedTo(minimumSizeHint()));
}

bool DemoRecordsWindow::connected() const
{
    return !m_lost && m_client && m_client->isConnected();
}

int DemoRecordsWindow::shownCount() const
{
    return m_list->topLevelItemCount();
}

void DemoRecordsWindow::updateButtons()
{
    const bool on = connected();
    const bool current = m_list->currentItem() != nullptr;
    m_add->setEnabled(on);
    m_newText->setEnabled(on);
    m_refresh->setEnabled(on);
    m_edit->setEnabled(on && current);
    m_delete->setEnabled(on && current);
}

void DemoRecordsWindow::showProblem(const QString &text)
{
    m_message->setStyleSheet(QStringLiteral("color: #a1261b;"));
    m_message->setText(text);
}

void DemoRecordsWindow::refresh()
{
    // A refresh would throw away what the user is typing into a record.
    if (!connected() || m_list->isEditing())
        return;
    QPointer<DemoRecordsWindow> self(this);
    m_client->list([self](const DemoReply &reply) {
        if (!self)
            return;
        if (!reply.ok) {
            self->showProblem(tr("The server did not send its records: %1").arg(reply.text));
            return;
        }
        self->fill(reply.lines);
    });
}

void DemoRecordsWindow::fill(const QStringList &lines)
{
    const QTreeWidgetItem *current = m_list->currentItem();
    const int currentId = current ? current->data(0, IdRole).toInt() : 0;
    m_filling = true;
    m_list->clear();
    QTreeWidgetItem *again = nullptr;
    for (const QString &line : lines) {
        bool numeric = false;
        const int id = line.section(QLatin1Char(' '), 0, 0).toInt(&numeric);
        if (!numeric)
            continue;
        const QString text = line.section(QLatin1Char(' '), 1);
        auto *item = new QTreeWidgetItem(m_list, {QString::number(id), text});
        item->setData(0, IdRole, id);
        item->setData(1, ServerTextRole, text);
        // As a plain int: QVariant::fromValue(Qt::Alignment) would register that
        // type's metatype from this module, and the registration would
        // outlive the module once the console unloads it.
        item->setData(0, Qt::TextAlignmentRole, int(Qt::AlignRight | Qt::AlignVCenter));
        item->setFlags(item->flags() | Qt::ItemIsEditable);
        if (id == currentId)
            again = item;
    }
    if (again)
        m_list->setCurrentItem(again);
    m_filling = false;
    m_message->setStyleSheet(QString());
    const int count = m_list->topLevelItemCount();
    // "%n records" is a plural message: Czech, Slovak and Russian choose
    // among three forms by the number.
    m_message->setText(count == 1 ? tr("1 record") : tr("%n records", nullptr, count));
    updateButtons();
}

void DemoRecordsWindow::addRecord()
{
    if (!connected())
        return;
    const QString text = m_newText->text();
    const QString problem = DemoClient::textProblem(text, false);
    if (!problem.isEmpty()) {
        showProblem(problem);
        return;
    }
    QPointer<DemoRecordsWindow> self(this);
    m_client->add(text, [self](const DemoReply &reply) {
        if (!self)
            return;
        if (!reply.ok) {
            self->showProblem(tr("The record was not added: %1").arg(reply.text));
            return;
        }
        self->m_newText->clear();
        self->refresh();
        Q_EMIT self->changed();
    });
}

void DemoRecordsWindow::editCurrent()
{
    if (QTreeWidgetItem *item = m_list->currentItem(); item && connected())
        m_list->editItem(item, 1);
}

void DemoRecordsWindow::recordEdited(QTreeWidgetItem *item, int column)
{
    if (m_filling || column != 1)
        return;
    const int id = item->data(0, IdRole).toInt();
    const QString before = item->data(1, ServerTextRole).toString();
    const QString text = item->text(1);
    if (text == before)
        return;
    const QString problem = DemoClient::textProblem(text, false);
    if (problem.isEmpty() && connected()) {
        QPointer<DemoRecordsWindow> self(this);
        m_client->edit(id, text, [self, id](const DemoReply &reply) {
            if (!self)
                return;
            if (!reply.ok)
                self->showProblem(tr("Record %1 was not changed: %2").arg(id).arg(reply.text));
            self->refresh();
            if (reply.ok)
                Q_EMIT self->changed();
        });
        return;
    }
    // Back to what the server holds.
    m_filling = true;
    item->setText(1, before);
    m_filling = false;
    showProblem(problem.isEmpty() ? tr("Record %1 was not changed: no connection to the server.").arg(id)
                                  : tr("Record %1 was not changed: %2").arg(id).arg(problem));
}

void DemoRecordsWindow::deleteCurrent()
{
    QTreeWidgetItem *item = m_list->currentItem();
    if (!item || !connected())
        return;
    const int id = item->data(0, IdRole).toInt();
    // A deleted record is gone for every client: ask first.
    QMessageBox question(QMessageBox::Question, tr("Demo Server"),
                         tr("Delete record %1, \"%2\"? It is gone for every client of the server.")
                             .arg(id)
                             .arg(item->text(1)),
                         QMessageBox::Cancel, this);
    question.setTextFormat(Qt::PlainText);
    QPushButton *confirm = question.addButton(tr("De&lete"), QMessageBox::DestructiveRole);
    question.setDefaultButton(QMessageBox::Cancel);
    QPointer<DemoRecordsWindow> self(this);
    question.exec();
    if (!self || question.clickedButton() != confirm || !connected())
        return;
    m_client->remove(id, [self, id](const DemoReply &reply) {
        if (!self)
            return;
        if (!reply.ok)
            self->showProblem(tr("Record %1 was not deleted: %2").arg(id).arg(reply.text));
        self->refresh();
        if (reply.ok)
            Q_EMIT self->changed();
    });
}

void DemoRecordsWindow::connectionLost()
{
    m_lost = true;
    showProblem(tr("Connection lost; the records shown may be out of date."));
    updateButtons();
}
