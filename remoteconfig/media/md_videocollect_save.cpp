// The settings document of the video capture page (set 524): the form of
// the device model, the save of the controls' values and the defaults.
#include "md_videocollect_widget.h"

#include "mediapagekit.h"
#include "remoteconfighelper.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QLineEdit>
#include <QSlider>
#include <QTime>
#include <QTimeEdit>

namespace {

constexpr int kSaveCapture = 524;

using Attributes = QList<QPair<const char *, QString>>;
using Children = QList<QPair<const char *, Attributes>>;

QByteArray attributeLines(const Attributes &attributes)
{
    QList<QByteArray> lines;
    for (const auto &a : attributes)
        lines << QByteArray(a.first) + "=\"" + a.second.toUtf8() + '"';
    return lines.join('\n') + " />";
}

// "<Video>", the Capture element, the advanced element when it has
// children, "</Video>"; nothing escaped, no final line break.
QByteArray videoDocument(const Attributes &capture, const Children &advanced)
{
    QByteArray text = "<Video>\n<Capture\n" + attributeLines(capture);
    if (!advanced.isEmpty()) {
        text += "\n<AdvacedMediaConfig>";
        for (const auto &child : advanced)
            text += "\n<" + QByteArray(child.first) + '\n' + attributeLines(child.second);
        text += "\n</AdvacedMediaConfig>";
    }
    return text + "\n</Video>";
}

QPair<const char *, QString> attr(const char *name, const QString &value)
{
    return {name, value};
}

QPair<const char *, Attributes> child(const char *name, const Attributes &attributes)
{
    return {name, attributes};
}

QString n(int value)
{
    return QString::number(value);
}

// Times go to the camera as "hh:mm:ss" whatever the edit's locale shows.
QString timeText(const QTimeEdit *edit)
{
    return edit->time().toString(QStringLiteral("hh:mm:ss"));
}

const char *formPrefix(MD_VideoCollect_Widget::Form form)
{
    switch (form) {
    case MD_VideoCollect_Widget::AdvancedForm: return "qvd mediaCapture advance req = ";
    case MD_VideoCollect_Widget::IrcutForm: return "qvd mediaCapture ircut req = ";
    case MD_VideoCollect_Widget::PlainForm: return "qvd mediaCapture not ircut req = ";
    default: return "qvd mediaCapture QM47D req = ";
    }
}

} // namespace

MD_VideoCollect_Widget::Form MD_VideoCollect_Widget::captureForm() const
{
    if (!m_deviceCap)
        return NoForm;
    if (m_ipcType == 100)
        return AnalogForm;
    if (m_ipcType != 101 && m_ipcType != 102)
        return NoForm;
    if (m_deviceCap->MEDIA_ADVANCE_CONFIG_SUPPORT)
        return AdvancedForm;
    return m_deviceCap->ircut_setting ? IrcutForm : PlainForm;
}

QByteArray MD_VideoCollect_Widget::captureText() const
{
    const Form form = captureForm();
    if (form == NoForm || !uiBuilt)
        return {};
    const DeviceCapability &cap = *m_deviceCap;
    if (form == AnalogForm) {
        return videoDocument({{"VideoFormat", cbbox_videoproduction->currentText()},
                              {"Brightness", n(slider_n_brightness->value())},
                              {"SaturationCb", n(slider_n_saturationcb->value())},
                              {"SaturationCr", n(slider_n_saturationcr->value())},
                              {"Contrast", n(slider_n_contrast->value())},
                              {"XOffset", n(cbbox_xoffset->currentIndex())},
                              {"YOffset", n(cbbox_yoffset->currentIndex())}},
                             {});
    }
    Attributes capture = {{"Brightness", n(slider_brightness->value())},
                          {"Contrast", n(slider_contrast->value())},
                          {"Saturation", n(slider_saturation->value())},
                          {"Sharpness", n(slider_sharpness->value())},
                          {"DayNight", n(cbbox_daynight->currentIndex())},
                          {"BackLight", n(slider_backlight->value())},
                          {"WhiteBalance", n(cbbox_whitebalance->currentIndex())},
                          {"Switch2A", n(cbbox_switch2a->currentIndex())},
                          {"BinningSkip", n(cbbox_binningskip->currentIndex())},
                          {"TVSystem", n(cbbox_tvsystem->currentIndex())},
                          {"HFlip", n(cbbox_hflip->currentIndex())},
                          {"VFlip", n(cbbox_vflip->currentIndex())}};
    if (cap.video_rotation && cbbox_rotation)
        capture << attr("Rotation", cbbox_rotation->currentIndex() != 0 ? QStringLiteral("90") : n(0));
    if (cap.Prevent_Overexposure)
        capture << attr("PreventOverexposure", n(0));
    capture << attr("XOffset", QString()) << attr("YOffset", QString());
    if (form == PlainForm)
        return videoDocument(capture, {});

    const int mode = cbbox_workmode->currentIndex();
    capture << attr("IrcutMode", n(mode >= 0 && mode < m_workModeValues.size() ? m_workModeValues[mode] : 2));
    if (m_hasLumaList)
        capture << attr("IrcutLuma", n(cbbox_ircutluma->currentIndex()));
    if (cap.soft_pr_luma_day_to_night)
        capture << attr("soft_pr_luma_day_to_night", n(cbbox_softluma->currentIndex()));
    if (cap.Soft_Photoresistance_Sensitivity)
        capture << attr("SoftPhotoresistanceSensitivity", n(cbbox_softsensitivity->currentIndex()));
    if (cap.SoftRes_Delay_Time)
        capture << attr("SoftResDelayValue", n(cbbox_softresdelay->currentIndex() + 1));
    capture << attr("IrcutNightStartTime", timeText(time_nightstart))
            << attr("IrcutNightEndTime", timeText(time_nightend))
            << attr("IrcutDelayValue", n(cbbox_ircutdelay->currentIndex()))
            << attr("IrcutKeepColor", n(0));
    if (form == IrcutForm)
        return videoDocument(capture, {});

    Attributes exposure = {{"ExposureMode", n(cbbox_exposuremode->currentIndex())}};
    if (cap.EXPSOURE_SEMIAUTO_MODE)
        exposure << attr("SemiautoMode", n(chk_longestexposure->isChecked() ? 1 : 0));
    exposure << attr("ExposureTime", n(cbbox_exposuretime->currentIndex() >= 0
                                                ? cbbox_exposuretime->currentData().toInt()
                                                : 0))
             << attr("DaySystemGain", n(slider_daygain->value()))
             << attr("NightSystemGain", n(slider_nightgain->value()));
    Children advanced = {
        {"AEConfig", {{"AEStep", n(slider_aestep->value())}, {"AETolerance", n(slider_aetolerance->value())}}},
        {"ExposureConfig", exposure},
        {"AWBConfig",
         {{"AWBMode", n(cbbox_awbmode->currentIndex())},
          {"AWBRGain", n(slider_awbrgain->value())},
          {"AWBBGain", n(slider_awbbgain->value())}}},
        {"DRCConfig",
         {{"Mode", n(cbbox_drmode->currentIndex())},
          {"StrenthTarget", n(slider_strenthtarget->value())},
          {"DRCStartTime", timeText(time_drcstart)},
          {"DRCEndTime", timeText(time_drcend)}}},
        {"LDCConfig",
         {{"enable", n(cbbox_ldcenable->currentIndex())},
          {"centorX", n(slider_centorx->value())},
          {"centorY", n(slider_centory->value())},
          {"ratio", n(slider_ratio->value())}}}};
    if (cap.starlightLevel != 0 && cbbox_starlight)
        advanced << child("StarlightConfig", Attributes{{"enable", n(cbbox_starlight->currentIndex())}});
    if (cap.video_defog && cbbox_defogmode)
        advanced << child("DefogConfig", Attributes{{"DefogMode", n(cbbox_defogmode->currentIndex())},
                                                        {"DefogValue", n(slider_defogintensity->value())}});
    return videoDocument(capture, advanced);
}

void MD_VideoCollect_Widget::sendCaptureText(const QByteArray &text)
{
    qDebug().noquote() << formPrefix(captureForm()) + QString::fromUtf8(text);
    const int64_t result =
        RemoteConfigHelper::instance().setQXLocDVRConfig(m_loginHandle, kSaveCapture, text.constData(), m_channel);
    if (result < 0) {
        showNotice(this, tr("Error"), tr("Configuration failure"));
        qDebug() << "mediaCapture 配置失败 ret = " << result;
    } else {
        showNotice(this, tr("Success"), tr("Configuration success"));
    }
}

void MD_VideoCollect_Widget::saveCaptureConfig()
{
    const QByteArray text = captureText();
    if (!text.isEmpty())
        sendCaptureText(text);
}

void MD_VideoCollect_Widget::onSaveBtnClicked()
{
    saveCaptureConfig();
}

void MD_VideoCollect_Widget::onDefualtParBtnClicked()
{
    restoreDefaultCaptureConfig();
}

void MD_VideoCollect_Widget::restoreDefaultCaptureConfig()
{
    const Form form = captureForm();
    if (form == NoForm || !uiBuilt)
        return;
    const DeviceCapability &cap = *m_deviceCap;
    const auto set = [this](QSlider *s, int value) { setSlider(s, value); };
    if (form == AnalogForm) {
        for (QSlider *s : {slider_n_brightness, slider_n_contrast, slider_n_saturationcr, slider_n_saturationcb})
            set(s, 128);
        cbbox_xoffset->setCurrentIndex(0);
        cbbox_yoffset->setCurrentIndex(0);
        sendCaptureText(videoDocument({{"VideoFormat", cbbox_videoproduction->currentText()},
                                       {"Brightness", n(128)},
                                       {"SaturationCb", n(128)},
                                       {"SaturationCr", n(128)},
                                       {"Contrast", n(128)},
                                       {"XOffset", n(0)},
                                       {"YOffset", n(0)}},
                                      {}));
        return;
    }
    for (QSlider *s : {slider_brightness, slider_contrast, slider_saturation, slider_sharpness, slider_backlight})
        set(s, 128);
    if (form != AdvancedForm) {
        cbbox_daynight->setCurrentIndex(1);
        cbbox_whitebalance->setCurrentIndex(0);
        cbbox_switch2a->setCurrentIndex(1);
        cbbox_binningskip->setCurrentIndex(0);
    }
    cbbox_tvsystem->setCurrentIndex(1);
    cbbox_hflip->setCurrentIndex(0);
    cbbox_vflip->setCurrentIndex(0);

    Attributes capture = {{"Brightness", n(128)}, {"Contrast", n(128)},  {"Saturation", n(128)},
                          {"Sharpness", n(128)},  {"DayNight", n(1)},    {"BackLight", n(128)},
                          {"WhiteBalance", n(0)}, {"Switch2A", n(1)},    {"BinningSkip", n(0)},
                          {"TVSystem", n(1)},     {"HFlip", n(0)},       {"VFlip", n(0)}};
    if (form == PlainForm) {
        capture << attr("XOffset", QString()) << attr("YOffset", QString());
        sendCaptureText(videoDocument(capture, {}));
        return;
    }

    cbbox_softresdelay->setCurrentIndex(4);
    cbbox_workmode->setCurrentIndex(form == AdvancedForm ? 1 : 2);
    if (form == AdvancedForm) {
        cbbox_ircutluma->setCurrentIndex(0);
        cbbox_ircutdelay->setCurrentIndex(0);
    }
    time_nightstart->setTime(QTime(18, 0));
    time_nightend->setTime(QTime(7, 0));
    if (cap.SoftRes_Delay_Time)
        capture << attr("SoftResDelayValue", n(5));
    if (form == AdvancedForm) {
        if (cap.video_rotation)
            capture << attr("Rotation", n(0));
        if (cap.Prevent_Overexposure)
            capture << attr("PreventOverexposure", n(0));
    }
    capture << attr("XOffset", QString()) << attr("YOffset", QString()) << attr("IrcutMode", n(2))
            << attr("IrcutNightStartTime", QStringLiteral("18:00:00"))
            << attr("IrcutNightEndTime", QStringLiteral("07:00:00")) << attr("IrcutKeepColor", n(0));
    if (form == IrcutForm) {
        sendCaptureText(videoDocument(capture, {}));
        return;
    }

    if (cap.starlightLevel != 0 && cbbox_starlight)
        cbbox_starlight->setCurrentIndex(0);
    if (cap.video_defog && cbbox_defogmode) {
        cbbox_defogmode->setCurrentIndex(0);
        set(slider_defogintensity, 0);   // the value the defaults send
    }
    if (cap.video_rotation && cbbox_rotation)
        cbbox_rotation->setCurrentIndex(0);
    for (QSlider *s : {slider_aestep, slider_aetolerance, slider_daygain, slider_nightgain, slider_awbrgain,
                       slider_awbbgain, slider_strenthtarget})
        set(s, 50);
    cbbox_exposuremode->setCurrentIndex(0);
    cbbox_exposuretime->setCurrentIndex(0);
    cbbox_awbmode->setCurrentIndex(0);
    cbbox_drmode->setCurrentIndex(0);
    time_drcstart->setTime(QTime(0, 0));
    time_drcend->setTime(QTime(0, 0));
    cbbox_ldcenable->setCurrentIndex(0);
    for (QSlider *s : {slider_centorx, slider_centory, slider_ratio})
        set(s, 0);

    Children advanced = {
        {"AEConfig", {{"AEStep", n(50)}, {"AETolerance", n(50)}}},
        {"ExposureConfig",
         {{"ExposureMode", n(0)},
          {"ExposureTime", n(cbbox_exposuretime->currentData().toInt())},
          {"DaySystemGain", n(50)},
          {"NightSystemGain", n(50)}}},
        {"AWBConfig", {{"AWBMode", n(0)}, {"AWBRGain", n(50)}, {"AWBBGain", n(50)}}},
        {"DRCConfig",
         {{"Mode", n(0)},
          {"StrenthTarget", n(50)},
          {"DRCStartTime", timeText(time_drcstart)},
          {"DRCEndTime", timeText(time_drcend)}}},
        {"LDCConfig", {{"enable", n(0)}, {"centorX", n(0)}, {"centorY", n(0)}, {"ratio", n(0)}}}};
    if (cap.starlightLevel != 0)
        advanced << child("StarlightConfig", Attributes{{"enable", n(0)}});
    if (cap.video_defog)
        advanced << child("DefogConfig", Attributes{{"DefogMode", n(0)}, {"DefogValue", n(0)}});
    sendCaptureText(videoDocument(capture, advanced));
}
