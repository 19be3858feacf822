// Every page of the NVR configuration window and the dialogs its buttons
// open, filled from devsim's NVR, in the font the client picks here (in
// English, Chinese and Turkish), in the condensed fallback it takes where
// none of its fonts is installed, and in that family at full width: no text
// is cut off, no text is drawn over another, nothing lies outside the
// window, and only the entered page shows.
// Set PAVOLEN_NVRPAGE_SHOTS to a folder to also save a picture of each.
#include "nvrharness.h"

#include "platformfont.h"

#include "../remoteconfig/pagelayoutcheck.h"

#include <translation.h>

#include <QAbstractButton>
#include <QDir>
#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>

using namespace nvrtest;

namespace {

// What of the window's shown texts is cut, drawn over another text or
// control, or lies outside the window: one line each. The window is placed
// by hand (its lines and page frames cross and reach past their parents),
// its tables scroll down, and its lists and check boxes are as wide as
// their texts rather than their size hints.
QStringList layoutFaults(QWidget *window)
{
    pagelayoutcheck::Options options;
    options.tablesShowEveryRow = false;
    options.listsKeepTheirSizeHint = false;
    options.buttonsKeepTheirSizeHint = false;
    options.widgetsInsideParents = false;
    options.neighboursApart = false;
    return pagelayoutcheck::faults(window, options);
}

} // namespace

class TestE2eNvrPageTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pagesShowTheirTexts_data();
    void pagesShowTheirTexts();
    void dialogsShowTheirTexts_data();
    void dialogsShowTheirTexts();

private:
    bool useFont(const QString &family, int stretch);
    static bool openPage(Harness &h, int tab, int pageId, const QString &ready);
    static void savePicture(QWidget *window);
    QFont m_clientFont;
};

void TestE2eNvrPageTexts::initTestCase()
{
    m_clientFont = platformFont();
    QFile css(QFINDTESTDATA("../../skin/replay.css"));
    QVERIFY(css.open(QIODevice::ReadOnly));
    qApp->setStyleSheet(QString::fromUtf8(css.readAll()));
}

void TestE2eNvrPageTexts::pagesShowTheirTexts_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("stretch");
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("pageId");
    QTest::addColumn<QString>("ready");
    QTest::addColumn<QString>("click");
    QTest::addColumn<QString>("translation");
    struct PageRow
    {
        const char *name;
        int tab;
        int pageId;
        const char *ready; // "answer", "rows" (a table filled) or "" (nothing read)
        const char *click = ""; // a widget clicked then, for the rows it shows
    };
    const PageRow pages[] = {
        {"general", NvrTabGeneral, NvrPageGeneral, "answer"},
        {"user", NvrTabGeneral, NvrPageUser, "answer"},
        {"time", NvrTabGeneral, NvrPageTime, "answer"},
        {"stream", NvrTabChannel, NvrPageStream, "answer"},
        {"preview", NvrTabChannel, NvrPagePreview, "answer"},
        {"ethernet", NvrTabNetwork, NvrPageEthernet, "answer"},
        {"ethernet, multiple IP", NvrTabNetwork, NvrPageEthernet, "answer", "m_MultipleIPChkBox"},
        {"ethernet, DHCP", NvrTabNetwork, NvrPageEthernet, "answer", "m_AutoGetIPChkBox"},
        {"gb28181", NvrTabNetwork, NvrPageGb28181, "answer"},
        {"gb28181, alarm inputs", NvrTabNetwork, NvrPageGb28181, "answer", "m_labelAlarmInput"},
        {"time, DST", NvrTabGeneral, NvrPageTime, "answer", "m_checkBoxDST"},
        {"record plan", NvrTabRecord, NvrPageRecordPlan, ""},
        {"system info", NvrTabSystem, NvrPageSystemInfo, "answer"},
        {"maintain", NvrTabSystem, NvrPageMaintain, "answer"},
        {"disk", NvrTabPeripherals, NvrPageDisk, "rows"},
    };
    // The client's own choice here; the condensed fallback it takes on a
    // system without any of its fonts; and that fallback's family at full
    // width, as a family without a condensed face gives it.
    // The client's font in Chinese and Turkish too.
    struct FontRow
    {
        const char *name;
        const char *family;
        int stretch;
        const char *translation;
    };
    const FontRow fonts[] = {
        {"client font", "", 0, ""},
        {"client font, Chinese", "", 0, "pavolen_zh.qm"},
        {"client font, Turkish", "", 0, "pavolen_turkey.qm"},
        {"condensed fallback", "DejaVu Sans", QFont::Condensed, ""},
        {"full-width fallback", "DejaVu Sans", QFont::Unstretched, ""},
    };
    for (const FontRow &font : fonts) {
        for (const PageRow &page : pages) {
            QTest::addRow("%s, %s", font.name, page.name)
                << QString::fromLatin1(font.family) << font.stretch << page.tab << page.pageId
                << QString::fromLatin1(page.ready) << QString::fromLatin1(page.click)
                << QString::fromLatin1(font.translation);
        }
    }
}

// The client's font, or `family` at `stretch` in its size; false when that
// family is not installed.
bool TestE2eNvrPageTexts::useFont(const QString &family, int stretch)
{
    QFont font = m_clientFont;
    if (!family.isEmpty()) {
        if (!QFontDatabase().families().contains(family))
            return false;
        font.setFamily(family);
        font.setStretch(stretch);
    }
    QApplication::setFont(font);
    return true;
}

// Logs in, opens the window and enters the page as the pointer does, and
// waits until it shows what the NVR answered.
bool TestE2eNvrPageTexts::openPage(Harness &h, int tab, int pageId, const QString &ready)
{
    if (!h.login())
        return false;
    h.nvr.gb28181AlarmInput = 1; // as devsim's NVR reports
    h.open(NvrTabGeneral);
    if (!QTest::qWaitForWindowExposed(h.window.get()))
        return false;
    QCoreApplication::postEvent(h.window.get(), PavolenEvent::withInt(PE_NavLabelHeader, tab, 0));
    QCoreApplication::postEvent(h.window.get(), PavolenEvent::withInt(PE_NavLabelItem, pageId, 0));
    if (!QTest::qWaitFor([&] { return h.window->shownPage() == pageId; }, kWaitMs))
        return false;
    NvrConfigPage *page = h.window->page(pageId);
    bool ok = true;
    if (ready == QLatin1String("answer")) {
        ok = QTest::qWaitFor([&] { return page->hasAnswer(); }, kWaitMs);
    } else if (ready == QLatin1String("rows")) {
        auto *table = page->findChild<QTableView *>();
        ok = table && QTest::qWaitFor([&] { return table->model()->rowCount() > 0; }, kWaitMs);
    }
    QCoreApplication::processEvents();
    return ok;
}

void TestE2eNvrPageTexts::savePicture(QWidget *window)
{
    const QString shots = qEnvironmentVariable("PAVOLEN_NVRPAGE_SHOTS");
    if (shots.isEmpty())
        return;
    QDir().mkpath(shots);
    QString name = QString::fromLatin1(QTest::currentTestFunction()) + QLatin1Char('_')
        + QString::fromLatin1(QTest::currentDataTag());
    name.replace(QLatin1String(", "), QLatin1String("_")).replace(QLatin1Char(' '), QLatin1Char('-'));
    window->grab().save(QDir(shots).filePath(name + QStringLiteral(".png")));
}

void TestE2eNvrPageTexts::pagesShowTheirTexts()
{
    QFETCH(QString, family);
    QFETCH(int, stretch);
    QFETCH(int, tab);
    QFETCH(int, pageId);
    QFETCH(QString, ready);
    QFETCH(QString, click);
    QFETCH(QString, translation);
    if (!useFont(family, stretch))
        QSKIP("font not installed");
    const testtranslation::Translation language(translation);
    QVERIFY(language.ok());

    Harness h;
    QVERIFY(openPage(h, tab, pageId, ready));
    if (!click.isEmpty()) {
        auto *target = h.window->page(pageId)->findChild<QWidget *>(click);
        QVERIFY(target);
        QVERIFY(target->isVisible());
        if (auto *button = qobject_cast<QAbstractButton *>(target))
            button->click();
        else
            QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
        QCoreApplication::processEvents();
    }
    // The entered page alone is drawn.
    for (int id = NvrTabGeneral; id <= NvrPageDisk; ++id) {
        if (NvrConfigPage *other = h.window->page(id))
            QCOMPARE(other->isVisible(), id == pageId);
    }
    // A page's message line shows a refusal whole, clear of the window's
    // frame lines (the longest refusal of the Network Config page).
    if (auto *info = h.window->page(pageId)->findChild<QLabel *>(QStringLiteral("m_lblTextInfo")))
        info->setText(QStringLiteral("LAN1  IP and Subnet mask is inconsistent,now use old settings!"));
    savePicture(h.window.get());
    const QStringList faults = layoutFaults(h.window.get());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestE2eNvrPageTexts::dialogsShowTheirTexts_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("stretch");
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("pageId");
    QTest::addColumn<int>("row");      // table row selected first (-1: none)
    QTest::addColumn<QString>("button"); // pressed on the page ("" : the table's first cell button)
    QTest::addColumn<QString>("translation");
    struct DialogRow
    {
        const char *name;
        int tab;
        int pageId;
        int row;
        const char *button;
    };
    const DialogRow dialogs[] = {
        {"add user", NvrTabGeneral, NvrPageUser, -1, "m_btnAddUser"},
        {"edit user", NvrTabGeneral, NvrPageUser, 1, "m_btnEditUser"},
        {"user rights", NvrTabGeneral, NvrPageUser, 1, "m_btnSetAuthority"},
        {"stream copy", NvrTabChannel, NvrPageStream, -1, "m_btnChannelAllCopy"},
        {"preview copy", NvrTabChannel, NvrPagePreview, -1, "m_btnChannelAllCopy"},
        {"SIP ID", NvrTabNetwork, NvrPageGb28181, -1, ""},
    };
    const std::pair<const char *, const char *> fonts[] = {{"client font", ""},
                                                           {"client font, Chinese", "pavolen_zh.qm"},
                                                           {"client font, Turkish", "pavolen_turkey.qm"},
                                                           {"full-width fallback", ""}};
    for (const auto &font : fonts) {
        const bool client = font.first[0] == 'c';
        for (const DialogRow &d : dialogs) {
            QTest::addRow("%s, %s", font.first, d.name)
                << (client ? QString() : QStringLiteral("DejaVu Sans")) << int(QFont::Unstretched) << d.tab
                << d.pageId << d.row << QString::fromLatin1(d.button) << QString::fromLatin1(font.second);
        }
    }
}

void TestE2eNvrPageTexts::dialogsShowTheirTexts()
{
    QFETCH(QString, family);
    QFETCH(int, stretch);
    QFETCH(int, tab);
    QFETCH(int, pageId);
    QFETCH(int, row);
    QFETCH(QString, button);
    QFETCH(QString, translation);
    if (!useFont(family, stretch))
        QSKIP("font not installed");
    const testtranslation::Translation language(translation);
    QVERIFY(language.ok());

    Harness h;
    QVERIFY(openPage(h, tab, pageId, QStringLiteral("answer")));
    NvrConfigPage *page = h.window->page(pageId);
    auto *table = page->findChild<QTableWidget *>();
    if (row >= 0) {
        QVERIFY(table);
        table->setCurrentCell(row, 0);
        table->selectRow(row);
    }
    QPushButton *press = nullptr;
    if (button.isEmpty()) {
        QVERIFY(table);
        QTRY_VERIFY_WITH_TIMEOUT(table->rowCount() > 0, kWaitMs);
        press = qobject_cast<QPushButton *>(table->cellWidget(0, 2));
    } else {
        press = page->findChild<QPushButton *>(button);
    }
    QVERIFY(press);
    QVERIFY(press->isEnabled());
    press->click();
    QWidget *dialog = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((dialog = [&]() -> QWidget * {
                                 for (QWidget *w : h.window->findChildren<QWidget *>()) {
                                     if (w->isWindow() && w->isVisible() && w != h.window->messageBox())
                                         return w;
                                 }
                                 return nullptr;
                             }()),
                             kWaitMs);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QCoreApplication::processEvents();
    savePicture(dialog);
    const QStringList faults = layoutFaults(dialog);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestE2eNvrPageTexts)
#include "tst_e2e_nvrpagetexts.moc"
