// The row layout that wraps its items onto further lines: items keep their
// width, lines break where the width ends, stretches share a line's room as
// a box layout would, and the parent learns the row's height.
#include "flowrow.h"

#include <QBoxLayout>
#include <QLabel>
#include <QtTest>

namespace {

// A block of a fixed minimum and hint width that may grow.
QWidget *block(QWidget *parent, int width, int height, QSizePolicy::Policy horizontal = QSizePolicy::Preferred)
{
    auto *w = new QLabel(parent);
    w->setMinimumSize(width, height);
    w->setSizePolicy(horizontal, QSizePolicy::Fixed);
    return w;
}

// Asks for more height than it needs.
class TallBlock : public QWidget
{
public:
    using QWidget::QWidget;
    QSize sizeHint() const override { return QSize(60, 40); }
};

void settle(QWidget *host)
{
    // A new arrangement of lines asks for a second pass.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QVERIFY(host->layout()->geometry().isValid());
}

} // namespace

class TestGuiFlowRow : public QObject
{
    Q_OBJECT

private slots:
    // Nine boxes of 60 with 12 between them: each line takes as many as fit,
    // none is squeezed or reaches past the row, the host grows to hold the
    // lines, and the lines stay apart.
    void wraps_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("lines");
        QTest::newRow("all in one line") << 9 * 60 + 8 * 12 << 1;
        QTest::newRow("one pixel short") << 9 * 60 + 8 * 12 - 1 << 2;
        QTest::newRow("two per line") << 2 * 60 + 12 << 5;
        QTest::newRow("narrower than one") << 40 << 9;
    }
    void wraps()
    {
        QFETCH(int, width);
        QFETCH(int, lines);
        QWidget host;
        auto *outer = new QVBoxLayout(&host);
        outer->setContentsMargins(0, 0, 0, 0);
        auto *row = new FlowRow(12, 4);
        QList<QWidget *> boxes;
        for (int i = 0; i < 9; ++i) {
            boxes << block(&host, 60, 20);
            row->addRowWidget(boxes.last());
        }
        outer->addLayout(row);
        outer->addStretch();
        host.resize(width, 40);
        host.show();
        settle(&host);
        QCOMPARE(row->lineCount(), lines);
        QSet<int> tops;
        for (int i = 0; i < boxes.size(); ++i) {
            const QRect g = boxes.at(i)->geometry();
            QCOMPARE(g.size(), QSize(60, 20));
            tops << g.y();
            if (i > 0 && g.y() == boxes.at(i - 1)->y())
                QCOMPARE(g.x(), boxes.at(i - 1)->geometry().right() + 1 + 12);
            else
                QCOMPARE(g.x(), 0);
            if (lines < 9)
                QVERIFY2(g.right() < width, qPrintable(QString::number(i)));
        }
        QCOMPARE(tops.size(), lines);
        // The host was too low for more than one line: it grows to hold them.
        QCOMPARE(host.minimumSizeHint().height(), lines * 20 + (lines - 1) * 4);
        QCOMPARE(row->minimumSize().width(), 60);
        // A hidden box takes no room: one more fits in the first line.
        if (lines == 5) {
            boxes.at(1)->hide();
            settle(&host);
            QCOMPARE(boxes.at(2)->geometry().topLeft(), QPoint(72, 0));
            QCOMPARE(row->lineCount(), 4);
        }
    }

    // Two blocks with a stretch between them share a line as a box layout
    // with the same stretches would, and go one under the other, each from
    // the left edge, when the line cannot hold both; only the wider block
    // bounds the row's minimum width.
    void stretchesAsABox_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("sideBySide");
        QTest::newRow("wide") << 900 << true;
        QTest::newRow("both just fit") << 300 + 6 + 120 << true;
        QTest::newRow("stacked") << 300 + 6 + 119 << false;
        QTest::newRow("narrowest") << 300 << false;
    }
    void stretchesAsABox()
    {
        QFETCH(int, width);
        QFETCH(bool, sideBySide);
        QWidget flowHost;
        auto *flowOuter = new QVBoxLayout(&flowHost);
        flowOuter->setContentsMargins(0, 0, 0, 0);
        auto *row = new FlowRow(6, 6);
        QWidget *first = block(&flowHost, 300, 50);
        QWidget *second = block(&flowHost, 120, 30, QSizePolicy::Expanding);
        row->addRowWidget(first, 4);
        row->addStretch(1);
        row->addRowWidget(second, 2);
        flowOuter->addLayout(row);
        flowOuter->addStretch();

        QWidget boxHost;
        auto *boxOuter = new QVBoxLayout(&boxHost);
        boxOuter->setContentsMargins(0, 0, 0, 0);
        auto *box = new QHBoxLayout;
        box->setSpacing(6);
        QWidget *boxFirst = block(&boxHost, 300, 50);
        QWidget *boxSecond = block(&boxHost, 120, 30, QSizePolicy::Expanding);
        box->addWidget(boxFirst, 4);
        box->addStretch(1);
        box->addWidget(boxSecond, 2);
        boxOuter->addLayout(box);
        boxOuter->addStretch();

        for (QWidget *host : {&flowHost, &boxHost}) {
            host->resize(width, 200);
            host->show();
            settle(host);
        }
        QCOMPARE(row->minimumSize().width(), 300);
        if (sideBySide) {
            QCOMPARE(row->lineCount(), 1);
            QCOMPARE(first->geometry(), boxFirst->geometry());
            QCOMPARE(second->geometry(), boxSecond->geometry());
            QCOMPARE(flowHost.minimumSizeHint().height(), 50);
        } else {
            // Each alone in its line, over the whole width (the stretch
            // between them drops out).
            QCOMPARE(row->lineCount(), 2);
            QCOMPARE(first->geometry(), QRect(0, 0, width, 50));
            QCOMPARE(second->geometry(), QRect(0, 56, width, 30));
            QCOMPARE(flowHost.height(), 200);
            QCOMPARE(flowHost.minimumSizeHint().height(), 86);
        }
    }

    // Lower than its lines' size hints, the row takes the shortfall from the
    // lines as far as their minimum allows: the lines stay apart and inside.
    void lowRoom()
    {
        QWidget host;
        FlowRow row(0, 4);
        QList<QWidget *> blocks;
        for (int minimumHeight : {20, 30}) {
            blocks << new TallBlock(&host);
            blocks.last()->setMinimumSize(60, minimumHeight);
            row.addRowWidget(blocks.last());
        }
        // Two lines of 40 and the spacing want 84; 64 is 20 short, which
        // the lines give up by what they can spare (20 and 10): 13 and 7.
        row.setGeometry(QRect(0, 0, 60, 64));
        QCOMPARE(row.lineCount(), 2);
        QCOMPARE(blocks.at(0)->geometry(), QRect(0, 0, 60, 27));
        QCOMPARE(blocks.at(1)->geometry(), QRect(0, 31, 60, 33));
        // Lower than the minimum: each line keeps its minimum.
        row.setGeometry(QRect(0, 0, 60, 10));
        QCOMPARE(blocks.at(0)->height(), 20);
        QCOMPARE(blocks.at(1)->geometry(), QRect(0, 24, 60, 30));
    }
};

QTEST_MAIN(TestGuiFlowRow)
#include "tst_gui_flowrow.moc"
