// The settings document of the video capture page (set 524): the form of
// the device model, the save of the controls' values and the defaults.
#include "md_videocollect_widget.h"

#include "asciitime.h"
#include "mediapagekit.h"
#include "remoteconfighelper.h"
#include "remoteconfigstore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QLineEdit>
#include <QSlider>
#include <QTime>
#include <QTimeEdit>

namespace {

// Number of the set request that carries the whole document; sendCaptureText is the one place it
// is used.
constexpr int kSaveCapture = 524;

using Attributes = QList<QPair<const char *, QString>>;
using Children = QList<QPair<const char *, Attributes>>;

// Writes one name="value" pair per line and closes the element after the last pair, so the caller
// must already have written the opening tag and its line break. Mode 0 and ratio 5 give Mode="0",
// a line break, then ratio="5" and the closing slash. An empty list gives the closing alone.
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
    // The Capture tag is opened here and closed by attributeLines, which is why no closing tag for
    // it is written below.
    QByteArray text = "<Video>\n<Capture\n" + attributeLines(capture);
    // An empty list leaves the advanced element out altogether instead of writing an empty one.
    // The analog, plain and IR-cut forms rely on this by passing an empty list.
    if (!advanced.isEmpty()) {
        text += "\n<AdvacedMediaConfig>";
        // Each child is written the same way as Capture: tag name, line break, attributes,
        // self-closing end. The children therefore keep the order in which the caller appended
        // them.
        for (const auto &child : advanced)
            text += "\n<" + QByteArray(child.first) + '\n' + attributeLines(child.second);
        text += "\n</AdvacedMediaConfig>";
    }
    return text + "\n</Video>";
}

// A braced pair cannot stand to the right of the stream operator, so appending to a list needs
// this typed helper. The pair holds just the pointer to the name, so pass a string literal or
// something that outlives the document being built.
QPair<const char *, QString> attr(const char *name, const QString &value)
{
    return {name, value};
}

// Does for a nested element what attr does for an attribute, with the same rule on the lifetime of
// the name.
QPair<const char *, Attributes> child(const char *name, const Attributes &attributes)
{
    return {name, attributes};
}

// Plain decimal digits without group separators, whatever the locale, so 1000 stays "1000" in the
// document.
QString n(int value)
{
    return QString::number(value);
}

// Times go to the camera as "hh:mm:ss" whatever the edit's locale shows.
QString timeText(const QTimeEdit *edit)
{
    return asciitime::text(edit->time(), QStringLiteral("hh:mm:ss"));
}

// Used for the log line alone; nothing here reaches the camera. The default branch serves
// AnalogForm, and would also catch NoForm, but the save and the defaults both return before
// sending in that case.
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

// Picks which layout of the document applies, and the save, the defaults and the log prefix all go
// by it. The order of the tests decides: type 100 is analog whatever its flags say, and for 101
// and 102 the advanced flag beats ircut_setting. Type 101 with both flags set gives AdvancedForm,
// with neither gives PlainForm.
MD_VideoCollect_Widget::Form MD_VideoCollect_Widget::captureForm() const
{
    // A form other than NoForm thus proves that m_deviceCap is set; captureText and
    // restoreDefaultCaptureConfig dereference it on that strength.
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

// Builds the document in stages, each richer form adding to the one before: plain stops after the
// picture attributes, IR-cut after the night settings, advanced goes on to the nested elements.
// The analog form is separate and returns first. Values go through m_sent, which the refresh
// filled with what the camera reported.
QByteArray MD_VideoCollect_Widget::captureText() const
{
    const Form form = captureForm();
    // The controls below are mostly read without null checks, so the page must have been built by
    // a first refresh. The empty result tells saveCaptureConfig that there is nothing to send.
    if (form == NoForm || !uiBuilt)
        return {};
    const DeviceCapability &cap = *m_deviceCap;
    // The analog form has its own sliders and offset lists, and it is the one form that sends
    // offset numbers. The video format goes out as text, not as a row number.
    if (form == AnalogForm) {
        return videoDocument({{"VideoFormat", cbbox_videoproduction->currentText()},
                              {"Brightness", m_sent.value(slider_n_brightness)},
                              {"SaturationCb", m_sent.value(slider_n_saturationcb)},
                              {"SaturationCr", m_sent.value(slider_n_saturationcr)},
                              {"Contrast", m_sent.value(slider_n_contrast)},
                              {"XOffset", m_sent.index(cbbox_xoffset)},
                              {"YOffset", m_sent.index(cbbox_yoffset)}},
                             {});
    }
    // Common start of the plain, IR-cut and advanced forms. The later steps append to this list,
    // so their order is also the attribute order in the document.
    Attributes capture = {{"Brightness", m_sent.value(slider_brightness)},
                          {"Contrast", m_sent.value(slider_contrast)},
                          {"Saturation", m_sent.value(slider_saturation)},
                          {"Sharpness", m_sent.value(slider_sharpness)},
                          {"DayNight", m_sent.index(cbbox_daynight)},
                          {"BackLight", m_sent.value(slider_backlight)},
                          {"WhiteBalance", m_sent.index(cbbox_whitebalance)},
                          {"Switch2A", m_sent.index(cbbox_switch2a)},
                          {"BinningSkip", m_sent.index(cbbox_binningskip)},
                          {"TVSystem", m_sent.index(cbbox_tvsystem)},
                          {"HFlip", m_sent.index(cbbox_hflip)},
                          {"VFlip", m_sent.index(cbbox_vflip)}};
    // The list is read as two choices: row 0 stands for 0 and any other row for 90 degrees. The
    // camera must support rotation and the control must exist.
    if (cap.video_rotation && cbbox_rotation)
        capture << attr("Rotation",
                        m_sent.text(cbbox_rotation, cbbox_rotation->currentIndex() != 0 ? QStringLiteral("90") : n(0)));
    // Not on the page: the camera's own value goes back.
    if (cap.Prevent_Overexposure)
        capture << attr("PreventOverexposure", n(RemoteConfigStore::instance().m_PreventOverexposure_vc));
    // These forms have no offsets to set, but both attributes still go out with empty values.
    capture << attr("XOffset", QString()) << attr("YOffset", QString());
    if (form == PlainForm)
        return videoDocument(capture, {});

    // The row is not the mode number; m_workModeValues translates it. If the list held 0, 1, 4,
    // row 2 would stand for mode 4. With no row selected, or a row beyond the list, mode 2 is
    // used.
    const int mode = cbbox_workmode->currentIndex();
    capture << attr("IrcutMode", m_sent.text(cbbox_workmode, mode >= 0 && mode < m_workModeValues.size()
                                                                 ? m_workModeValues[mode]
                                                                 : 2));
    // The flag is set by refreshIrcut when the camera supplied a luma list. Without one the rows
    // mean nothing, so the attribute is left out.
    if (m_hasLumaList)
        capture << attr("IrcutLuma", m_sent.index(cbbox_ircutluma));
    if (cap.soft_pr_luma_day_to_night)
        capture << attr("soft_pr_luma_day_to_night", m_sent.index(cbbox_softluma));
    if (cap.Soft_Photoresistance_Sensitivity)
        capture << attr("SoftPhotoresistanceSensitivity", m_sent.index(cbbox_softsensitivity));
    // The delay counts from 1 and the rows from 0, so row 4 is sent as 5. refreshIrcut subtracts
    // the same 1 when it shows the value; change both together.
    if (cap.SoftRes_Delay_Time)
        capture << attr("SoftResDelayValue", m_sent.text(cbbox_softresdelay, cbbox_softresdelay->currentIndex() + 1));
    // The delay goes by row, the two times as text. IrcutKeepColor is taken straight from the
    // store, so the camera gets back the value it reported.
    capture << attr("IrcutNightStartTime", m_sent.text(time_nightstart, timeText(time_nightstart)))
            << attr("IrcutNightEndTime", m_sent.text(time_nightend, timeText(time_nightend)))
            << attr("IrcutDelayValue", m_sent.index(cbbox_ircutdelay))
            << attr("IrcutKeepColor", n(RemoteConfigStore::instance().m_IrcutKeepColor_vc));
    // The IR-cut form ends here; what follows reads controls of the advanced form.
    if (form == IrcutForm)
        return videoDocument(capture, {});

    Attributes exposure = {{"ExposureMode", m_sent.index(cbbox_exposuremode)}};
    if (cap.EXPSOURE_SEMIAUTO_MODE)
        exposure << attr("SemiautoMode", m_sent.text(chk_longestexposure, chk_longestexposure->isChecked() ? 1 : 0));
    // The exposure time is the number attached to the selected row, not the row itself, because
    // the shutter list changes with the TV system. With nothing selected it is 0.
    const int shutter = cbbox_exposuretime->currentIndex() >= 0 ? cbbox_exposuretime->currentData().toInt() : 0;
    exposure << attr("ExposureTime", m_sent.text(cbbox_exposuretime, shutter))
             << attr("DaySystemGain", m_sent.value(slider_daygain))
             << attr("NightSystemGain", m_sent.value(slider_nightgain));
    // The element and attribute names are sent exactly as spelled here, and
    // restoreDefaultCaptureConfig repeats them. A change of spelling changes the document, so
    // treat them as fixed data.
    Children advanced = {
        {"AEConfig", {{"AEStep", m_sent.value(slider_aestep)}, {"AETolerance", m_sent.value(slider_aetolerance)}}},
        {"ExposureConfig", exposure},
        {"AWBConfig",
         {{"AWBMode", m_sent.index(cbbox_awbmode)},
          {"AWBRGain", m_sent.value(slider_awbrgain)},
          {"AWBBGain", m_sent.value(slider_awbbgain)}}},
        {"DRCConfig",
         {{"Mode", m_sent.index(cbbox_drmode)},
          {"StrenthTarget", m_sent.value(slider_strenthtarget)},
          {"DRCStartTime", m_sent.text(time_drcstart, timeText(time_drcstart))},
          {"DRCEndTime", m_sent.text(time_drcend, timeText(time_drcend))}}},
        {"LDCConfig",
         {{"enable", m_sent.index(cbbox_ldcenable)},
          {"centorX", m_sent.value(slider_centorx)},
          {"centorY", m_sent.value(slider_centory)},
          {"ratio", m_sent.value(slider_ratio)}}}};
    // Optional elements follow the fixed five. Each needs both the camera's capability and a
    // control to read from.
    if (cap.starlightLevel != 0 && cbbox_starlight)
        advanced << child("StarlightConfig", Attributes{{"enable", m_sent.index(cbbox_starlight)}});
    if (cap.video_defog && cbbox_defogmode)
        advanced << child("DefogConfig", Attributes{{"DefogMode", m_sent.index(cbbox_defogmode)},
                                                        {"DefogValue", m_sent.value(slider_defogintensity)}});
    return videoDocument(capture, advanced);
}

// Last step of both the save and the defaults. It logs the text, sends it for the current channel
// and tells the user the outcome.
void MD_VideoCollect_Widget::sendCaptureText(const QByteArray &text)
{
    // noquote keeps the line breaks of the document readable in the log; quoted output would
    // escape them.
    qDebug().noquote() << formPrefix(captureForm()) + QString::fromUtf8(text);
    // The call gets no length, so it depends on the terminating zero that QByteArray keeps after
    // its data.
    const int64_t result =
        RemoteConfigHelper::instance().setQXLocDVRConfig(m_loginHandle, kSaveCapture, text.constData(), m_channel);
    // Just a negative result counts as failure; zero and positive numbers are reported as success.
    if (result < 0) {
        showNotice(this, tr("Error"), tr("Configuration failure"));
        qDebug() << "mediaCapture 配置失败 ret = " << result;
    } else {
        showNotice(this, tr("Success"), tr("Configuration success"));
    }
}

// An empty text means no form applies or the page is not built yet. Then nothing is sent and no
// notice appears.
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

// Puts the defaults into the controls and sends them at once, without waiting for a save. The
// document is written mostly from fixed numbers rather than read back through captureText, so a
// default has to be changed both at its control and in its attribute.
void MD_VideoCollect_Widget::restoreDefaultCaptureConfig()
{
    const Form form = captureForm();
    if (form == NoForm || !uiBuilt)
        return;
    const DeviceCapability &cap = *m_deviceCap;
    m_sent.clear();  // the controls show the defaults from here on
    // Goes through setSlider, which updates the slider and its number box, and not through
    // showSlider, which would record the default in m_sent as a value from the camera.
    const auto set = [this](QSlider *s, int value) { setSlider(s, value); };
    if (form == AnalogForm) {
        for (QSlider *s : {slider_n_brightness, slider_n_contrast, slider_n_saturationcr, slider_n_saturationcb})
            set(s, 128);
        cbbox_xoffset->setCurrentIndex(0);
        cbbox_yoffset->setCurrentIndex(0);
        // The video format has no default: the text now in the list goes back unchanged.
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

    // The same twelve picture attributes that captureText starts with, here as fixed values shared
    // by the three remaining forms.
    Attributes capture = {{"Brightness", n(128)}, {"Contrast", n(128)},  {"Saturation", n(128)},
                          {"Sharpness", n(128)},  {"DayNight", n(1)},    {"BackLight", n(128)},
                          {"WhiteBalance", n(0)}, {"Switch2A", n(1)},    {"BinningSkip", n(0)},
                          {"TVSystem", n(1)},     {"HFlip", n(0)},       {"VFlip", n(0)}};
    // The plain form ends here, with the two offsets empty as in a normal save.
    if (form == PlainForm) {
        capture << attr("XOffset", QString()) << attr("YOffset", QString());
        sendCaptureText(videoDocument(capture, {}));
        return;
    }

    // Row 4 stands for a delay of 5, the number sent further down when the camera supports the
    // setting.
    cbbox_softresdelay->setCurrentIndex(4);
    cbbox_workmode->setCurrentIndex(form == AdvancedForm ? 1 : 2);
    if (form == AdvancedForm) {
        cbbox_ircutluma->setCurrentIndex(0);
        cbbox_ircutdelay->setCurrentIndex(0);
    }
    // The night runs past midnight, from 18:00 to 07:00. The attributes below repeat both times as
    // fixed text.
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

    // Starlight, defog and rotation controls may be missing, so each is tested before it is reset.
    if (cap.starlightLevel != 0 && cbbox_starlight)
        cbbox_starlight->setCurrentIndex(0);
    if (cap.video_defog && cbbox_defogmode) {
        cbbox_defogmode->setCurrentIndex(0);
        set(slider_defogintensity, 0);   // the value the defaults send
    }
    if (cap.video_rotation && cbbox_rotation)
        cbbox_rotation->setCurrentIndex(0);
    // These seven sliders rest at 50, and the advanced elements below send the same 50 for each.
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

    // The exposure time is the one setting looked up instead of written as a number: the first row
    // of the shutter list was selected above, and its attached value depends on which list is
    // loaded. An empty list gives 0.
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
    // No control is read for these two elements, so the capability alone decides whether they are
    // sent.
    if (cap.starlightLevel != 0)
        advanced << child("StarlightConfig", Attributes{{"enable", n(0)}});
    if (cap.video_defog)
        advanced << child("DefogConfig", Attributes{{"DefogMode", n(0)}, {"DefogValue", n(0)}});
    sendCaptureText(videoDocument(capture, advanced));
}
