// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/openfiledialog.h"

#include "platform/twips.h"

#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QSignalBlocker>
#include <QStorageInfo>
#include <QStyle>
#include <QStyledItemDelegate>

namespace tarvik {

namespace {

constexpr int kFolderIndent = 8; // pixels per folder level in ListDir
// Each folder entry keeps its full path here, while its text shows only the name.
constexpr int kPathRole = Qt::UserRole;
// Depth of the entry in the chain from the volume root, read by the delegate for indentation.
constexpr int kLevelRole = Qt::UserRole + 1;

// True when path is root itself or lies below it.
bool isInside(const QString& path, const QString& root)
{
    // The root "/" needs its own test because root plus a slash would give "//".
    if (root == QLatin1String("/"))
        return path.startsWith(QLatin1Char('/'));
    // The added slash keeps "/media/usb2" from counting as inside "/media/usb".
    return path == root || path.startsWith(root + QLatin1Char('/'));
}

// Draws each ListDir entry shifted right by its level, so the chain of folders
// reads as a tree.
class FolderIndentDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        QStyleOptionViewItem indented(option);
        // Only the left edge moves, so icon and text start further right while the row keeps its
        // height.
        indented.rect.setLeft(option.rect.left() + indentOf(index));
        QStyledItemDelegate::paint(painter, indented, index);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // Widened by the same indent so the list's scrolling covers the shifted text.
        size.rwidth() += indentOf(index);
        return size;
    }

  private:
    static int indentOf(const QModelIndex& index)
    {
        // Level 3 gives 24 pixels; an item without a level gives 0.
        return index.data(kLevelRole).toInt() * kFolderIndent;
    }
};

} // namespace

// Without explicit roots, the dialog lists the mounted volumes.
OpenFileDialog::OpenFileDialog(QWidget* parent) : OpenFileDialog(MountedVolumeRoots(), parent) {}

// CustomizeWindowHint with only title, system menu and close hints leaves out minimise and
// maximise buttons.
OpenFileDialog::OpenFileDialog(const QStringList& volumeRoots, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmOpenFile"));
    setWindowTitle(QStringLiteral(" Open File"));
    setModal(true);
    setFixedSize(TwipsToPixels(5625), TwipsToPixels(2775));
    // Controls come first, then volumes, then the start folder, because setCurrentFolder picks its
    // root from the volume list.
    buildControls();
    fillVolumeList(volumeRoots);
    setCurrentFolder(QDir::currentPath());
}

void OpenFileDialog::buildControls()
{
    m_cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    m_cmdCancel->setAccessibleName(QStringLiteral("Cancel"));
    m_cmdCancel->setGeometry(TwipsRect(4560, 720, 975, 495));

    m_listUnit = new QComboBox(this);
    m_listUnit->setObjectName(QStringLiteral("ListUnit"));
    m_listUnit->setAccessibleName(QStringLiteral("Drives"));
    m_listUnit->setGeometry(TwipsRect(2640, 2280, 1815, 315));

    m_listDir = new QListWidget(this);
    m_listDir->setObjectName(QStringLiteral("ListDir"));
    m_listDir->setAccessibleName(QStringLiteral("Folders"));
    m_listDir->setGeometry(TwipsRect(2640, 120, 1815, 2232));
    m_listDir->setItemDelegate(new FolderIndentDelegate(m_listDir));
    m_listDir->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Lets eventFilter turn Return or Enter in the folder list into opening a folder.
    m_listDir->installEventFilter(this);

    m_listFile = new QListWidget(this);
    m_listFile->setObjectName(QStringLiteral("ListFile"));
    m_listFile->setAccessibleName(QStringLiteral("Files"));
    m_listFile->setGeometry(TwipsRect(120, 0, 2415, 2625));
    m_listFile->setEditTriggers(QAbstractItemView::NoEditTriggers);

    m_cmdOK = new QPushButton(QStringLiteral("OK"), this);
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    m_cmdOK->setAccessibleName(QStringLiteral("OK"));
    m_cmdOK->setGeometry(TwipsRect(4560, 120, 975, 495));

    // With no default or auto-default button, Enter never closes the dialog by itself.
    for (QPushButton* button : {m_cmdOK, m_cmdCancel}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    // The folder list reaches a little below the top of the drive list; the
    // drive list stays on top.
    m_listUnit->raise();

    // The tab order starts at Cancel, which showEvent focuses.
    setTabOrder(m_cmdCancel, m_listUnit);
    setTabOrder(m_listUnit, m_listDir);
    setTabOrder(m_listDir, m_listFile);
    setTabOrder(m_listFile, m_cmdOK);

    // Programmatic changes of the drive list go through QSignalBlockers, so only the user's choice
    // reloads the folders.
    connect(m_listUnit, &QComboBox::currentIndexChanged, this, &OpenFileDialog::ListUnit_Change);
    connect(m_listDir, &QListWidget::itemDoubleClicked, this, &OpenFileDialog::chooseFolderEntry);
    connect(m_listFile, &QListWidget::itemDoubleClicked, this, &OpenFileDialog::ListFile_DblClick);
    connect(m_cmdOK, &QPushButton::clicked, this, &OpenFileDialog::cmdOK_Click);
    connect(m_cmdCancel, &QPushButton::clicked, this, &OpenFileDialog::cmdCancel_Click);
}

void OpenFileDialog::fillVolumeList(const QStringList& volumeRoots)
{
    // Blocked so adding the first item, which makes it current, does not call ListUnit_Change.
    const QSignalBlocker blocker(m_listUnit);
    const QIcon driveIcon = style()->standardIcon(QStyle::SP_DriveHDIcon);
    for (const QString& root : volumeRoots) {
        const QString cleaned = QDir::cleanPath(root);
        // Roots are cleaned first, so duplicates after cleaning and empty roots are dropped.
        if (!cleaned.isEmpty() && m_listUnit->findText(cleaned) < 0)
            m_listUnit->addItem(driveIcon, cleaned);
    }
}

QStringList OpenFileDialog::MountedVolumeRoots()
{
    // Kernel, memory and packed read-only image file systems: nothing a user
    // keeps a report file on.
    static const QSet<QByteArray> notForFiles = {
        "autofs",     "binfmt_misc", "bpf",      "cgroup",   "cgroup2", "configfs",
        "debugfs",    "devpts",      "devtmpfs", "efivarfs", "fusectl", "hugetlbfs",
        "mqueue",     "nsfs",        "proc",     "pstore",   "ramfs",   "rpc_pipefs",
        "securityfs", "selinuxfs",   "squashfs", "sysfs",    "tmpfs",   "tracefs",
    };
    // "/" is always a candidate even if no mounted volume reports it.
    QStringList roots{QStringLiteral("/")};
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid() || !volume.isReady() || notForFiles.contains(volume.fileSystemType()))
            continue;
        if (!roots.contains(volume.rootPath()))
            roots << volume.rootPath();
    }
    // The current folder's volume is added even when its file system type is excluded, so the
    // start folder has a root.
    const QString current = QStorageInfo(QDir::currentPath()).rootPath();
    if (!current.isEmpty() && !roots.contains(current))
        roots << current;
    // Sorted as strings, so "/" comes before every other root that starts with a slash.
    roots.sort();
    return roots;
}

QString OpenFileDialog::JoinFolderAndFile(const QString& folder, const QString& fileName)
{
    // Avoids a doubled slash at a root: "/" and "home" give "/home", "/home" and "a.txt" give
    // "/home/a.txt".
    if (folder.endsWith(QLatin1Char('/')))
        return folder + fileName;
    return folder + QLatin1Char('/') + fileName;
}

QString OpenFileDialog::currentVolume() const
{
    // "/" when the drive list has no current item.
    return m_listUnit->currentIndex() >= 0 ? m_listUnit->currentText() : QStringLiteral("/");
}

QString OpenFileDialog::volumeRootFor(const QString& path) const
{
    QString best;
    for (int i = 0; i < m_listUnit->count(); ++i) {
        const QString root = m_listUnit->itemText(i);
        // The longest matching root wins: for "/media/usb/data" with "/" and "/media/usb" listed
        // it picks "/media/usb"; empty when none matches.
        if (isInside(path, root) && root.size() > best.size())
            best = root;
    }
    return best;
}

void OpenFileDialog::selectVolume(const QString& root)
{
    const QSignalBlocker blocker(m_listUnit);
    m_listUnit->setCurrentIndex(m_listUnit->findText(root));
}

void OpenFileDialog::setCurrentFolder(const QString& path)
{
    // The path is made absolute and cleaned so the root test and the chain split work on plain
    // slashes.
    QString folder = QDir::cleanPath(QDir(path).absolutePath());
    const QString root = volumeRootFor(folder);
    if (!root.isEmpty())
        selectVolume(root);
    else if (m_listUnit->count() > 0) {
        selectVolume(m_listUnit->itemText(0));
        folder = currentVolume();
    }
    setDirPath(folder);
}

void OpenFileDialog::SetFilterPattern(const QString& pattern)
{
    m_nameFilters.clear();
    // "*.dat; *.txt" gives {"*.dat", "*.txt"}; an empty pattern leaves no filters, and QDir then
    // lists every file.
    for (const QString& part : pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (!part.trimmed().isEmpty())
            m_nameFilters << part.trimmed();
    }
    fillFileList();
}

void OpenFileDialog::ShowModal(QString& chosenFileName)
{
    // The folder may have changed while the dialog was hidden.
    fillFolderList();
    fillFileList();
    // The caller's name is kept if the user confirms with no file selected and cleared on cancel;
    // it is written back after exec returns.
    m_chosenFileName = chosenFileName;
    exec();
    chosenFileName = m_chosenFileName;
}

void OpenFileDialog::reject()
{
    // Escape and the close button go through cmdCancel_Click, so they clear the name too.
    cmdCancel_Click();
}

void OpenFileDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Cancel takes focus each time the dialog is shown.
    m_cmdCancel->setFocus(Qt::OtherFocusReason);
}

bool OpenFileDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_listDir && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            chooseFolderEntry(m_listDir->currentItem());
            // The key is consumed so the list does not act on it as well.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void OpenFileDialog::ListUnit_Change()
{
    // Choosing a drive jumps to its root.
    setDirPath(currentVolume());
}

void OpenFileDialog::ListDir_Change()
{
    // m_filePath is the folder whose files are listed and that cmdOK_Click joins with the chosen
    // name.
    m_filePath = m_dirPath;
    fillFileList();
}

void OpenFileDialog::ListFile_DblClick()
{
    cmdOK_Click();
}

void OpenFileDialog::cmdOK_Click()
{
    const QList<QListWidgetItem*> selected = m_listFile->selectedItems();
    if (!selected.isEmpty())
        m_chosenFileName = JoinFolderAndFile(m_filePath, selected.first()->text());
    QDialog::done(QDialog::Accepted);
}

void OpenFileDialog::cmdCancel_Click()
{
    m_chosenFileName.clear();
    QDialog::done(QDialog::Rejected);
}

void OpenFileDialog::setDirPath(const QString& path)
{
    m_dirPath = path;
    // The folder list is rebuilt before the file list follows it.
    fillFolderList();
    ListDir_Change();
}

void OpenFileDialog::chooseFolderEntry(QListWidgetItem* item)
{
    // A null item, as when the folder list has no current row, does nothing.
    if (item)
        setDirPath(item->data(kPathRole).toString());
}

void OpenFileDialog::fillFolderList()
{
    m_listDir->clear();
    const QIcon openIcon = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closedIcon = style()->standardIcon(QStyle::SP_DirClosedIcon);
    auto addEntry = [this](const QIcon& icon, const QString& text, const QString& path, int level) {
        auto* item = new QListWidgetItem(icon, text, m_listDir);
        item->setData(kPathRole, path);
        item->setData(kLevelRole, level);
        item->setToolTip(path);
    };

    // The chain from the volume root down to the current folder.
    const QString root = currentVolume();
    QString path = root;
    int level = 0;
    addEntry(openIcon, root, root, level);
    // This split assumes m_dirPath lies under the current volume's root, so cutting the root's
    // length leaves the folders below it.
    const QStringList below =
        m_dirPath.mid(root.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& name : below) {
        path = JoinFolderAndFile(path, name);
        // For "/home/user/data": "/" at level 0, then "home", "user" and "data" at levels 1 to 3,
        // with subfolders at level 4.
        addEntry(openIcon, name, path, ++level);
    }
    // The last chain entry is the current folder, selected after its subfolders are added.
    const int currentRow = m_listDir->count() - 1;

    // Then its subfolders; a folder that cannot be read has none.
    const QStringList subfolders =
        QDir(m_dirPath).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : subfolders)
        addEntry(closedIcon, name, JoinFolderAndFile(m_dirPath, name), level + 1);

    m_listDir->setCurrentRow(currentRow);
}

void OpenFileDialog::fillFileList()
{
    m_listFile->clear();
    // Before any folder is set the file list stays empty.
    if (m_filePath.isEmpty())
        return;
    m_listFile->addItems(
        QDir(m_filePath).entryList(m_nameFilters, QDir::Files, QDir::Name | QDir::IgnoreCase));
}

} // namespace tarvik
