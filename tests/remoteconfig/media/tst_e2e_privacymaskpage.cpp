// The "Privacy Mask" page against the simulated media camera: the stored
// areas drawn on the live main stream, rectangles drawn with the mouse and
// saved for both streams, clearing, and the hover and full-screen events.
#include "maskoverlay.h"
#include "mediaharness.h"
#include "mediapages.h"
#include "mediapreview.h"
#include "remoteconfighelper.h"

#include <QLabel>

using namespace mediaharness;

namespace {

using Areas = std::array<int, 16>;

// The sixteen values of one stream element of a 529 text.
Areas areasOf(const QByteArray &text, const char *stream)
{
    Areas out{};
    const int start = text.indexOf(stream);
    if (start < 0)
        return out;
    const QList<QByteArray> lines = text.mid(start).split('\n');
    for (int i = 0; i < 16 && i + 1 < lines.size(); ++i) {
        const QByteArray line = lines[i + 1];
        const int q = line.indexOf('"');
        out[size_t(i)] = line.mid(q + 1, line.indexOf('"', q + 1) - q - 1).toInt();
    }
    return out;
}

int completeMasks(MaskGridOverlay *masks)
{
    int n = 0;
    for (const MaskRect &m : masks->m_masks)
        n += m.state == MaskRect::Complete ? 1 : 0;
    return n;
}

} // namespace

Q_DECLARE_METATYPE(Areas)

class TestPrivacyMaskPage : public QObject
{
    Q_OBJECT
private slots:
    void init() { m_h = std::make_unique<MediaHarness>(); }
    void cleanup() { m_h.reset(); }

    void requestText();
    void storedAreasAreDrawn_data();
    void storedAreasAreDrawn();
    void storedAreasWaitForALatePicture();
    void drawnRectanglesAreSavedForBothStreams();
    void clearAndClosedPreview();
    void hoverAndFullScreenEvents();

private:
    // Logs in, stores `areas` at the camera and opens the page; null on
    // failure. Waits for the preview's first picture unless told not to.
    MD_PrivacyHide_Widget *openWith(const Areas &areas, bool waitForPicture = true)
    {
        m_handle = m_h->loginMedia();
        if (m_handle <= 0)
            return nullptr;
        const QByteArray text = MD_PrivacyHide_Widget::maskRequest(areas);
        if (RemoteConfigHelper::instance().setQXLocDVRConfig(m_handle, 529, text.constData(), -1) < 0)
            return nullptr;
        MD_PrivacyHide_Widget *page = m_h->openPage<MD_PrivacyHide_Widget>(m_handle, 307);
        if (page && waitForPicture
            && !QTest::qWaitFor([&] { return page->preview()->frameWidth() > 0; }, harness::kWaitMs))
            return nullptr;
        return page;
    }
    std::unique_ptr<MediaHarness> m_h;
    int64_t m_handle = -1;
};

void TestPrivacyMaskPage::requestText()
{
    Areas values{};
    values[0] = 10;
    values[15] = 44;
    const QByteArray text = MD_PrivacyHide_Widget::maskRequest(values);
    QVERIFY(text.startsWith("<Mask>\n<MainStream\nArea1PosX=\"10\"\nArea1PosY=\"0\"\n"));
    QVERIFY(text.contains("Area4Height=\"44\"/>\n<SubStream\nArea1PosX=\"10\"\n"));
    QVERIFY(text.endsWith("Area4Width=\"0\"\nArea4Height=\"44\"/>\n</Mask>"));
    QCOMPARE(text.count('\n'), 35);
}

void TestPrivacyMaskPage::storedAreasAreDrawn_data()
{
    QTest::addColumn<Areas>("stored");
    QTest::addColumn<int>("drawn");
    QTest::addColumn<QStringList>("values");   // the first eight mask values
    const QStringList none = {"", "", "", "", "", "", "", ""};
    // The main stream is 640 x 360.
    QTest::newRow("one inside") << Areas{100, 50, 200, 80} << 1
                                << QStringList{"100", "50", "200", "80", "", "", "", ""};
    QTest::newRow("two inside") << Areas{100, 50, 200, 80, 320, 200, 100, 100} << 2
                                << QStringList{"100", "50", "200", "80", "320", "200", "100", "100"};
    QTest::newRow("first empty, second valid") << Areas{0, 0, 0, 0, 100, 50, 200, 80} << 0
                                               << QStringList{"", "", "", "", "100", "50", "200", "80"};
    QTest::newRow("past the right edge") << Areas{440, 50, 210, 80} << 0 << none;
    QTest::newRow("at the left edge") << Areas{0, 50, 200, 80} << 0 << none;
}

void TestPrivacyMaskPage::storedAreasAreDrawn()
{
    QFETCH(Areas, stored);
    QFETCH(int, drawn);
    QFETCH(QStringList, values);
    MD_PrivacyHide_Widget *page = openWith(stored);
    QVERIFY(page);
    MaskGridOverlay *masks = page->preview()->masks();
    QTRY_COMPARE_WITH_TIMEOUT(masks->m_maskMode, 1, harness::kWaitMs);
    QStringList first;
    for (int i = 0; i < 8; ++i)
        first << page->maskValues()[size_t(i)];
    QCOMPARE(first, values);
    QCOMPARE(masks->m_maskTextCount, drawn);
    QTRY_COMPARE_WITH_TIMEOUT(completeMasks(masks), drawn, harness::kWaitMs);
}

// A camera's first picture comes with its first key frame, which may be
// seconds after the answer (or later on a busy machine): the stored areas
// are drawn once it is there, not only within the first second.
void TestPrivacyMaskPage::storedAreasWaitForALatePicture()
{
    m_h->sim->holdMedia(kMedia, true);
    MD_PrivacyHide_Widget *page = openWith(Areas{100, 50, 200, 80}, false);
    QVERIFY(page);
    MaskGridOverlay *masks = page->preview()->masks();
    QTRY_VERIFY2_WITH_TIMEOUT(page->retryCount() > 10, qPrintable(QString::number(page->retryCount())),
                              harness::kWaitMs);
    QCOMPARE(page->preview()->frameWidth(), 0);
    QCOMPARE(masks->m_maskMode, 0);
    m_h->sim->holdMedia(kMedia, false);
    QTRY_COMPARE_WITH_TIMEOUT(masks->m_maskMode, 1, harness::kWaitMs);
    QCOMPARE(page->maskValues()[0], QStringLiteral("100"));
    QTRY_COMPARE_WITH_TIMEOUT(completeMasks(masks), 1, harness::kWaitMs);
}

void TestPrivacyMaskPage::drawnRectanglesAreSavedForBothStreams()
{
    MD_PrivacyHide_Widget *page = openWith({});
    QVERIFY(page);
    QWidget *view = page->preview()->widget();
    MaskGridOverlay *masks = page->preview()->masks();
    QTRY_COMPARE_WITH_TIMEOUT(masks->m_maskMode, 1, harness::kWaitMs);
    QVERIFY(view->width() > 200 && view->height() > 150);
    // Two rectangles dragged with the left button.
    const QRect drags[] = {QRect(20, 20, 60, 40), QRect(120, 80, 50, 50)};
    for (const QRect &r : drags) {
        QTest::mousePress(view, Qt::LeftButton, {}, r.topLeft());
        QMouseEvent move(QEvent::MouseMove, r.bottomRight(), Qt::LeftButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(view, &move);
        QTest::mouseRelease(view, Qt::LeftButton, {}, r.bottomRight());
    }
    QCOMPARE(completeMasks(masks), 2);
    m_h->screenshot("privacymask");
    m_h->sim->clearReceived(kMedia);
    page->onSaveBtnClicked();
    QVERIFY(m_h->waitReceived(kMedia, 529));
    const QByteArray sent = m_h->lastSet(529);
    const Areas main = areasOf(sent, "<MainStream");
    QCOMPARE(areasOf(sent, "<SubStream"), main);
    const double sx = 640.0 / view->width();
    const double sy = 360.0 / view->height();
    QVERIFY2(qAbs(main[0] - 20 * sx) <= 2 && qAbs(main[2] - 60 * sx) <= 2, sent.constData());
    QVERIFY2(qAbs(main[5] - 80 * sy) <= 2 && qAbs(main[7] - 50 * sy) <= 2, sent.constData());
    QCOMPARE(main[8] + main[9] + main[10] + main[11] + main[12] + main[13] + main[14] + main[15], 0);
    // The camera keeps them; the page reads them again and redraws both.
    QVERIFY(m_h->waitReceived(kMedia, 500));
    QTRY_COMPARE_WITH_TIMEOUT(page->maskValues()[4], QString::number(main[4]), harness::kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(completeMasks(masks), 2, harness::kWaitMs);
    // The save says that it reached the camera.
    QCOMPARE(QNvrWebMessageBox::testQuestions(), QStringList{"Configuration success"});

    // With every rectangle removed there is nothing to save: the page says
    // so (Clear empties the camera's masks) and sends nothing.
    masks->clearMaskAreas();
    QCOMPARE(completeMasks(masks), 0);
    m_h->sim->clearReceived(kMedia);
    page->onSaveBtnClicked();
    QVERIFY(m_h->settle(m_handle, kMedia));
    QCOMPARE(m_h->received(kMedia, 529).size(), 0);
    QCOMPARE(QNvrWebMessageBox::testQuestions().last(),
             QString("No area is drawn: the masks were not saved (Clear removes them all)"));
}

void TestPrivacyMaskPage::clearAndClosedPreview()
{
    const Areas stored = {100, 50, 200, 80};
    MD_PrivacyHide_Widget *page = openWith(stored);
    QVERIFY(page);
    MaskGridOverlay *masks = page->preview()->masks();
    QTRY_COMPARE_WITH_TIMEOUT(completeMasks(masks), 1, harness::kWaitMs);
    m_h->sim->clearReceived(kMedia);
    page->onClearBtnClicked();
    QVERIFY(m_h->waitReceived(kMedia, 529));
    QCOMPARE(areasOf(m_h->lastSet(529), "<MainStream"), Areas{});
    QVERIFY(m_h->waitReceived(kMedia, 500));
    QTRY_COMPARE_WITH_TIMEOUT(completeMasks(masks), 0, harness::kWaitMs);

    // With the preview stopped the page holds none of the camera's masks:
    // a save sends nothing, says so, and the camera keeps its own.
    const QByteArray text = MD_PrivacyHide_Widget::maskRequest(stored);
    QVERIFY(RemoteConfigHelper::instance().setQXLocDVRConfig(m_handle, 529, text.constData(), -1) >= 0);
    page->stopPreview();
    QVERIFY(!page->preview()->isPlaying());
    m_h->sim->clearReceived(kMedia);
    page->onSaveBtnClicked();
    QVERIFY(m_h->settle(m_handle, kMedia));
    QCOMPARE(m_h->received(kMedia, 529).size(), 0);
    QCOMPARE(QNvrWebMessageBox::testQuestions().last(), QString("The preview is not open: the masks were not saved"));
    QVERIFY(m_h->sim->document(kMedia, 500).contains("Area1PosX=\"100\""));
    QTRY_COMPARE_WITH_TIMEOUT(m_h->sim->status(kMedia).streams, 0, harness::kWaitMs);
}

void TestPrivacyMaskPage::hoverAndFullScreenEvents()
{
    MD_PrivacyHide_Widget *page = openWith({});
    QVERIFY(page);
    QWidget *view = page->preview()->widget();
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(view, &enter);
    QTRY_VERIFY_WITH_TIMEOUT(page->hintLabel()->text().startsWith("Left-click and drag"), harness::kWaitMs);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(view, &leave);
    QTRY_VERIFY_WITH_TIMEOUT(page->hintLabel()->text().isEmpty(), harness::kWaitMs);

    // In and out of full screen: entering leaves mask mode, leaving reads
    // the masks again.
    QTRY_COMPARE_WITH_TIMEOUT(page->preview()->masks()->m_maskMode, 1, harness::kWaitMs);
    QTest::mouseDClick(view, Qt::LeftButton);
    QVERIFY(page->preview()->isFullScreen());
    QCOMPARE(page->preview()->masks()->m_maskMode, 0);
    m_h->sim->clearReceived(kMedia);
    QTest::mouseDClick(view, Qt::LeftButton);
    QVERIFY(!page->preview()->isFullScreen());
    QVERIFY(m_h->waitReceived(kMedia, 500));
    QTRY_COMPARE_WITH_TIMEOUT(page->preview()->masks()->m_maskMode, 1, harness::kWaitMs);
}

QTEST_MAIN(TestPrivacyMaskPage)
#include "tst_e2e_privacymaskpage.moc"
