// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QDialog>
#include <QStringList>
#include <QTimer>
#include <QWidget>

namespace tarvik::testing {

// Fails a test on an unexpected modal dialog instead of letting it hang: every
// few milliseconds it looks for a visible dialog; one that the test did not
// announce is recorded and closed.
class ModalWatchdog : public QObject {
  public:
    ModalWatchdog()
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, this, &ModalWatchdog::check);
        m_timer.start();
    }

    // A handler for the next dialog the test expects; it runs inside the
    // dialog's own event loop.
    void expect(std::function<void(QWidget*)> handler) { m_expected.append(std::move(handler)); }

    QStringList unexpected;

  private:
    void check()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (w->isVisible() && qobject_cast<QDialog*>(w)) {
                    modal = w;
                    break;
                }
            }
        }
        if (!modal)
            return;
        if (!m_expected.isEmpty()) {
            auto handler = m_expected.takeFirst();
            handler(modal);
            return;
        }
        unexpected << QLatin1String(modal->metaObject()->className()) + QStringLiteral(" \"") +
                          modal->windowTitle() + u'"';
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    }

    QTimer m_timer;
    QList<std::function<void(QWidget*)>> m_expected;
};

} // namespace tarvik::testing
