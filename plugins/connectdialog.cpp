#include "connectdialog.h"

#include "messagebox.h"
#include "pixmaps.h"
#include "pluginregistry.h"

#include "tovan/kontcontainer.h"
#include "tovan/plugininterface.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QList>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>

#include <algorithm>

using namespace ConnectHistory;

namespace {

constexpr int HostHistorySize = 5;
const QChar HostSeparator = QLatin1Char('\t');

} // namespace

ConnectDialog::ConnectDialog(QWidget *mainWindow, KontContainer *container)
    : TDlgConnect(mainWindow, QString(), true), m_mainWindow(mainWindow), m_container(container)
{
    const QString hosts = m_container->getString(0, LastHosts, true, LastHostsPath, QString());
    const QString user = m_container->getString(0, LastUser, true, LastUserPath, QStringLiteral("Admin"));
    const bool local = m_container->getBool(0, LastLocal, true, LastLocalPath, true);

    const QStringList fields = hosts.split(HostSeparator);
    for (int i = 0; i < HostHistorySize && i < fields.size(); ++i) {
        // Also a blank entry that an older history holds is no host.
        if (!fields.at(i).trimmed().isEmpty())
            m_comboHost->addItem(fields.at(i));
    }

    m_editUser->setText(user);
    // The form's connections enable or disable the host widgets.
    if (local)
        m_radioLocal->setChecked(true);
    else
        m_radioRemote->setChecked(true);

    if (user.isEmpty())
        m_editUser->setText(QStringLiteral("Admin"));
    else
        m_editPass->setFocus();

    m_editUser->installEventFilter(this);
    m_editPass->installEventFilter(this);
    m_log = false;
}

void ConnectDialog::listApplications(int applicationId)
{
    struct Row
    {
        qint32 id;
        int section;
    };
    QList<Row> rows;
    for (const int s : pluginSections(*m_container)) {
        if (m_container->runBool(s, TovanKeys::MenuItem))
            rows.append({m_container->runInt(s, TovanKeys::Id), s});
    }
    // Plug-ins of one application id keep their registration order.
    std::stable_sort(rows.begin(), rows.end(), [](const Row &a, const Row &b) { return a.id < b.id; });

    m_comboApp->clear();
    int current = -1;
    for (const Row &row : rows) {
        const QString name = m_container->runString(row.section, TovanKeys::Name);
        m_comboApp->addItem(QIcon(Pixmaps::iconOrBlank(pluginIcon(*m_container, row.section), m_comboApp->iconSize())),
                            name, row.section);
        if (current < 0 && row.id == applicationId)
            current = m_comboApp->count() - 1;
    }
    if (current >= 0)
        m_comboApp->setCurrentIndex(current);
    // Names shown whole: the list claims the width of its longest one (up
    // to the form's maximum), and the dialog grows to give it.
    m_comboApp->setSizeAdjustPolicy(QComboBox::AdjustToContents);
}

void ConnectDialog::setConnection(bool local, const QString &host, const QString &user, const QString &passwd)
{
    m_editUser->setText(user);
    m_editPass->setText(passwd);
    if (local) {
        m_radioLocal->setChecked(true);
        m_comboHost->setCurrentText(QString());
    } else {
        m_comboHost->setCurrentText(host);
        m_radioRemote->setChecked(true);
    }
    m_editPass->setFocus();
}

int ConnectDialog::selectedSection() const
{
    const QVariant section = m_comboApp->currentData();
    return section.isValid() ? section.toInt() : m_container->runInt(0, TovanKeys::Modules);
}

QString ConnectDialog::host() const
{
    return m_radioLocal->isChecked() ? QStringLiteral("localhost") : typedHost();
}

QString ConnectDialog::typedHost() const
{
    // A tab separates the history's entries and has no place in a host
    // name; a pasted one would otherwise split the host in two entries.
    // Spaces around a name are no part of it either.
    return m_comboHost->currentText().remove(HostSeparator).trimmed();
}

void ConnectDialog::slotOk()
{
    if (!m_radioLocal->isChecked()) {
        const QString current = typedHost();
        if (current.isEmpty()) {
            // Nothing to connect to, and nothing for the history: the dialog
            // stays open with what the user typed.
            // The form's context: this class shares the form's meta-object.
            ConsoleMessage::warning(this, QCoreApplication::translate(
                                              "TDlgConnect", "Enter the name or IP address of the remote computer."));
            m_comboHost->setFocus();
            return;
        }
        const QStringList stored =
            m_container->getString(0, LastHosts, true, LastHostsPath, QString()).split(HostSeparator);
        QString history = current;
        int added = 0;
        for (int i = 0; i < HostHistorySize && i < stored.size(); ++i) {
            const QString &field = stored.at(i);
            if (!field.trimmed().isEmpty() && added < HostHistorySize - 1 && field != current) {
                history += HostSeparator + field;
                ++added;
            }
        }
        m_container->setString(0, LastHosts, history, LastHostsPath, true);
    }
    m_container->setString(0, LastUser, m_editUser->text(), LastUserPath, true);
    m_container->setBool(0, LastLocal, m_radioLocal->isChecked(), LastLocalPath, true);
    accept();
}

bool ConnectDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_editUser || watched == m_editPass) {
        if (event->type() == QEvent::KeyPress
            && (static_cast<QKeyEvent *>(event)->modifiers() & Qt::ShiftModifier))
            m_log = true;
        // A line edit keeps its key releases, so they never reach
        // keyReleaseEvent() while one of the fields has the focus.
        else if (event->type() == QEvent::KeyRelease && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Shift)
            m_log = false;
    }
    return TDlgConnect::eventFilter(watched, event);
}

void ConnectDialog::keyPressEvent(QKeyEvent *event)
{
    // QDialog presses the default button only for an unmodified Enter, but
    // Shift+Enter is how the user asks for a connection with logging.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier) {
        if (ButtonOk->isEnabled())
            ButtonOk->click();
        return;
    }
    TDlgConnect::keyPressEvent(event);
}

void ConnectDialog::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Shift)
        m_log = false;
    TDlgConnect::keyReleaseEvent(event);
}
