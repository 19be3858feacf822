#include "qlineeditpassword.h"

#include "skinpaths.h"

#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>

QLineEditPassword::QLineEditPassword(QWidget *parent)
    : QLineEdit(parent)
{
    setEchoMode(QLineEdit::Password);

    m_eyeButton = new QPushButton(this);
    m_eyeButton->setObjectName(QStringLiteral("eyeButton"));
    m_eyeButton->setCheckable(true);
    m_eyeButton->setCursor(Qt::PointingHandCursor);
    m_eyeButton->setFocusPolicy(Qt::NoFocus);
    m_eyeButton->setToolTip(tr("Show password"));
    connect(m_eyeButton, &QPushButton::toggled, this, [this](bool checked) {
        setEchoMode(checked ? QLineEdit::Normal : QLineEdit::Password);
        m_eyeButton->setToolTip(checked ? tr("Hide password") : tr("Show password"));
    });

    auto *layout = new QHBoxLayout;
    layout->addStretch();
    layout->addWidget(m_eyeButton);
    layout->setContentsMargins(0, 0, 0, 0);
    setLayout(layout);

    // The style sheet is read from the program's folder by absolute path;
    // its image urls are written relative to that folder and resolved here,
    // so the look does not depend on the process's current folder.
    QFile file(styleSheetFile());
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QString sheet = QString::fromUtf8(file.readAll());
        const QString folder = SkinPaths::applicationFolder() + QLatin1Char('/');
        sheet.replace(QStringLiteral("url(Skin/"), QStringLiteral("url(") + folder + QStringLiteral("Skin/"));
        setStyleSheet(sheet);
    }
}

QLineEditPassword::~QLineEditPassword() = default;

QString QLineEditPassword::styleSheetFile()
{
    return SkinPaths::applicationFolder() + QStringLiteral("/QLineEditPasswordStyle.qss");
}
