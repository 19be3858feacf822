/*
 * Covers the custom event that carries either an integer or an owned payload to a QObject, and the
 * message structs sent that way. Receiver plays the part of a window: it records what
 * customEvent() gets and takes payloads out of the event. An untaken payload belongs to the event
 * and dies with it, which the tests follow through the live count in Tracked. The last tests need
 * no event loop: they check how a response code is split and how reads from a platform message are
 * bounded.
 */
#include "pavolenevent.h"

#include <QCoreApplication>
#include <QThread>
#include <QtTest>

namespace {

// Counts live payloads so a lost or doubly freed one shows.
struct Tracked
{
    // A plain int without locking, so Tracked objects are created and destroyed on the test's own
    // thread only.
    static int alive;
    int id;
    explicit Tracked(int i) : id(i) { ++alive; }
    ~Tracked() { --alive; }
};
int Tracked::alive = 0;

class Receiver : public QObject
{
public:
    QList<int> types;
    QList<QByteArray> texts;
    // When false, the payload stays in the event, whose destructor then has to free it.
    bool takeTracked = true;

protected:
    void customEvent(QEvent *event) override
    {
        // The cast below relies on this check, since other custom events arrive here as well.
        if (!PavolenEvent::isPavolenEvent(event))
            return;
        auto *e = static_cast<PavolenEvent *>(event);
        types.append(int(e->eventType()));
        // Taking with the wrong type yields null, so both kinds can be tried in turn. "<null>"
        // keeps a message without data distinct from one with empty text.
        if (auto msg = e->takePayload<DeviceEventMsg>())
            texts.append(msg->text() ? QByteArray(msg->text()) : QByteArray("<null>"));
        if (takeTracked)
            e->takePayload<Tracked>();
    }
};

} // namespace

class TestPavolenEvent : public QObject
{
    Q_OBJECT

private slots:
    void fieldsAndNumbers()
    {
        PavolenEvent e(PE_LensIndex, reinterpret_cast<void *>(intptr_t(-1)), 7);
        QCOMPARE(int(e.type()), 1024);
        QCOMPARE(e.eventType(), int64_t(1024));
        // The integer travels in the pointer argument, and the cast through intptr_t must preserve
        // its sign.
        QCOMPARE(e.intData(), intptr_t(-1)); // a single-lens camera carries -1
        QCOMPARE(e.value(), int64_t(7));
        QVERIFY(PavolenEvent::isPavolenEvent(&e));
        QEvent other(QEvent::Type(1025));
        // A number above QEvent::User (1000) alone does not make an event a PavolenEvent.
        QVERIFY(!PavolenEvent::isPavolenEvent(&other));
        QCOMPARE(int(sizeof(kGridPaneCounts) / sizeof(int)), 14);
    }

    // Callbacks on another thread post copies; the GUI thread gets them
    // later, in posting order, and each payload is freed exactly once.
    void postedFromAThreadArriveInOrder()
    {
        Receiver receiver;
        // Capturing the receiver by reference holds because the thread is waited for before the
        // receiver leaves scope.
        QThread *sdk = QThread::create([&receiver] {
            for (int i = 0; i < 20; ++i) {
                auto *msg = new DeviceEventMsg;
                msg->handle = 100 + i;
                msg->type = 4;
                msg->data = QByteArray::number(i);
                msg->hasData = true;
                // postEvent() may be called from another thread and takes over the event, and the
                // payload with it; neither is touched here afterwards.
                QCoreApplication::postEvent(&receiver, PavolenEvent::withPayload(PE_DeviceEvent, msg));
            }
            // Neither data nor hasData is set, so text() returns null; this is the 21st event.
            auto *none = new DeviceEventMsg;
            QCoreApplication::postEvent(&receiver, PavolenEvent::withPayload(PE_DeviceEvent, none));
        });
        sdk->start();
        QVERIFY(sdk->wait(10000));
        delete sdk;
        // wait() blocks without processing events, so the posted ones are all still queued.
        QVERIFY(receiver.types.isEmpty()); // nothing before the loop runs
        QTRY_COMPARE_WITH_TIMEOUT(receiver.types.size(), 21, 5000);
        for (int i = 0; i < 20; ++i)
            QCOMPARE(receiver.texts[i], QByteArray::number(i));
        QCOMPARE(receiver.texts.last(), QByteArray("<null>"));
    }

    void payloadIsFreedWhenNobodyTakesIt()
    {
        Tracked::alive = 0;
        {
            Receiver receiver;
            receiver.takeTracked = false; // like a handler that ignores the type
            QCoreApplication::postEvent(&receiver, PavolenEvent::withPayload(PE_Unused1002, new Tracked(1)));
            // Delivers at once and deletes each event afterwards, so the count can be checked on
            // the next lines.
            QCoreApplication::sendPostedEvents(&receiver);
            QCOMPARE(receiver.types, QList<int>{1002});
            QCOMPARE(Tracked::alive, 0);

            // Taken by the handler: freed by it, once.
            receiver.takeTracked = true;
            QCoreApplication::postEvent(&receiver, PavolenEvent::withPayload(PE_PlayerEvent, new Tracked(2)));
            QCoreApplication::sendPostedEvents(&receiver);
            QCOMPARE(Tracked::alive, 0);

            // Still queued when the receiver goes away.
            QCoreApplication::postEvent(&receiver, PavolenEvent::withPayload(PE_PlayerEvent, new Tracked(3)));
            QCOMPARE(Tracked::alive, 1);
        }
        // Destroying the receiver removed its queued event, which freed the payload that was never
        // delivered.
        QCOMPARE(Tracked::alive, 0);
    }

    void wrongPayloadTypeIsNotHandedOut()
    {
        auto *e = PavolenEvent::withPayload(PE_DeviceResponse, new DeviceResponseMsg);
        QVERIFY(!e->takePayload<DeviceEventMsg>());
        // The failed attempt must leave the payload in place for the right type.
        QVERIFY(e->payload<DeviceResponseMsg>());
        delete e; // frees the response
        // Integer data is never treated as a payload.
        PavolenEvent plain(PE_SwitchPage, reinterpret_cast<void *>(intptr_t(3)));
        QVERIFY(!plain.takePayload<DeviceEventMsg>());
    }

    void responseCodeSplits_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("result");
        QTest::newRow("ok") << 1012 << 1012 << 0;
        // The low 24 bits are the command and the top byte is a signed result: 0xFF reads as -1,
        // and the 2 in the next row as plus two.
        QTest::newRow("minus one") << int(0xFF000000u | 1206) << 1206 << -1;
        QTest::newRow("plus two") << (2 << 24 | 3803) << 3803 << 2;
    }
    void responseCodeSplits()
    {
        QFETCH(int, code);
        DeviceResponseMsg msg;
        msg.code = code;
        // QTEST compares with the named column of the current row, so only the code is fetched by
        // hand.
        QTEST(msg.command(), "command");
        QTEST(msg.result(), "result");
    }

    // Handlers read fixed offsets of platform messages: a short payload
    // must answer "not there" instead of reading past its end.
    void platformMessageBounds()
    {
        PlatformMsg msg;
        msg.type = 8196;
        // Layout of the 40 bytes: text in 0 to 31, an int32 in 32 to 35, and four letters in 36 to
        // 39.
        QByteArray bytes(40, '\0');
        memcpy(bytes.data(), "CAM-1", 5);
        const int32_t result = -12;
        memcpy(bytes.data() + 32, &result, 4);
        memcpy(bytes.data() + 36, "abcd", 4); // no terminating zero
        msg.data = bytes;

        int32_t value = 0;
        QVERIFY(msg.readInt32(32, &value));
        QCOMPARE(value, -12);
        // 36 + 4 = 40 ends exactly at the last byte and is allowed; from 37 the read would end at
        // 41.
        QVERIFY(msg.readInt32(36, &value));
        QVERIFY(!msg.readInt32(37, &value)); // last byte outside
        QVERIFY(!msg.readInt32(-1, &value));
        QVERIFY(!msg.readInt32(392, &value));

        QByteArray text;
        // The text ends at the first zero byte, after 5 of the 32 allowed characters.
        QVERIFY(msg.readText(0, 32, &text));
        QCOMPARE(text, QByteArray("CAM-1"));
        // 256 characters are allowed but 4 remain, so the length is clipped to the payload.
        QVERIFY(msg.readText(36, 256, &text));
        QCOMPARE(text, QByteArray("abcd")); // ends with the payload
        QVERIFY(msg.readText(0, 3, &text));
        QCOMPARE(text, QByteArray("CAM"));
        // Offset 40 is just past the end: the answer is false, not an empty text.
        QVERIFY(!msg.readText(40, 10, &text));
        QVERIFY(!msg.readText(296, 10, &text));

        QVERIFY(msg.bytesAt(0, 40));
        QVERIFY(!msg.bytesAt(1, 40));
        // A huge length must be refused too, not only one that is slightly too long.
        QVERIFY(!msg.bytesAt(0, INT_MAX));

        // A default message has no bytes, so even offset 0 is out of range.
        PlatformMsg empty;
        QVERIFY(!empty.readInt32(0, &value));
        QVERIFY(!empty.readText(0, 1, &text));
    }
};

QTEST_GUILESS_MAIN(TestPavolenEvent)
#include "tst_pavolenevent.moc"
