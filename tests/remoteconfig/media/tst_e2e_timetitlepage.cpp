// The "Time and Title" page against the simulated media camera: the stored
// overlay shown, the placement rule, the title in GBK hexadecimal form and
// a save the camera keeps.
#include "mediaharness.h"
#include "mediapages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

using namespace mediaharness;

// Each test opens page 301 against a fresh harness, drives the page's boxes or slots, and compares
// the widgets with what the camera holds. Saves are checked on the sending side as well, through
// the text the simulator received under command 525. The static hex conversions are tested without
// opening a page.
class TestTimeTitlePage : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs init and cleanup around each data row too, so no answer, saved value or message
    // record held by the harness passes from one row to the next.
    void init() { m_h = std::make_unique<MediaHarness>(); }
    void cleanup() { m_h.reset(); }

    void titleHex_data();
    void titleHex();
    void showsStoredOverlay();
    void placementRule_data();
    void placementRule();
    void defaultsAreSavedAndKept();
    void disabledOsdAndOddTransparency();

private:
    // Returns null when the login fails, because a QVERIFY in here would only leave this helper;
    // callers must check the pointer before using it.
    MD_TimeTitle_Widget *openPage()
    {
        const int64_t handle = m_h->loginMedia();
        return handle > 0 ? m_h->openPage<MD_TimeTitle_Widget>(handle, 301) : nullptr;
    }
    std::unique_ptr<MediaHarness> m_h;
};

// Two hex digits stand for one byte, so the two Chinese characters, two GBK bytes each, give eight
// digits.
void TestTimeTitlePage::titleHex_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QByteArray>("hex");
    QTest::newRow("latin") << "DUVUZIV" << QByteArray("445556555a4956");
    QTest::newRow("chinese") << QString::fromUtf8("门口") << QByteArray("c3c5bfda");
    QTest::newRow("caret") << "a^b" << QByteArray("615e62");
    QTest::newRow("empty") << QString() << QByteArray();
}

// Encoding must give lower case while decoding takes both cases. In the empty row the last check
// decodes "0041" alone: the zero byte comes first, so the letter A (41) must not appear.
void TestTimeTitlePage::titleHex()
{
    QFETCH(QString, title);
    QFETCH(QByteArray, hex);
    QCOMPARE(MD_TimeTitle_Widget::titleToHex(title), hex);
    QCOMPARE(MD_TimeTitle_Widget::titleFromHex(hex), title);
    QCOMPARE(MD_TimeTitle_Widget::titleFromHex(hex.toUpper()), title);
    // A zero byte ends the title.
    QCOMPARE(MD_TimeTitle_Widget::titleFromHex(hex + "0041"), title);
}

void TestTimeTitlePage::showsStoredOverlay()
{
    MD_TimeTitle_Widget *page = openPage();
    QVERIFY(page);
    QCOMPARE(page->osdBox()->currentIndex(), 1);
    QCOMPARE(page->overlapBox()->currentIndex(), 1);
    QCOMPARE(page->timePositionBox()->currentIndex(), 0);
    QCOMPARE(page->timeFormatBox()->currentText(), QString("yy/mm/dd hh:mm:ss"));
    QVERIFY(!page->showWeekCheck()->isChecked());
    QCOMPARE(page->titlePositionBox()->currentIndex(), 3);
    QCOMPARE(page->titleEdit()->text(), QString::fromUtf8("Gate 中"));
    QVERIFY(page->titleEdit()->isEnabled());
    m_h->screenshot("timetitle");
}

// The numbers are list indexes: 0 and 1 lie at the top, 2 and 3 at the bottom, 4 is disabled. Two
// overlays on the same edge are refused, but both may be disabled although their indexes are
// equal.
void TestTimeTitlePage::placementRule_data()
{
    QTest::addColumn<int>("time");
    QTest::addColumn<int>("title");
    QTest::addColumn<bool>("sent");
    QTest::newRow("both top") << 0 << 1 << false;
    QTest::newRow("both bottom") << 3 << 2 << false;
    QTest::newRow("top and bottom") << 0 << 2 << true;
    QTest::newRow("both disabled") << 4 << 4 << true;
    QTest::newRow("time disabled, title top") << 4 << 0 << true;
}

void TestTimeTitlePage::placementRule()
{
    QFETCH(int, time);
    QFETCH(int, title);
    QFETCH(bool, sent);
    MD_TimeTitle_Widget *page = openPage();
    QVERIFY(page);
    page->timePositionBox()->setCurrentIndex(time);
    page->titlePositionBox()->setCurrentIndex(title);
    m_h->sim->clearReceived(kMedia);
    QNvrWebMessageBox::clearTestRecords();
    page->onSaveBtnClicked();
    // A message that must not come can only be ruled out once the traffic has settled, so this
    // wait stands before the count.
    QVERIFY(m_h->settle(m_h->records.back()->loginHandle, kMedia));
    QCOMPARE(m_h->received(kMedia, 525).size(), sent ? 1 : 0);
    QCOMPARE(QNvrWebMessageBox::testQuestions(),
             QStringList{sent ? "Configuration successe" : "The time and the title is a must"});
    // Index 4 has no corner of its own and goes out as the pair 2, 2.
    if (time == 4 && title == 4)
        QVERIFY(m_h->lastSet(525).contains("<TimeOverlay\nPosX=\"2\"\nPosY=\"2\""));
}

void TestTimeTitlePage::defaultsAreSavedAndKept()
{
    MD_TimeTitle_Widget *page = openPage();
    QVERIFY(page);
    page->onDefaultParameterBtnClicked();
    m_h->settle(m_h->records.back()->loginHandle, kMedia);
    QCOMPARE(m_h->received(kMedia, 525).size(), 0);   // nothing sent by Default
    page->onSaveBtnClicked();
    QVERIFY(m_h->waitReceived(kMedia, 525));
    QCOMPARE(m_h->lastSet(525),
             QByteArray("<Overlay\nEnable=\"1\"\nTransparency=\"0\"\n>\n<TimeOverlay\nPosX=\"0\"\nPosY=\"0\"\n"
                        "Format=\"yyyy-mm-dd hh:mm:ss\"\nWeekDisplayEn=\"1\" />\n<TitleOverlay\nPosX=\"1\"\n"
                        "PosY=\"1\"\nTitle=\"445556555a4956\" />\n</Overlay>"));
    // Selecting the page again shows whether the saved values survive the round trip: the hex
    // title must read DUVUZIV again and the format must be back at the first item.
    QVERIFY(m_h->reselect(301));
    QCOMPARE(page->titleEdit()->text(), QString("DUVUZIV"));
    QCOMPARE(page->overlapBox()->currentIndex(), 0);
    QCOMPARE(page->timeFormatBox()->currentIndex(), 0);
    QVERIFY(page->showWeekCheck()->isChecked());
}

void TestTimeTitlePage::disabledOsdAndOddTransparency()
{
    const int64_t handle = m_h->loginMedia();
    QVERIFY(handle > 0);
    // The answer is replaced before the page opens, so the page's first read already gets it; that
    // is why openPage is not used here.
    m_h->sim->setAnswer(kMedia, 500, 0,
                        "<MediaConfig><Video><Overlay Enable=\"0\" Transparency=\"7\">"
                        "<TimeOverlay PosX=\"5\" PosY=\"5\" Format=\"dd.mm.yyyy\" WeekDisplayEn=\"1\"/>"
                        "<TitleOverlay PosX=\"0\" PosY=\"1\" Title=\"\"/></Overlay></Video></MediaConfig>");
    auto *page = m_h->openPage<MD_TimeTitle_Widget>(handle, 301);
    QVERIFY(page);
    QCOMPARE(page->osdBox()->currentIndex(), 0);
    QVERIFY(!page->timePositionBox()->isEnabled() && !page->titleEdit()->isEnabled());
    QVERIFY(page->showWeekCheck()->isEnabled());
    // No list item stands for transparency 7, so the box has no selection instead of a wrong one.
    QCOMPARE(page->overlapBox()->currentIndex(), -1);
    QCOMPARE(page->timePositionBox()->currentIndex(), 0);   // unknown pair: unchanged
    QCOMPARE(page->titlePositionBox()->currentIndex(), 2);
    QCOMPARE(page->titleEdit()->text(), QString());
    // Left alone, what the lists cannot show goes back as the camera sent it.
    QString error;
    const QByteArray text = page->saveText(&error);
    QVERIFY2(text.contains("Enable=\"0\"\nTransparency=\"7\"\n>\n<TimeOverlay\nPosX=\"5\"\nPosY=\"5\"\n"
                           "Format=\"dd.mm.yyyy\"\nWeekDisplayEn=\"1\" />"),
             text.constData());
    // A choice by hand replaces the kept 7 with the item's own value.
    page->overlapBox()->setCurrentIndex(1);
    QVERIFY(page->saveText(&error).contains("Transparency=\"1\""));
}

QTEST_MAIN(TestTimeTitlePage)
#include "tst_e2e_timetitlepage.moc"
