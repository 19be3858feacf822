// The OpenGL configuration preview against the simulated camera, on the X
// server of the test run: the video page's previews decode the camera's
// streams and the page's repaints draw them.
#include "gltestsupport.h"
#include "hrx_videoview_rmcfg.h"
#include "mediaharness.h"
#include "mediapages.h"
#include "mediapreview.h"

#include <QCheckBox>

using namespace mediaharness;

class TestGlPreviewView : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { keepGlDriverLoaded(); }
    void init()
    {
        m_h = std::make_unique<MediaHarness>();
        renderMode = RenderModeOpenGL;
    }
    void cleanup() { m_h.reset(); }

    void encodePageDrawsBothStreams();

private:
    std::unique_ptr<MediaHarness> m_h;
};

void TestGlPreviewView::encodePageDrawsBothStreams()
{
    const int64_t handle = m_h->loginMedia();
    QVERIFY(handle > 0);
    auto *page = m_h->openPage<MD_VideoCode_Widget>(handle, 302);
    QVERIFY(page);
    auto *sub = qobject_cast<HRX_VideoView_RmCfg *>(page->subPreview()->widget());
    auto *main = qobject_cast<HRX_VideoView_RmCfg *>(page->mainPreview()->widget());
    QVERIFY(sub && main);
    page->mainStreamCheck()->setChecked(true);
    // The page's 40 ms repaints draw what the decoders deliver.
    QTRY_VERIFY_WITH_TIMEOUT(sub->framesDrawn() > 2 && main->framesDrawn() > 2, harness::kWaitMs);
    QCOMPARE(sub->frameWidth(), 320);
    QCOMPARE(main->frameWidth(), 640);
    const QImage picture = main->grabFramebuffer();
    QVERIFY(!picture.isNull());
    // The test picture's colour bars are at the bottom: not a black frame.
    const QColor bar = picture.pixelColor(picture.width() / 16, picture.height() * 15 / 16);
    QVERIFY2(bar.lightness() > 150, qPrintable(bar.name()));
    m_h->screenshot("videoencode_gl");
    QVERIFY(m_h->select(100));
    QVERIFY(!sub->isPlaying() && !main->isPlaying());
    QTRY_COMPARE_WITH_TIMEOUT(m_h->sim->status(kMedia).streams, 0, harness::kWaitMs);
}

QTEST_MAIN(TestGlPreviewView)
#include "tst_gl_previewview.moc"
