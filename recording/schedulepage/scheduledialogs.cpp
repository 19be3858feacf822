/*
 * Provides two frameless dialogs and the helpers they share for skinning, title painting and modal
 * running. Both dialogs work on an object owned by the caller and passed in as a pointer, which
 * must outlive the dialog. The naming dialog writes its text there on OK. The settings dialog
 * loads its widgets from the strategy when built and, on OK, writes them back into that same
 * strategy, with its changed flag telling the caller whether anything differs.
 */
#include "scheduledialogs.h"

#include "qnvrwebmessagebox.h"
#include "skinhelper.h"
#include "ui_addstrategydlg.h"
#include "ui_recordadvanceconfigdlg.h"
#include "volumetable.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>

#include <cstring>

namespace ScheduleDialogs {

namespace {
// The static inside the function is built on first use and shared by setRunner() and run(); while
// it is empty, dialogs open normally.
Runner &runnerHook()
{
    static Runner runner;
    return runner;
}
} // namespace

void setRunner(Runner runner)
{
    runnerHook() = std::move(runner);
}

int run(QDialog &dialog)
{
    return runnerHook() ? runnerHook()(dialog) : dialog.exec();
}

int hint(const QString &text, bool withCancel)
{
    QNvrWebMessageBox box;
    box.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    box.setTitle(QCoreApplication::translate("RecordSchedule", "Hint"));
    box.setCancelVisible(withCancel);
    box.setText(text);
    return box.exec();
}

void paintTitle(QWidget *dialog, int x, int width)
{
    QPainter painter(dialog);
    painter.drawPixmap(QRect(x, 0, width, 27),
                       QPixmap(skinApplicationFolder() + QStringLiteral("/Skin/Default/MainWinodw/drop_title.png")));
}

void skinButtons(QPushButton *ok, QPushButton *cancel, QPushButton *close)
{
    for (QPushButton *button : {ok, cancel})
        setButtonSkin(button, SkinMainWindow, QStringLiteral("btnCommon.png"), QStringLiteral("btnCommonA.png"),
                      QStringLiteral("btnCommonA.png"));
    setButtonSkin(close, SkinMainWindow, QStringLiteral("mw_close.png"), QStringLiteral("mw_closeA.png"),
                  QStringLiteral("mw_closeA.png"));
}

} // namespace ScheduleDialogs

// ---- Naming ----

AddstrategyDlg::AddstrategyDlg(QString *name, QWidget *parent)
    : DropShadowWidget(parent)
    , m_name(name)
    , ui(new Ui::AddstrategyDlg)
{
    ui->setupUi(this);
    ScheduleDialogs::skinButtons(ui->m_btnOK, ui->m_btnCancle, ui->m_btnClose);
    ui->m_lblTitle->setStyleSheet(QStringLiteral("color: white;"));
}

AddstrategyDlg::~AddstrategyDlg()
{
    delete ui;
}

// Both Enter keys confirm the name. Other keys end here and are not passed on to the base class.
void AddstrategyDlg::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        on_m_btnOK_clicked();
}

void AddstrategyDlg::paintEvent(QPaintEvent *event)
{
    DropShadowWidget::paintEvent(event);
    ScheduleDialogs::paintTitle(this, 10, width() - 20);
}

void AddstrategyDlg::on_m_btnOK_clicked()
{
    // The caller's string is written only on this path, so after Cancel or Close it still holds
    // its old value.
    if (m_name)
        *m_name = ui->m_edtStrategyName->text();
    accept();
}

void AddstrategyDlg::on_m_btnCancle_clicked()
{
    reject();
}

void AddstrategyDlg::on_m_btnClose_clicked()
{
    reject();
}

// ---- Advanced settings ----

namespace {
// The position in this table is the row in the file length box, so the two must keep the same
// order.
const int kFileLengths[] = {5, 10, 20, 30, 40, 50, 60};
} // namespace

recordAdvanceConfigDlg::recordAdvanceConfigDlg(RecordScheme *scheme, QWidget *parent)
    : DropShadowWidget(parent)
    , m_scheme(scheme)
    , ui(new Ui::recordAdvanceConfigDlg)
{
    ui->setupUi(this);
    ScheduleDialogs::skinButtons(ui->m_btnOK, ui->m_btnCancle, ui->m_btnClose);
    ui->m_lblTitle->setStyleSheet(QStringLiteral("color: white;"));
    const VolumeTable &volumes = VolumeTable::instance();
    for (int j = 0; j < m_letters.size(); ++j) {
        auto *box = new QCheckBox(m_letters.mid(j, 1), ui->groupBox_3);
        box->setObjectName(QStringLiteral("m_cbxPath%1").arg(m_letters[j]));
        // Boxes run ten to a row: M has index 12 and lands in row 1, column 2. A box for a missing
        // drive is disabled for the user, yet showScheme() can still check it, so a stored path on
        // an absent drive survives OK.
        box->setEnabled(volumes.exists(m_letters[j]));
        ui->gridLayoutPaths->addWidget(box, j / 10, j % 10);
        // clicked() is sent for user clicks but not for setChecked(), so loading the strategy does
        // not set the changed flag.
        connect(box, &QCheckBox::clicked, this, &recordAdvanceConfigDlg::onCbxPathClicked);
        m_pathBoxes[j] = box;
    }
    if (m_scheme)
        showScheme();
}

recordAdvanceConfigDlg::~recordAdvanceConfigDlg()
{
    delete ui;
}

// Only the capital letters A to Z have a box; another character, a small letter included, gives
// nullptr.
QCheckBox *recordAdvanceConfigDlg::pathBox(QChar letter) const
{
    const int j = m_letters.indexOf(letter);
    return j < 0 ? nullptr : m_pathBoxes[j];
}

void recordAdvanceConfigDlg::showScheme()
{
    const RecordScheme &s = *m_scheme;
    (s.iFullPolicy != 0 ? ui->m_radioStop : ui->m_radioDelete)->setChecked(true);
    const int paths = qBound(0, s.iStoragePathCount, 32);
    for (int i = 0; i < paths; ++i) {
        const QString path = QString::fromUtf8(s.storagePath[i], int(strnlen(s.storagePath[i], 256)));
        if (path.isEmpty())
            continue;
        for (int j = 0; j < m_letters.size(); ++j) {
            if (path.contains(m_letters[j])) {
                m_pathBoxes[j]->setChecked(true);
                break;
            }
        }
    }
    // Row 0 stands in for a length that is not in the table; a stored 30 selects row 3.
    int item = 0;
    for (int i = 0; i < 7; ++i) {
        if (kFileLengths[i] == s.iTimeFile)
            item = i;
    }
    ui->m_cbxFileLength->setCurrentIndex(item);
    ui->m_chkAudio->setChecked(s.iRecordAudio == 1);
    // The first device's stream type stands for the whole strategy, as OK gives all entries the
    // same one.
    ui->m_cbxStreamType->setCurrentIndex(s.iDevCount > 0 && s.devices[0].streamType != 0 ? 1 : 0);
}

void recordAdvanceConfigDlg::paintEvent(QPaintEvent *event)
{
    DropShadowWidget::paintEvent(event);
    ScheduleDialogs::paintTitle(this, 0, width());
}

void recordAdvanceConfigDlg::onCbxPathClicked()
{
    changed = true;
}

void recordAdvanceConfigDlg::on_m_btnOK_clicked()
{
    if (!m_scheme)
        return;
    RecordScheme &s = *m_scheme;
    // Can raise the changed flag but never lowers it, so an earlier click on a path box still
    // counts.
    const auto set = [this](int32_t &field, int value) {
        if (field != value)
            changed = true;
        field = value;
    };
    set(s.iFullPolicy, ui->m_radioDelete->isChecked() ? 0 : 1);
    const int item = ui->m_cbxFileLength->currentIndex();
    set(s.iTimeFile, item >= 0 && item < 7 && item != 3 ? kFileLengths[item] : 30);
    set(s.iRecordAudio, ui->m_chkAudio->isChecked() ? 1 : 0);
    const int stream = ui->m_cbxStreamType->currentIndex() == 1 ? 1 : 0;
    if (s.devices[0].streamType != stream)
        changed = true;
    // Covers the whole array and not just the first iDevCount entries, so unused slots carry the
    // chosen stream type too.
    for (RecordSchemeDevice &entry : s.devices)
        entry.streamType = stream;
    // The path list is rebuilt from the boxes. Clearing comes first because memcpy below copies
    // three characters without a closing zero. With C and E checked, slots 0 and 1 hold "C:\" and
    // "E:\" and the count is 2.
    std::memset(s.storagePath, 0, sizeof s.storagePath);
    s.iStoragePathCount = 0;
    for (int j = 0; j < m_letters.size(); ++j) {
        if (!m_pathBoxes[j]->isChecked())
            continue;
        const QByteArray root = m_letters.mid(j, 1).toLatin1() + ":\\";
        std::memcpy(s.storagePath[s.iStoragePathCount++], root.constData(), size_t(root.size()));
    }
    // Returning without accept() keeps the dialog open, so the user can still pick a drive.
    if (s.iStoragePathCount == 0) {
        ScheduleDialogs::hint(tr("Please add at least one video save path"));
        return;
    }
    s.reserved52 = 0;
    s.reserved8256 = 3;
    s.reserved8260 = 30;
    accept();
}

void recordAdvanceConfigDlg::on_m_btnCancle_clicked()
{
    reject();
}

void recordAdvanceConfigDlg::on_m_btnClose_clicked()
{
    reject();
}
