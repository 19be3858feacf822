/*
 * Builds a pane's context menu on first use and routes its entries to the pane or its grid. The
 * mark setters store their value first and touch an action only if it exists, so they may be
 * called before or after building; build() ends by replaying the stored values. Triggered actions
 * arrive at the onMenu slots, which mostly forward to LivePane and check the current state first
 * where the pane offers only a toggle.
 */
#include "panemenu.h"

#include "devinfo.h"
#include "livepane.h"
#include "mainviewvideowidget.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMenu>

namespace {

// The lookup context must match the "VideoForm" context given to QT_TRANSLATE_NOOP in build(), or
// the marked texts would not find their translations.
QString paneText(const char *text)
{
    return QCoreApplication::translate("VideoForm", text);
}

} // namespace

PaneMenu::PaneMenu(LivePane *pane, int loginType, QWidget *parent)
    : QObject(parent)
    , m_pane(pane)
    , m_parent(parent)
    , m_loginType(loginType)
{
}

PaneMenu::~PaneMenu() = default;

QMenu *PaneMenu::menu()
{
    if (!m_menu)
        build();
    return m_menu;
}

void PaneMenu::build()
{
    // The menu is parented to the widget, not to this object, so the destructor here has nothing
    // to delete.
    m_menu = new QMenu(m_parent);
    m_stream = addOnOff(QT_TRANSLATE_NOOP("VideoForm", "Stream"), QT_TRANSLATE_NOOP("VideoForm", "Mainstream"),
                        QT_TRANSLATE_NOOP("VideoForm", "Substream"), &PaneMenu::onMenuActMainStream,
                        &PaneMenu::onMenuActSubStream);
    addAction(QT_TRANSLATE_NOOP("VideoForm", "Stop preview"), &PaneMenu::onMenuActStop);
    addAction(QT_TRANSLATE_NOOP("VideoForm", "Stop all preview"), &PaneMenu::onMenuActStopAllPreview);
    m_record = addOnOff(QT_TRANSLATE_NOOP("VideoForm", "Manual recording"), QT_TRANSLATE_NOOP("VideoForm", "Open"),
                        QT_TRANSLATE_NOOP("VideoForm", "Close"), &PaneMenu::onMenuActRecordOpen,
                        &PaneMenu::onMenuActRecordClose);
    addAction(QT_TRANSLATE_NOOP("VideoForm", "Capture"), &PaneMenu::onMenuActSnap);
    m_talk = addOnOff(QT_TRANSLATE_NOOP("VideoForm", "Intercom"), QT_TRANSLATE_NOOP("VideoForm", "Open"),
                      QT_TRANSLATE_NOOP("VideoForm", "Close"), &PaneMenu::onMenuActTalkOpen,
                      &PaneMenu::onMenuActTalkClose);
    m_sound = addOnOff(QT_TRANSLATE_NOOP("VideoForm", "Sound"), QT_TRANSLATE_NOOP("VideoForm", "Open"),
                       QT_TRANSLATE_NOOP("VideoForm", "Close"), &PaneMenu::onMenuActVoiceOpen,
                       &PaneMenu::onMenuActVoiceClose);
    // With log-in type 1 these entries are not created and m_actChannel stays null, which is why
    // setChannelManageVisible tests it.
    if (m_loginType != 1) {
        addAction(QT_TRANSLATE_NOOP("VideoForm", "Remote Setting"), &PaneMenu::onMenuActRemote);
        addAction(QT_TRANSLATE_NOOP("VideoForm", "Sync.time"), &PaneMenu::onMenuSysTime);
        m_actChannel = addAction(QT_TRANSLATE_NOOP("VideoForm", "Video Manage"), &PaneMenu::onMenuChannel);
    }
    // This must come last: the setters skip actions that do not exist yet, so an earlier call
    // would leave the menu unmarked.
    applyMarks();
}

// Gives a menu just built the marks set so far.
void PaneMenu::applyMarks()
{
    // Each setter stores the value it is given, so passing the stored marks back changes none of
    // them.
    setStreamChecked(m_streamMark);
    setRecordingChecked(m_recordMark);
    setTalkChecked(m_talkMark);
    setSoundChecked(m_soundMark);
    setChannelManageVisible(m_channelVisible);
}

QAction *PaneMenu::addAction(const char *text, void (PaneMenu::*slot)())
{
    QAction *action = m_menu->addAction(paneText(text));
    connect(action, &QAction::triggered, this, slot);
    return action;
}

PaneMenu::OnOff PaneMenu::addOnOff(const char *title, const char *openText, const char *closeText,
                                   void (PaneMenu::*onOpen)(), void (PaneMenu::*onClose)())
{
    QMenu *sub = m_menu->addMenu(paneText(title));
    OnOff pair;
    pair.open = sub->addAction(paneText(openText));
    pair.close = sub->addAction(paneText(closeText));
    // Being checkable, an entry flips its own tick when clicked, so the pane has to set the marks
    // again to show the real state.
    pair.open->setCheckable(true);
    pair.close->setCheckable(true);
    // The connection is to triggered, which setChecked does not emit; updating the marks therefore
    // never runs these slots.
    connect(pair.open, &QAction::triggered, this, onOpen);
    connect(pair.close, &QAction::triggered, this, onClose);
    return pair;
}

void PaneMenu::setPair(const OnOff &pair, bool on)
{
    if (!pair.open)
        return; // not built yet
    pair.open->setChecked(on);
    // "Close" is never left ticked: when on is false neither entry has a mark, and a tick that a
    // click put on "Close" is removed here.
    pair.close->setChecked(false);
}

void PaneMenu::setStreamChecked(int stream)
{
    m_streamMark = stream;
    if (m_stream.open) {
        // Unlike the on/off pairs, both entries can carry the mark here: 0 ticks the first, 1 the
        // second, and the initial -1 neither.
        m_stream.open->setChecked(stream == 0);
        m_stream.close->setChecked(stream == 1);
    }
}

void PaneMenu::setRecordingChecked(bool on)
{
    m_recordMark = on;
    setPair(m_record, on);
}

void PaneMenu::setTalkChecked(bool on)
{
    m_talkMark = on;
    setPair(m_talk, on);
}

void PaneMenu::setSoundChecked(bool on)
{
    m_soundMark = on;
    setPair(m_sound, on);
}

void PaneMenu::setChannelManageVisible(bool visible)
{
    m_channelVisible = visible;
    if (m_actChannel)
        m_actChannel->setVisible(visible);
}

void PaneMenu::popupAt(const QPoint &globalPos)
{
    // Going through menu() builds the menu if this is its first opening.
    menu()->popup(globalPos);
}

void PaneMenu::onMenuActStop()
{
    qDebug() << m_pane->paneIndex() << " on Menu onStop";
    m_pane->stopPreview();
}

void PaneMenu::onMenuActStopAllPreview()
{
    if (MainviewVideoWidget *grid = m_pane->grid())
        emit grid->sig_stop_all_preview();
}

void PaneMenu::onMenuActMainStream()
{
    qDebug() << m_pane->paneIndex() << " on Menu onStream";
    // toggleStream takes no target, so the current stream is compared first; choosing the stream
    // already in use then does nothing.
    if (m_pane->stream() != 0)
        m_pane->toggleStream();
}

void PaneMenu::onMenuActSubStream()
{
    qDebug() << m_pane->paneIndex() << " on Menu onStream";
    if (m_pane->stream() != 1)
        m_pane->toggleStream();
}

void PaneMenu::onMenuActRecordOpen()
{
    // The device test comes first and short-circuits, so slot() is dereferenced only for a pane
    // that has a device. The recording test keeps a repeated "Open" from toggling a running
    // recording.
    if (m_pane->device() && !m_pane->slot()->manualRecording)
        m_pane->toggleManualRecord();
}

void PaneMenu::onMenuActRecordClose()
{
    if (m_pane->device() && m_pane->slot()->manualRecording)
        m_pane->toggleManualRecord();
}

void PaneMenu::onMenuActTalkOpen()
{
    m_pane->onMenuTalkOpen();
}

void PaneMenu::onMenuActTalkClose()
{
    m_pane->onMenuTalkClose();
}

void PaneMenu::onMenuActVoiceOpen()
{
    m_pane->onMenuSoundOpen();
}

void PaneMenu::onMenuActVoiceClose()
{
    m_pane->onMenuSoundClose();
}

void PaneMenu::onMenuActSnap()
{
    qDebug() << m_pane->paneIndex() << " on Menu onSnap";
    m_pane->snapshot();
}

void PaneMenu::onMenuActRemote()
{
    m_pane->onMenuActRemote();
}

void PaneMenu::onMenuSysTime()
{
    m_pane->onMenuSysTime();
}

void PaneMenu::onMenuChannel()
{
    // The grid can be null, and the entry then does nothing; the device is passed on without a
    // check here.
    if (MainviewVideoWidget *grid = m_pane->grid())
        grid->openChannelManager(m_pane->device(), grid->usesDirect3D());
}
