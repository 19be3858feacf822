/*
 * Loads the camera's capture settings into the page, shows the rows that fit the chosen modes,
 * sends the day and night commands and runs the preview. getRemoteConfigCmd asks for the settings,
 * and onRefreshUI later copies them from RemoteConfigStore into the controls, building these on
 * its first run. Each value shown is also handed to m_sent, which the save reads, so a refresh
 * clears m_sent before filling it. The list handlers change row visibility or the shutter list and
 * send nothing. A running preview has to be stopped before the device record it was started with
 * is replaced.
 */
#include "md_videocollect_widget.h"

#include "mediapagekit.h"
#include "mediapreview.h"
#include "pushbutton.h"
#include "remoteconfighelper.h"
#include "remoteconfigstore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QSlider>
#include <QTime>
#include <QTimeEdit>

namespace {

constexpr int kVideoCaptureConfig = 501;
constexpr int kDayNightCommand = 1046;

// The format is strict: text that does not match it, an empty one included, gives an invalid QTime
// for the caller to test.
QTime captureTime(const std::string &text)
{
    return QTime::fromString(QString::fromStdString(text), QStringLiteral("hh:mm:ss"));
}

// Text that is no valid time leaves the edit as it was, but m_sent still receives the camera's own
// text. With "24:00:00", for instance, the edit keeps its old time, since hours end at 23.
void setTimeIfValid(QTimeEdit *edit, const std::string &text, SentValues *sent)
{
    const QTime t = captureTime(text);
    if (edit && t.isValid())
        edit->setTime(t);
    sent->keep(edit, QString::fromUtf8(text.c_str()));
}

} // namespace

// The capability argument is ignored; the record arrives through setDeviceInfo. The controls are
// not created here either, but at the first refresh.
MD_VideoCollect_Widget::MD_VideoCollect_Widget(QWidget *parent, DeviceCapability *)
    : RemoteCfg_Widget(parent)
{
    // Drives timerEvent for as long as the page lives. A coarse timer is enough for repainting,
    // and Qt ends it together with the object.
    startTimer(mediapage::kPreviewRepaintMs, Qt::CoarseTimer);
}

MD_VideoCollect_Widget::~MD_VideoCollect_Widget()
{
    // The view's decode callback carries the page's record: stop it first.
    stopPreview();
}

// Just starts the request. The values are read from the store when onRefreshUI runs, so nothing on
// the page changes here.
void MD_VideoCollect_Widget::getRemoteConfigCmd(int64_t loginHandle)
{
    beginRequests(loginHandle);
    requestGet(kVideoCaptureConfig);
}

// Returns -1 for a null record and leaves the present one, and any running preview, untouched.
int MD_VideoCollect_Widget::setDeviceInfo(DeviceCapability *capability)
{
    if (!capability)
        return -1;
    // Must come before the record is replaced: stopPreview passes m_deviceCap to the view, and
    // that should still be the record the preview was started with.
    stopPreview();
    return keepDeviceInfo(capability);
}

// ---- refresh (501)

void MD_VideoCollect_Widget::onRefreshUI()
{
    qDebug("MD_VideoCollect_Widget::onRefreshUI()");
    if (!m_deviceCap)
        return;
    refreshPage([this] {
        const DeviceCapability &cap = *m_deviceCap;
        // The controls are built once, from the first record seen, and reused by later refreshes.
        // The flag also lets captureText and the defaults know that the controls exist.
        if (!uiBuilt) {
            initUI(&cap);
            uiBuilt = true;
        }
        // Drops what the previous load recorded before the functions below record the new values.
        m_sent.clear();
        // The IR-cut rows depend on the capability alone, while the picture rows below depend on
        // the device type.
        if (cap.ircut_setting)
            refreshIrcut(cap);
        if (m_ipcType == 101 || m_ipcType == 102)
            refreshImage(cap);
        else if (m_ipcType == 100)
            refreshAnalog();
    });
}

// The luma list is settled first because showWorkModeUI reads m_hasLumaList to decide whether that
// row may appear. The stored values are shown after that.
void MD_VideoCollect_Widget::refreshIrcut(const DeviceCapability &cap)
{
    const RemoteConfigStore &s = RemoteConfigStore::instance();
    if (cap.IRCUT_LUMA_CTL && !s.m_IrcutLumaList_vc.empty()) {
        const QStringList parts = QString::fromStdString(s.m_IrcutLumaList_vc).split(QLatin1Char(','));
        cbbox_ircutluma->clear();
        // Disable takes row 0, so the camera's first luma entry is row 1. The row number is what
        // gets sent.
        cbbox_ircutluma->addItem(QWidget::tr("Disable"));
        // The part after the last comma is left out. The text "10,20,30," splits into four parts,
        // the last one empty, and so adds three rows below Disable.
        for (int i = 0; i + 1 < parts.size(); ++i)
            cbbox_ircutluma->addItem(parts[i]);
        m_hasLumaList = true;
    } else {
        m_hasLumaList = false;
    }
    // Called directly and not left to the list's signal, because Qt sends no change signal when
    // the selected row stays the same.
    showWorkModeUI(s.m_IrcutMode_vc);
    // A mode missing from m_workModeValues gives -1, which becomes row 0. The camera's real number
    // still goes to m_sent two lines below.
    const int index = qMax(0, m_workModeValues.indexOf(s.m_IrcutMode_vc));
    cbbox_workmode->setCurrentIndex(index);
    m_sent.keep(cbbox_workmode, s.m_IrcutMode_vc);
    showIndex(cbbox_softluma, s.m_soft_pr_luma_day_to_night_vc);
    if (m_hasLumaList)
        showIndex(cbbox_ircutluma, s.m_IrcutLuma_vc);
    showIndex(cbbox_softsensitivity, s.m_SoftPhotoresistanceSensitivity_vc);
    showIndex(cbbox_ircutdelay, s.m_IrcutDelayValue_vc);
    // The delay counts from 1: a stored 5 selects row 4, and a stored 0 gives -1, which leaves no
    // row selected.
    cbbox_softresdelay->setCurrentIndex(s.m_SoftResDelayValue_vc - 1);
    m_sent.keep(cbbox_softresdelay, s.m_SoftResDelayValue_vc);
    setTimeIfValid(time_nightstart, s.m_IrcutNightStartTime_vc, &m_sent);
    setTimeIfValid(time_nightend, s.m_IrcutNightEndTime_vc, &m_sent);
    // Decided from the row actually selected, which differs from the stored mode when that mode
    // was unknown and row 0 took its place. The size test covers an empty list.
    const bool dayAndNight = index < m_workModeValues.size() && m_workModeValues[index] == 1;
    time_nightstart->setEnabled(dayAndNight);
    time_nightend->setEnabled(dayAndNight);
}

// Changes the display alone and leaves m_sent untouched, which is what the defaults need;
// showSlider adds the recording. A null slider is ignored, so callers may pass controls that were
// not built.
void MD_VideoCollect_Widget::setSlider(QSlider *slider, int value)
{
    if (!slider)
        return;
    // Qt limits the value to the slider's range. On a slider ending at 100, a value of 120 moves
    // it to 100 while the box, written afterwards, reads 120.
    slider->setValue(value);
    // The box shows the stored number even when the slider is at an end.
    if (QLineEdit *box = valueBox(slider))
        box->setText(QString::number(value));
}

// For values that came from the camera. m_sent gets the number as received, even where the slider
// had to stop at its end.
void MD_VideoCollect_Widget::showSlider(QSlider *slider, int value)
{
    setSlider(slider, value);
    m_sent.keep(slider, value);
}

// Uses the camera's number directly as the row, so the items must stand in the order of the
// camera's numbering. A number beyond the list leaves no row selected, but m_sent is still given
// the number.
void MD_VideoCollect_Widget::showIndex(QComboBox *box, int value)
{
    if (!box)
        return;
    box->setCurrentIndex(value);
    m_sent.keep(box, value);
}

void MD_VideoCollect_Widget::refreshImage(const DeviceCapability &cap)
{
    const RemoteConfigStore &s = RemoteConfigStore::instance();
    showAnalogUI(&cap, false);
    showSlider(slider_brightness, s.m_Brightness_vc);
    showSlider(slider_contrast, s.m_Contrast_vc);
    showSlider(slider_saturation, s.m_Saturation_vc);
    showSlider(slider_sharpness, s.m_Sharpness_vc);
    showSlider(slider_backlight, s.m_BackLight_vc);
    showIndex(cbbox_tvsystem, s.m_TVSystem_vc);
    showIndex(cbbox_daynight, s.m_DayNight_vc);
    showIndex(cbbox_whitebalance, s.m_WhiteBalance_vc);
    showIndex(cbbox_switch2a, s.m_Switch2A_vc);
    showIndex(cbbox_binningskip, s.m_BinningSkip_vc);
    showIndex(cbbox_hflip, s.m_HFlip_vc);
    showIndex(cbbox_vflip, s.m_VFlip_vc);
    // The list distinguishes just zero and non-zero, so a stored 90 or 270 both select row 1. The
    // exact number goes to m_sent.
    if (cap.video_rotation && cbbox_rotation) {
        cbbox_rotation->setCurrentIndex(s.m_Rotation_vc != 0 ? 1 : 0);
        m_sent.keep(cbbox_rotation, s.m_Rotation_vc);
    }
    // The advanced controls are touched only with this capability; refreshAdvanced uses many of
    // them without a null check.
    if (cap.MEDIA_ADVANCE_CONFIG_SUPPORT)
        refreshAdvanced(cap);
}

// The checkbox needs both flags: it appears when the exposure rows do and the caller allows it.
void MD_VideoCollect_Widget::setExposureRowsShown(bool shown, bool withLongest)
{
    m_exposureLabel->setVisible(shown);
    cbbox_exposuretime->setVisible(shown);
    chk_longestexposure->setVisible(shown && withLongest);
    setRowShown(slider_daygain, shown);
    setRowShown(slider_nightgain, shown);
}

void MD_VideoCollect_Widget::refreshAdvanced(const DeviceCapability &cap)
{
    const RemoteConfigStore &s = RemoteConfigStore::instance();
    // The shutter list is rebuilt without its handler attached. The disconnect is also what keeps
    // the connection single, since a connect on every refresh alone would make Qt call the handler
    // once more each time.
    disconnect(cbbox_exposuretime, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
               &MD_VideoCollect_Widget::onClickedComboBoxExposureTime);
    // Has to come before the stored exposure time is looked up below, as the rows depend on the TV
    // system. Zero picks one list, any other number the other.
    fillShutterList(s.m_TVSystem_vc != 0);
    connect(cbbox_exposuretime, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MD_VideoCollect_Widget::onClickedComboBoxExposureTime);

    showSlider(slider_aestep, s.m_AEStep_vamc_aec);
    showSlider(slider_aetolerance, s.m_AETolerance_vamc_aec);
    showIndex(cbbox_exposuremode, s.m_ExposureMode_vamc_ec);
    // The exposure rows apply to mode 1 alone. The checkbox also needs the camera's semi-automatic
    // capability, and its value is recorded just in that case.
    if (s.m_ExposureMode_vamc_ec == 1) {
        setExposureRowsShown(true, cap.EXPSOURE_SEMIAUTO_MODE);
        if (cap.EXPSOURE_SEMIAUTO_MODE) {
            chk_longestexposure->setChecked(s.m_SemiautoMode_vamc_ec != 0);
            m_sent.keep(chk_longestexposure, s.m_SemiautoMode_vamc_ec);
        }
    } else {
        setExposureRowsShown(false, false);
    }
    // Searches by the value attached to the row. If the list has no such time the selection stays
    // where it is, but m_sent still gets the camera's number.
    const int exposure = cbbox_exposuretime->findData(s.m_ExposureTime_vamc_ec);
    if (exposure >= 0)
        cbbox_exposuretime->setCurrentIndex(exposure);
    m_sent.keep(cbbox_exposuretime, s.m_ExposureTime_vamc_ec);
    showSlider(slider_daygain, s.m_DaySystemGain_vamc_ec);
    showSlider(slider_nightgain, s.m_NightSystemGain_vamc_ec);
    showIndex(cbbox_awbmode, s.m_AWBMode_vamc_awbc);
    showSlider(slider_awbrgain, s.m_AWBRGain_vamc_awbc);
    showSlider(slider_awbbgain, s.m_AWBBGain_vamc_awbc);
    // The two gain rows belong to mode 6. They are set here as well as in the list handler, since
    // selecting the row that is already current triggers no signal.
    setRowShown(slider_awbrgain, s.m_AWBMode_vamc_awbc == 6);
    setRowShown(slider_awbbgain, s.m_AWBMode_vamc_awbc == 6);

    showIndex(cbbox_drmode, s.m_Mode_vamc_drcc);
    showSlider(slider_strenthtarget, s.m_StrenthTarget_vamc_drcc);
    setTimeIfValid(time_drcstart, s.m_DRCStartTime_vamc_drcc, &m_sent);
    setTimeIfValid(time_drcend, s.m_DRCEndTime_vamc_drcc, &m_sent);
    // Mode 0 hides the three rows, 1 and 2 show them. For a number outside this range the block
    // leaves them as they are.
    if (s.m_Mode_vamc_drcc >= 0 && s.m_Mode_vamc_drcc <= 2) {
        const bool shown = s.m_Mode_vamc_drcc != 0;
        // The casts give the braced list one element type; a slider pointer and a time edit
        // pointer would not agree on one.
        for (QWidget *c : {static_cast<QWidget *>(slider_strenthtarget), static_cast<QWidget *>(time_drcstart),
                           static_cast<QWidget *>(time_drcend)})
            setRowShown(c, shown);
    }

    showIndex(cbbox_ldcenable, s.m_enable_vamc_ldcc);
    showSlider(slider_centorx, s.m_centorX_vamc_ldcc);
    showSlider(slider_centory, s.m_centorY_vamc_ldcc);
    showSlider(slider_ratio, s.m_ratio_vamc_ldcc);
    for (QSlider *c : {slider_centorx, slider_centory, slider_ratio})
        setRowShown(c, s.m_enable_vamc_ldcc != 0);

    // Being supported is not enough; the control must also have been built.
    if (cap.video_defog && cbbox_defogmode) {
        showIndex(cbbox_defogmode, s.m_DefogMode_vamc_dfc);
        showSlider(slider_defogintensity, s.m_DefogValue_vamc_dfc);
        setRowShown(slider_defogintensity, s.m_DefogMode_vamc_dfc != 0);
    }
    if (cap.starlightLevel != 0 && cbbox_starlight)
        showIndex(cbbox_starlight, s.m_enable_vamc_slc);
}

void MD_VideoCollect_Widget::refreshAnalog()
{
    const RemoteConfigStore &s = RemoteConfigStore::instance();
    showAnalogUI(m_deviceCap.get(), true);
    // The list is emptied and given the camera's format as its one entry, so the save, which sends
    // the current text, returns that same format.
    cbbox_videoproduction->clear();
    cbbox_videoproduction->addItem(QString::fromStdString(s.m_VideoFormat_vc_vf));
    showSlider(slider_n_brightness, s.m_Brightness_vc_vf);
    showSlider(slider_n_saturationcb, s.m_SaturationCb_vc_vf);
    showSlider(slider_n_saturationcr, s.m_SaturationCr_vc_vf);
    showSlider(slider_n_contrast, s.m_Contrast_vc_vf);
    // The offsets are chosen by their text, not by row number, and m_sent is given the numbers
    // themselves.
    selectText(cbbox_xoffset, QString::number(s.m_XOffset_vc_vf));
    selectText(cbbox_yoffset, QString::number(s.m_YOffset_vc_vf));
    m_sent.keep(cbbox_xoffset, s.m_XOffset_vc_vf);
    m_sent.keep(cbbox_yoffset, s.m_YOffset_vc_vf);
}

// ---- IR-cut mode and list handlers

void MD_VideoCollect_Widget::showWorkModeUI(int mode)
{
    // The mode list stands for the whole IR-cut group: if it was not built, the function leaves
    // before using the time edits, which it does not test.
    if (!cbbox_workmode)
        return;
    // Everything starts hidden, so each case names just the rows it wants, and rows left from the
    // previous mode disappear.
    bool buttons = false, softLuma = false, ircutLuma = false, softSensitivity = false, ircutDelay = false,
         softResDelay = false;
    // Modes 0 and 1 show no extra row, 2 and 4 the delay and, if a list was received, the luma, 3
    // the day and night buttons. Any other number falls to the soft light settings, so a new mode
    // needs its own case.
    switch (mode) {
    case 0:
    case 1: break;
    case 2:
    case 4:
        ircutDelay = true;
        ircutLuma = m_hasLumaList;
        break;
    case 3: buttons = true; break;
    default:
        softLuma = true;
        softSensitivity = true;
        softResDelay = m_deviceCap && m_deviceCap->SoftRes_Delay_Time;
        break;
    }
    setRowShown(btn_daymodel, buttons);
    setRowShown(cbbox_softluma, softLuma);
    setRowShown(cbbox_ircutluma, ircutLuma);
    setRowShown(cbbox_softsensitivity, softSensitivity);
    setRowShown(cbbox_ircutdelay, ircutDelay);
    setRowShown(cbbox_softresdelay, softResDelay);
    // The night times are greyed out rather than hidden, and can be edited in mode 1 alone.
    time_nightstart->setEnabled(mode == 1);
    time_nightend->setEnabled(mode == 1);
}

void MD_VideoCollect_Widget::onClickedComboBoxWorkMode(int index)
{
    // The signal carries a row, which has to be translated to a mode. Qt reports -1 when the list
    // is emptied or nothing is selected, and that is ignored.
    if (index >= 0 && index < m_workModeValues.size())
        showWorkModeUI(m_workModeValues[index]);
}

void MD_VideoCollect_Widget::onClickedComboBoxExposureMode(int index)
{
    setExposureRowsShown(index == 1, true);
}

// Nothing to do on a change: the save reads the selected exposure time itself. The slot must exist
// because the code that refills the list disconnects and connects it.
void MD_VideoCollect_Widget::onClickedComboBoxExposureTime(int)
{
}

void MD_VideoCollect_Widget::onClickedComboBoxAWBmode(int index)
{
    setRowShown(slider_awbrgain, index == 6);
    setRowShown(slider_awbbgain, index == 6);
}

void MD_VideoCollect_Widget::onClickedComboBoxDRmode(int index)
{
    // Row 1 shows the strength alone, row 2 adds the start and end times, and other rows hide all
    // three.
    setRowShown(slider_strenthtarget, index == 1 || index == 2);
    setRowShown(time_drcstart, index == 2);
    setRowShown(time_drcend, index == 2);
}

void MD_VideoCollect_Widget::onClickedComboBoxColorStyleMode(int)
{
}

void MD_VideoCollect_Widget::onClickedComboBoxLDCenable(int index)
{
    for (QSlider *c : {slider_centorx, slider_centory, slider_ratio})
        setRowShown(c, index == 1);
}

void MD_VideoCollect_Widget::onClickedComboBoxDefogMode(int index)
{
    // Checked before the slider's row is touched, since that row has a use only on cameras with
    // defog.
    if (!m_deviceCap || !m_deviceCap->video_defog)
        return;
    setRowShown(slider_defogintensity, index != 0);
}

void MD_VideoCollect_Widget::onClickedComboBoxTVSystem(int index)
{
    // The shutter times belong to the advanced form; on other cameras there is no list to refill.
    if (!m_deviceCap || !m_deviceCap->MEDIA_ADVANCE_CONFIG_SUPPORT || !cbbox_exposuretime)
        return;
    disconnect(cbbox_exposuretime, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
               &MD_VideoCollect_Widget::onClickedComboBoxExposureTime);
    // Refills the list for the system just chosen, not the stored one. The handler is detached and
    // attached again around it for the same reason as in refreshAdvanced.
    fillShutterList(index != 0);
    connect(cbbox_exposuretime, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MD_VideoCollect_Widget::onClickedComboBoxExposureTime);
}

// ---- day and night

void MD_VideoCollect_Widget::sendDayNight(const char *mode)
{
    // A one-element request with the mode name as its attribute. It takes effect as a command of
    // its own, apart from the settings document, and leaves the controls and m_sent as they are.
    const QByteArray text = QByteArray("<REQUEST_PARAM Mode=\"") + mode + "\" />";
    const int result = RemoteConfigHelper::instance().getNetDVRSystemControl(m_loginHandle, kDayNightCommand, 0,
                                                                            text.constData(), m_channel);
    if (result < 0) {
        showNotice(this, tr("Error"), tr("Configuration failure"));
        qDebug() << "mediaCapture 配置失败 ret = " << result;
    } else {
        showNotice(this, tr("Success"), tr("Configuration success"));
    }
}

void MD_VideoCollect_Widget::onBtnDayModelClicked()
{
    sendDayNight("DayMode");
}

void MD_VideoCollect_Widget::onBtnNightModelClicked()
{
    sendDayNight("NightMode");
}

// ---- preview

void MD_VideoCollect_Widget::startPreview()
{
    // A view that is already playing is left alone, so repeated calls do not start it twice or
    // resize it.
    if (!m_deviceCap || !group_capture || !m_view || m_view->isPlaying())
        return;
    const int w = group_capture->width();
    if (m_advancedLayout) {
        // Keeps the picture at 16:9 after taking 10 pixels off the width. A group 650 wide gives
        // 640 * 9 / 16 = 360.
        m_view->widget()->setFixedHeight(((w - 10) * 9) / 16);
    } else {
        // Three fifths of the group, or what the picture rows leave of it:
        // the group's width less what all but the picture need, measured on
        // the rows shown now (their layouts may not have run yet).
        QLayout *box = group_capture->layout();
        // Invalidating drops the cached sizes, first of the inner layouts and then of the outer
        // one, so that the size hint below is measured afresh.
        for (int i = 0; i < box->count(); ++i) {
            if (QLayout *part = box->itemAt(i)->layout())
                part->invalidate();
        }
        box->invalidate();
        const int frame = w - group_capture->contentsRect().width();
        // The hint includes the picture at its present width; taking that off leaves what the
        // other columns need.
        const int others = box->sizeHint().width() - m_view->widget()->width();
        // With a group of 1000, others at 500 and a frame of 10, three fifths would be 600 but 490
        // remain, so the picture is 490 wide and 480 * 9 / 16 = 270 high. It does not go below 96,
        // even if the rows leave less.
        const int v = qMax(96, qMin((3 * w) / 5, w - others - frame));
        m_view->widget()->setFixedHeight(((v - 10) * 9) / 16);
        m_view->widget()->setFixedWidth(v);
    }
    // Started last, once the view has its final size.
    m_view->start(m_deviceCap.get(), 0);
}

void MD_VideoCollect_Widget::stopPreview()
{
    // Does nothing unless a preview is playing, so setDeviceInfo and the destructor can call it
    // without checking first.
    if (!m_deviceCap || !m_view || !m_view->isPlaying())
        return;
    qDebug(m_advancedLayout ? "stop videoView_advance" : "stop videoView_normal");
    m_view->stop(m_deviceCap.get(), 0);
}

void MD_VideoCollect_Widget::timerEvent(QTimerEvent *)
{
    // The event's timer id is not looked at, so a second timer on this page would also cause
    // repaints.
    if (m_deviceCap && m_view)
        m_view->repaint();
}
