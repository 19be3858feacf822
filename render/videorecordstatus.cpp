#include "videorecordstatus.h"

#include "skinhelper.h"

#include <QLabel>
#include <QPixmap>
#include <QRegion>

namespace {

const QString kRecordIcon = QStringLiteral("vc_recordA.png");
const QString kSoundIcon = QStringLiteral("vc_voiceA.png");
const QString kTalkIcon = QStringLiteral("vc_talkA.png");

} // namespace

VideoRecordStatus::VideoRecordStatus(QWidget *owner, Qt::WindowFlags flags)
    : QWidget(owner, flags)
    , m_pane(owner)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("VideoRecordStatus"));
    resize(365, 30);
    m_lbStatus_1 = new QLabel(this);
    m_lbStatus_1->setObjectName(QStringLiteral("m_lbStatus_1"));
    m_lbStatus_1->setGeometry(338, 1, 20, 20);
    m_lbStatus_2 = new QLabel(this);
    m_lbStatus_2->setObjectName(QStringLiteral("m_lbStatus_2"));
    m_lbStatus_2->setGeometry(310, 1, 20, 20);
    setWindowTitle(tr("Form"));
    // The icons sit over the video: clicks reach the pane below.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    updateIcons();
}

VideoRecordStatus::~VideoRecordStatus() = default;

void VideoRecordStatus::setSlot(QLabel *label, const QString &fileName)
{
    const QPixmap icon(skinApplicationFolder() + QStringLiteral("/Skin/Default/MainWinodw/") + fileName);
    label->setPixmap(icon);
    label->setFixedSize(icon.size());
}

void VideoRecordStatus::updateIcons()
{
    const int w = width();
    const int h = height();
    m_lbStatus_1->setGeometry(w - 22, h - 22, 22, 22);
    m_lbStatus_2->setGeometry(w - 44, h - 22, 22, 22);
    const int n = (m_recording ? 1 : 0) + ((m_sound || m_talk) ? 1 : 0);
    m_lbStatus_1->setVisible(n >= 1);
    m_lbStatus_2->setVisible(n == 2);
    // Floating over a Direct3D pane only the icons shown cover the picture
    // (a region outside the widget leaves nothing).
    if (isWindow()) {
        QRegion icons;
        if (n >= 1)
            icons += m_lbStatus_1->geometry();
        if (n == 2)
            icons += m_lbStatus_2->geometry();
        setMask(icons.isEmpty() ? QRegion(-1, -1, 1, 1) : icons);
    }
}

int VideoRecordStatus::setStatus(int32_t type, bool on)
{
    // Each state with its flag and icon. For a change of one state, `first`
    // and `second` are the two others in the order their icons take a slot.
    struct State {
        bool *flag;
        const QString *icon;
    };
    const State states[3] = {{&m_recording, &kRecordIcon}, {&m_sound, &kSoundIcon}, {&m_talk, &kTalkIcon}};

    if (type == Clear) {
        m_recording = m_sound = m_talk = false;
    } else if (type >= Recording && type <= Talk) {
        const State &self = states[type - 1];
        const State &first = states[type == Recording ? 1 : 0];
        const State &second = states[type == Talk ? 1 : 2];
        *self.flag = on;
        // With both other states on (which the grid prevents: sound and
        // talk exclude each other) sound or talk leave the icons as they are.
        const bool bothOthers = *first.flag && *second.flag;
        if (on && (type == Recording || !bothOthers)) {
            setSlot(m_lbStatus_1, *self.icon);
            if (*first.flag)
                setSlot(m_lbStatus_2, *first.icon);
            else if (*second.flag)
                setSlot(m_lbStatus_2, *second.icon);
        } else if (!on && (type == Recording ? (*first.flag || *second.flag) : *first.flag != *second.flag)) {
            // The remaining state's icon moves to slot 1.
            setSlot(m_lbStatus_1, *first.flag ? *first.icon : *second.icon);
        }
    }
    updateIcons();
    return 0;
}
