#include "qnvrwebmessagebox.h"

#include "textroom.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace {

constexpr int FormWidth = 335;
constexpr int FormHeight = 69;
// What a window frame puts on either side of its title: the icon on one
// side, the minimise, maximise and close buttons on the other, and their
// margins. Frames centre the title in the whole strip, so the wider side
// counts on both.
constexpr int TitleSideRoom = 3 * 24 + 8;

struct TestSeam
{
    QNvrWebMessageBox::Responder responder;
    QStringList notices;
    QStringList questions;
    QStringList questionButtons;
};

TestSeam &testSeam()
{
    static TestSeam seam;
    return seam;
}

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

    m_acceptText = tr("OK");
    m_rejectText = tr("Cancel");
    m_btnOK = new QPushButton(m_acceptText, this);
    m_btnOK->setObjectName(QStringLiteral("m_btnOK"));
    m_btnOK->setGeometry(240, 40, 75, 23);

    m_btnCancel = new QPushButton(m_rejectText, this);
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
    m_title = title;
    setWindowTitle(title);
    if (!m_labelText->text().isEmpty())
        layoutFor(m_labelText->text());
}

void QNvrWebMessageBox::setCancelVisible(bool visible)
{
    m_cancelVisible = visible;
    m_btnCancel->setVisible(visible);
}

void QNvrWebMessageBox::setButtonTexts(const QString &accept, const QString &reject)
{
    m_btnOK->setText(accept);
    m_btnCancel->setText(reject);
    if (!m_labelText->text().isEmpty())
        layoutFor(m_labelText->text());
}

QString QNvrWebMessageBox::text() const
{
    return m_labelText->text();
}

int QNvrWebMessageBox::titleRoom(const QString &title) const
{
    if (title.isEmpty())
        return 0;
    // Frames draw titles in a bold face of their own, often a little larger.
    QFont bold = font();
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(title) * 5 / 4 + 2 * TitleSideRoom;
}

void QNvrWebMessageBox::setText(const QString &text)
{
    layoutFor(text);
    m_labelText->setText(text);
}

void QNvrWebMessageBox::layoutFor(const QString &text)
{
    const QFontMetrics metrics(font());
    const QSize screen = screenSize();
    // A text wider than the screen wraps; lines given by the caller stay
    // lines.
    const int sideRoom = m_cancelVisible ? 130 : 50;
    const int widest = qMax(200, screen.width() - sideRoom - 40);
    int shownWidth = metrics.horizontalAdvance(text);
    int extra = 0;
    if (shownWidth > widest || text.contains(QLatin1Char('\n'))) {
        const QRect bounds =
            metrics.boundingRect(QRect(0, 0, widest, 100000), Qt::AlignCenter | Qt::TextWordWrap, text);
        shownWidth = bounds.width();
        // More than one line: the label and the box grow by the lines added.
        if (bounds.height() - metrics.height() >= metrics.lineSpacing() / 2)
            extra = bounds.height() - metrics.height();
    }
    // The buttons are 75 wide, or as wide as a longer caption needs.
    const int okWidth = qMax(75, ::textWidth(m_btnOK));
    const int cancelWidth = qMax(75, ::textWidth(m_btnCancel));
    // Both stay in the middle, 20 pixels clear of the edges.
    const int buttonsWidth = m_cancelVisible ? 2 * (qMax(okWidth, cancelWidth) + 3) + 40 : okWidth + 40;
    shownWidth = qMax(100, shownWidth);
    const int boxWidth = qMax(qMax(shownWidth + sideRoom, buttonsWidth), titleRoom(m_title));
    const int labelWidth = boxWidth - 40;
    m_labelText->setWordWrap(extra > 0);
    m_labelText->setGeometry(20, 10, labelWidth, 20 + extra);
    if (m_cancelVisible) {
        m_btnOK->setGeometry(boxWidth / 2 - 3 - okWidth, 35 + extra, okWidth, 23);
        m_btnCancel->setGeometry(boxWidth / 2 + 2, 35 + extra, cancelWidth, 23);
    } else {
        m_btnOK->setGeometry(boxWidth / 2 - 1 - okWidth / 2, 35 + extra, okWidth, 23);
        m_btnCancel->setGeometry(boxWidth / 2 + 42, 35 + extra, cancelWidth, 23);
    }
    m_btnCancel->setVisible(m_cancelVisible);
    const int boxHeight = FormHeight + extra;
    setMinimumSize(boxWidth, boxHeight);
    setMaximumSize(boxWidth, boxHeight);
    resize(boxWidth, boxHeight);
    move((screen.width() - width()) / 2, (screen.height() - height()) / 2);
}

int QNvrWebMessageBox::exec()
{
    TestSeam &seam = testSeam();
    if (seam.responder) {
        const QString question = text();
        seam.questions.append(question);
        seam.questionButtons = QStringList{m_btnOK->text()};
        if (m_cancelVisible)
            seam.questionButtons.append(m_btnCancel->text());
        const int answer = seam.responder(question);
        setResult(answer);
        close(); // resets the box for its next user, as after a real answer
        return answer;
    }
    return QDialog::exec();
}

void QNvrWebMessageBox::setVisible(bool visible)
{
    TestSeam &seam = testSeam();
    if (visible && seam.responder) {
        seam.notices.append(text());
        return;
    }
    QDialog::setVisible(visible);
}

void QNvrWebMessageBox::closeEvent(QCloseEvent *event)
{
    m_cancelVisible = false;
    m_btnCancel->hide();
    m_btnOK->setText(m_acceptText);
    m_btnCancel->setText(m_rejectText);
    setMinimumSize(0, 0);
    QScreen *primary = QGuiApplication::primaryScreen();
    setMaximumSize(primary ? primary->virtualSize() : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    event->accept();
}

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

QStringList QNvrWebMessageBox::testQuestionButtons()
{
    return testSeam().questionButtons;
}

void QNvrWebMessageBox::clearTestRecords()
{
    testSeam().notices.clear();
    testSeam().questions.clear();
    testSeam().questionButtons.clear();
}
