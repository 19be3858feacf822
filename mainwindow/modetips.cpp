/*
 * Warns at start-up that factory mode is on and settles whether it stays on. StartModeStep::run
 * tests the flags it is given, shows a ModeTips dialog unless a skip bit is set, has the caller
 * re-read the flags and tests them again. The dialog hands its choice over through the stored
 * CfgModeFlags setting, since both of its buttons end in accept(). The widget layout and the
 * painting are computed from the same stored screen size, so the two have to be changed together.
 */
#include "modetips.h"

#include "skinpaths.h"
#include "systemconfigstore.h"
#include "textroom.h"

#include <QCheckBox>
#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

int modeFlag = 0;

namespace {

// The program's version text; the header label shows it without its first
// eight characters.
const char VersionText[] = "x64_1.0.7.2";

StartModeStep::DialogRunner &dialogRunner()
{
    // Created on first use, so a runner can be set at any point of start-up. An empty runner
    // selects show() and exec() in run.
    static StartModeStep::DialogRunner runner;
    return runner;
}

} // namespace

ModeTips::ModeTips(int mode, QWidget *parent)
    : QDialog(parent)
    , m_mode(mode)
{
    updateScreenGeometry();
    const int W = m_screenWidth;
    const int H = m_screenHeight;

    // Centres a dialog of a third of the screen each way: at 1920x1080 it is 640x360, placed at
    // (640, 360).
    move((W - W / 3) / 2, (H - H / 3) / 2);
    resize(W / 3, H / 3);
    setWindowFlags(Qt::FramelessWindowHint);

    const int textWidth = W / 3 - W / 15 - 10;
    m_text = new QLabel(this);
    m_text->setGeometry(W / 15 + 10, H / 30 + 5, textWidth, 2 * (H / 15));
    QFont textFont = m_text->font();
    // setPixelSize needs a value above zero, which the division would miss on a tiny screen.
    textFont.setPixelSize(qMax(1, textWidth / 16));
    m_text->setFont(textFont);
    QPalette textPalette = m_text->palette();
    textPalette.setColor(QPalette::WindowText, Qt::red);
    m_text->setPalette(textPalette);
    m_text->setAlignment(Qt::AlignTop);
    m_text->setWordWrap(true);
    if (m_mode == 1) {
        m_text->setText(tr("The current mode is factory mode. Non-professional operations may cause equipment "
                           "errors. Please choose the operating mode carefully.(Factory mode cannot log in to the "
                           "cloud platform)"));
    }

    m_remindBox = new QCheckBox(tr("Do not remind again"), this);
    // Starts 5 pixels below the text: with H = 1080 the text spans 41 to 185 and the box begins at
    // 144 + 36 + 10 = 190.
    m_remindBox->setGeometry(W / 15 + 10, m_text->height() + H / 30 + 10, textWidth, H / 30);
    connect(m_remindBox, &QCheckBox::stateChanged, this, &ModeTips::SetCheckedData);

    QFont buttonFont = font();
    buttonFont.setPixelSize(qMax(1, H / 60));
    m_btnFactory = new QPushButton(this);
    m_btnFactory->setFont(buttonFont);
    if (m_mode == 1)
        m_btnFactory->setText(tr("Factory mode"));
    m_btnFactory->setGeometry(W / 15, 9 * (H / 30) - 5, W / 12, H / 30);
    m_btnFactory->setFocus();
    connect(m_btnFactory, &QPushButton::clicked, this, &ModeTips::OnBtnFactoryMode);

    placeText(m_btnFactory, m_btnFactory->geometry());

    m_btnOrdinary = new QPushButton(tr("Return to normal mode"), this);
    m_btnOrdinary->setFont(buttonFont);
    // As wide as its text needs, clear of a wider "Factory mode", and moved
    // left where it would reach past the dialog on a small screen.
    QRect ordinary = textRoom(m_btnOrdinary, QRect(3 * (W / 15), 9 * (H / 30) - 5, W / 12, H / 30));
    // With W = 1920, a factory button ending at 287 and a 240 wide button at 384, the right limit
    // gives 640 - 64 - 240 = 336 and the left limit 320, so it moves to 336. The outer qMax lets
    // the gap to the factory button win when both limits cannot be met.
    ordinary.moveLeft(qMax(m_btnFactory->geometry().right() + 1 + W / 60,
                           qMin(ordinary.left(), width() - W / 30 - ordinary.width())));
    m_btnOrdinary->setGeometry(ordinary);
    connect(m_btnOrdinary, &QPushButton::clicked, this, &ModeTips::OnBtnOrdinaryMode);
}

ModeTips::~ModeTips() = default;

void ModeTips::updateScreenGeometry()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    m_screenWidth = available.width();
    m_screenHeight = available.height();
    // Just the stored sizes change here: widgets already placed stay where they are, while the
    // next paint uses the new size.
    m_dialogWidth = m_screenWidth / 3;
    m_dialogHeight = m_screenHeight / 3;
}

void ModeTips::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!painter.isActive())
        return;
    const QString folder = SkinPaths::mainWindowFolder();
    const int W = m_screenWidth;
    const int H = m_screenHeight;
    painter.drawPixmap(QRect(0, 0, W / 3, H / 30), QPixmap(folder + QStringLiteral("mode_title.png")));
    if (m_mode == 1)
        painter.drawPixmap(QRect(5, H / 30, W / 15, W / 15), QPixmap(folder + QStringLiteral("mode_tips.png")));
}

void ModeTips::SetCheckedData()
{
    // Toggling matches the box because both start off and a two-state box signals each change
    // once.
    m_doNotRemind = !m_doNotRemind;
}

void ModeTips::OnBtnFactoryMode()
{
    int32_t flags = 0;
    // The flags are written back whole, so they must have been read first. Adding the bit turns
    // 0x01 into 0x11: the next start stays in factory mode but skips the dialog.
    if (getSysConfig(CfgModeFlags, &flags) == 0 && m_doNotRemind) {
        flags |= StartModeStep::DoNotRemindBit;
        setSysConfig(CfgModeFlags, &flags);
    }
    accept();
}

void ModeTips::OnBtnOrdinaryMode()
{
    // Zero also clears the do-not-remind bit, so the dialog appears again if factory mode is
    // turned on later.
    const int32_t flags = 0;
    setSysConfig(CfgModeFlags, &flags);
    accept();
}

namespace StartModeStep {

QString factoryLabelText()
{
    return QCoreApplication::translate("MainWindow", "FactoryMode\n%1")
        .arg(QString::fromLatin1(VersionText).mid(8));
}

void setDialogRunner(DialogRunner runner)
{
    dialogRunner() = std::move(runner);
}

bool run(int modeFlags, const std::function<int()> &reloadModeFlags, QLabel *factoryLabel)
{
    if ((modeFlags & FactoryBits) == 0)
        return false;

    modeFlag = 1;
    if ((modeFlags & SkipDialogBits) == 0) {
        {
            // The handlers store their choice before accept(), so the reload after this block sees
            // it. A dialog closed without a button writes nothing.
            ModeTips dialog(1, nullptr);
            if (dialogRunner()) {
                dialogRunner()(dialog);
            } else {
                dialog.show();
                dialog.exec();
            }
        }
        if (reloadModeFlags)
            modeFlags = reloadModeFlags();
    }

    if ((modeFlags & FactoryBits) == 0)
        return false;
    if (factoryLabel) {
        factoryLabel->setText(factoryLabelText());
        factoryLabel->show();
    }
    return true;
}

} // namespace StartModeStep
