// The smart-analysis rule item, its time-slot editor and the frame's readers
// of stored texts, on the offscreen platform.
#include "al_humandetregioncross_widget.h"
#include "al_itemwidgetfactory.h"
#include "analysisoverlay.h"
#include "asciitime.h"
#include "devicecapability.h"
#include "edittimeslotwidget.h"
#include "qnvrwebmessagebox.h"
#include "rendermode.h"
#include "smartpageframe.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>

#include <memory>

namespace {

// The order matters: capabilities and type decide which columns the table gets, so both are set
// before buildItem(), and layoutItem() can only place what has been built. Type 100 is the default
// here; the push column of the alarm kinds needs 101.
std::unique_ptr<AL_ItemWidgetFactory> builtItem(int kind, const DeviceCapability *cap = nullptr, int type = 100)
{
    auto item = std::make_unique<AL_ItemWidgetFactory>(kind, nullptr, 0);
    item->setDeviceInfo(cap);
    item->setDevMType(type);
    item->buildItem();
    item->layoutItem();
    return item;
}

// Positions 0 and 2 of a cell hold the start and the end of its slot, so a filled cell reads
// "08:00:00-09:00:00" and an emptied one "00:00:00-00:00:00".
QString cellText(AL_ItemWidgetFactory *item, int row, int column)
{
    QWidget *cell = item->timeSlotTable->cellWidget(row, column);
    return item->slotCellText(cell, 0) + QLatin1Char('-') + item->slotCellText(cell, 2);
}

// A filled cell shows its start text at position 0 and hides the widget at position 3; an empty
// one does not. isHidden() is used because most tests never show the item, and isVisible() is
// false for every child of a window that is not shown.
bool cellFilled(AL_ItemWidgetFactory *item, int row, int column)
{
    QWidget *cell = item->timeSlotTable->cellWidget(row, column);
    return !cell->layout()->itemAt(0)->widget()->isHidden() && cell->layout()->itemAt(3)->widget()->isHidden();
}

} // namespace

class TestGuiSmartItem : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // A global that decides which kind of preview an item creates. It has to be set before an
        // item is built, and cleanup() puts OpenGL back so that the choice does not outlast the
        // test.
        renderMode = RenderModeD3D9;
        QNvrWebMessageBox::setTestResponder([](const QString &) { return 1; });
        QNvrWebMessageBox::clearTestRecords();
    }
    void cleanup()
    {
        QNvrWebMessageBox::clearTestResponder();
        renderMode = RenderModeOpenGL;
    }

    void sensitivitySteps_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("sent");
        QTest::addColumn<QString>("shown");
        // Five steps cover the range, and the rows test both sides of each boundary: up to 3, 9,
        // 25, 70 and above. Each step sends one fixed number, so a stored value need not come back
        // as it was: 4 is sent as 9, and 70 as 65. Values below 0 fall into the lowest step.
        const struct { int stored, step, sent; const char *shown; } rows[] = {
            {-5, 0, 3, "low"},      {0, 0, 3, "low"},         {3, 0, 3, "low"},
            {4, 1, 9, "low+"},      {9, 1, 9, "low+"},        {10, 2, 25, "standard"},
            {25, 2, 25, "standard"}, {26, 3, 65, "standard+"}, {70, 3, 65, "standard+"},
            {71, 4, 100, "high"},   {100, 4, 100, "high"},
        };
        for (const auto &r : rows)
            QTest::addRow("%d", r.stored) << r.stored << r.step << r.sent << QString::fromLatin1(r.shown);
    }
    void sensitivitySteps()
    {
        QFETCH(int, stored);
        QFETCH(int, step);
        QFETCH(int, sent);
        QFETCH(QString, shown);
        auto item = builtItem(AL_ItemWidgetFactory::Face);
        QCOMPARE(item->sensitivityEdit->text(), QStringLiteral("low+"));   // the start step
        // Only the value is set; the slider and the text beside it have to follow by themselves.
        item->setSensitivityValue(stored);
        QCOMPARE(item->sensitivitySlider->value(), step);
        QCOMPARE(item->sensitivityValue(), sent);
        QCOMPARE(item->sensitivityEdit->text(), shown);
    }

    // What each kind has: its table's columns, preview and sensitivity row.
    void kindsAndColumns_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("caps");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("columns");      // -1: no table
        QTest::addColumn<QList<int>>("extra"); // push, IO, track columns
        QTest::addColumn<bool>("preview");
        // Four columns without any of the optional ones: the columns named in extra are not the
        // only difference between kinds, as the human kind has three.
        QTest::newRow("face") << 2 << "" << 100 << 4 << QList<int>{-1, -1, -1} << true;
        QTest::newRow("plate") << 3 << "" << 100 << 4 << QList<int>{-1, -1, -1} << true;
        QTest::newRow("human") << 4 << "" << 100 << 3 << QList<int>{-1, -1, -1} << false;
        QTest::newRow("alarm bare") << 7 << "" << 100 << 3 << QList<int>{-1, -1, -1} << false;
        // The device reports push messages, but type 100 is not enough for the push column. IO
        // then takes its place as column 3.
        QTest::newRow("alarm push needs 101") << 7 << "OfflinePushMsg,SUPPORT_IOALARM" << 100 << 4
                                              << QList<int>{-1, 3, -1} << false;
        // With everything present the optional columns follow the three basic ones in the order
        // push, IO, track. A missing one moves the later ones to the left, as in the row "cross B
        // io track", where IO is 3 and track 4.
        QTest::newRow("alarm all") << 7 << "OfflinePushMsg,SUPPORT_IOALARM,iot_ptz_track" << 101 << 6
                                   << QList<int>{3, 4, 5} << false;
        QTest::newRow("parabola") << 9 << "" << 100 << -1 << QList<int>{-1, -1, -1} << true;
        QTest::newRow("no kind 8") << 8 << "" << 100 << -1 << QList<int>{-1, -1, -1} << false;
        QTest::newRow("region A") << 0 << "" << 100 << -1 << QList<int>{-1, -1, -1} << true;
        QTest::newRow("cross A") << 1 << "" << 100 << -1 << QList<int>{-1, -1, -1} << true;
        QTest::newRow("region B all") << 5 << "OfflinePushMsg,SUPPORT_IOALARM,iot_ptz_track" << 101 << 6
                                      << QList<int>{3, 4, 5} << true;
        QTest::newRow("cross B io track") << 6 << "SUPPORT_IOALARM,iot_ptz_track" << 101 << 5
                                          << QList<int>{-1, 3, 4} << true;
        QTest::newRow("cross B bare") << 6 << "OfflinePushMsg" << 100 << 3 << QList<int>{-1, -1, -1} << true;
        // The vehicle kinds have their push column in any case: here with type 100 and no
        // capability at all, and in the next row with both.
        QTest::newRow("vehicle region") << 10 << "" << 100 << 4 << QList<int>{3, -1, -1} << true;
        QTest::newRow("vehicle cross") << 11 << "OfflinePushMsg" << 101 << 4 << QList<int>{3, -1, -1} << true;
    }
    void kindsAndColumns()
    {
        QFETCH(int, kind);
        QFETCH(QString, caps);
        QFETCH(int, type);
        QFETCH(int, columns);
        QFETCH(QList<int>, extra);
        QFETCH(bool, preview);
        DeviceCapability cap;
        // Sets each named capability in the structure. Skipping empty parts matters for rows
        // without capabilities, where splitting "" would otherwise give one empty name.
        for (const QString &key : caps.split(',', Qt::SkipEmptyParts))
            *cap.flag(key.toLatin1().constData()) = 1;
        auto item = builtItem(kind, &cap, type);
        QCOMPARE(item->timeSlotTable ? item->timeSlotTable->columnCount() : -1, columns);
        QCOMPARE((QList<int>{item->pushColumn, item->ioColumn, item->trackColumn}), extra);
        QCOMPARE(item->previewView() != nullptr, preview);
        QCOMPARE(item->glView, nullptr);   // Direct3D chosen: only its view exists
        // Plate items have no sensitivity row, and neither has the number 8, which is not a kind.
        // The others have one, with or without a table.
        QCOMPARE(item->hasSensitivity(), kind != 3 && kind != 8);
        if (kind == 9)
            QCOMPARE(item->showIdentifyBoxCheck->text(), QStringLiteral("ShowTrackLine"));
        if (item->timeSlotTable) {
            // However many outputs: every column in sight, none scrolled away.
            int width = 2 * item->timeSlotTable->frameWidth();
            for (int c = 0; c < columns; ++c)
                width += item->timeSlotTable->columnWidth(c);
            QCOMPARE(item->timeSlotTable->minimumWidth(), width);
            QCOMPARE(item->timeSlotTable->rowCount(), 4);
            // Column 0 numbers the slots from 1, so the last of the four rows reads "4". A new
            // item starts with empty slots.
            QCOMPARE(item->timeSlotTable->item(3, 0)->text(), QStringLiteral("4"));
            QVERIFY(!cellFilled(item.get(), 0, 1));
        }
    }

    // The options stand beside the table while the item is wide enough for
    // both, and move under it when it is not, instead of being cut or
    // pushing the page sideways.
    void optionsFollowTheItemsWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("beside");
        QTest::newRow("wide") << 1600 << true;
        QTest::newRow("narrow") << 700 << false;
    }
    void optionsFollowTheItemsWidth()
    {
        QFETCH(int, width);
        QFETCH(bool, beside);
        // All three capabilities together with type 101 give the widest table, six columns, which
        // leaves the least room beside it.
        DeviceCapability cap;
        for (const char *key : {"OfflinePushMsg", "SUPPORT_IOALARM", "iot_ptz_track"})
            *cap.flag(key) = 1;
        auto item = builtItem(AL_ItemWidgetFactory::HumanoidAlarm, &cap, 101);
        item->resize(width, 900);
        item->show();
        // Positions are only meaningful once the window is up and its layouts have run.
        QVERIFY(QTest::qWaitForWindowExposed(item.get()));
        // Table and options may have different parents, so their rectangles are brought into the
        // item's own coordinates before they are compared.
        const auto inItem = [&item](const QWidget *w) { return QRect(w->mapTo(item.get(), QPoint()), w->size()); };
        // "beside", "below" or where else the options stand, once laid out.
        const auto placement = [&] {
            // Both combos are judged, and equal answers are merged. The result is a single word
            // only if the two stand in the same area; "beside,below" would match neither expected
            // text. A combo that sticks out of the item counts as "outside" wherever it is.
            const QRect table = inItem(item->timeSlotTable);
            QStringList where;
            for (const QWidget *combo : {item->humanoidTrackCombo, item->redBlueLightCombo}) {
                const QRect r = inItem(combo);
                where << (!item->rect().contains(r) ? QStringLiteral("outside")
                          : r.left() > table.right() ? QStringLiteral("beside")
                          : r.top() > table.bottom() ? QStringLiteral("below")
                                                     : QStringLiteral("over the table"));
            }
            where.removeDuplicates();
            return where.join(QLatin1Char(','));
        };
        // The move under the table may take several rounds of the event loop after the resize, so
        // the placement is asked again until it matches or 20 seconds have passed.
        QTRY_COMPARE_WITH_TIMEOUT(placement(), beside ? QStringLiteral("beside") : QStringLiteral("below"), 20000);
    }

    void armingGovernsItsColumn()
    {
        DeviceCapability cap;
        *cap.flag("SUPPORT_IOALARM") = 1;
        // Type 100 and no push capability: the IO column is number 3, and pushColumn is -1.
        auto item = builtItem(AL_ItemWidgetFactory::HumanoidAlarm, &cap);
        QVERIFY(item->timeSlotTable->cellWidget(0, 1)->isEnabled());   // custom arming at first
        item->setSlotCell(0, 1, QStringLiteral("08:00:00"), QStringLiteral("09:00:00"));
        // Index 0 closes column 1 in all four rows. Only the cells' enabled state changes; the
        // times entered stay and can be used again when custom arming returns.
        item->lightArmingCombo->setCurrentIndex(0);
        for (int r = 0; r < 4; ++r)
            QVERIFY(!item->timeSlotTable->cellWidget(r, 1)->isEnabled());
        QCOMPARE(cellText(item.get(), 0, 1), QStringLiteral("08:00:00-09:00:00"));   // kept
        item->redBlueArmingCombo->setCurrentIndex(2);
        QVERIFY(item->timeSlotTable->cellWidget(0, 3)->isEnabled());
        // No push column: its arming changes nothing.
        item->pushArmingCombo->setCurrentIndex(0);
        // The push arming has no column to act on, and -1 must not lead it to some other one, so
        // the neighbouring cells stay as they were.
        QVERIFY(item->timeSlotTable->cellWidget(0, 2)->isEnabled());
        QVERIFY(item->timeSlotTable->cellWidget(0, 3)->isEnabled());
    }

    // The direction choice draws the line's arrows on one or both sides.
    void directionOfLineKinds_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("choices");
        QTest::addColumn<bool>("oneWayDrawsOneSide");
        // Region kinds know Enter and Leave, and neither changes the arrows. For the crossing
        // kinds "One way" leaves arrows on one side only.
        QTest::newRow("region A") << 0 << QStringList{"Bothway", "Enter", "Leave"} << false;
        QTest::newRow("cross A") << 1 << QStringList{"Bothway", "One way"} << true;
        QTest::newRow("cross B") << 6 << QStringList{"Bothway", "One way"} << true;
        QTest::newRow("vehicle cross") << 11 << QStringList{"Bothway", "One way"} << true;
        QTest::newRow("vehicle region") << 10 << QStringList{"Bothway", "Enter", "Leave"} << false;
    }
    void directionOfLineKinds()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, choices);
        QFETCH(bool, oneWayDrawsOneSide);
        auto item = builtItem(kind);
        QStringList texts;
        for (int i = 0; i < item->directionCombo->count(); ++i)
            texts << item->directionCombo->itemText(i);
        QCOMPARE(texts, choices);
        QCOMPARE(item->titleLabel->text(), QString(kind == 0 || kind == 10 ? "Region" : "CrossBroundary"));
        QVERIFY(item->overlay()->m_lineBothWays);
        // Index 1 is "Enter" for a region and "One way" for a crossing. The overlay is updated by
        // the combo's change itself; nothing is called in between.
        item->directionCombo->setCurrentIndex(1);
        QCOMPARE(item->overlay()->m_lineBothWays, !oneWayDrawsOneSide);
        item->directionCombo->setCurrentIndex(0);
        QVERIFY(item->overlay()->m_lineBothWays);
    }

    void slotTexts()
    {
        auto item = builtItem(AL_ItemWidgetFactory::Face);
        // Starts at -1 so that the 0 below can only come from the call, which has to write the
        // count even when there is no slot.
        int count = -1;
        QCOMPARE(item->timeSlotListText(1, &count), QString());
        QCOMPARE(count, 0);
        // The slot starts at midnight, and its start alone looks like that of an empty cell. The
        // end at 05:00:00 makes it count as filled.
        item->setSlotCell(0, 1, QStringLiteral("00:00:00"), QStringLiteral("05:00:00"));
        item->setSlotCell(2, 1, QStringLiteral("13:30:00"), QStringLiteral("18:00:00"));
        // Two forms of the same column. The list leaves out empty rows and counts the rest, so the
        // slots of rows 0 and 2 stand next to each other. The bounds text keeps all four rows in
        // place and writes zeros for rows 1 and 3. Both end with a comma.
        QCOMPARE(item->timeSlotListText(1, &count), QStringLiteral("[00:00:00-05:00:00],[13:30:00-18:00:00],"));
        QCOMPARE(count, 2);
        QCOMPARE(item->timeSlotBoundsText(1, 4),
                 QStringLiteral("00:00:00,05:00:00,00:00:00,00:00:00,13:30:00,18:00:00,00:00:00,00:00:00,"));
        QVERIFY(cellFilled(item.get(), 0, 1));
        QVERIFY(!cellFilled(item.get(), 1, 1));
    }

    // A slot of row 1 (08:00-12:00) against a new slot in row 2 of a column.
    void editorRules_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("warning");   // empty: accepted
        // There are two warnings, and the order of start and end is checked first.
        const QString later = QStringLiteral("Time input error: Start time is later than end time, please re-enter!");
        const QString crossed = QStringLiteral("Each time period cannot be crossed or included!");
        QTest::newRow("start after end") << "08:00:00" << "07:59:59" << 2 << later;
        // Equal times pass the check for a later start but are refused as crossed. Column 2 is
        // empty otherwise, so the span itself is the reason, not another slot.
        QTest::newRow("start equals end") << "08:00:00" << "08:00:00" << 2 << crossed;
        QTest::newRow("touching") << "12:00:00" << "13:00:00" << 1 << crossed;
        QTest::newRow("overlapping") << "11:00:00" << "13:00:00" << 1 << crossed;
        QTest::newRow("inside") << "09:00:00" << "10:00:00" << 1 << crossed;
        QTest::newRow("enclosing") << "07:00:00" << "13:00:00" << 1 << crossed;
        // One second after the stored end is the earliest start that is accepted, since touching
        // at 12:00:00 counts as crossed.
        QTest::newRow("after") << "12:00:01" << "13:00:00" << 1 << QString();
        // The same times are refused in column 1 by the row "inside". Slots are compared only
        // within their own column.
        QTest::newRow("other column") << "09:00:00" << "10:00:00" << 2 << QString();
        QTest::newRow("from midnight") << "00:00:00" << "05:00:00" << 2 << QString();
    }
    void editorRules()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(int, column);
        QFETCH(QString, warning);
        auto item = builtItem(AL_ItemWidgetFactory::Face);
        // Gives row 0 of column 1 the slot that the rows are checked against. The editor then
        // works on row 1, either below that slot or in column 2, where nothing else is entered.
        item->setSlotCell(0, 1, QStringLiteral("08:00:00"), QStringLiteral("12:00:00"));
        QWidget *cell = item->timeSlotTable->cellWidget(1, column);
        EditTimeSlotWidget editor(cell, item.get());
        QCOMPARE(editor.startEdit->time(), QTime(0, 0));   // an empty cell opens at 00:00:00
        editor.startEdit->setTime(QTime::fromString(start, "hh:mm:ss"));
        editor.endEdit->setTime(QTime::fromString(end, "hh:mm:ss"));
        // The editor has to be visible first, because its visibility afterwards tells the two
        // outcomes apart: an accepted slot closes it, a refused one leaves it open for correction.
        editor.show();
        // In the same thread the slot runs directly, so its effects are there when the call
        // returns.
        QMetaObject::invokeMethod(&editor, "onbtnOkClicked");
        if (warning.isEmpty()) {
            QVERIFY(QNvrWebMessageBox::testQuestions().isEmpty());
            QVERIFY(!editor.isVisible());
            QCOMPARE(cellText(item.get(), 1, column), start + '-' + end);
            QVERIFY(cellFilled(item.get(), 1, column));
        } else {
            QCOMPARE(QNvrWebMessageBox::testQuestions(), QStringList{warning});
            QVERIFY(editor.isVisible());
            // A refused entry must not reach the table: the cell is still empty.
            QVERIFY(!cellFilled(item.get(), 1, column));
        }
    }

    // Clicking a cell opens the editor modally on that cell; its own slot
    // is not compared with itself, and "Close time slot" empties it.
    void cellClickOpensEditor()
    {
        auto item = builtItem(AL_ItemWidgetFactory::Human);
        item->setSlotCell(0, 1, QStringLiteral("08:00:00"), QStringLiteral("12:00:00"));
        QWidget *cell = item->timeSlotTable->cellWidget(0, 1);
        QString opened;
        // Plays the user inside the modal editor. It has to be called before the click, since the
        // click does not return until the editor is closed; the timer fires in the editor's own
        // event loop.
        const auto answer = [&](const char *slot) {
            QTimer::singleShot(0, [&opened, slot] {
                auto *editor = qobject_cast<EditTimeSlotWidget *>(QApplication::activeModalWidget());
                // If no editor has opened, nothing is recorded, and the comparison after the click
                // fails instead of the test crashing here.
                if (!editor)
                    return;
                opened = asciitime::editText(editor->startEdit) + '-' + asciitime::editText(editor->endEdit);
                QMetaObject::invokeMethod(editor, slot);
            });
        };
        answer("onbtnOkClicked");
        // This click goes to the start text of the cell and the second one below to the end text;
        // either opens the editor.
        QTest::mouseClick(cell->layout()->itemAt(0)->widget(), Qt::LeftButton);
        QCOMPARE(opened, QStringLiteral("08:00:00-12:00:00"));
        QVERIFY(QNvrWebMessageBox::testQuestions().isEmpty());
        QCOMPARE(cellText(item.get(), 0, 1), QStringLiteral("08:00:00-12:00:00"));

        answer("onbtnCloseSlotClicked");
        QTest::mouseClick(cell->layout()->itemAt(2)->widget(), Qt::LeftButton);
        // Closing a slot leaves zeros for both times, which is also how an empty cell reads.
        QCOMPARE(cellText(item.get(), 0, 1), QStringLiteral("00:00:00-00:00:00"));
        QVERIFY(!cellFilled(item.get(), 0, 1));
    }

    void twoPointText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QPoint>("first");
        QTest::addColumn<QPoint>("second");
        QTest::newRow("two points") << "[10,20],[30,40]," << QPoint(10, 20) << QPoint(30, 40);
        QTest::newRow("rectangle") << "[100,80],[900,620]" << QPoint(100, 80) << QPoint(900, 620);
        // A text with fewer than two points gives neither: even the readable first point becomes
        // (0,0).
        QTest::newRow("one point") << "[10,20]" << QPoint() << QPoint();
        // Parts that are not numbers read as 0, and only in their own point; the second one is
        // still taken over.
        QTest::newRow("not numbers") << "[a,b],[30,40]" << QPoint() << QPoint(30, 40);
    }
    void twoPointText()
    {
        QFETCH(QString, text);
        QFETCH(QPoint, first);
        QFETCH(QPoint, second);
        // Neither start value occurs in the expected results, so a point that the parser left
        // alone would be noticed.
        QPoint a(5, 5), b(6, 6);
        SmartPageFrame::parseTwoPointText(text, &a, &b);
        QCOMPARE(a, first);
        QCOMPARE(b, second);
    }

    void periodsIntoColumn_data()
    {
        QTest::addColumn<QString>("periods");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("rows");
        const QString empty = QStringLiteral("00:00:00-00:00:00");
        const QString kept = QStringLiteral("01:00:00-02:00:00");
        // The first two rows take the periods, and the rows after the count are emptied.
        QTest::newRow("two of four") << "[08:00:00-12:00:00],[13:00:00-18:00:00]," << 2
                                     << QStringList{"08:00:00-12:00:00", "13:00:00-18:00:00", empty, empty};
        QTest::newRow("short fields") << "[8:0:0-12:0:0]," << 1 << QStringList{"08:00:00-12:00:00", empty, empty, empty};
        // The empty part after the last comma is a malformed entry.
        QTest::newRow("count beyond list") << "[08:00:00-12:00:00]," << 4
                                           << QStringList{"08:00:00-12:00:00", kept, kept, kept};
        QTest::newRow("no brackets changes nothing") << "08:00:00-12:00:00," << 1
                                                     << QStringList{kept, kept, kept, kept};
        // The second entry has times of two parts and is malformed. Reading ends there: the row
        // already written stays, and the rest keep their old slots instead of being emptied.
        QTest::newRow("stops at bad entry") << "[03:00:00-04:00:00],[5:00-6:00]," << 2
                                            << QStringList{"03:00:00-04:00:00", kept, kept, kept};
    }
    void periodsIntoColumn()
    {
        QFETCH(QString, periods);
        QFETCH(int, count);
        QFETCH(QStringList, rows);
        auto item = builtItem(AL_ItemWidgetFactory::Face);
        // Every row starts with a slot of its own, so the test can tell a row that was emptied
        // from one that was not touched.
        for (int r = 0; r < 4; ++r)
            item->setSlotCell(r, 2, QStringLiteral("01:00:00"), QStringLiteral("02:00:00"));
        SmartPageFrame::fillSlotColumnFromPeriods(item.get(), periods, count, 2);
        for (int r = 0; r < 4; ++r) {
            QCOMPARE(cellText(item.get(), r, 2), rows[r]);
            // A cell counts as empty only when it shows zeros for both times, so the expected
            // state follows from the expected text.
            QCOMPARE(cellFilled(item.get(), r, 2), rows[r] != QStringLiteral("00:00:00-00:00:00"));
        }
    }

    void listsIntoColumn()
    {
        auto item = builtItem(AL_ItemWidgetFactory::HumanoidAlarm);
        // Four rows are asked for but the lists hold two entries, so rows 2 and 3 end up without a
        // slot.
        SmartPageFrame::fillSlotColumn(item.get(), {"06:00:00", "bad"}, {"07:00:00", "08:00:00"}, 4, 1);
        QCOMPARE(cellText(item.get(), 0, 1), QStringLiteral("06:00:00-07:00:00"));
        QCOMPARE(cellText(item.get(), 1, 1), QStringLiteral("-08:00:00"));   // unparsable: empty, still filled
        QVERIFY(cellFilled(item.get(), 1, 1));
        QVERIFY(!cellFilled(item.get(), 2, 1));
        QVERIFY(!cellFilled(item.get(), 3, 1));
    }

    void planeAndTimes()
    {
        // Scales from a plane of 315 by 200 to one of 1600 by 900 and drops the fraction: 314 *
        // 1600 / 315 is 1594.9 and gives 1594, and 199 * 900 / 200 is 895.5 and gives 895. The
        // point (1,1) becomes (5,4), from 5.08 and 4.5.
        QPoint points[3] = {QPoint(314, 199), QPoint(0, 0), QPoint(1, 1)};
        SmartPageFrame::scalePoints(1600, 900, 315, 200, points, 3);
        QCOMPARE(points[0], QPoint(1594, 895));
        QCOMPARE(points[1], QPoint(0, 0));
        QCOMPARE(points[2], QPoint(5, 4));
        SmartPageFrame::scalePoints(1600, 900, 0, 200, points, 1);   // no size: unchanged
        QCOMPARE(points[0], QPoint(1594, 895));
        // Each part is padded to two digits, and a part that is no number becomes 00. A text
        // without three parts, such as "8:30", is left as it is.
        const QStringList in = {"7:3:9", "x:1:2", "8:30"};
        const QStringList out = {"07:03:09", "00:01:02", "8:30"};
        for (int i = 0; i < in.size(); ++i) {
            QString t = in[i];
            SmartPageFrame::normalizeTimeText(t);
            QCOMPARE(t, out[i]);
        }
    }

    // The region page's refresh without a tab, as the dialog may call it by
    // name, before the page holds a capability copy: nothing is built.
    void regionPageRefreshWithoutCopy()
    {
        AL_HumanDetRegionCross_Widget page;
        // invokeMethod() returns false when no slot fits the arguments, so these checks also hold
        // the page to both forms, with and without a tab number.
        QVERIFY(QMetaObject::invokeMethod(&page, "onRefreshUI"));
        QVERIFY(!page.regionItem && !page.crossItem);
        QVERIFY(QMetaObject::invokeMethod(&page, "onRefreshUI", Q_ARG(int, 0)));
        QVERIFY(!page.regionItem);
    }
};

QTEST_MAIN(TestGuiSmartItem)
#include "tst_gui_smartitem.moc"
