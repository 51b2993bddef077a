// Menus that never run off the screen: a menu with more entries than the
// screen can show one under another continues in "More..." submenus, and a
// toolbar's overflow button lists every button that does not fit, in such a
// menu, instead of unfolding the toolbar past the screen's edge.
#pragma once

#include <QObject>

#include <functional>

class QMenu;
class QScreen;
class QToolBar;
class QToolButton;

namespace MenuFit {

// How many entries of menu fit one under another on screen, at least 3.
int entryLimit(const QMenu *menu, const QScreen *screen);

// Moves the entries of menu beyond limit - 1 into a "More..." submenu (and
// so on), then does the same in every submenu below. Choices made in a
// "More..." submenu reach the menus above it as before.
void split(QMenu *menu, int limit);

} // namespace MenuFit

// Replaces what a toolbar's overflow button does: a menu of the buttons the
// toolbar had to hide, each carrying the number returned by numberOf, split
// to fit the screen. Choosing one calls choose with its number, once the
// menu is closed.
class ToolbarOverflow : public QObject
{
    Q_OBJECT

public:
    ToolbarOverflow(QToolBar *toolbar, std::function<int(const QToolButton *)> numberOf,
                    std::function<void(int)> choose);

    // The toolbar's own overflow button, or null when the toolbar has none.
    QToolButton *extensionButton() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showMenu();

    QToolBar *m_toolbar;
    std::function<int(const QToolButton *)> m_numberOf;
    std::function<void(int)> m_choose;
};
