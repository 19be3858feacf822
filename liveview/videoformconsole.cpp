/*
 * Builds a live pane's button bar and turns each click into a call on that pane. The constructor
 * puts the buttons at first places, and relayoutButtons moves them to the right edge once the bar
 * has its real size. Styling waits for the first polish event. The sound and talk handlers share
 * endAudioActivity, which looks at the whole grid, so a press in one pane can end audio running in
 * another.
 */
#include "videoformconsole.h"

#include "livepane.h"
#include "mainviewvideowidget.h"
#include "skinhelper.h"

#include <QEvent>
#include <QMetaObject>
#include <QPushButton>
#include <QRegion>

namespace {

constexpr int kButtonSize = 20;

} // namespace

VideoFormConsole::VideoFormConsole(LivePane *pane, QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
    , m_pane(pane)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("VideoFormConsole"));
    resize(365, 30);
    m_btnClose = addButton("m_btnClose", 340);
    m_btnSnap = addButton("m_btnSnap", 310);
    m_btnVoice = addButton("m_btnVoice", 280);
    m_btnRecord = addButton("m_btnRecord", 250);
    m_btnTalk = addButton("m_btnTalk", 220);
    setWindowTitle(tr("Form"));
    // Connects by object name: the child m_btnClose is matched with on_m_btnClose_clicked. It has
    // to run after addButton has named the buttons, and renaming one side alone breaks the link at
    // run time, not at compile time.
    QMetaObject::connectSlotsByName(this);
    m_btnRecord->setToolTip(tr("Record"));
    m_btnTalk->setToolTip(tr("Intercom"));
    m_btnVoice->setToolTip(tr("sound"));
    m_btnSnap->setToolTip(tr("Capture"));
    m_btnClose->setToolTip(tr("Close"));
}

VideoFormConsole::~VideoFormConsole() = default;

bool VideoFormConsole::event(QEvent *event)
{
    // Before the bar and its buttons are polished.
    if (event->type() == QEvent::Polish && !m_skinned)
        applySkins();
    return QWidget::event(event);
}

void VideoFormConsole::applySkins()
{
    m_skinned = true;
    const struct {
        QPushButton *button;
        const char *image;
    } skins[] = {
        {m_btnRecord, "vc_record"}, {m_btnTalk, "vc_talk"},   {m_btnVoice, "vc_voice"},
        {m_btnSnap, "vc_snap"},     {m_btnClose, "vc_close"},
    };
    for (const auto &s : skins) {
        // The stem gives the file names: vc_snap becomes vc_snap.png for the first and third image
        // and vc_snapA.png for the second.
        const QString normal = QLatin1String(s.image) + QStringLiteral(".png");
        setButtonSkin(s.button, SkinMainWindow, normal, QLatin1String(s.image) + QStringLiteral("A.png"), normal);
    }
}

QPushButton *VideoFormConsole::addButton(const char *name, int x)
{
    auto *button = new QPushButton(this);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(x, 5, kButtonSize, kButtonSize);
    button->setText(QString());
    return button;
}

void VideoFormConsole::relayoutButtons()
{
    const int w = width();
    const int y = height() - kButtonSize;
    QPushButton *const order[] = {m_btnClose, m_btnSnap, m_btnVoice, m_btnTalk, m_btnRecord};
    QRegion buttons;
    for (int i = 0; i < 5; ++i) {
        // The step of 21 is a button plus a gap of one pixel. In a bar 200 wide the buttons start
        // at 180, 159, 138, 117 and 96.
        order[i]->setGeometry(w - kButtonSize - 21 * i, y, kButtonSize, kButtonSize);
        buttons += order[i]->geometry();
    }
    // Floating over a Direct3D pane the bar is a window of its own: only
    // its buttons cover the picture.
    if (isWindow())
        setMask(buttons);
}

void VideoFormConsole::on_m_btnClose_clicked()
{
    m_pane->stopPreview();
}

void VideoFormConsole::on_m_btnRecord_clicked()
{
    m_pane->toggleManualRecord();
}

void VideoFormConsole::on_m_btnSnap_clicked()
{
    m_pane->snapshot();
}

bool VideoFormConsole::endAudioActivity()
{
    MainviewVideoWidget *grid = m_pane->grid();
    // Without a grid the answer is true, so neither caller starts anything.
    if (!grid)
        return true;
    // The sound is tested first and returns at once; a talk that also runs goes on until the next
    // press.
    if (grid->m_soundPlaying) {
        grid->stopSound();
        return true;
    }
    if (grid->isAnyPaneTalking()) {
        grid->stopAllTalk();
        return true;
    }
    return false;
}

void VideoFormConsole::on_m_btnTalk_clicked()
{
    if (!endAudioActivity())
        m_pane->startTalk();
}

void VideoFormConsole::on_m_btnVoice_clicked()
{
    if (!endAudioActivity())
        m_pane->startSound();
}
