/*
 * Builds one tab of the main window, an icon above a caption, picked from one of two tables by
 * page index and log-in type. Construction sets the caption but only remembers the icon's file
 * name; relayout places the labels and setSelected loads the picture, so both must run before the
 * tab looks complete. A left press changes nothing here: it is posted as a PE_SwitchPage event
 * with the page index to the parent given at construction.
 */
#include "toolpage.h"

#include "pavolenevent.h"
#include "skinpaths.h"

#include <QApplication>
#include <QBrush>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QPixmap>

namespace {

// image is a file name within SkinPaths::mainWindowFolder(). caption is the untranslated source
// text: QT_TRANSLATE_NOOP only marks it, and translation happens on use.
struct TabEntry
{
    const char *image;
    const char *caption;
};

// Captions are translated in the main window's context.
const TabEntry LocalTabs[] = {
    {"tp_MainView.png", QT_TRANSLATE_NOOP("MainWindow", "Main View")},
    {"tp_DeviceManagement.png", QT_TRANSLATE_NOOP("MainWindow", "Device Manage")},
    {"tp_Playback.png", QT_TRANSLATE_NOOP("MainWindow", "Local Video Playback")},
    {"tp_RemotePlayback.png", QT_TRANSLATE_NOOP("MainWindow", "Device Video Playback")},
    {"tp_RecordSchedule.png", QT_TRANSLATE_NOOP("MainWindow", "Record Schedule")},
    {"tp_SystemConfiguration.png", QT_TRANSLATE_NOOP("MainWindow", "Sys.Setting")},
};

const TabEntry PlatformTabs[] = {
    {"tp_MainView.png", QT_TRANSLATE_NOOP("MainWindow", "Main View")},
    {"tp_RemotePlayback.png", QT_TRANSLATE_NOOP("MainWindow", "Device Video Playback")},
    {"tp_SystemConfiguration.png", QT_TRANSLATE_NOOP("MainWindow", "Sys.Setting")},
};

// The same index can mean different pages: 2 is "Sys.Setting" for log-in type 1 and "Local Video
// Playback" for the others. An index outside the chosen table gives its first entry, so 3 with
// type 1 yields "Main View".
const TabEntry &entryFor(int pageIndex, int loginType)
{
    if (loginType == 1) {
        if (pageIndex >= 0 && pageIndex < int(std::size(PlatformTabs)))
            return PlatformTabs[pageIndex];
        return PlatformTabs[0];
    }
    if (pageIndex >= 0 && pageIndex < int(std::size(LocalTabs)))
        return LocalTabs[pageIndex];
    return LocalTabs[0];
}

} // namespace

ToolPage::ToolPage(int pageIndex, QWidget *parent)
    : ToolPage(pageIndex, 0, parent)
{
}

// The parent passed here stays the receiver of page switches, even if the tab is reparented later.
ToolPage::ToolPage(int pageIndex, int loginType, QWidget *parent)
    : QWidget(parent)
    , m_pageIndex(pageIndex)
    , m_receiver(parent)
{
    build(loginType);
}

ToolPage::~ToolPage() = default;

void ToolPage::build(int loginType)
{
    setObjectName(QStringLiteral("ToolPage"));
    setWindowTitle(tr("Form"));
    resize(125, 40);

    m_lblText = new QLabel(tr("Control panel"), this);
    m_lblText->setObjectName(QStringLiteral("m_lblText"));
    m_lblImage = new QLabel(tr("Picture"), this);
    m_lblImage->setObjectName(QStringLiteral("m_lblImage"));
    m_lblSpace = new QLabel(tr("Split"), this);
    m_lblSpace->setObjectName(QStringLiteral("m_lblSpace"));

    m_lblSpace->setText(QString());
    QPalette spacePalette = m_lblSpace->palette();
    spacePalette.setColor(QPalette::Window, QColor(255, 255, 255));
    m_lblSpace->setPalette(spacePalette);
    // A label does not paint its Window colour by itself; without this the white set above would
    // not show.
    m_lblSpace->setAutoFillBackground(true);

    m_lblText->setAlignment(Qt::AlignCenter);
    // The caption stands on the dark header strip.
    QPalette textPalette = m_lblText->palette();
    textPalette.setColor(QPalette::WindowText, QColor(235, 240, 245));
    m_lblText->setPalette(textPalette);
    m_lblImage->setText(QString());
    m_lblImage->setScaledContents(true);

    const TabEntry &entry = entryFor(m_pageIndex, loginType);
    m_imageName = QString::fromLatin1(entry.image);
    m_lblText->setText(QCoreApplication::translate("MainWindow", entry.caption));
    m_lblSpace->hide();
}

QString ToolPage::imageNameFor(int pageIndex, int loginType)
{
    return QString::fromLatin1(entryFor(pageIndex, loginType).image);
}

QString ToolPage::captionFor(int pageIndex, int loginType)
{
    return QCoreApplication::translate("MainWindow", entryFor(pageIndex, loginType).caption);
}

QString ToolPage::caption() const
{
    return m_lblText->text();
}

void ToolPage::setCaption(const QString &caption)
{
    m_lblText->setText(caption);
}

// No layout manages the labels, so this has to run again after a size change. At a width of 200
// the icon starts at x 80, the caption at 30 and the split line at 198.
void ToolPage::relayout()
{
    const int w = width();
    const int h = height();
    m_lblSpace->setGeometry(w - 2, 0, 2, h);
    m_lblImage->setGeometry((w - 40) / 2, 12, 40, 40);
    m_lblText->setGeometry((w - 140) / 2, 60, 140, 20);
}

void ToolPage::setSelected(bool selected)
{
    const QString folder = SkinPaths::mainWindowFolder();
    m_lblImage->setPixmap(QPixmap(folder + m_imageName));
    if (selected) {
        QPalette pal = palette();
        pal.setBrush(QPalette::Window, QBrush(QPixmap(folder + QStringLiteral("mw_back.png"))));
        setPalette(pal);
    }
}

void ToolPage::mousePressEvent(QMouseEvent *event)
{
    // Only the left button switches pages; other presses are swallowed.
    if (event->button() != Qt::LeftButton)
        return;
    if (!m_receiver)
        return;
    // Posted, not sent, so the switch runs from the event loop after this handler has returned. Qt
    // owns the event from here on and deletes it.
    QCoreApplication::postEvent(m_receiver, PavolenEvent::withInt(PE_SwitchPage, m_pageIndex, 0),
                                Qt::NormalEventPriority);
}
