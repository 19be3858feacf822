/*
 * A message box for one line of text that fits its width to that text and centres itself on the
 * screen. Callers choose whether Cancel shows before they set the text, because the layout is
 * computed from that choice; closing the box puts the choice and the size limits back for the next
 * use. Shared state for the whole process can stand in for the user: while a responder is set,
 * exec takes its answer from it and showing the box just records the text.
 */
#include "qnvrwebmessagebox.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace {

constexpr int FormWidth = 335;
constexpr int FormHeight = 69;

struct TestSeam
{
    // Empty means normal behaviour; exec and setVisible both test it to decide whether to bypass
    // the real dialog.
    QNvrWebMessageBox::Responder responder;
    // Filled by setVisible, while exec fills the list of questions.
    QStringList notices;
    QStringList questions;
};

// Built on the first call, so no order of static initialisation matters.
TestSeam &testSeam()
{
    static TestSeam seam;
    return seam;
}

// With no primary screen it returns the form's own size, so a box of default size is moved to 0,0.
QSize screenSize()
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    QScreen *primary = QGuiApplication::primaryScreen();
    if (!primary)
        return QSize(FormWidth, FormHeight);
    // One screen: the whole desktop; several: the primary screen only.
    return screens.size() > 1 ? primary->size() : primary->virtualSize();
}

} // namespace

QNvrWebMessageBox::QNvrWebMessageBox(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("QNvrWebMessageBox"));
    setWindowTitle(tr("QNvrWebMessageBox"));
    resize(FormWidth, FormHeight);

    m_labelText = new QLabel(this);
    m_labelText->setObjectName(QStringLiteral("m_labelText"));
    m_labelText->setGeometry(20, 10, 291, 20);
    m_labelText->setAlignment(Qt::AlignCenter);

    m_btnOK = new QPushButton(tr("OK"), this);
    m_btnOK->setObjectName(QStringLiteral("m_btnOK"));
    m_btnOK->setGeometry(240, 40, 75, 23);

    m_btnCancel = new QPushButton(tr("Cancel"), this);
    m_btnCancel->setObjectName(QStringLiteral("m_btnCancel"));
    m_btnCancel->setGeometry(320, 40, 75, 23);

    // The close button sits outside the visible area: the box is closed
    // with OK or Cancel only.
    m_btnClose = new QPushButton(tr("X"), this);
    m_btnClose->setObjectName(QStringLiteral("m_btnClose"));
    m_btnClose->setGeometry(370, -190, 25, 25);

    setTabOrder(m_btnOK, m_btnCancel);
    setTabOrder(m_btnCancel, m_btnClose);

    m_labelText->clear();
    connect(m_btnOK, &QPushButton::clicked, this, &QNvrWebMessageBox::onbtnOkClicked);
    connect(m_btnCancel, &QPushButton::clicked, this, &QNvrWebMessageBox::onbtnCancleClicked);
    m_btnCancel->hide();
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

QNvrWebMessageBox::~QNvrWebMessageBox() = default;

void QNvrWebMessageBox::setTitle(const QString &title)
{
    setWindowTitle(title);
}

// Call it before setText: the box width and button positions are not recomputed here.
void QNvrWebMessageBox::setCancelVisible(bool visible)
{
    m_cancelVisible = visible;
    m_btnCancel->setVisible(visible);
}

QString QNvrWebMessageBox::text() const
{
    return m_labelText->text();
}

// For a text 200 pixels wide with Cancel, the box is 330 wide, OK starts at 87 and Cancel at 167,
// 5 pixels after OK ends. Without Cancel the box is 250 wide and OK, again at 87, is centred.
void QNvrWebMessageBox::setText(const QString &text)
{
    const QFontMetrics metrics(font());
    const int textWidth = qMax(100, metrics.horizontalAdvance(text));
    int boxWidth = 0;
    if (m_cancelVisible) {
        boxWidth = textWidth + 130;
        m_labelText->setGeometry(20, 10, textWidth + 90, 20);
        m_btnOK->setGeometry(boxWidth / 2 - 78, 35, 75, 23);
        m_btnCancel->setGeometry(boxWidth / 2 + 2, 35, 75, 23);
    } else {
        boxWidth = textWidth + 50;
        m_labelText->setGeometry(20, 10, textWidth + 10, 20);
        m_btnOK->setGeometry(boxWidth / 2 - 38, 35, 75, 23);
        m_btnCancel->setGeometry(boxWidth / 2 + 42, 35, 75, 23);
    }
    m_btnCancel->setVisible(m_cancelVisible);
    // Equal limits fix the size. They come before resize, which would otherwise be held to the
    // limits of an earlier text.
    setMinimumSize(boxWidth, FormHeight);
    setMaximumSize(boxWidth, FormHeight);
    resize(boxWidth, FormHeight);

    const QSize screen = screenSize();
    move((screen.width() - width()) / 2, (screen.height() - height()) / 2);
    m_labelText->setText(text);
}

int QNvrWebMessageBox::exec()
{
    TestSeam &seam = testSeam();
    if (seam.responder) {
        const QString question = text();
        seam.questions.append(question);
        const int answer = seam.responder(question);
        // Keeps result() in step with the returned answer, since no real dialog loop runs on this
        // path.
        setResult(answer);
        close(); // resets the box for its next user, as after a real answer
        return answer;
    }
    return QDialog::exec();
}

// Hiding is always passed on; showing is swallowed while a responder is set, so no window appears.
void QNvrWebMessageBox::setVisible(bool visible)
{
    TestSeam &seam = testSeam();
    if (visible && seam.responder) {
        seam.notices.append(text());
        return;
    }
    QDialog::setVisible(visible);
}

// The base handler, which rejects a visible dialog, is not called, so a result set by accept or
// reject stays.
void QNvrWebMessageBox::closeEvent(QCloseEvent *event)
{
    m_cancelVisible = false;
    m_btnCancel->hide();
    setMinimumSize(0, 0);
    QScreen *primary = QGuiApplication::primaryScreen();
    setMaximumSize(primary ? primary->virtualSize() : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    event->accept();
}

// accept sets the result and hides the box; the close after it makes closeEvent run its reset.
void QNvrWebMessageBox::onbtnOkClicked()
{
    accept();
    close();
}

void QNvrWebMessageBox::onbtnCancleClicked()
{
    reject();
    close();
}

void QNvrWebMessageBox::setTestResponder(Responder responder)
{
    testSeam().responder = std::move(responder);
}

// The recorded texts stay until clearTestRecords.
void QNvrWebMessageBox::clearTestResponder()
{
    testSeam().responder = nullptr;
}

bool QNvrWebMessageBox::hasTestResponder()
{
    return static_cast<bool>(testSeam().responder);
}

QStringList QNvrWebMessageBox::testNotices()
{
    return testSeam().notices;
}

QStringList QNvrWebMessageBox::testQuestions()
{
    return testSeam().questions;
}

void QNvrWebMessageBox::clearTestRecords()
{
    testSeam().notices.clear();
    testSeam().questions.clear();
}
