// The page layout checker the page tests share, on small pages built to
// show one fault each: it reports the fault, and the option meant to allow
// it lets it pass (or, where no option may, still reports it). A plain form
// passes as it is.
#include "pagelayoutcheck.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

#include <functional>

using pagelayoutcheck::Options;

namespace {

// The hidden row header takes no width, so the columns start at the table's left edge and add up
// to 40 pixels each: nine of them need 360 and scroll sideways in a table 200 wide. The root owns
// the table and the table owns its items.
QTableWidget *table(QWidget *root, int rows, int columns, const QRect &geometry)
{
    auto *t = new QTableWidget(rows, columns, root);
    t->setGeometry(geometry);
    for (int c = 0; c < columns; ++c) {
        t->setHorizontalHeaderItem(c, new QTableWidgetItem(QStringLiteral("C%1").arg(c)));
        t->setColumnWidth(c, 40);
    }
    t->verticalHeader()->hide();
    return t;
}

// Closed, the list has room for about four characters, so its second entry is cut; opened, its
// view is at least 400 wide. The list is returned so that a case can take that opened width away
// again.
QComboBox *narrowList(QWidget *root)
{
    auto *combo = new QComboBox(root);
    combo->addItems({QStringLiteral("On"), QStringLiteral("On at every second hour of each weekday")});
    // With this policy the size hint follows the minimum contents length and not the longest
    // entry. Both must be set before the size hint is read for the geometry, or the list would
    // come out wide enough for its long entry.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(4);
    combo->view()->setMinimumWidth(400);
    combo->setGeometry(10, 10, combo->sizeHint().width(), combo->sizeHint().height());
    return combo;
}

// One page and what the checker must say of it, twice: with the default options and with those
// changed by allow. The rows are filled by position, so the order of the fields matters.
struct Case
{
    const char *name;
    std::function<void(QWidget *root)> build;
    // Matched as a substring of all reports joined, so the page may show other faults beside it;
    // the empty text is stricter and demands no report at all.
    const char *fault;   // a part of the fault reported with the default options; "" for none
    // Called for every row without a test for an empty function, which would throw; a row with no
    // option to offer passes a function that does nothing.
    std::function<void(Options &)> allow;   // the option meant for it, if any
    // True demands an empty report, so allow has to switch off each fault the page shows and not
    // just the one named in fault. False demands that at least one fault is left.
    bool allowed;   // whether that option lets the page pass
};

// Built once, on the first call, and then shared: the data function hands out indexes into this
// list and the test looks its case up by them.
const QVector<Case> &cases()
{
    // Leaves the defaults alone, so the second check repeats the first. A row using it is
    // therefore allowed only if it has no fault to begin with.
    const auto none = [](Options &) {};
    static const QVector<Case> all = {
        {"plain form",
         [](QWidget *root) {
             auto *form = new QFormLayout(root);
             form->addRow(QStringLiteral("Device name"), new QLineEdit(root));
             auto *combo = new QComboBox(root);
             combo->addItems({QStringLiteral("Main stream"), QStringLiteral("Sub stream")});
             form->addRow(QStringLiteral("Stream"), combo);
             form->addRow(new QCheckBox(QStringLiteral("Record on alarm"), root));
             form->addRow(new QPushButton(QStringLiteral("Save"), root));
         },
         "", none, true},
        {"label cut",
         [](QWidget *root) { (new QLabel(QStringLiteral("Alarm output duration"), root))->setGeometry(10, 10, 40, 30); },
         "cut: \"Alarm output duration\"", none, false},
        {"label lines cut",
         [](QWidget *root) {
             (new QLabel(QStringLiteral("First line\nSecond line\nThird line"), root))->setGeometry(10, 10, 200, 20);
         },
         "(height)", none, false},
        {"wrapped label cut",
         [](QWidget *root) {
             // At a width of 80 the text has to wrap, and a height of 20 cannot hold the lines
             // that result, so the fault lies in the height although each line fits across.
             auto *label = new QLabel(QStringLiteral("A hint long enough to need several lines here"), root);
             label->setWordWrap(true);
             label->setGeometry(10, 10, 80, 20);
         },
         "(height)", none, false},
        {"button cut",
         [](QWidget *root) { (new QPushButton(QStringLiteral("Restore defaults"), root))->setGeometry(10, 10, 50, 30); },
         "cut: \"Restore defaults\"", none, false},
        {"check box text cut",
         [](QWidget *root) { (new QCheckBox(QStringLiteral("Show the alarm line"), root))->setGeometry(10, 10, 60, 30); },
         "cut: \"Show the alarm line\"", none, false},
        {"list entry cut",
         [](QWidget *root) {
             // The current entry is the short "Off", yet the fault names the second one: the
             // entries still in the closed list are measured as well.
             auto *combo = new QComboBox(root);
             combo->addItems({QStringLiteral("Off"), QStringLiteral("Overwrite when the disk is full")});
             combo->setGeometry(10, 10, 80, 30);
         },
         "cut: \"Overwrite when the disk is full\"", none, false},
        {"list narrowed, opening wide", narrowList, "cut: \"On at every second hour",
         [](Options &o) {
             o.narrowListsOpenWide = true;
             o.listsKeepTheirSizeHint = false;
         },
         true},
        {"list narrowed, opening narrow",
         [](QWidget *root) { narrowList(root)->view()->setMinimumWidth(0); }, "cut: \"On at every second hour",
         [](Options &o) {
             // The same options as in the row before, but here the view has lost its minimum width
             // of 400, so opening the list does not show the whole entry either and the fault
             // stays.
             o.narrowListsOpenWide = true;
             o.listsKeepTheirSizeHint = false;
         },
         false},
        {"spin value cut",
         [](QWidget *root) {
             auto *spin = new QSpinBox(root);
             spin->setLocale(QLocale::c());  // the digits of the text below, whatever the system's
             // The range has to come first: a spin box starts with a maximum of 99 and would clamp
             // the value to it, leaving a text of two digits.
             spin->setRange(0, 999999999);
             spin->setValue(999999999);
             spin->setGeometry(10, 10, 40, 30);
         },
         "cut: \"999999999\"", none, false},
        {"heading cut",
         [](QWidget *root) {
             // The new heading replaces "C0" while the column stays 40 wide. Giving up the
             // heading's size hint does not excuse a text that is cut, so the fault remains.
             table(root, 1, 1, QRect(10, 10, 200, 100))
                 ->setHorizontalHeaderItem(0, new QTableWidgetItem(QStringLiteral("Signal intensity")));
         },
         "cut: \"Signal intensity\"", [](Options &o) { o.headingsKeepTheirSizeHint = false; }, false},
        {"cell cut",
         [](QWidget *root) {
             table(root, 1, 1, QRect(10, 10, 200, 100))
                 ->setItem(0, 0, new QTableWidgetItem(QStringLiteral("Administrator")));
         },
         "cut: \"Administrator\"", [](Options &o) { o.cellTextsWhole = false; }, true},
        {"table scrolls down", [](QWidget *root) { table(root, 30, 2, QRect(10, 10, 200, 120)); }, "row 30 bottom",
         [](Options &o) { o.tablesShowEveryRow = false; }, true},
        {"table scrolls sideways", [](QWidget *root) { table(root, 1, 9, QRect(10, 10, 200, 120)); },
         "column 8 end", [](Options &o) { o.tablesShowEveryRow = false; }, false},
        {"page scrolls",
         [](QWidget *root) {
             auto *area = new QScrollArea(root);
             auto *content = new QWidget;
             // 600 is far more than the 150 high viewport offers, while a width of 150 leaves room
             // for the bar in an area 200 wide, so the page scrolls down only. The scroll area
             // takes ownership of the content.
             content->setFixedSize(150, 600);
             area->setWidget(content);
             area->setGeometry(10, 10, 200, 150);
         },
         "vertical scroll bar scrolls", [](Options &o) { o.mayScroll = true; }, true},
        {"layout squeezed",
         [](QWidget *root) {
             auto *box = new QWidget(root);
             auto *layout = new QVBoxLayout(box);
             layout->setContentsMargins(0, 0, 0, 0);
             for (int i = 0; i < 2; ++i)
                 layout->addWidget(new QWidget(box));
             layout->itemAt(0)->widget()->setMinimumHeight(80);
             layout->itemAt(1)->widget()->setMinimumHeight(80);
             // The two children need 80 + 80 = 160 pixels plus spacing and get 100. This works
             // because a layout forces its minimum size on a window only, not on a child widget
             // such as this box.
             box->setGeometry(10, 10, 100, 100);
         },
         // The children keep their minimum, so they overlap and reach past
         // the box as well.
         "squeezed: needs",
         [](Options &o) {
             o.layoutsGetTheirMinimum = false;
             o.neighboursApart = false;
             o.widgetsInsideParents = false;
         },
         true},
        {"neighbours overlap",
         [](QWidget *root) {
             (new QFrame(root))->setGeometry(10, 10, 100, 50);
             (new QFrame(root))->setGeometry(60, 30, 100, 50);
         },
         "overlap: QFrame", [](Options &o) { o.neighboursApart = false; }, true},
        {"frame past its parent",
         [](QWidget *root) {
             auto *box = new QWidget(root);
             box->setGeometry(10, 10, 100, 100);
             (new QFrame(box))->setGeometry(50, 50, 100, 20);
         },
         "reaches past its parent", [](Options &o) { o.widgetsInsideParents = false; }, true},
        {"text past the page",
         [](QWidget *root) {
             auto *box = new QWidget(root);
             // The label fits its box, as 90 + 60 = 150 is under 200, but on the page it runs from
             // 390 to 450 and crosses the edge at 400. No option lets a text be lost there.
             box->setGeometry(300, 10, 200, 100);
             (new QLabel(QStringLiteral("Port"), box))->setGeometry(90, 10, 60, 30);
         },
         "reaches past the page", [](Options &o) { o.widgetsInsideParents = false; }, false},
        {"texts drawn over each other",
         [](QWidget *root) {
             for (int i = 0; i < 2; ++i) {
                 auto *box = new QWidget(root);
                 // The labels have different parents, so they are not neighbours themselves; on
                 // the page they cover heights 10 to 40 and 20 to 50 and share 20 pixels. Allowing
                 // the boxes to overlap does not allow that.
                 box->setGeometry(10, 10 + 10 * i, 200, 60);
                 (new QLabel(QStringLiteral("Channel name"), box))->setGeometry(0, 0, 150, 30);
             }
         },
         "drawn over", [](Options &o) { o.neighboursApart = false; }, false},
        {"row over a group's title",
         [](QWidget *root) {
             auto *group = new QGroupBox(QStringLiteral("Time Setup"), root);
             group->setGeometry(10, 10, 300, 120);
             // The client's skin: the title sits in the margin above the frame.
             group->setStyleSheet(QStringLiteral("QGroupBox { border: 1px solid gray; margin-top: 8px; }"
                                                 "QGroupBox::title { subcontrol-origin: margin; left: 8px; }"));
             auto *form = new QFormLayout(group);
             // Without a top margin the first row starts right under the border, only some 8
             // pixels down, where the title's text still reaches.
             form->setContentsMargins(10, 0, 10, 0);
             form->addRow(QStringLiteral("Update Mode"), new QComboBox(group));
         },
         "over the title of", none, false},
        {"line across a text",
         [](QWidget *root) {
             // Label and line have different parents here, so a comparison of siblings alone would
             // miss them. The label covers heights 200 to 220 and the line lies at 212, across its
             // whole width.
             auto *page = new QWidget(root);
             page->setGeometry(0, 0, 400, 300);
             (new QLabel(QStringLiteral("Input is not legal"), page))->setGeometry(30, 200, 200, 20);
             (new QFrame(root))->setGeometry(10, 212, 380, 1);
         },
         "crossed by a line", [](Options &o) {
             o.neighboursApart = false;
             o.widgetsInsideParents = false;
         },
         false},
    };
    return all;
}

} // namespace

class TestPageLayoutCheck : public QObject
{
    Q_OBJECT

private slots:
    void findsFault_data()
    {
        // The row carries an index because a test column needs a type known to the meta-object
        // system, which Case is not.
        QTest::addColumn<int>("row");
        for (int i = 0; i < cases().size(); ++i)
            QTest::newRow(cases().at(i).name) << i;
    }
    void findsFault()
    {
        QFETCH(int, row);
        const Case &c = cases().at(row);
        QWidget root;
        // The cases place their widgets by absolute numbers and count on this size; the text past
        // the page, for one, needs the edge at 400.
        root.resize(400, 300);
        c.build(&root);
        root.show();
        QVERIFY(QTest::qWaitForWindowExposed(&root));
        // Layouts place their children on posted requests. Delivering those now makes sure the
        // checker measures final positions and not the ones from before the layout ran.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);

        const QStringList faults = pagelayoutcheck::faults(&root);
        const QString fault = QString::fromLatin1(c.fault);
        if (fault.isEmpty())
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        else
            QVERIFY2(faults.join(QLatin1Char('\n')).contains(fault), qPrintable(faults.join(QLatin1Char('\n'))));

        Options options;
        c.allow(options);
        // The same shown page is checked again, so a different result can come only from the
        // options.
        const QStringList allowed = pagelayoutcheck::faults(&root, options);
        QVERIFY2(allowed.isEmpty() == c.allowed, qPrintable(allowed.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestPageLayoutCheck)
#include "tst_gui_pagelayoutcheck.moc"
