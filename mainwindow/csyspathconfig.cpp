/*
 * Shows three folders, lets the user pick and open each one, and stores them together.
 * setPathConfig fills the fields from a stored configuration; after that the line edits hold the
 * working values, since browsing writes only there, and opening and saving read from there.
 * m_config follows the store instead: it changes on a load or a successful save. The constructor
 * builds and connects the widgets but gives them no positions, so initLayout has to run before the
 * page is shown.
 */
#include "csyspathconfig.h"

#include "qnvrwebmessagebox.h"
#include "settingsform.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>

#include <cstring>

namespace {

// The function-local static is built at the first call, so a chooser can be set before a page
// exists. An empty std::function means that none is set, and browse tests for that.
CSysPathConfig::FolderChooser &folderChooser()
{
    static CSysPathConfig::FolderChooser chooser;
    return chooser;
}

// Reads a fixed 300-byte field as UTF-8. qstrnlen stops at the first zero byte or at 300, so a
// field filled to its end without a terminator is not read past its last byte. The parameter is a
// reference to an array because a plain pointer would turn sizeof into the pointer's size.
QString folderText(const char (&field)[300])
{
    return QString::fromUtf8(field, int(qstrnlen(field, sizeof field)));
}

} // namespace

void CSysPathConfig::setFolderChooser(FolderChooser chooser)
{
    folderChooser() = std::move(chooser);
}

CSysPathConfig::CSysPathConfig(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("CSysPathConfig"));
    using namespace SettingsForm;
    auto button = [this](const char *name, const QString &text) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        return b;
    };
    auto field = [this](const char *name) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        // The user cannot type here; on this page the text comes from a load or from the chooser.
        e->setEnabled(false);
        // Disabled, yet the folder must stay readable.
        QPalette pal = e->palette();
        pal.setColor(QPalette::Disabled, QPalette::Text, QColor(60, 60, 60));
        e->setPalette(pal);
        return e;
    };
    m_lblManualRecord = rowLabel(this, "m_lblManualRecord", tr("Manual Record Path"));
    m_ManualRecordlineEdit = field("m_ManualRecordlineEdit");
    m_ManualRecordBtn = button("m_ManualRecordBtn", tr("Browse"));
    m_OpenManualRecordBtn = button("m_OpenManualRecordBtn", tr("Open"));
    m_lblScreenShot = rowLabel(this, "m_lblScreenShot", tr("Screenshot Path"));
    m_ScreenShotlineEdit = field("m_ScreenShotlineEdit");
    m_ScreenShotBtn = button("m_ScreenShotBtn", tr("Browse"));
    m_OpenScreenShotBtn = button("m_OpenScreenShotBtn", tr("Open"));
    m_lblRecordBackup = rowLabel(this, "m_lblRecordBackup", tr("Playback Backup Path"));
    m_RecordBackuplineEdit = field("m_RecordBackuplineEdit");
    m_RecordBackupBtn = button("m_RecordBackupBtn", tr("Browse"));
    m_OpenRecordBackupBtn = button("m_OpenRecordBackupBtn", tr("Open"));
    m_lb_Hint = hintLabel(this, "m_lb_Hint", tr("【Restart to take effect】"));
    m_SaveBtn = button("m_SaveBtn", tr("Save"));

    setTabOrder(m_ManualRecordlineEdit, m_ManualRecordBtn);
    setTabOrder(m_ManualRecordBtn, m_ScreenShotlineEdit);
    setTabOrder(m_ScreenShotlineEdit, m_ScreenShotBtn);
    setTabOrder(m_ScreenShotBtn, m_RecordBackuplineEdit);
    setTabOrder(m_RecordBackuplineEdit, m_RecordBackupBtn);
    setTabOrder(m_RecordBackupBtn, m_SaveBtn);

    connect(m_ManualRecordBtn, &QPushButton::clicked, this, &CSysPathConfig::OnManualRecrodBtnClicked);
    connect(m_ScreenShotBtn, &QPushButton::clicked, this, &CSysPathConfig::OnScreenShotBtnClicked);
    connect(m_RecordBackupBtn, &QPushButton::clicked, this, &CSysPathConfig::OnRecordBackupBtnClicked);
    connect(m_OpenManualRecordBtn, &QPushButton::clicked, this, &CSysPathConfig::OnOpenManualRecrodBtnClicked);
    connect(m_OpenScreenShotBtn, &QPushButton::clicked, this, &CSysPathConfig::OnOpenScreenShotBtnClicked);
    connect(m_OpenRecordBackupBtn, &QPushButton::clicked, this, &CSysPathConfig::OnOpenRecordBackupBtnClicked);
    connect(m_SaveBtn, &QPushButton::clicked, this, &CSysPathConfig::OnSaveBtnClicked);
    m_messageBox = new QNvrWebMessageBox(this);
}

CSysPathConfig::~CSysPathConfig() = default;

void CSysPathConfig::initLayout()
{
    const struct {
        QLabel *label;
        QLineEdit *field;
        QPushButton *browse;
        QPushButton *open;
    } rows[] = {
        {m_lblManualRecord, m_ManualRecordlineEdit, m_ManualRecordBtn, m_OpenManualRecordBtn},
        {m_lblScreenShot, m_ScreenShotlineEdit, m_ScreenShotBtn, m_OpenScreenShotBtn},
        {m_lblRecordBackup, m_RecordBackuplineEdit, m_RecordBackupBtn, m_OpenRecordBackupBtn},
    };
    // The rows land at y 50, 92 and 134. The hint shares the third row's 134 and starts at x 700,
    // 20 pixels after the Open buttons end at 680. The hint and the Save button have fixed
    // positions, so a change to the step or the number of rows means moving them too.
    int y = 50;
    for (const auto &row : rows) {
        // Right-aligned up to x 170 as laid out, with room on the left for
        // captions longer than the 120 pixels the layout gives them.
        row.label->setGeometry(10, y, 160, 22);
        row.field->setGeometry(190, y, 300, 22);
        row.browse->setGeometry(510, y, 75, 23);
        row.open->setGeometry(605, y, 75, 23);
        y += 42;
    }
    // The page is wide to the right of the hint: a longer translation takes it.
    m_lb_Hint->setGeometry(700, 134, qMax(160, m_lb_Hint->sizeHint().width()), 22);
    m_SaveBtn->setGeometry(490, 196, 100, 23);
}

void CSysPathConfig::showFolder(QLineEdit *field, QPushButton *open, const QString &folder)
{
    field->setText(folder);
    // Setting the text leaves the cursor at its end, which scrolls the start of a long path out of
    // view; position 1 brings it back. qMin gives 0 for an empty path.
    field->setCursorPosition(qMin(1, folder.size()));
    // The empty test is needed because QDir takes an empty path as the current directory, which
    // exists. The check runs only when the text is set, so a folder created or removed later does
    // not change the button.
    open->setEnabled(!folder.isEmpty() && QDir(folder).exists());
}

void CSysPathConfig::setPathConfig(const PathConfig *config)
{
    if (!config)
        return;
    m_config = *config;
    showFolder(m_ManualRecordlineEdit, m_OpenManualRecordBtn, folderText(m_config.videoFolder));
    showFolder(m_ScreenShotlineEdit, m_OpenScreenShotBtn, folderText(m_config.pictureFolder));
    showFolder(m_RecordBackuplineEdit, m_OpenRecordBackupBtn, folderText(m_config.recordFolder));
}

// The choice reaches the field only: nothing is stored until Save, and loading the page again
// replaces it.
void CSysPathConfig::browse(QLineEdit *field, QPushButton *open)
{
    QString chosen;
    if (folderChooser()) {
        chosen = folderChooser()(field->text());
    } else {
        QFileDialog dialog(this);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        dialog.setViewMode(QFileDialog::List);
        dialog.setDirectory(field->text());
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            chosen = dialog.selectedFiles().constFirst();
    }
    // A cancelled dialog leaves chosen empty, and the old folder stays.
    if (chosen.isEmpty())
        return;
    showFolder(field, open, QDir::toNativeSeparators(chosen));
}

void CSysPathConfig::OnManualRecrodBtnClicked()
{
    browse(m_ManualRecordlineEdit, m_OpenManualRecordBtn);
}

void CSysPathConfig::OnScreenShotBtnClicked()
{
    browse(m_ScreenShotlineEdit, m_OpenScreenShotBtn);
}

void CSysPathConfig::OnRecordBackupBtnClicked()
{
    browse(m_RecordBackuplineEdit, m_OpenRecordBackupBtn);
}

void CSysPathConfig::openFolder(const QLineEdit *field)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(field->text()));
}

void CSysPathConfig::OnOpenManualRecrodBtnClicked()
{
    openFolder(m_ManualRecordlineEdit);
}

void CSysPathConfig::OnOpenScreenShotBtnClicked()
{
    openFolder(m_ScreenShotlineEdit);
}

void CSysPathConfig::OnOpenRecordBackupBtnClicked()
{
    openFolder(m_RecordBackuplineEdit);
}

void CSysPathConfig::OnSaveBtnClicked()
{
    const QString folders[] = {m_ManualRecordlineEdit->text(), m_ScreenShotlineEdit->text(),
                               m_RecordBackuplineEdit->text()};
    m_messageBox->setTitle(tr("Hint"));
    for (const QString &folder : folders) {
        if (folder.isEmpty()) {
            m_messageBox->setText(tr("The path address can not be empty"));
            m_messageBox->show();
            return;
        }
    }
    // Zeroing supplies the terminators: at most 299 bytes are copied into a field of 300, so its
    // last byte stays zero.
    PathConfig config{};
    // Same order as folders above, since the loop pairs the two arrays by index.
    char *fields[] = {config.videoFolder, config.pictureFolder, config.recordFolder};
    for (int i = 0; i < 3; ++i) {
        // The limit counts UTF-8 bytes, not characters: 150 two-byte characters make 300 bytes and
        // are refused, while 299 bytes pass.
        const QByteArray utf8 = folders[i].toUtf8();
        // A folder must fit its field whole: a cut path would name another folder.
        if (utf8.size() >= int(sizeof config.videoFolder)) {
            m_messageBox->setText(tr("The path is too long"));
            m_messageBox->show();
            return;
        }
        std::memcpy(fields[i], utf8.constData(), size_t(utf8.size()));
    }
    config.extra = 0;
    // Reached only when all three folders have passed, so one refused folder leaves both the store
    // and m_config as they were.
    const int result = setSysConfig(CfgPath, &config);
    if (result == 0)
        m_config = config;
    m_messageBox->setText(result == 0 ? tr("Save successfully") : tr("Save failure"));
    m_messageBox->show();
}
