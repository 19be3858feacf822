/*
 * Shows stored privacy rectangles on a live camera preview and saves the ones drawn there. A
 * refresh builds the controls and the view once; the mask answer then arrives as an event, and the
 * areas are read from the shared store and handed to the view's overlay, with a timer looking
 * again while there is no picture yet. Saving goes the other way: the overlay's text becomes
 * sixteen numbers, these go out as one request, and the masks are fetched again. Starting and
 * stopping the preview need both the view and the device information.
 */
#include "md_privacyhide_widget.h"

#include "maskoverlay.h"
#include "mediapagekit.h"
#include "mediapreview.h"
#include "pavolenevent.h"
#include "pushbutton.h"
#include "remoteconfighelper.h"
#include "remoteconfigstore.h"

#include <QDebug>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kMediaConfig = 500;
constexpr int kSaveMask = 529;
constexpr int kRetryMs = 100;
// The first picture comes with the camera's first key frame, often more than
// a second after the answer: the page looks for it for 30 s.
constexpr int kMaxRetries = 300;
constexpr int kMinPicture = 100;
// Seven digits cannot overflow an int: the largest such number is 9999999.
constexpr int kMaxValueLength = 7;
// Sixteen values of seven characters with one separator each take 128 bytes, so a full set of
// areas leaves room to spare.
constexpr int kMaskTextBytes = 256;

const char *const kAreaFields[] = {"PosX", "PosY", "Width", "Height"};

// The stored main-stream areas, x, y, width, height of areas 1 to 4.
std::array<int, 16> storedMainAreas()
{
    const RemoteConfigStore &s = RemoteConfigStore::instance();
    return {s.m_mArea1PosX, s.m_mArea1PosY, s.m_mArea1Width, s.m_mArea1Height,
            s.m_mArea2PosX, s.m_mArea2PosY, s.m_mArea2Width, s.m_mArea2Height,
            s.m_mArea3PosX, s.m_mArea3PosY, s.m_mArea3Width, s.m_mArea3Height,
            s.m_mArea4PosX, s.m_mArea4PosY, s.m_mArea4Width, s.m_mArea4Height};
}

} // namespace

MD_PrivacyHide_Widget::MD_PrivacyHide_Widget(QWidget *parent)
    : RemoteCfg_Widget(parent)
    , m_retryTimer(new QTimer(this))
{
    // Each timeout gives one look; slotCheckDrawLastMaskRect() arms the timer again itself while
    // the picture is still missing.
    m_retryTimer->setSingleShot(true);
    connect(m_retryTimer, &QTimer::timeout, this, &MD_PrivacyHide_Widget::slotCheckDrawLastMaskRect);
}

MD_PrivacyHide_Widget::~MD_PrivacyHide_Widget()
{
    // The view's decode callback carries the page's record: stop it first.
    stopPreview();
}

void MD_PrivacyHide_Widget::getRemoteConfigCmd(int64_t loginHandle)
{
    beginRequests(loginHandle);
    requestGet(kMediaConfig);
}

int MD_PrivacyHide_Widget::setDeviceInfo(DeviceCapability *capability)
{
    if (!capability)
        return -1;
    // Stopped while the old device information is still held, because stopPreview() passes it to
    // the view. A null capability has returned before this, leaving the running preview and the
    // old information alone.
    stopPreview();
    return keepDeviceInfo(capability);
}

void MD_PrivacyHide_Widget::initUI()
{
    m_hint = new QLabel(this);
    m_hint->setAlignment(Qt::AlignCenter);
    m_hint->setWordWrap(true);
    m_clearBtn = mediapage::skinButton(tr("Clear"), this);
    m_saveBtn = mediapage::skinButton(tr("Save"), this);
    connect(m_clearBtn, &QPushButton::clicked, this, &MD_PrivacyHide_Widget::onClearBtnClicked);
    connect(m_saveBtn, &QPushButton::clicked, this, &MD_PrivacyHide_Widget::onSaveBtnClicked);

    auto *buttons = new QGroupBox(this);
    buttons->setStyleSheet(QStringLiteral("QGroupBox {border:none;}"));
    auto *grid = new QGridLayout(buttons);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(m_hint, 0, 0);
    grid->addWidget(m_clearBtn, 0, 1);
    grid->addWidget(m_saveBtn, 0, 2);
    grid->setRowStretch(0, 5);
    grid->setRowStretch(1, 1);

    auto *previewGroup = new QGroupBox(this);
    auto *previewLayout = new QHBoxLayout(previewGroup);
    m_view = std::make_unique<MediaPreview>(this, m_channel, 1);
    previewLayout->addWidget(m_view->widget());

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(buttons, 20);
    layout->addWidget(previewGroup, 200);
    layout->addWidget(new QLabel(this), 20);
    // Drives timerEvent(), which repaints the preview at this interval.
    startTimer(mediapage::kPreviewRepaintMs, Qt::CoarseTimer);
}

void MD_PrivacyHide_Widget::onRefreshUI()
{
    refreshPage([this] {
        if (!uiBuilt) {
            initUI();
            uiBuilt = true;
        }
        // The next answer gets its full number of looks, and a look still pending from an earlier
        // answer is cancelled.
        m_retryCount = 0;
        m_retryTimer->stop();
    });
}

void MD_PrivacyHide_Widget::startPreview()
{
    // The view exists only after the first refresh, so a call before that, or without device
    // information, does nothing.
    if (m_view && m_deviceCap)
        m_view->start(m_deviceCap.get(), 0);
}

void MD_PrivacyHide_Widget::stopPreview()
{
    // Returning when nothing plays lets the method be called repeatedly, for example by
    // setDeviceInfo() and later by the destructor.
    if (!m_view || !m_deviceCap || !m_view->isPlaying())
        return;
    qDebug("stop mainstream");
    m_view->setStop(true);
    m_view->stop(m_deviceCap.get(), 0);
}

bool MD_PrivacyHide_Widget::previewUsable() const
{
    return m_view && m_view->isOpen() && !m_view->isFullScreen();
}

void MD_PrivacyHide_Widget::slotCheckDrawLastMaskRect()
{
    if (!m_view)
        return;
    const int pictureWidth = m_view->frameWidth();
    const int pictureHeight = m_view->frameHeight();
    if (pictureWidth < kMinPicture || pictureHeight < kMinPicture) {
        // The event makes the first look and each timeout another; the look that brings the count
        // to 300 gives up without arming the timer.
        if (++m_retryCount < kMaxRetries)
            m_retryTimer->start(kRetryMs);
        return;
    }
    // Emptied first, so that an area missing from the new answer does not survive from the
    // previous one.
    for (QString &value : m_maskValues)
        value.clear();
    const int w = m_view->widget()->width();
    const int h = m_view->widget()->height();
    // Stored areas are in picture pixels and the widget has its own size. With a 1920 x 1080
    // picture in a 640 x 360 widget both factors are 1/3, and the area 300,150,600,300 spans 100
    // to 300 across and 50 to 150 down.
    const double sx = double(w) / pictureWidth;
    const double sy = double(h) / pictureHeight;
    const std::array<int, 16> areas = storedMainAreas();
    for (int n = 0; n < 4; ++n) {
        const int *a = &areas[size_t(n * 4)];
        const int x = int(a[0] * sx);
        const int y = int(a[1] * sy);
        const int right = int(a[2] * sx + x);
        const int bottom = int(a[3] * sy + y);
        // The scaled corners serve only for this test: an area must lie strictly inside the
        // widget. What is kept is the unscaled stored value.
        if (x > 0 && y > 0 && right > 0 && bottom > 0 && x < w && right < w && y < h && bottom < h) {
            for (int k = 0; k < 4; ++k)
                m_maskValues[size_t(n * 4 + k)] = QString::number(a[k]);
        }
    }
    QByteArray text;
    int taken = 0;
    // An unset value is an empty string, which toInt() turns into 0, so the text ends at the first
    // one.
    for (const QString &value : m_maskValues) {
        if (value.toInt() <= 0)
            break;
        text += value.toLatin1();
        // Every fourth value closes an area, as in "300,150,600,300;". Dividing the count by four
        // below counts whole areas only.
        text += ++taken % 4 == 0 ? ';' : ',';
    }
    MaskGridOverlay *masks = m_view->masks();
    masks->setMaskDrawMode(1);
    masks->clearMaskAreas();
    masks->setMaskAreas(text.constData(), taken / 4);
}

void MD_PrivacyHide_Widget::customEvent(QEvent *event)
{
    // The cast below is valid only for the program's own event class, so other custom events leave
    // here.
    if (!PavolenEvent::isPavolenEvent(event))
        return;
    auto *e = static_cast<PavolenEvent *>(event);
    switch (e->eventType()) {
    case PE_PrivacyMaskAnswer:
        slotCheckDrawLastMaskRect();
        break;
    case PE_PreviewHover:
        if (m_hint)
            m_hint->setText(e->data() ? tr("Left-click and drag to draw the occlusion area, (up to 4 areas) \n"
                                           "Left-click the selected area to cancel the area and reselect")
                                      : QString());
        break;
    case PE_PreviewFullScreenEnd:
        getRemoteConfigCmd(m_loginHandle);
        break;
    default:
        break;
    }
}

void MD_PrivacyHide_Widget::timerEvent(QTimerEvent *)
{
    if (m_view)
        m_view->repaint();
}

QByteArray MD_PrivacyHide_Widget::maskRequest(const std::array<int, 16> &values)
{
    QList<QByteArray> lines = {"<Mask>"};
    for (const char *stream : {"<MainStream", "<SubStream"}) {
        lines << stream;
        // The index gives both parts of the name: i = 5 yields area 5 / 4 + 1 = 2 and field 5 % 4
        // = 1, thus Area2PosY.
        for (int i = 0; i < 16; ++i)
            lines << "Area" + QByteArray::number(i / 4 + 1) + kAreaFields[i % 4] + "=\""
                    + QByteArray::number(values[size_t(i)]) + '"';
        lines.last() += "/>";
    }
    lines << "</Mask>";
    return lines.join('\n');
}

void MD_PrivacyHide_Widget::onSaveBtnClicked()
{
    // The masks are drawn on the preview: without it the page holds none
    // of the camera's, and zeros would erase them.
    if (!previewUsable()) {
        showNotice(this, tr("Error"), tr("The preview is not open: the masks were not saved"));
        return;
    }
    // Starts as zeros, so areas that were not drawn go out as zeros: with one rectangle drawn, the
    // last twelve values stay 0.
    std::array<int, 16> values{};
    char text[kMaskTextBytes] = {};
    if (m_view->masks()->getMaskAreas(text, sizeof text) < 0) {
        // Nothing drawn: the button says why nothing went out.
        showNotice(this, tr("Error"), tr("No area is drawn: the masks were not saved (Clear removes them all)"));
        return;
    }
    // Commas and semicolons are split alike, since the position alone tells which area and field a
    // number belongs to; skipping empty parts drops the one after a final semicolon.
    const QStringList parts =
        QString::fromLatin1(text).split(QRegularExpression(QStringLiteral("[,;]")), Qt::SkipEmptyParts);
    for (int i = 0; i < parts.size() && i < 16; ++i)
        values[size_t(i)] = parts[i].left(kMaxValueLength).toInt();
    const QByteArray request = maskRequest(values);
    qDebug() << "qvd PrivacyHide loginId =" << m_loginHandle << " req = " << request;
    const int64_t result = RemoteConfigHelper::instance().setQXLocDVRConfig(m_loginHandle, kSaveMask,
                                                                           request.constData(), m_channel);
    if (result < 0) {
        showNotice(this, tr("Error"), tr("Configuration failure"));
        return;
    }
    // The drawn rectangles go away first, so that what shows after the reload comes from the
    // camera's answer.
    m_view->masks()->clearMaskAreas();
    getRemoteConfigCmd(m_loginHandle);
    // The camera keeps them: say so (the reload above redraws them).
    showNotice(this, tr("Success"), tr("Configuration success"));
}

void MD_PrivacyHide_Widget::onClearBtnClicked()
{
    // The empty braces make an array of sixteen zeros, which is how the request says that no area
    // is set.
    RemoteConfigHelper::instance().setQXLocDVRConfig(m_loginHandle, kSaveMask, maskRequest({}).constData(),
                                                     m_channel);
    if (previewUsable())
        getRemoteConfigCmd(m_loginHandle);
}
