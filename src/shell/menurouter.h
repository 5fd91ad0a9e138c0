#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QAction;
class QMenuBar;
class QWidget;

// Routes the items of one menu bar to the handlers its window registered by item name.
// An item is enabled exactly when its auto-enable flag is set and it can be served: a
// handler is registered for it, it is the quit item (the application quits), or it is an
// Edit item and the focused control serves it.
class MenuRouter : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void()>;
    using Handlers = QHash<QString, Handler>;

    // The router of a bar, made on first use from the items the bar holds then.
    static MenuRouter *of(QMenuBar *bar);

    QAction *item(const QString &name) const;
    const QList<QAction *> &items() const { return m_items; }

    void addHandlers(const Handlers &handlers);
    bool hasHandler(const QString &name) const { return m_handlers.contains(name); }
    void setAutoEnable(const QString &name, bool on);
    bool autoEnable(const QString &name) const;
    // Brings the enabled state of every item up to date.
    void refresh();

private:
    explicit MenuRouter(QMenuBar *bar);
    bool canServe(QAction *item) const;
    void run(QAction *item);
    QWidget *focusWidget() const;
    void noteFocus(QWidget *now);

    QMenuBar *m_bar;
    // The control that had the focus before the keyboard went into the menus.
    QPointer<QWidget> m_lastFocus;
    QList<QAction *> m_items;
    Handlers m_handlers;
};

// What windows call: register handlers, switch an item's auto-enable flag, find an item.
void AddMenuHandlers(QMenuBar *bar, const MenuRouter::Handlers &handlers);
void setAutoEnable(QMenuBar *bar, const QString &name, bool on);
bool autoEnable(QMenuBar *bar, const QString &name);
QAction *menuItem(QMenuBar *bar, const QString &name);
