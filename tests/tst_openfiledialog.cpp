// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/openfiledialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace tarvik;

namespace {

QStringList texts(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

QPoint centerOf(QListWidget* list, const QString& text)
{
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    if (found.isEmpty())
        return QPoint(-1, -1);
    list->scrollToItem(found.first());
    return list->visualItemRect(found.first()).center();
}

void click(QListWidget* list, const QString& text)
{
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centerOf(list, text));
}

// A widget double-click event on its own is not a double-click to an item view:
// the view needs the press that comes first.
void doubleClick(QListWidget* list, const QString& text)
{
    const QPoint at = centerOf(list, text);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    if (list->isVisible())
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
}

void makeFile(const QString& path)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
}

struct ModalResult {
    QString chosenFileName;
    QString watchdog; // empty unless the watchdog had to step in
};

// Runs ShowModal with the caller's text `given`; `drive` acts on the dialog once
// it is up and active. A watchdog closes any other modal window, and the dialog
// itself if it is still open after a few seconds.
ModalResult runModal(OpenFileDialog& dialog, const QString& given,
                     const std::function<void()>& drive)
{
    ModalResult result;
    QTimer::singleShot(0, &dialog, [&] {
        if (!QTest::qWaitForWindowActive(&dialog)) {
            result.watchdog = QStringLiteral("dialog never became active");
            return;
        }
        drive();
    });
    QElapsedTimer clock;
    clock.start();
    QTimer watchdog;
    QObject::connect(&watchdog, &QTimer::timeout, &dialog, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != &dialog) {
            result.watchdog = QStringLiteral("unexpected modal window ") + modal->objectName();
            modal->close();
        } else if (dialog.isVisible() && clock.elapsed() > 5000) {
            result.watchdog = QStringLiteral("dialog still open");
            dialog.reject();
        }
    });
    watchdog.start(100);
    result.chosenFileName = given;
    dialog.ShowModal(result.chosenFileName);
    return result;
}

} // namespace

class TestOpenFileDialog : public QObject {
    Q_OBJECT

  private slots:
    // A fresh pair of fake volumes for every test:
    //   volA/root.txt
    //   volA/work/{data.txt, b.txt, A.txt, c.dat, .hidden}
    //   volA/work/{sub/inner.txt, Beta/, alpha/, .git/}
    //   volB/{other.txt, docs/}
    void init()
    {
        m_tmp = std::make_unique<QTemporaryDir>();
        QVERIFY(m_tmp->isValid());
        m_volA = m_tmp->filePath(QStringLiteral("volA"));
        m_volB = m_tmp->filePath(QStringLiteral("volB"));
        m_work = m_volA + QStringLiteral("/work");
        QDir top(m_tmp->path());
        for (const char* dir :
             {"volA/work/sub", "volA/work/Beta", "volA/work/alpha", "volA/work/.git", "volB/docs"})
            QVERIFY(top.mkpath(QLatin1String(dir)));
        for (const char* file :
             {"volA/root.txt", "volA/work/data.txt", "volA/work/b.txt", "volA/work/A.txt",
              "volA/work/c.dat", "volA/work/.hidden", "volA/work/sub/inner.txt", "volB/other.txt"})
            makeFile(top.filePath(QLatin1String(file)));
    }

    void cleanup() { m_tmp.reset(); }

    void windowAndControls()
    {
        OpenFileDialog dialog(volumes());
        QCOMPARE(dialog.objectName(), QStringLiteral("frmOpenFile"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral(" Open File"));
        QCOMPARE(dialog.minimumSize(), QSize(375, 185));
        QCOMPARE(dialog.maximumSize(), QSize(375, 185));
        QVERIFY(dialog.isModal());
        const Qt::WindowFlags flags = dialog.windowFlags();
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

        const struct {
            const char* name;
            QRect geometry; // the twip positions at 15 twips per pixel
        } controls[] = {
            {"ListFile", QRect(8, 0, 161, 175)},    {"ListDir", QRect(176, 8, 121, 149)},
            {"ListUnit", QRect(176, 152, 121, 21)}, {"cmdOK", QRect(304, 8, 65, 33)},
            {"cmdCancel", QRect(304, 48, 65, 33)},
        };
        for (const auto& control : controls) {
            auto* widget = dialog.findChild<QWidget*>(QLatin1String(control.name));
            QVERIFY2(widget, control.name);
            QCOMPARE(widget->geometry(), control.geometry);
            QVERIFY2(!widget->accessibleName().isEmpty(), control.name);
        }
        QCOMPARE(button(dialog, "cmdOK")->text(), QStringLiteral("OK"));
        QCOMPARE(button(dialog, "cmdCancel")->text(), QStringLiteral("Cancel"));
    }

    void closing_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("expected"); // "<path>" stands for work/data.txt

        QTest::newRow("OK, nothing selected") << "ok"
                                              << ""
                                              << "";
        QTest::newRow("OK, nothing selected, caller's text") << "ok"
                                                             << "kept"
                                                             << "kept";
        QTest::newRow("OK, file selected") << "select+ok"
                                           << ""
                                           << "<path>";
        QTest::newRow("double-click on the file") << "dblclick"
                                                  << ""
                                                  << "<path>";
        QTest::newRow("Cancel, file selected") << "select+cancel"
                                               << "kept"
                                               << "";
        QTest::newRow("Esc, file selected") << "select+esc"
                                            << "kept"
                                            << "";
        QTest::newRow("close box, file selected") << "select+close"
                                                  << "kept"
                                                  << "";
    }

    void closing()
    {
        QFETCH(QString, action);
        QFETCH(QString, given);
        QFETCH(QString, expected);
        if (expected == QLatin1String("<path>"))
            expected = m_work + QStringLiteral("/data.txt");

        OpenFileDialog dialog(volumes());
        dialog.SetFilterPattern(QString());
        dialog.setCurrentFolder(m_work);
        QListWidget* files = list(dialog, "ListFile");
        const ModalResult result = runModal(dialog, given, [&] {
            if (action == QLatin1String("ok")) {
                // Focus gives the list a current row but selects nothing.
                files->setFocus(Qt::TabFocusReason);
                QTest::mouseClick(button(dialog, "cmdOK"), Qt::LeftButton);
            } else if (action == QLatin1String("dblclick")) {
                doubleClick(files, QStringLiteral("data.txt"));
            } else {
                click(files, QStringLiteral("data.txt"));
                QCOMPARE(files->selectedItems().size(), 1);
                if (action.endsWith(QLatin1String("ok")))
                    QTest::mouseClick(button(dialog, "cmdOK"), Qt::LeftButton);
                else if (action.endsWith(QLatin1String("cancel")))
                    QTest::mouseClick(button(dialog, "cmdCancel"), Qt::LeftButton);
                else if (action.endsWith(QLatin1String("esc")))
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                else
                    dialog.close();
            }
        });
        QCOMPARE(result.watchdog, QString());
        QCOMPARE(result.chosenFileName, expected);
        QVERIFY(dialog.isHidden());
    }

    void joinsFolderAndFileWithOneSeparator_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("joined");
        QTest::newRow("root folder") << "/"
                                     << "/data.txt";
        QTest::newRow("folder") << "/work"
                                << "/work/data.txt";
        QTest::newRow("folder ending in a separator") << "/work/"
                                                      << "/work/data.txt";
    }

    void joinsFolderAndFileWithOneSeparator()
    {
        QFETCH(QString, folder);
        QFETCH(QString, joined);
        QCOMPARE(OpenFileDialog::JoinFolderAndFile(folder, QStringLiteral("data.txt")), joined);
    }

    void fileInAVolumeRoot()
    {
        OpenFileDialog dialog(volumes());
        dialog.setCurrentFolder(m_volA);
        const ModalResult result = runModal(dialog, QString(), [&] {
            doubleClick(list(dialog, "ListFile"), QStringLiteral("root.txt"));
        });
        QCOMPARE(result.watchdog, QString());
        QCOMPARE(result.chosenFileName, m_volA + QStringLiteral("/root.txt"));
    }

    void folderListShowsTheChainThenTheSubfolders()
    {
        OpenFileDialog dialog(volumes());
        dialog.setCurrentFolder(m_work);
        QListWidget* folders = list(dialog, "ListDir");
        QCOMPARE(texts(folders), QStringList({m_volA, "work", "alpha", "Beta", "sub"}));
        QCOMPARE(folders->currentRow(), 1);
        QVERIFY(folders->currentItem()->isSelected());
        QCOMPARE(dialog.fileListFolder(), m_work);
    }

    void fileListIsSortedAndFiltered_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QStringList>("files");
        QTest::newRow("empty pattern: every file but the hidden one")
            << "" << QStringList({"A.txt", "b.txt", "c.dat", "data.txt"});
        QTest::newRow("one pattern") << "*.txt" << QStringList({"A.txt", "b.txt", "data.txt"});
        QTest::newRow("two patterns") << "*.dat; b*" << QStringList({"b.txt", "c.dat"});
    }

    void fileListIsSortedAndFiltered()
    {
        QFETCH(QString, pattern);
        QFETCH(QStringList, files);
        OpenFileDialog dialog(volumes());
        dialog.setCurrentFolder(m_work);
        dialog.SetFilterPattern(pattern);
        QCOMPARE(texts(list(dialog, "ListFile")), files);
    }

    void choosingAFolder_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("folder"); // below volA
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QStringList>("files");

        const QStringList inSub{"volA", "work", "sub"};
        QTest::newRow("double-click a subfolder")
            << "dblclick"
            << "sub"
            << "/work/sub" << inSub << QStringList{"inner.txt"};
        QTest::newRow("Enter on a subfolder") << "enter"
                                              << "sub"
                                              << "/work/sub" << inSub << QStringList{"inner.txt"};
        QTest::newRow("double-click the root")
            << "dblclick"
            << "volA"
            << "" << QStringList{"volA", "work"} << QStringList{"root.txt"};
        QTest::newRow("a single click only selects")
            << "click"
            << "sub"
            << "/work" << QStringList{"volA", "work", "alpha", "Beta", "sub"}
            << QStringList{"A.txt", "b.txt", "c.dat", "data.txt"};
    }

    void choosingAFolder()
    {
        QFETCH(QString, how);
        QFETCH(QString, entry);
        QFETCH(QString, folder);
        QFETCH(QStringList, folders);
        QFETCH(QStringList, files);
        if (entry == QLatin1String("volA"))
            entry = m_volA;
        folders.replace(0, m_volA);

        OpenFileDialog dialog(volumes());
        dialog.setCurrentFolder(m_work);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QListWidget* dirs = list(dialog, "ListDir");
        if (how == QLatin1String("dblclick")) {
            doubleClick(dirs, entry);
        } else {
            click(dirs, entry);
            if (how == QLatin1String("enter"))
                QTest::keyClick(dirs, Qt::Key_Return);
        }
        QCOMPARE(dialog.currentFolder(), m_volA + folder);
        QCOMPARE(dialog.fileListFolder(), m_volA + folder);
        QCOMPARE(texts(dirs), folders);
        QCOMPARE(texts(list(dialog, "ListFile")), files);
        QVERIFY(dialog.isVisible());
    }

    void changingTheVolumeMovesTheFolderList()
    {
        OpenFileDialog dialog(volumes());
        dialog.setCurrentFolder(m_work);
        auto* units = dialog.findChild<QComboBox*>(QStringLiteral("ListUnit"));
        QCOMPARE(units->currentText(), m_volA);

        units->setCurrentIndex(units->findText(m_volB));
        QCOMPARE(dialog.currentVolume(), m_volB);
        QCOMPARE(dialog.currentFolder(), m_volB);
        QCOMPARE(texts(list(dialog, "ListDir")), QStringList({m_volB, "docs"}));
        QCOMPARE(texts(list(dialog, "ListFile")), QStringList{"other.txt"});

        // Back to the first volume: its root, not the folder left there.
        units->setCurrentIndex(units->findText(m_volA));
        QCOMPARE(dialog.currentFolder(), m_volA);
        QCOMPARE(texts(list(dialog, "ListFile")), QStringList{"root.txt"});
    }

    void unreadableFolderShowsEmptyLists_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("folder removed after listing") << "removed";
        QTest::newRow("folder without permissions") << "unreadable";
        QTest::newRow("volume gone") << "volume";
    }

    void unreadableFolderShowsEmptyLists()
    {
        QFETCH(QString, how);
        OpenFileDialog dialog(volumes());
        dialog.setCurrentFolder(m_work);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QListWidget* dirs = list(dialog, "ListDir");
        QListWidget* files = list(dialog, "ListFile");
        const QString sub = m_work + QStringLiteral("/sub");

        if (how == QLatin1String("volume")) {
            QVERIFY(QDir(m_volB).removeRecursively());
            auto* units = dialog.findChild<QComboBox*>(QStringLiteral("ListUnit"));
            units->setCurrentIndex(units->findText(m_volB));
            QCOMPARE(texts(dirs), QStringList{m_volB});
            QCOMPARE(files->count(), 0);
            units->setCurrentIndex(units->findText(m_volA));
            QCOMPARE(texts(files), QStringList{"root.txt"});
            return;
        }

        if (how == QLatin1String("removed")) {
            QVERIFY(QDir(sub).removeRecursively());
        } else {
            QVERIFY(QFile::setPermissions(sub, QFileDevice::Permissions()));
            if (!QDir(sub).entryList(QDir::Files).isEmpty()) {
                QFile::setPermissions(sub, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                               QFileDevice::ExeOwner);
                QSKIP("permissions do not stop this user (root)");
            }
        }
        doubleClick(dirs, QStringLiteral("sub"));
        QCOMPARE(dialog.currentFolder(), sub);
        QCOMPARE(texts(dirs), QStringList({m_volA, "work", "sub"}));
        QCOMPARE(files->count(), 0);
        QFile::setPermissions(sub, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                       QFileDevice::ExeOwner);

        // The user can move on.
        doubleClick(dirs, QStringLiteral("work"));
        QCOMPARE(dialog.currentFolder(), m_work);
        QCOMPARE(files->count(), 4);
    }

    void noButtonIsTheDefault()
    {
        OpenFileDialog dialog(volumes());
        dialog.setCurrentFolder(m_work);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QListWidget* files = list(dialog, "ListFile");
        click(files, QStringLiteral("data.txt"));
        QTest::keyClick(files, Qt::Key_Return);
        QTest::keyClick(button(dialog, "cmdCancel"), Qt::Key_Return);
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.chosenFileName(), QString());
        QVERIFY(!button(dialog, "cmdOK")->isDefault());
        QVERIFY(!button(dialog, "cmdCancel")->isDefault());
    }

    // Focus starts on Cancel and follows the tab order; the dialog is only
    // hidden, so the second showing opens where the first one was left.
    void secondShowingOpensWhereTheFirstLeft()
    {
        OpenFileDialog dialog(volumes());
        dialog.setCurrentFolder(m_work);
        QListWidget* dirs = list(dialog, "ListDir");
        QListWidget* files = list(dialog, "ListFile");

        const ModalResult first = runModal(dialog, QString(), [&] {
            QCOMPARE(QApplication::focusWidget(), button(dialog, "cmdCancel"));
            const QStringList order{"ListUnit", "ListDir", "ListFile", "cmdOK", "cmdCancel"};
            for (const QString& name : order) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QCOMPARE(QApplication::focusWidget()->objectName(), name);
            }
            doubleClick(dirs, QStringLiteral("sub"));
            click(files, QStringLiteral("inner.txt"));
            QTest::keyClick(files, Qt::Key_Escape);
        });
        QCOMPARE(first.watchdog, QString());
        QCOMPARE(first.chosenFileName, QString());

        makeFile(m_work + QStringLiteral("/sub/new.txt"));
        const ModalResult second = runModal(dialog, QString(), [&] {
            QCOMPARE(QApplication::focusWidget(), button(dialog, "cmdCancel"));
            QCOMPARE(texts(files), QStringList({"inner.txt", "new.txt"}));
            QVERIFY(files->selectedItems().isEmpty());
            doubleClick(files, QStringLiteral("new.txt"));
        });
        QCOMPARE(second.watchdog, QString());
        QCOMPARE(second.chosenFileName, m_work + QStringLiteral("/sub/new.txt"));
    }

    void machineVolumes()
    {
        const QStringList roots = OpenFileDialog::MountedVolumeRoots();
        QVERIFY(roots.contains(QStringLiteral("/")));
        QVERIFY(roots.contains(QStorageInfo(QDir::currentPath()).rootPath()));
        for (const char* pseudo : {"/proc", "/sys", "/dev", "/dev/shm", "/run"})
            QVERIFY2(!roots.contains(QLatin1String(pseudo)), pseudo);
        QCOMPARE(QSet<QString>(roots.begin(), roots.end()).size(), roots.size());

        // A dialog on the machine's volumes starts in the process's folder.
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_work));
        OpenFileDialog dialog;
        QDir::setCurrent(before);
        QCOMPARE(dialog.currentFolder(), QFileInfo(m_work).canonicalFilePath());
        QCOMPARE(dialog.currentVolume(), QStorageInfo(m_work).rootPath());
        QCOMPARE(texts(list(dialog, "ListFile")),
                 QStringList({"A.txt", "b.txt", "c.dat", "data.txt"}));
    }

  private:
    QStringList volumes() const { return {m_volA, m_volB}; }

    static QListWidget* list(OpenFileDialog& dialog, const char* name)
    {
        return dialog.findChild<QListWidget*>(QLatin1String(name));
    }

    static QPushButton* button(OpenFileDialog& dialog, const char* name)
    {
        return dialog.findChild<QPushButton*>(QLatin1String(name));
    }

    std::unique_ptr<QTemporaryDir> m_tmp;
    QString m_volA, m_volB, m_work;
};

QTEST_MAIN(TestOpenFileDialog)
#include "tst_openfiledialog.moc"
