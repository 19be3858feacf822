// Every text of the log-in dialog and the main window's header fits the
// place its form gives it, in the font the client uses on this platform:
// nothing is cut off.
#include "errortext.h"
#include "loginfixture.h"
#include "loginwidget.h"
#include "mainwindow.h"
#include "platformfont.h"
#include "toolpage.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QApplication>
#include <QLabel>
#include <QtTest>

using namespace loginfixture;

namespace {

// What of `widget`'s texts does not fit: "<object>: <text> (<need> > <room>)".
QStringList cutTexts(const QWidget *widget)
{
    QStringList cut;
    auto check = [&cut](const QWidget *w, const QString &text, int need, int room) {
        if (need > room)
            cut << QStringLiteral("%1: %2 (%3 > %4)").arg(w->objectName(), text).arg(need).arg(room);
    };
    for (const QLabel *label : widget->findChildren<QLabel *>()) {
        if (label->text().isEmpty() || label->isHidden() || label->wordWrap() || label->textFormat() == Qt::RichText)
            continue;
        const int need = label->fontMetrics().horizontalAdvance(label->text());
        check(label, label->text(), need, label->contentsRect().width());
    }
    for (const QAbstractButton *button : widget->findChildren<QAbstractButton *>()) {
        if (button->text().isEmpty() || button->isHidden())
            continue;
        // A trailing blank may be cut: nobody sees it.
        const QString text = button->text();
        const int need = button->fontMetrics().horizontalAdvance(text.trimmed());
        if (const auto *box = qobject_cast<const QCheckBox *>(button)) {
            // The room the style leaves beside the indicator.
            QStyleOptionButton option;
            option.initFrom(box);
            option.text = text;
            const QRect contents = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
            check(button, text, need, contents.width());
        } else {
            // The style's own size for the text and its frame.
            check(button, text, button->sizeHint().width(), button->width());
        }
    }
    return cut;
}

} // namespace

class TestTextsFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        useFolder(m_dir);
        applyPlatformFont();
    }
    void cleanup() { releaseSdkCore(); }

    void loginDialog()
    {
        LoginWidget dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QStringList cut = cutTexts(&dialog);
        dialog.cloudTypeButton()->click();
        cut += cutTexts(&dialog);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    // Every message the dialog can show fits its one line.
    void loginMessages()
    {
        LoginWidget dialog;
        QStringList texts = {QStringLiteral("The user does not exist"), QStringLiteral("The password error"),
                             QStringLiteral("Login failed and the password was incorrect"),
                             QStringLiteral("Logining..."), QStringLiteral("Factory mode")};
        for (int code : {-100, -101, -102, -103, -104, -105, -108, -116, -117, -118, -119, -122, -201, -5})
            texts << getErrorText(code, true);
        QLabel *info = dialog.infoLabel();
        QStringList cut;
        for (const QString &text : qAsConst(texts)) {
            if (info->fontMetrics().horizontalAdvance(text) > info->contentsRect().width())
                cut << text;
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    void mainWindowHeader_data()
    {
        QTest::addColumn<int>("loginType");
        QTest::addColumn<int>("screenWidth");
        QTest::newRow("local, 1920") << 0 << 1920;
        QTest::newRow("local, 1280") << 0 << 1280;
        QTest::newRow("platform, 1920") << 1 << 1920;
    }
    void mainWindowHeader()
    {
        QFETCH(int, loginType);
        QFETCH(int, screenWidth);
        MainWindow window;
        window.setAvailableSize(screenWidth, 900);
        window.init(loginType);
        QStringList cut;
        for (int i = 0; i < window.tabCount(); ++i)
            cut += cutTexts(window.tab(i));
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    // Unselected captions stand on the dark header: light text.
    void tabCaptionsAreReadable()
    {
        MainWindow window;
        window.init(0);
        for (int i = 0; i < window.tabCount(); ++i) {
            const QColor text = window.tab(i)->textLabel()->palette().color(QPalette::WindowText);
            QVERIFY2(text.lightness() >= 200, qPrintable(text.name()));
        }
    }

private:
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestTextsFit)
#include "tst_gui_textsfit.moc"
